#include "support/zv_TestEnzyme.h"

#include "session/zv_Expt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RateCase {
    const char* ref;
    float V, P, S, I;
    int deviate;        // index into zv_FirstDeviates
    float expected;     // worked out by hand (script with 32-bit roundings), four decimals
};

// Every kind of inhibition (p) with every way the two ionising groups act (m, n), at the
// ends and the middle of the pH range. Enzyme: Kn 0.5 mM, pKa 5.8 and 9.0, factor 1.02.
const RateCase kRates[] = {
    {"DH/37-141-000", 40, 4, 1.5, 0.25, 0, 0.3340f},  {"DH/37-141-000", 40, 7, 1.5, 0.25, 0, 6.6685f},
    {"DH/37-141-000", 40, 10, 1.5, 0.25, 0, 1.6724f}, {"DH/37-141-010", 40, 4, 1.5, 0.25, 1, 0.3419f},
    {"DH/37-141-010", 40, 7, 1.5, 0.25, 1, 6.7795f},  {"DH/37-141-010", 40, 10, 1.5, 0.25, 1, 0.6346f},
    {"DH/37-141-100", 40, 4, 1.5, 0.25, 2, 0.1132f},  {"DH/37-141-100", 40, 7, 1.5, 0.25, 2, 6.8016f},
    {"DH/37-141-100", 40, 10, 1.5, 0.25, 2, 1.7789f}, {"DH/37-141-110", 40, 4, 1.5, 0.25, 3, 0.1113f},
    {"DH/37-141-110", 40, 7, 1.5, 0.25, 3, 6.6494f},  {"DH/37-141-110", 40, 10, 1.5, 0.25, 3, 0.6487f},
    {"DH/37-141-001", 40, 4, 1.5, 0.25, 4, 0.3474f},  {"DH/37-141-001", 40, 7, 1.5, 0.25, 4, 5.7233f},
    {"DH/37-141-001", 40, 10, 1.5, 0.25, 4, 1.6651f}, {"DH/37-141-011", 40, 4, 1.5, 0.25, 5, 0.3329f},
    {"DH/37-141-011", 40, 7, 1.5, 0.25, 5, 5.4423f},  {"DH/37-141-011", 40, 10, 1.5, 0.25, 5, 0.5076f},
    {"DH/37-141-101", 40, 4, 1.5, 0.25, 0, 0.0864f},  {"DH/37-141-101", 40, 7, 1.5, 0.25, 0, 5.1982f},
    {"DH/37-141-101", 40, 10, 1.5, 0.25, 0, 1.5828f}, {"DH/37-141-111", 40, 4, 1.5, 0.25, 1, 0.0885f},
    {"DH/37-141-111", 40, 7, 1.5, 0.25, 1, 5.2851f},  {"DH/37-141-111", 40, 10, 1.5, 0.25, 1, 0.5156f},
    {"DH/37-141-002", 40, 4, 1.5, 0.25, 2, 0.2665f},  {"DH/37-141-002", 40, 7, 1.5, 0.25, 2, 5.3201f},
    {"DH/37-141-002", 40, 10, 1.5, 0.25, 2, 1.3343f}, {"DH/37-141-012", 40, 4, 1.5, 0.25, 3, 0.2621f},
    {"DH/37-141-012", 40, 7, 1.5, 0.25, 3, 5.1977f},  {"DH/37-141-012", 40, 10, 1.5, 0.25, 3, 0.4865f},
    {"DH/37-141-102", 40, 4, 1.5, 0.25, 4, 0.0839f},  {"DH/37-141-102", 40, 7, 1.5, 0.25, 4, 5.0448f},
    {"DH/37-141-102", 40, 10, 1.5, 0.25, 4, 1.3194f}, {"DH/37-141-112", 40, 4, 1.5, 0.25, 5, 0.0804f},
    {"DH/37-141-112", 40, 7, 1.5, 0.25, 5, 4.8029f},  {"DH/37-141-112", 40, 10, 1.5, 0.25, 5, 0.4685f},
    // pH 5, with and without inhibitor; the second checked against a plain double computation.
    {"DH/37-141-000", 20, 5, 2, 0.6, 0, 1.1481f},     {"DH/37-141-100", 20, 5, 2, 0, 0, 0.5389f},
};

}  // namespace

TEST(RateLaw, MatchesHandComputedRates)
{
    for (const RateCase& c : kRates) {
        SCOPED_TRACE(std::string(c.ref) + " pH " + std::to_string(c.P));
        const float g = zv_FirstDeviates[c.deviate];
        EXPECT_EQ(zv_Expt::RateLaw(zv_TestEnzyme(c.ref), c.V, c.P, c.S, c.I, g), c.expected);
    }
}

TEST(RateLaw, NoSubstrateNoRateAndNoInhibitorNoEffect)
{
    for (int64_t p = 0; p <= 2; ++p) {
        const zv_EnzChar e = zv_TestEnzyme(1, 3, 7, 1, 4, 1, 0, p);
        EXPECT_EQ(zv_Expt::RateLaw(e, 40, 7, 0, 5, 0.5f), 0.0f);
        const zv_EnzChar competitive = zv_TestEnzyme(1, 3, 7, 1, 4, 1, 0, 0);
        EXPECT_EQ(zv_Expt::RateLaw(e, 40, 7, 1.5, 0, 0.5f), zv_Expt::RateLaw(competitive, 40, 7, 1.5, 0, 0.5f));
    }
}

TEST(RateLaw, NoiseFreeRateFollowsTheApparentConstants)
{
    // A deviate of 0 leaves the rate of the apparent constants, to four decimals; the apparent
    // constants themselves follow the law's limits.
    for (const RateCase& c : kRates) {
        SCOPED_TRACE(std::string(c.ref) + " pH " + std::to_string(c.P));
        const zv_EnzChar e = zv_TestEnzyme(c.ref);
        const zv_Expt::Apparent a = zv_Expt::ApparentConstants(e, c.V, c.P, c.I);
        const float w = a.Vmax * c.S / (a.Km + c.S);
        EXPECT_NEAR(zv_Expt::RateLaw(e, c.V, c.P, c.S, c.I, 0.0f), w, 0.00005f);
        // Vmax is proportional to the volume; neither constant depends on it otherwise.
        const zv_Expt::Apparent twice = zv_Expt::ApparentConstants(e, 2 * c.V, c.P, c.I);
        EXPECT_EQ(twice.Km, a.Km);
        EXPECT_FLOAT_EQ(twice.Vmax, 2 * a.Vmax);
    }
    // With no inhibitor, midway between pKa 4.3 and 9.0 where both groups are within 1 % of
    // their active form, Km is Kn and Vmax the group's factor times 0.25 µmol/min per µL.
    const zv_EnzChar e = zv_TestEnzyme("DH/37-041-102");
    const zv_Expt::Apparent a = zv_Expt::ApparentConstants(e, 40, 6.65f, 0);
    EXPECT_NEAR(a.Km, 0.5f, 0.5f * 0.01f);
    EXPECT_NEAR(a.Vmax, 1.02f * 0.25f * 40, 10.2f * 0.01f);
    // The inhibitor at its dissociation constant doubles Km (p 0), halves Vmax (p 1), or both (p 2).
    for (int64_t p = 0; p <= 2; ++p) {
        const zv_EnzChar q = zv_TestEnzyme(1, 3, 7, 0, 4, 1, 0, p);
        const zv_Expt::Apparent free = zv_Expt::ApparentConstants(q, 40, 6.65f, 0);
        const zv_Expt::Apparent inhibited = zv_Expt::ApparentConstants(q, 40, 6.65f, 0.75f);
        EXPECT_FLOAT_EQ(inhibited.Km, p == 1 ? free.Km : 2 * free.Km);
        EXPECT_FLOAT_EQ(inhibited.Vmax, p == 0 ? free.Vmax : free.Vmax / 2);
    }
}
