#include "records/zv_Rand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The deviates depend on everything drawn before; each test starts from the state the
// program starts in and leaves the state it found.
class Deviates : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = zv_SaveRandState();
        zv_ResetRandState();
    }
    void TearDown() override { zv_RestoreRandState(saved_); }

private:
    zv_RandState saved_;
};

// Worked out independently from the generator's definition (three congruential generators
// and the shuffle table, seed -1), with every 32-bit rounding done by hand in a script.
constexpr float kFirstUniforms[] = {0.390042514f, 0.171148419f, 0.642383933f, 0.868852258f};
constexpr float kFirstNormals[] = {-1.14752734f, -0.383696586f, 0.904026806f, 0.348971397f, 0.525292456f,
                                   -0.894966185f, -0.777586818f, -0.752328157f, 0.0621283464f, 0.16873382f};

}  // namespace

TEST_F(Deviates, UniformsFromSeedMinusOneAndTheSeedBecomesOne)
{
    int32_t seed = -1;
    for (float expected : kFirstUniforms) {
        EXPECT_EQ(ran1(&seed), expected);
        EXPECT_EQ(seed, 1);
    }
}

TEST_F(Deviates, AssaySeedStartsAtMinusOneAndTheNormalsAreFixed)
{
    EXPECT_EQ(idnum, -1);
    for (float expected : kFirstNormals) EXPECT_EQ(gasdev(&idnum), expected);
    EXPECT_EQ(idnum, 1);
}

TEST_F(Deviates, ANegativeSeedFillsTheTableAgain)
{
    int32_t seed = -1;
    for (int k = 0; k < 50; ++k) ran1(&seed);
    seed = -1;
    EXPECT_EQ(ran1(&seed), kFirstUniforms[0]);
    EXPECT_EQ(ran1(&seed), kFirstUniforms[1]);
}

TEST_F(Deviates, APositiveSeedJustRunsOn)
{
    int32_t seed = -1;
    ran1(&seed);
    const zv_RandState before = zv_SaveRandState();
    seed = 12345;   // ignored once the table is filled
    const float a = ran1(&seed);
    zv_RestoreRandState(before);
    seed = 1;
    EXPECT_EQ(ran1(&seed), a);
    EXPECT_EQ(a, kFirstUniforms[1]);
}

TEST_F(Deviates, SecondOfAPairIsTheWaitingOne)
{
    gasdev(&idnum);
    zv_RandState waiting = zv_SaveRandState();
    EXPECT_TRUE(waiting.iset);
    EXPECT_EQ(waiting.gset, kFirstNormals[1]);
    const zv_RandState beforeSecond = zv_SaveRandState();
    gasdev(&idnum);
    const zv_RandState after = zv_SaveRandState();
    // Handing out the waiting deviate draws no uniforms.
    EXPECT_EQ(after.ix1, beforeSecond.ix1);
    EXPECT_EQ(after.ix3, beforeSecond.ix3);
    EXPECT_FALSE(after.iset);
}

TEST_F(Deviates, APairAtTheVeryCentreIsDrawnAgain)
{
    // Every slot of the shuffle table holds exactly one half, so the first pair is (0, 0),
    // whose factor would be infinite. It must be rejected like a pair outside the circle.
    zv_RandState centre;
    centre.iff = true;
    centre.idnum = 1;
    centre.ix1 = 1000;
    centre.ix2 = 2000;
    centre.ix3 = 3000;
    centre.r.fill(0.5f);
    zv_RestoreRandState(centre);
    const float second = gasdev(&idnum);
    const float first = zv_SaveRandState().gset;
    EXPECT_TRUE(std::isfinite(first));
    EXPECT_TRUE(std::isfinite(second));
    EXPECT_FALSE(first == 0.0f && second == 0.0f);
}

TEST_F(Deviates, NormalsHaveMeanZeroAndUnitSpread)
{
    const int count = 20000;
    double sum = 0.0;
    double squares = 0.0;
    for (int k = 0; k < count; ++k) {
        const double g = gasdev(&idnum);
        sum += g;
        squares += g * g;
    }
    const double mean = sum / count;
    const double sd = std::sqrt(squares / count - mean * mean);
    EXPECT_NEAR(mean, 0.0, 0.03);
    EXPECT_NEAR(sd, 1.0, 0.03);
}

// Each start of the program seeds the noise from one draw of its random source: the draw 0
// keeps the sequence above, deviate for deviate, and different draws give different noise.
TEST_F(Deviates, SeedingAtStartGivesEachDrawItsOwnNoise)
{
    EXPECT_EQ(zv_NoiseSeedFromDraw(0), -1);
    EXPECT_EQ(zv_NoiseSeedFromDraw(259199), -259200);
    EXPECT_EQ(zv_NoiseSeedFromDraw(259200), -1);
    EXPECT_EQ(zv_NoiseSeedFromDraw(0xFFFFFFFFu), -1 - static_cast<int32_t>(0xFFFFFFFFu % 259200u));

    // A deviate of an earlier pair left waiting is dropped: the sequence starts afresh.
    gasdev(&idnum);
    ASSERT_TRUE(zv_SaveRandState().iset);
    zv_SeedNoise(zv_NoiseSeedFromDraw(0));
    for (float expected : kFirstNormals) EXPECT_EQ(gasdev(&idnum), expected);

    std::vector<float> previous;
    for (uint32_t draw : {1u, 2u, 100000u, 259199u}) {
        zv_SeedNoise(zv_NoiseSeedFromDraw(draw));
        std::vector<float> first;
        for (int k = 0; k < 3; ++k) first.push_back(gasdev(&idnum));
        EXPECT_NE(first[0], kFirstNormals[0]) << "draw " << draw;
        EXPECT_NE(first, previous) << "draw " << draw;
        previous = first;
    }
}
