// The starting line of the kinetic fit and the t table of its confidence limits.
#include "lab/Linreg.h"

#include <gtest/gtest.h>

TEST(Linreg, RegressGivesSlopeThenInterceptInOneStaticPlace)
{
    // y = 2x + 1 through x = 1, 2, 3, 4.
    const double* line = regress(10.0, 24.0, 70.0, 30.0, 4);
    EXPECT_DOUBLE_EQ(line[0], 2.0);
    EXPECT_DOUBLE_EQ(line[1], 1.0);
    // y = -x + 5 through x = 0, 1: the next call overwrites the same pair.
    const double* again = regress(1.0, 9.0, 4.0, 1.0, 2);
    EXPECT_EQ(again, line);
    EXPECT_DOUBLE_EQ(line[0], -1.0);
    EXPECT_DOUBLE_EQ(line[1], 5.0);
}

TEST(Linreg, TheDenominatorIsRoundedToSinglePrecision)
{
    // (1, 1), (1.1, 2), (1.2, 4): n Σx² − (Σx)² ≈ 0.06 is not a float; the slope (15 exactly
    // in real numbers) divides by its single-precision value.
    const double sx = 1.0 + 1.1 + 1.2, sxx = 1.0 + 1.21 + 1.44, sy = 7.0, sxy = 1.0 + 2.2 + 4.8;
    const double* line = regress(sx, sy, sxy, sxx, 3);
    const double numerator = 3 * sxy - sx * sy;
    EXPECT_EQ(line[0], numerator / static_cast<float>(3 * sxx - sx * sx));
    EXPECT_NE(line[0], numerator / (3 * sxx - sx * sx)) << "the fixture must tell the two apart";
}

TEST(Linreg, T95FollowsTheTableThenTheNormalDistribution)
{
    struct Case {
        int df;
        float t;
    };
    for (const Case c : {Case{0, 0.0f}, Case{1, 12.706f}, Case{2, 4.303f}, Case{3, 3.182f}, Case{10, 2.228f},
                         Case{30, 2.042f}, Case{31, 2.039f}, Case{32, 1.96f}, Case{1000, 1.96f}, Case{-1, 0.0f}})
        EXPECT_EQ(t95(c.df), c.t) << "df " << c.df;
}
