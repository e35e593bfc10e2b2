/*
 * Checks the enzyme generator by queueing known uniform draws in a fake source and comparing the
 * reference code, group name and kinetic constants it produces. SetUp readies the session's
 * workers, event flags and enzyme tables, and generate then sets the enzyme ID, queues the draws
 * and calls EnzGen. drawForBin turns a wanted bin into a draw, e.g. bin 3 of 10 gives
 * 4294967296·3/10 + 1, truncated to 1288490189. One test swaps in the system's random source to
 * check how often each inhibition kind appears. Another checks that group names are translated
 * when the engine is built.
 */
#include "support/zv_TestSession.h"

#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>

namespace {

// The 32-bit draw that lands in bin k of n equal bins.
uint32_t drawForBin(int k, int n) { return static_cast<uint32_t>((4294967296.0 * k) / n + 1.0); }

class Enzyme : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.session->createWorkers();
        t.session->Events = std::make_shared<zv_SFlags>();
        t.session->expt->InitEnz();
    }
    void generate(int64_t id, std::initializer_list<uint32_t> draws)
    {
        t.session->EnzChar->ID = id;
        // The fake source hands these values out in order, and its draws counter records how many
        // were taken.
        t.fakes.uniform.values = draws;
        t.session->expt->EnzGen();
    }
    zv_TestSession t;
};

}  // namespace

TEST_F(Enzyme, ReferenceNumberNamesEveryDrawnIndex)
{
    // A dehydrogenase with indices 3, 7, 1, 4 and m 1, n 0, p 2.
    generate(342, {drawForBin(3, 10), drawForBin(7, 10), drawForBin(1, 5), drawForBin(4, 5), 0xC0000000u, 0u,
                   0xF0000000u});
    const zv_EnzChar& e = *t.session->EnzChar;
    EXPECT_EQ(e.ref, "DH/37-141-102");
    EXPECT_EQ(e.name, "dehydrogenase");
    EXPECT_EQ(e.mod, 1.02f);
    EXPECT_EQ(e.Kn, 0.5f);
    EXPECT_EQ(e.Vn, 0.043f);
    EXPECT_EQ(e.Ka, 5.8f);
    EXPECT_EQ(e.Kb, 9.0f);
    EXPECT_EQ(e.m, 1);
    EXPECT_EQ(e.n, 0);
    EXPECT_EQ(e.p, 2);
    // Seven values were queued and all seven were taken: one for each of the four indices and one
    // each for m, n and p.
    EXPECT_EQ(t.fakes.uniform.draws, 7);
}

TEST_F(Enzyme, ExtremeDrawsGiveTheTableEnds)
{
    // The lowest possible draws pick the first entry of each table, and the highest pick the last
    // one.
    generate(341, {0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(t.session->EnzChar->ref, "PR/00-000-000");
    EXPECT_EQ(t.session->EnzChar->Kn, 2.0f);
    EXPECT_EQ(t.session->EnzChar->Vn, 1.627f);

    const uint32_t top = 0xFFFFFFFFu;
    generate(345, {top, top, top, top, top, top, top});
    const zv_EnzChar& e = *t.session->EnzChar;
    EXPECT_EQ(e.ref, "PH/99-444-112");
    EXPECT_EQ(e.Kn, 0.001f);
    EXPECT_EQ(e.Vn, 0.028f);
    EXPECT_EQ(e.Ka, 6.5f);
    EXPECT_EQ(e.Kb, 9.0f);
    EXPECT_EQ(e.mod, 0.96f);
}

TEST_F(Enzyme, InhibitionKindIsOneHalfTheTimeAndTheOthersAQuarterEach)
{
    // A fair source: the real one, never reproducibly seeded.
    auto source = zv_MakeSystemUniformSource();
    t.session->platform.uniform = source.get();
    std::array<int, 3> p{};
    std::array<int, 2> m{};
    const int draws = 20000;
    const std::regex shape("(PR|DH|HY|DC|PH)/\\d\\d-\\d\\d\\d-\\d\\d\\d");
    for (int k = 0; k < draws; ++k) {
        // IDs 341 to 345 are used in turn, so each of the five group codes that the pattern allows
        // comes up equally often.
        t.session->EnzChar->ID = 341 + k % 5;
        t.session->expt->EnzGen();
        // The casts rely on p being 0 to 2 and m being 0 or 1, because any other value would index
        // past these arrays.
        ++p[static_cast<size_t>(t.session->EnzChar->p)];
        ++m[static_cast<size_t>(t.session->EnzChar->m)];
        if (k < 50) {
            ASSERT_TRUE(std::regex_match(t.session->EnzChar->ref, shape)) << t.session->EnzChar->ref;
        }
    }
    // Five standard deviations of a binomial count either way.
    EXPECT_NEAR(p[0], draws / 4, 310);
    EXPECT_NEAR(p[1], draws / 2, 360);
    EXPECT_NEAR(p[2], draws / 4, 310);
    EXPECT_NEAR(m[1], draws / 2, 360);
}

TEST_F(Enzyme, GroupNamesAreLookedUpWhenTheEngineIsMadeAndTheCodeStaysEnglish)
{
    t.fakes.dialogs.translations["dehydrogenase"] = "Dehydrogenase (de)";
    // The engine is rebuilt only after the translation is in place, because names are looked up at
    // construction. The reference keeps its English "DH/" prefix.
    t.session->expt = std::make_unique<zv_Expt>();
    generate(342, {0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(t.session->EnzChar->name, "Dehydrogenase (de)");
    EXPECT_EQ(t.session->EnzChar->ref.substr(0, 3), "DH/");
}
