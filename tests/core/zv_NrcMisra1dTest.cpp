// The engine against an external reference: NIST's Statistical Reference Dataset Misra1d,
// y = b1 * b2 * x / (1 + b2 * x), a Michaelis-Menten curve with Vmax = b1 and Km = 1 / b2.
// The certified values were computed by NIST in 128-bit arithmetic.
#include "lab/Nrc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double certifiedB1 = 4.3736970754E+02;
constexpr double certifiedB2 = 3.0227324449E-04;
constexpr double certifiedSdB1 = 3.6489174345E+00;
constexpr double certifiedSdB2 = 2.9334354479E-06;
constexpr double certifiedResidualSS = 5.6419295283E-02;

// The model in NIST's own parameters (b1, b2), so that the fit is the one certified; MMkin
// would fit Km = 1 / b2, a different (if equivalent) problem for the minimiser.
void misra1d(float x, float b[], float* y, float dyda[], int)
{
    const float den = 1.0f + b[2] * x;
    *y = b[1] * b[2] * x / den;
    dyda[1] = b[2] * x / den;
    dyda[2] = b[1] * x / (den * den);
}

std::filesystem::path dataDir()
{
    if (const char* root = std::getenv("ZV_SOURCE_DIR")) return std::filesystem::path(root) / "tests" / "data";
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
}

struct Dataset {
    std::vector<float> x{0.0f}, y{0.0f}, sigma{0.0f};   // from index 1
    int n() const { return static_cast<int>(x.size()) - 1; }
};

Dataset readMisra1d()
{
    Dataset d;
    std::ifstream in(dataDir() / "nist-misra1d.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        double y = 0, x = 0;
        if (fields >> y >> x) {
            d.x.push_back(static_cast<float>(x));
            d.y.push_back(static_cast<float>(y));
            d.sigma.push_back(1.0f);
        }
    }
    return d;
}

struct Fit {
    float b[3];
    float chisq = 0.0f;
    float sdB1 = 0.0f, sdB2 = 0.0f;
};

// Iterates until ten steps in a row fail to lower chi-square (each one raising lambda
// tenfold), then asks for the covariance.
Fit fitFrom(Dataset& d, float b1, float b2)
{
    Fit f{{0.0f, b1, b2}};
    int lista[3] = {0, 1, 2};
    float** covariance = nrc::matrix(1, 2, 1, 2);
    float** curvature = nrc::matrix(1, 2, 1, 2);
    double lambda = -1.0;
    auto call = [&] {
        return nrc::mrqmin(d.x.data(), d.y.data(), d.sigma.data(), d.n(), f.b, 2, lista, 2, covariance, curvature,
                           &f.chisq, misra1d, &lambda);
    };
    EXPECT_EQ(call(), 1);
    int unchanged = 0;
    for (int k = 0; k < 500 && unchanged < 10; ++k) {
        const float before = f.chisq;
        EXPECT_EQ(call(), 1);
        unchanged = f.chisq < before ? 0 : unchanged + 1;
    }
    lambda = 0.0;
    EXPECT_EQ(call(), 1);
    // Unit weights: the parameters' standard errors scale with the residual variance.
    const double s2 = f.chisq / (d.n() - 2);
    f.sdB1 = static_cast<float>(std::sqrt(covariance[1][1] * s2));
    f.sdB2 = static_cast<float>(std::sqrt(covariance[2][2] * s2));
    nrc::free_matrix(curvature, 1, 2, 1, 2);
    nrc::free_matrix(covariance, 1, 2, 1, 2);
    return f;
}

}  // namespace

// Both of NIST's starting points. The parameters reach the certified values to within 1e-6
// relative, a few units in the last place of a float (whose spacing is 6e-8 relative): chi-square
// is summed in single precision, so near the minimum steps smaller than its rounding can no
// longer be told apart, and the minimum is flat there. The residual sum of squares and the
// standard errors, themselves computed in single precision from 14 terms, agree to 1e-4.
TEST(NrcMisra1d, ReachesNISTsCertifiedValuesFromBothStarts)
{
    Dataset d = readMisra1d();
    ASSERT_EQ(d.n(), 14) << "data file " << (dataDir() / "nist-misra1d.txt");
    for (auto [b1, b2] : {std::pair{500.0f, 1e-4f}, std::pair{450.0f, 3e-4f}}) {
        SCOPED_TRACE(testing::Message() << "start b1 = " << b1 << ", b2 = " << b2);
        const Fit f = fitFrom(d, b1, b2);
        EXPECT_NEAR(f.b[1] / certifiedB1, 1.0, 1e-6);
        EXPECT_NEAR(f.b[2] / certifiedB2, 1.0, 1e-6);
        EXPECT_NEAR(f.chisq / certifiedResidualSS, 1.0, 1e-4);
        EXPECT_NEAR(f.sdB1 / certifiedSdB1, 1.0, 1e-4);
        EXPECT_NEAR(f.sdB2 / certifiedSdB2, 1.0, 1e-4);
    }
}
