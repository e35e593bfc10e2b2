#include "lab/Linreg.h"

namespace {

double rline[2];   // slope, intercept

// Indexed by degrees of freedom.
constexpr float t95s[32] = {
    0.0f,   12.706f, 4.303f, 3.182f, 2.776f, 2.571f, 2.447f, 2.365f, 2.306f, 2.262f, 2.228f,
    2.201f, 2.179f,  2.160f, 2.145f, 2.131f, 2.120f, 2.110f, 2.101f, 2.093f, 2.086f, 2.080f,
    2.074f, 2.069f,  2.064f, 2.060f, 2.056f, 2.052f, 2.048f, 2.045f, 2.042f, 2.039f,
};

}  // namespace

const double* regress(double sumx, double sumy, double sumxy, double sumxx, int n)
{
    // The denominator is held in single precision: the line only gives the fit its start.
    const double D = static_cast<float>(n * sumxx - sumx * sumx);
    const double b = (n * sumxy - sumx * sumy) / D;
    const double a = (sumy - sumx * b) / n;
    rline[0] = b;
    rline[1] = a;
    return rline;
}

float t95(int df)
{
    if (df < 0) return t95s[0];
    if (df < 32) return t95s[df];
    return 1.96f;
}
