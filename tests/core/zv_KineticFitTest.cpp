// The Michaelis-Menten fit shared by the kinetic analysis and the command-line tool.
#include "lab/Linreg.h"
#include "lab/zv_KineticFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Result {
    zv_KinFitFailure failure;
    float Km = -1, Vmax = -1, cKm = -1, cVmax = -1;
};

Result fitPoints(const std::vector<float>& S, const std::vector<float>& v)
{
    zv_KineticFit fit(static_cast<int64_t>(S.size()));
    for (size_t k = 0; k < S.size(); ++k) fit.addPoint(S[k], v[k]);
    Result r{};
    r.failure = fit.fit(&r.Km, &r.Vmax, &r.cKm, &r.cVmax);
    return r;
}

// Rates on v = Vmax S / (Km + S) at n substrate concentrations, alternately 1 % above and
// below the curve.
void measuredPoints(int n, double Km, double Vmax, std::vector<float>& S, std::vector<float>& v)
{
    S.clear();
    v.clear();
    for (int k = 1; k <= n; ++k) {
        const double s = 0.08 * k;
        S.push_back(static_cast<float>(s));
        v.push_back(static_cast<float>(Vmax * s / (Km + s) * (k % 2 ? 1.01 : 0.99)));
    }
}

// Standard errors of Vmax and Km at the given parameters, each rate with a 3 % deviation:
// the square roots of the diagonal of the inverse of JᵀWJ, in double precision.
std::pair<double, double> standardErrors(const std::vector<float>& S, const std::vector<float>& v, double Km,
                                         double Vmax)
{
    double a11 = 0, a12 = 0, a22 = 0;
    for (size_t k = 0; k < S.size(); ++k) {
        const double s = S[k];
        const double sd = static_cast<float>(0.03 * v[k]);
        const double w = 1.0 / (sd * sd);
        const double d1 = s / (Km + s);
        const double d2 = -Vmax * s / ((Km + s) * (Km + s));
        a11 += d1 * d1 * w;
        a12 += d1 * d2 * w;
        a22 += d2 * d2 * w;
    }
    const double det = a11 * a22 - a12 * a12;
    return {std::sqrt(a22 / det), std::sqrt(a11 / det)};
}

}  // namespace

TEST(KineticFit, FitsRatesNearAMichaelisMentenCurve)
{
    const Result r = fitPoints({0.1f, 0.2f, 0.5f, 1.0f, 2.0f, 5.0f}, {0.34f, 0.57f, 0.99f, 1.34f, 1.6f, 1.82f});
    ASSERT_EQ(r.failure, zv_KinFitFailure::None);
    EXPECT_NEAR(r.Km, 0.5f, 0.02f);
    EXPECT_NEAR(r.Vmax, 2.0f, 0.02f);
    EXPECT_GT(r.cKm, 0.0f);
    EXPECT_GT(r.cVmax, 0.0f);
}

// The half-widths are t(N - 2) times the standard errors, which are known in closed form at
// the fitted parameters. 33 points are the last with
// a table value (31 degrees of freedom: 2.039, next to 2.042 for 30); from 34 on it is 1.96.
TEST(KineticFit, ConfidenceLimitsUseStudentsTForNMinusTwoDegreesOfFreedom)
{
    for (int n : {5, 32, 33, 34, 40}) {
        SCOPED_TRACE(testing::Message() << n << " points");
        std::vector<float> S, v;
        measuredPoints(n, 0.6, 3.0, S, v);
        const Result r = fitPoints(S, v);
        ASSERT_EQ(r.failure, zv_KinFitFailure::None);
        EXPECT_NEAR(r.Km, 0.6f, 0.03f);
        EXPECT_NEAR(r.Vmax, 3.0f, 0.06f);
        const auto [seVmax, seKm] = standardErrors(S, v, r.Km, r.Vmax);
        const double t = n == 5 ? 3.182 : n == 32 ? 2.042 : n == 33 ? 2.039 : 1.96;
        EXPECT_NEAR(r.cVmax / seVmax, t, 5e-4);
        EXPECT_NEAR(r.cKm / seKm, t, 5e-4);
    }
}

TEST(KineticFit, WritesTheDoubleReciprocalStartEvenWhenTheFitFails)
{
    // Equal rates: the line is flat, so the start has Km = 0 and the fit cannot go on.
    const Result r = fitPoints({0.1f, 0.2f, 0.5f, 1.0f, 2.0f}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(r.failure, zv_KinFitFailure::Saturated);
    EXPECT_EQ(r.Km, 0.0f);
    EXPECT_EQ(r.Vmax, 1.0f);
    EXPECT_EQ(r.cKm, -1.0f) << "the limits are written only on success";
}

TEST(KineticFit, FailuresAndTheirReasons)
{
    struct Case {
        const char* what;
        std::vector<float> S, v;
        zv_KinFitFailure failure;
    };
    const Case cases[] = {
        {"no point", {}, {}, zv_KinFitFailure::SameSubstrate},
        {"one substrate", {2.0f, 2.0f, 2.0f, 2.0f, 2.0f}, {1.0f, 1.1f, 0.9f, 1.0f, 1.05f},
         zv_KinFitFailure::SameSubstrate},
        // Rates rising faster than the substrate: the reciprocal line starts Vmax below 0. They
        // are still rising: higher concentrations would show where they level off.
        {"sigmoid", {0.1f, 0.2f, 0.5f, 1.0f, 2.0f}, {0.01f, 0.04f, 0.25f, 1.0f, 4.0f},
         zv_KinFitFailure::NoCurvature},
        // Rates falling as the substrate rises: the reciprocal line starts Km below 0.
        {"falling", {0.1f, 0.2f, 0.5f, 1.0f, 2.0f}, {2.0f, 1.8f, 1.6f, 1.4f, 1.2f}, zv_KinFitFailure::Saturated},
        // Rates flat at the top, scattered by the noise, with Km far below every run.
        {"saturated", {5.0f, 10.0f, 20.0f, 40.0f, 80.0f}, {2.03f, 1.97f, 2.01f, 1.99f, 2.0f},
         zv_KinFitFailure::Saturated},
        // Concentrations so high that the reciprocal line's denominator underflows: there is
        // no start that is a number, and the rates double with the substrate.
        {"underflow", {1e30f, 2e30f, 1e30f, 2e30f, 1e30f}, {1.0f, 2.0f, 1.0f, 2.0f, 1.0f},
         zv_KinFitFailure::NoCurvature},
        // Laboratory rates all far below Km (DH/37-411-000, 400 µL, pH 4.5, inhibitor 1 mM):
        // almost a straight line through the origin, whose covariance matrix, inverted in
        // single precision, has a diagonal below zero. Apparent Km about 118 mM, every S below
        // 0.75 mM: the student needs higher concentrations, not lower ones.
        {"nearly straight", {0.289f, 0.3664f, 0.4647f, 0.5893f, 0.7474f}, {0.2467f, 0.3248f, 0.4049f, 0.5156f, 0.6256f},
         zv_KinFitFailure::NoCurvature},
    };
    for (const Case& c : cases) EXPECT_EQ(fitPoints(c.S, c.v).failure, c.failure) << c.what;
}

TEST(KineticFit, WorkingArraysThatCannotBeHad)
{
    zv_KineticFit fit(INT64_MAX / 4);
    EXPECT_FALSE(fit.allocated());
    fit.addPoint(1.0f, 1.0f);   // ignored
    float Km = 0, Vmax = 0, cKm = 0, cVmax = 0;
    EXPECT_EQ(fit.fit(&Km, &Vmax, &cKm, &cVmax), zv_KinFitFailure::NoMemory);
    EXPECT_FALSE(zv_KineticFit(-1).allocated());
}

TEST(KineticFit, PointsBeyondTheCapacityAreNotStored)
{
    zv_KineticFit fit(2);
    fit.addPoint(1.0f, 1.0f);
    fit.addPoint(2.0f, 1.5f);
    fit.addPoint(3.0f, 1.8f);
    EXPECT_EQ(fit.points(), 2);
}

TEST(KineticFit, EachFailureHasTheProgramsMessage)
{
    struct Case {
        zv_KinFitFailure failure;
        std::string title, text;
        zv_AlertStyle style;
    };
    const Case cases[] = {
        {zv_KinFitFailure::NoMemory, "Zymvera: WARNING", "There isn't enough free memory to perform kinetic analysis!",
         zv_AlertStyle::Informational},
        {zv_KinFitFailure::SameSubstrate, "Zymvera: Error",
         "You cannot perform a kinetic analysis on experiments that were all carried out at the same substrate "
         "concentration!",
         zv_AlertStyle::Informational},
        {zv_KinFitFailure::Saturated, "Zymvera: Error",
         "The selected data don't fit a Michaelis-Menten curve at all.\n\nThis is probably due to your enzyme being "
         "saturated.  \nTry using lower substrate concentrations.  \n\n(Nonlinear least squares fitting is "
         "impossible on this data.)",
         zv_AlertStyle::Informational},
        {zv_KinFitFailure::StartFailed, "Zymvera: INTERNAL ERROR",
         "There is a serious internal problem with the nonlinear regression algorithm!", zv_AlertStyle::Critical},
        {zv_KinFitFailure::NoCurvature, "Zymvera: Error",
         "The selected data don't fit a Michaelis-Menten curve: the rates still rise almost in proportion to the "
         "substrate concentration.\n\nThis is probably because all your substrate concentrations are well below "
         "Km.\nTry using higher substrate concentrations, up to several times Km.\n\n(Nonlinear least squares "
         "fitting is impossible on this data.)",
         zv_AlertStyle::Informational},
    };
    for (const Case& c : cases) {
        const zv_KinFitMessage m = zv_KinFitMessageFor(c.failure);
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.style, c.style) << c.text;
    }
}

// The engine's first step can land on the minimum as closely as single precision can tell;
// every later step is then rejected and lambda climbs. That is convergence, not saturation.
TEST(KineticFit, AFitThatCannotBeImprovedInSinglePrecisionHasConverged)
{
    const Result r = fitPoints({0.1f, 0.25f, 0.5f, 1.0f, 2.5f}, {0.8341f, 1.6295f, 2.4243f, 3.5624f, 3.9552f});
    ASSERT_EQ(r.failure, zv_KinFitFailure::None);
    EXPECT_NEAR(r.Km, 0.491f, 0.0005f);
    EXPECT_NEAR(r.Vmax, 4.91f, 0.005f);
    EXPECT_NEAR(r.cKm, 0.088f, 0.0005f);
    EXPECT_GT(r.cVmax, 0.0f);

    // Rates exactly on a curve: the start is already the minimum.
    std::vector<float> S, v;
    for (float s : {0.1f, 0.2f, 0.5f, 1.0f, 2.0f}) {
        S.push_back(s);
        v.push_back(2.0f * s / (0.5f + s));
    }
    const Result exact = fitPoints(S, v);
    ASSERT_EQ(exact.failure, zv_KinFitFailure::None);
    EXPECT_NEAR(exact.Km, 0.5f, 1e-4f);
    EXPECT_NEAR(exact.Vmax, 2.0f, 1e-4f);
}

// Data sets of the kind the bench gives a student: 5 to 10 runs between 0.2 and 5 Km, each
// rate with the bench's 3 % noise and rounded to four decimals. Every one has a fit, and that
// fit has finite, positive limits. (The random source is fixed, so the data sets are the same
// on every run of the test.)
TEST(KineticFit, EveryNoisyDataSetOfTheBenchsKindIsFitted)
{
    std::mt19937 engine(9);
    auto uniform = [&engine] { return (static_cast<double>(engine()) + 0.5) / 4294967296.0; };
    auto normal = [&uniform] {
        return std::sqrt(-2.0 * std::log(uniform())) * std::cos(2.0 * 3.141592653589793 * uniform());
    };
    int fitted = 0;
    for (int set = 0; set < 400; ++set) {
        const double Km = 0.1 * std::pow(50.0, uniform());   // 0.1 to 5 mM
        const double Vmax = 0.5 + 9.0 * uniform();
        const int n = 5 + static_cast<int>(engine() % 6);
        std::vector<float> S, v;
        for (int k = 0; k < n; ++k) {
            const double s = Km * 0.2 * std::pow(25.0, uniform());
            const double rate = Vmax * s / (Km + s) * (1.0 + 0.03 * normal());
            S.push_back(static_cast<float>(s));
            v.push_back(static_cast<float>(std::round(rate * 1e4) / 1e4));
        }
        const Result r = fitPoints(S, v);
        SCOPED_TRACE(testing::Message() << "data set " << set << ": Km " << Km << ", Vmax " << Vmax);
        EXPECT_EQ(r.failure, zv_KinFitFailure::None);
        if (r.failure != zv_KinFitFailure::None) continue;
        EXPECT_TRUE(std::isfinite(r.cKm) && r.cKm > 0.0f) << r.cKm;
        EXPECT_TRUE(std::isfinite(r.cVmax) && r.cVmax > 0.0f) << r.cVmax;
        ++fitted;
    }
    EXPECT_EQ(fitted, 400);
}

// The apparent order, the slope of ln v against ln S, on rates of known shape.
TEST(KineticFit, TheApparentOrderIsTheSlopeOfLogRateAgainstLogSubstrate)
{
    struct Case {
        const char* what;
        std::vector<float> S, v;
        double order;
    };
    const Case cases[] = {
        {"proportional", {0.1f, 0.2f, 0.4f, 0.8f}, {0.3f, 0.6f, 1.2f, 2.4f}, 1.0},
        {"flat", {1.0f, 2.0f, 4.0f}, {2.0f, 2.0f, 2.0f}, 0.0},
        {"square", {1.0f, 2.0f, 4.0f}, {1.0f, 4.0f, 16.0f}, 2.0},
        {"falling", {1.0f, 10.0f}, {2.0f, 1.0f}, -std::log(2.0) / std::log(10.0)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(zv_KinApparentOrder(c.S.data(), c.v.data(), static_cast<int>(c.S.size())), c.order, 1e-6)
            << c.what;
    // At S = Km a Michaelis-Menten enzyme's order is one half.
    std::vector<float> S, v;
    for (double s : {0.98, 0.99, 1.0, 1.01, 1.02}) {
        S.push_back(static_cast<float>(s));
        v.push_back(static_cast<float>(s / (1.0 + s)));
    }
    EXPECT_NEAR(zv_KinApparentOrder(S.data(), v.data(), 5), 0.5, 1e-3);

    const std::vector<float> one{1.0f}, zero{0.0f, 1.0f}, same{2.0f, 2.0f};
    EXPECT_TRUE(std::isnan(zv_KinApparentOrder(one.data(), one.data(), 1))) << "one point";
    EXPECT_TRUE(std::isnan(zv_KinApparentOrder(zero.data(), same.data(), 2))) << "S of 0";
    EXPECT_TRUE(std::isnan(zv_KinApparentOrder(same.data(), same.data(), 2))) << "one concentration";
}

// Which refusal a fit with no answer gives: the Km reached decides when every S is well below
// it; otherwise the rates' order does.
TEST(KineticFit, TheRefusalFollowsTheShapeOfTheRates)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> S{0.5f, 1.0f, 2.0f, 4.0f}, rising{0.5f, 0.95f, 1.9f, 3.6f}, flat{2.0f, 2.05f, 1.98f, 2.0f};
    struct Case {
        const char* what;
        const std::vector<float>& v;
        float Km;
        zv_KinFitFailure refusal;
    };
    const Case cases[] = {
        {"rising, Km below 0", rising, -3.0f, zv_KinFitFailure::NoCurvature},
        {"rising, Km not a number", rising, nan, zv_KinFitFailure::NoCurvature},
        {"flat, Km below 0", flat, -0.1f, zv_KinFitFailure::Saturated},
        {"flat, Km not a number", flat, nan, zv_KinFitFailure::Saturated},
        {"flat, every S well below Km", flat, 8.01f, zv_KinFitFailure::NoCurvature},
        {"flat, the highest S at half Km", flat, 8.0f, zv_KinFitFailure::Saturated},
        {"flat, Km infinite", flat, std::numeric_limits<float>::infinity(), zv_KinFitFailure::Saturated},
    };
    for (const Case& c : cases) EXPECT_EQ(zv_KinRefusalFor(S.data(), c.v.data(), 4, c.Km), c.refusal) << c.what;
}

// Simulated data sets of the two kinds a student meets, 3 % noise and four decimals as at the
// bench: every one of them that the fit refuses gets the refusal that points the right way.
// All runs far below Km (Km/100 to Km/10) are refused, if at all, as still rising; all runs
// far above it (20 to 200 Km) as saturated.
TEST(KineticFit, RefusedDataSetsAreToldWhichWayToMove)
{
    std::mt19937 engine(22);
    auto uniform = [&engine] { return (static_cast<double>(engine()) + 0.5) / 4294967296.0; };
    auto normal = [&uniform] {
        return std::sqrt(-2.0 * std::log(uniform())) * std::cos(2.0 * 3.141592653589793 * uniform());
    };
    struct Kind {
        const char* what;
        double lowest, highest; // in multiples of Km
        zv_KinFitFailure refusal;
    };
    for (const Kind& kind : {Kind{"far below Km", 0.01, 0.1, zv_KinFitFailure::NoCurvature},
                             Kind{"far above Km", 20.0, 200.0, zv_KinFitFailure::Saturated}}) {
        int refused = 0;
        for (int set = 0; set < 300; ++set) {
            const double Km = 0.1 * std::pow(50.0, uniform());
            const double Vmax = 8.0;
            std::vector<float> S, v;
            const int n = 5 + static_cast<int>(engine() % 6);
            for (int k = 0; k < n; ++k) {
                const double s = Km * kind.lowest * std::pow(kind.highest / kind.lowest, k / (n - 1.0));
                const double rate = Vmax * s / (Km + s) * (1.0 + 0.03 * normal());
                S.push_back(static_cast<float>(s));
                v.push_back(static_cast<float>(std::round(rate * 1e4) / 1e4));
            }
            const zv_KinFitFailure failure = fitPoints(S, v).failure;
            if (failure == zv_KinFitFailure::None) continue;
            ++refused;
            EXPECT_EQ(failure, kind.refusal) << kind.what << ", data set " << set;
        }
        EXPECT_GT(refused, 0) << kind.what << ": no data set was refused, so nothing was tested";
    }
}
