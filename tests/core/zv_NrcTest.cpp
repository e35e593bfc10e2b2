// The least-squares engine: allocation, Gauss-Jordan elimination, the covariance re-ordering,
// the Levenberg-Marquardt protocol and the Michaelis-Menten model.
#include "lab/Nrc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// A square matrix 1..n filled from rows, released with the test.
struct Matrix {
    Matrix(int rows, int cols) : r(rows), c(cols), m(nrc::matrix(1, rows, 1, cols)) {}
    Matrix(std::initializer_list<std::initializer_list<float>> rows)
        : Matrix(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()))
    {
        int i = 1;
        for (const auto& row : rows) {
            int j = 1;
            for (float x : row) m[i][j++] = x;
            ++i;
        }
    }
    ~Matrix() { nrc::free_matrix(m, 1, r, 1, c); }
    Matrix(const Matrix&) = delete;
    Matrix& operator=(const Matrix&) = delete;
    float* operator[](int i) const { return m[i]; }
    int r, c;
    float** m;
};

// A model whose value never changes, whatever the parameters: every trial step has the same
// chi-square as the best so far. The derivatives (1 and x) keep the curvature invertible.
void flatModel(float x, float[], float* y, float dyda[], int)
{
    *y = 0.0f;
    dyda[1] = 1.0f;
    dyda[2] = x;
}

// A straight line a1 + a2 x whose derivatives are given with the wrong sign: every step
// the fit takes goes uphill and raises chi-square.
void uphillModel(float x, float a[], float* y, float dyda[], int)
{
    *y = a[1] + a[2] * x;
    dyda[1] = -1.0f;
    dyda[2] = -x;
}

// A straight line whose two derivatives are the same column: its curvature matrix is singular.
void twinModel(float x, float a[], float* y, float dyda[], int)
{
    *y = (a[1] + a[2]) * x;
    dyda[1] = x;
    dyda[2] = x;
}

// A model that does not depend on its second parameter at all.
void deafModel(float x, float a[], float* y, float dyda[], int)
{
    *y = a[1] * x;
    dyda[1] = x;
    dyda[2] = 0.0f;
}

// Five points near v = 2 S / (0.5 + S) with their 3 % deviations.
struct Points {
    float S[6] = {0.0f, 0.1f, 0.25f, 0.5f, 1.0f, 4.0f};
    float v[6] = {0.0f, 0.34f, 0.65f, 1.02f, 1.31f, 1.79f};
    float sd[6];
    Points()
    {
        for (int i = 1; i <= 5; ++i) sd[i] = 0.03f * v[i];
    }
};

}  // namespace

TEST(NrcAllocation, VectorsAndMatricesAreIndexedFromTheirFirstIndex)
{
    float* v = nrc::vector(1, 4);
    int* iv = nrc::ivector(1, 4);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(iv, nullptr);
    for (int i = 1; i <= 4; ++i) {
        v[i] = static_cast<float>(i);
        iv[i] = i;
    }
    EXPECT_EQ(v[4], 4.0f);
    EXPECT_EQ(iv[1], 1);
    nrc::free_vector(v, 1, 4);
    nrc::free_ivector(iv, 1, 4);

    float** m = nrc::matrix(1, 2, 1, 3);
    ASSERT_NE(m, nullptr);
    m[2][3] = 7.0f;
    m[1][1] = 1.0f;
    EXPECT_EQ(m[2][3], 7.0f);
    nrc::free_matrix(m, 1, 2, 1, 3);
}

TEST(NrcAllocation, SizesNoMemoryCouldHoldGiveNull)
{
    constexpr long huge = std::numeric_limits<long>::max() / 2;
    EXPECT_EQ(nrc::vector(1, huge), nullptr);
    EXPECT_EQ(nrc::ivector(1, huge), nullptr);
    // The rows cannot be had: the row-pointer array is given back (the leak checker watches).
    EXPECT_EQ(nrc::matrix(1, 3, 1, huge), nullptr);
    EXPECT_EQ(nrc::matrix(1, huge, 1, 2), nullptr);
    EXPECT_EQ(nrc::vector(-1, 3), nullptr);
    nrc::free_vector(nullptr, 1, 3);
    nrc::free_matrix(nullptr, 1, 3, 1, 3);
}

TEST(NrcGaussj, InvertsAndSolves)
{
    Matrix a{{4.0f, -2.0f, 1.0f}, {-2.0f, 4.0f, -2.0f}, {1.0f, -2.0f, 4.0f}};
    Matrix b{{11.0f}, {-16.0f}, {17.0f}};   // solution (1, -2, 3)
    const Matrix original{{4.0f, -2.0f, 1.0f}, {-2.0f, 4.0f, -2.0f}, {1.0f, -2.0f, 4.0f}};
    ASSERT_EQ(nrc::gaussj(a.m, 3, b.m, 1), 1);
    EXPECT_NEAR(b[1][1], 1.0f, 1e-5f);
    EXPECT_NEAR(b[2][1], -2.0f, 1e-5f);
    EXPECT_NEAR(b[3][1], 3.0f, 1e-5f);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            float sum = 0.0f;
            for (int k = 1; k <= 3; ++k) sum += original[i][k] * a[k][j];
            EXPECT_NEAR(sum, i == j ? 1.0f : 0.0f, 1e-6f) << i << "," << j;
        }
}

TEST(NrcGaussj, RowSwapsAreUndoneInTheInverse)
{
    // The biggest element is off the diagonal, so the first pivot swaps rows.
    Matrix a{{1.0f, 8.0f}, {2.0f, 1.0f}};
    Matrix b{{17.0f}, {4.0f}};   // solution (1, 2)
    ASSERT_EQ(nrc::gaussj(a.m, 2, b.m, 1), 1);
    // inverse of [[1 8] [2 1]] = [[-1 8] [2 -1]] / 15
    EXPECT_FLOAT_EQ(a[1][1], -1.0f / 15.0f);
    EXPECT_FLOAT_EQ(a[1][2], 8.0f / 15.0f);
    EXPECT_FLOAT_EQ(a[2][1], 2.0f / 15.0f);
    EXPECT_FLOAT_EQ(a[2][2], -1.0f / 15.0f);
    EXPECT_FLOAT_EQ(b[1][1], 1.0f);
    EXPECT_FLOAT_EQ(b[2][1], 2.0f);
}

TEST(NrcGaussj, TiedPivotsGoToTheLaterElement)
{
    // |a11| == |a22| are the biggest: the search takes a22, the later one in row-major order.
    // The two orders round differently for these numbers; the inverse shows which was taken.
    const float a = 2.60466528f, b = 0.998081088f, c = -0.706488252f, d = 2.60466528f;
    // The elimination of a 2 x 2 matrix written out with the pivot on (f, f) first.
    auto inverseWithFirstPivot = [&](int f) {
        const int o = 3 - f;
        float m[3][3] = {{}, {0, a, b}, {0, c, d}};
        const float p = 1.0f / m[f][f];
        m[f][f] = p;
        m[f][o] *= p;
        const float g = m[o][f];
        m[o][f] = -(p * g);
        m[o][o] -= m[f][o] * g;
        const float q = 1.0f / m[o][o];
        m[o][o] = q;
        m[o][f] *= q;
        const float h = m[f][o];
        m[f][f] -= m[o][f] * h;
        m[f][o] = -(q * h);
        return std::array<float, 4>{m[1][1], m[1][2], m[2][1], m[2][2]};
    };
    const auto later = inverseWithFirstPivot(2);
    const auto earlier = inverseWithFirstPivot(1);
    ASSERT_NE(later, earlier) << "the fixture must tell the two pivot orders apart";

    Matrix m{{a, b}, {c, d}};
    Matrix rhs{{1.0f}, {1.0f}};
    ASSERT_EQ(nrc::gaussj(m.m, 2, rhs.m, 1), 1);
    EXPECT_EQ((std::array<float, 4>{m[1][1], m[1][2], m[2][1], m[2][2]}), later);
}

TEST(NrcGaussj, SingularMatricesAndNaNsAreRefused)
{
    Matrix same{{1.0f, 2.0f}, {1.0f, 2.0f}};
    Matrix rhs{{1.0f}, {1.0f}};
    EXPECT_EQ(nrc::gaussj(same.m, 2, rhs.m, 1), 0);

    Matrix zero{{0.0f, 0.0f}, {0.0f, 0.0f}};
    EXPECT_EQ(nrc::gaussj(zero.m, 2, rhs.m, 1), 0);

    // A NaN never becomes a pivot: once only NaNs are left there is none, and no stale one.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Matrix withNaN{{nan, 0.0f}, {0.0f, 1.0f}};
    EXPECT_EQ(nrc::gaussj(withNaN.m, 2, rhs.m, 1), 0);
    Matrix allNaN{{nan, nan}, {nan, nan}};
    EXPECT_EQ(nrc::gaussj(allNaN.m, 2, rhs.m, 1), 0);
}

TEST(NrcCovsrt, SpreadsTheFittedCovarianceInParameterOrder)
{
    // Parameters 3 and 1 fitted (in that order), parameter 2 held fixed.
    Matrix m{{5.0f, 0.5f, 9.0f}, {0.5f, 2.0f, 9.0f}, {9.0f, 9.0f, 9.0f}};
    int lista[4] = {0, 3, 1, 2};
    nrc::covsrt(m.m, 3, lista, 2);
    const float expected[4][4] = {{}, {0, 2.0f, 0.0f, 0.5f}, {0, 0.0f, 0.0f, 0.0f}, {0, 0.5f, 0.0f, 5.0f}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(m[i][j], expected[i][j]) << i << "," << j;

    // Everything fitted in order: nothing moves.
    Matrix n{{3.0f, -1.0f}, {-1.0f, 4.0f}};
    int inOrder[3] = {0, 1, 2};
    nrc::covsrt(n.m, 2, inOrder, 2);
    EXPECT_EQ(n[1][1], 3.0f);
    EXPECT_EQ(n[1][2], -1.0f);
    EXPECT_EQ(n[2][1], -1.0f);
    EXPECT_EQ(n[2][2], 4.0f);
}

TEST(NrcMMkin, AtSEqualToKmTheRateIsHalfVmax)
{
    float a[3] = {0.0f, 3.0f, 2.0f};   // Vmax 3 µmol/min, Km 2 mM
    float v = 0.0f;
    float dyda[3] = {};
    nrc::MMkin(2.0f, a, &v, dyda, 2);
    EXPECT_FLOAT_EQ(v, 1.5f);
    EXPECT_FLOAT_EQ(dyda[1], 0.5f);
    EXPECT_FLOAT_EQ(dyda[2], -3.0f / (4.0f * 2.0f));
}

class NrcMrqmin : public ::testing::Test {
protected:
    ~NrcMrqmin() override { nrc::mrqmin_abandon(); }
    int call(nrc::Model model, int nfit = 2)
    {
        return nrc::mrqmin(p.S, p.v, p.sd, 5, params, 2, lista, nfit, covariance.m, curvature.m, &chisq, model,
                           &lambda);
    }
    Points p;
    float params[3] = {0.0f, 1.5f, 0.3f};
    int lista[3] = {0, 1, 2};
    Matrix covariance{2, 2};
    Matrix curvature{2, 2};
    float chisq = -1.0f;
    double lambda = -1.0;
};

TEST_F(NrcMrqmin, AStepThatDoesNotLowerChiSquareIsRejected)
{
    ASSERT_EQ(call(flatModel), 1);
    // The starting call's own step had the same chi-square: rejected, lambda up tenfold.
    EXPECT_EQ(lambda, static_cast<double>(0.001f) * 10.0);
    const float best = chisq;
    ASSERT_EQ(call(flatModel), 1);
    EXPECT_EQ(lambda, static_cast<double>(0.001f) * 100.0);
    EXPECT_EQ(chisq, best);
    EXPECT_EQ(params[1], 1.5f);
    EXPECT_EQ(params[2], 0.3f);
}

TEST_F(NrcMrqmin, ARejectedStepThatRaisedChiSquareGivesBackTheBestOne)
{
    // Chi-square of the straight line at the starting parameters, summed as the fit sums it.
    float atStart = 0.0f;
    for (int i = 1; i <= 5; ++i) {
        const float dy = p.v[i] - (params[1] + params[2] * p.S[i]);
        atStart += dy * dy * (1.0f / (p.sd[i] * p.sd[i]));
    }
    ASSERT_EQ(call(uphillModel), 1);
    EXPECT_EQ(lambda, static_cast<double>(0.001f) * 10.0);
    EXPECT_FLOAT_EQ(chisq, atStart);
    for (int step = 2; step <= 4; ++step) {
        ASSERT_EQ(call(uphillModel), 1);
        EXPECT_FLOAT_EQ(chisq, atStart) << step;
        EXPECT_EQ(params[1], 1.5f) << step;
        EXPECT_EQ(params[2], 0.3f) << step;
    }
}

TEST_F(NrcMrqmin, TwentyThreeRejectionsBringLambdaTo1e20)
{
    ASSERT_EQ(call(flatModel), 1);   // the first rejection
    for (int rejected = 2; rejected <= 22; ++rejected) ASSERT_EQ(call(flatModel), 1);
    EXPECT_LT(lambda, 1e20);
    ASSERT_EQ(call(flatModel), 1);   // the 23rd
    EXPECT_GE(lambda, 1e20);
}

TEST_F(NrcMrqmin, AnAcceptedStepLowersLambdaAndKeepsTheBetterParameters)
{
    ASSERT_EQ(call(nrc::MMkin), 1);
    EXPECT_EQ(lambda, static_cast<double>(0.001f) * static_cast<double>(0.1f));
    EXPECT_NE(params[1], 1.5f);
    EXPECT_NE(params[2], 0.3f);
}

TEST_F(NrcMrqmin, ASingularCurvatureFailsWhereItIsInverted)
{
    // With twin derivative columns the raised diagonal still inverts while lambda > 0; the
    // finishing call inverts the curvature itself and fails.
    ASSERT_EQ(call(twinModel), 1);
    ASSERT_EQ(call(twinModel), 1);
    lambda = 0.0;
    EXPECT_EQ(call(twinModel), 0);
    // That fit is over: a further call has nothing to work on.
    lambda = 0.01;
    EXPECT_EQ(call(twinModel), 0);

    // A parameter the model ignores leaves a zero row even with the raised diagonal.
    lambda = -1.0;
    EXPECT_EQ(call(deafModel), 0);
}

TEST_F(NrcMrqmin, AParameterListNamingAParameterTwiceIsRefused)
{
    lista[1] = 1;
    lista[2] = 1;
    EXPECT_EQ(call(nrc::MMkin), 0);
    // And one naming a parameter that does not exist.
    lista[1] = 3;
    lista[2] = 1;
    lambda = -1.0;
    EXPECT_EQ(call(nrc::MMkin), 0);
}

TEST_F(NrcMrqmin, TheParameterListIsCompletedWithTheParametersHeldFixed)
{
    lista[1] = 2;
    lista[2] = 0;
    ASSERT_EQ(call(nrc::MMkin, 1), 1);
    EXPECT_EQ(lista[2], 1);
    EXPECT_EQ(params[1], 1.5f) << "Vmax is held fixed";
}

TEST_F(NrcMrqmin, TheFinishingCallGivesTheInverseOfTheCurvature)
{
    ASSERT_EQ(call(nrc::MMkin), 1);
    for (int k = 0; k < 5; ++k) ASSERT_EQ(call(nrc::MMkin), 1);
    const float alpha[3][3] = {{}, {0, curvature[1][1], curvature[1][2]}, {0, curvature[2][1], curvature[2][2]}};
    const float before[3] = {0.0f, params[1], params[2]};
    const float chiBefore = chisq;

    lambda = 0.0;
    ASSERT_EQ(call(nrc::MMkin), 1);
    EXPECT_EQ(covariance[1][2], covariance[2][1]);
    EXPECT_EQ(params[1], before[1]);
    EXPECT_EQ(params[2], before[2]);
    EXPECT_EQ(chisq, chiBefore);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            const double product = static_cast<double>(alpha[i][1]) * covariance[1][j] +
                                   static_cast<double>(alpha[i][2]) * covariance[2][j];
            EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-4) << i << "," << j;
        }
    EXPECT_GT(covariance[1][1], 0.0f);
    EXPECT_GT(covariance[2][2], 0.0f);
}

TEST_F(NrcMrqmin, AStartingCallReplacesAFitLeftUnfinished)
{
    ASSERT_EQ(call(nrc::MMkin), 1);
    // Abandoned without its finishing call; a new fit starts cleanly (the leak checker
    // watches the old working state).
    lambda = -1.0;
    params[1] = 1.5f;
    params[2] = 0.3f;
    ASSERT_EQ(call(nrc::MMkin), 1);
    lambda = 0.0;
    EXPECT_EQ(call(nrc::MMkin), 1);
}

TEST(NrcMrqminNoFit, CallsWithoutAStartingCallFail)
{
    nrc::mrqmin_abandon();
    Points p;
    float params[3] = {0.0f, 1.0f, 1.0f};
    int lista[3] = {0, 1, 2};
    Matrix covariance(2, 2), curvature(2, 2);
    float chisq = 0.0f;
    double lambda = 0.001;
    EXPECT_EQ(nrc::mrqmin(p.S, p.v, p.sd, 5, params, 2, lista, 2, covariance.m, curvature.m, &chisq, nrc::MMkin,
                          &lambda),
              0);
    lambda = 0.0;
    EXPECT_EQ(nrc::mrqmin(p.S, p.v, p.sd, 5, params, 2, lista, 2, covariance.m, curvature.m, &chisq, nrc::MMkin,
                          &lambda),
              0);
}
