#include "lab/zv_KineticFit.h"

#include "lab/Linreg.h"
#include "lab/Nrc.h"

#include <climits>
#include <cmath>
#include <limits>

zv_KinFitMessage zv_KinFitMessageFor(zv_KinFitFailure failure)
{
    const char* error = "Zymvera: Error";
    const char* internal = "Zymvera: INTERNAL ERROR";
    switch (failure) {
    case zv_KinFitFailure::NoMemory:
        return {"Zymvera: WARNING", "There isn't enough free memory to perform kinetic analysis!",
                zv_AlertStyle::Informational};
    case zv_KinFitFailure::SameSubstrate:
        return {error,
                "You cannot perform a kinetic analysis on experiments that were all carried out at the same "
                "substrate concentration!",
                zv_AlertStyle::Informational};
    case zv_KinFitFailure::Saturated:
        return {error,
                "The selected data don't fit a Michaelis-Menten curve at all.\n\nThis is probably due to your "
                "enzyme being saturated.  \nTry using lower substrate concentrations.  \n\n(Nonlinear least "
                "squares fitting is impossible on this data.)",
                zv_AlertStyle::Informational};
    case zv_KinFitFailure::NoCurvature:
        return {error,
                "The selected data don't fit a Michaelis-Menten curve: the rates still rise almost in proportion "
                "to the substrate concentration.\n\nThis is probably because all your substrate concentrations "
                "are well below Km.\nTry using higher substrate concentrations, up to several times Km.\n\n"
                "(Nonlinear least squares fitting is impossible on this data.)",
                zv_AlertStyle::Informational};
    case zv_KinFitFailure::StartFailed:
        return {internal, "There is a serious internal problem with the nonlinear regression algorithm!",
                zv_AlertStyle::Critical};
    case zv_KinFitFailure::None:
        break;
    }
    return {"", "", zv_AlertStyle::Informational};
}

double zv_KinApparentOrder(const float* S, const float* v, int n)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (n < 2) return nan;
    double sx = 0.0, sy = 0.0;
    for (int k = 0; k < n; ++k) {
        if (!(S[k] > 0.0f) || !(v[k] > 0.0f)) return nan;
        sx += std::log(static_cast<double>(S[k]));
        sy += std::log(static_cast<double>(v[k]));
    }
    const double mx = sx / n, my = sy / n;
    double sxx = 0.0, sxy = 0.0;
    for (int k = 0; k < n; ++k) {
        const double dx = std::log(static_cast<double>(S[k])) - mx;
        sxx += dx * dx;
        sxy += dx * (std::log(static_cast<double>(v[k])) - my);
    }
    return sxx > 0.0 ? sxy / sxx : nan;
}

zv_KinFitFailure zv_KinRefusalFor(const float* S, const float* v, int n, float Km)
{
    if (std::isfinite(Km) && Km > 0.0f && n > 0) {
        bool allWellBelow = true;
        for (int k = 0; k < n; ++k)
            if (!(static_cast<double>(S[k]) < zv_KinWellBelowKm * static_cast<double>(Km))) allWellBelow = false;
        if (allWellBelow) return zv_KinFitFailure::NoCurvature;
    }
    // A comparison with NaN is false: rates whose order cannot be had are not called rising.
    return zv_KinApparentOrder(S, v, n) >= zv_KinRisingOrder ? zv_KinFitFailure::NoCurvature
                                                               : zv_KinFitFailure::Saturated;
}

zv_KineticFit::zv_KineticFit(int64_t capacity)
{
    // The engine counts its points in an int; more than that cannot be had either.
    if (capacity < 0 || capacity > INT_MAX) return;
    capacity_ = static_cast<int>(capacity);
    S_ = nrc::vector(1, capacity_);
    v_ = S_ ? nrc::vector(1, capacity_) : nullptr;
    sd_ = v_ ? nrc::vector(1, capacity_) : nullptr;
    covariance_ = sd_ ? nrc::matrix(1, 2, 1, 2) : nullptr;
    curvature_ = covariance_ ? nrc::matrix(1, 2, 1, 2) : nullptr;
    if (!curvature_) {
        nrc::free_matrix(covariance_, 1, 2, 1, 2);
        nrc::free_vector(sd_, 1, capacity_);
        nrc::free_vector(v_, 1, capacity_);
        nrc::free_vector(S_, 1, capacity_);
        covariance_ = nullptr;
        sd_ = v_ = S_ = nullptr;
        capacity_ = 0;
    }
}

zv_KineticFit::~zv_KineticFit()
{
    nrc::free_matrix(curvature_, 1, 2, 1, 2);
    nrc::free_matrix(covariance_, 1, 2, 1, 2);
    nrc::free_vector(sd_, 1, capacity_);
    nrc::free_vector(v_, 1, capacity_);
    nrc::free_vector(S_, 1, capacity_);
}

void zv_KineticFit::addPoint(float S, float v)
{
    if (n_ >= capacity_) return;
    if (n_ > 0 && S != S_[1]) oneSubstrate_ = false;
    ++n_;
    S_[n_] = S;
    v_[n_] = v;
    sd_[n_] = static_cast<float>(0.03 * v);
    const float x = 1.0f / S;
    const float y = 1.0f / v;
    sumx_ += x;
    sumy_ += y;
    sumxy_ += x * y;
    sumxx_ += x * x;
}

namespace {

// Gives back the engine's working state however the fit ends.
struct AbandonGuard {
    ~AbandonGuard() { nrc::mrqmin_abandon(); }
};

}  // namespace

zv_KinFitFailure zv_KineticFit::fit(float* Km, float* Vmax, float* cKm, float* cVmax)
{
    iterations_ = 0;
    if (!allocated()) return zv_KinFitFailure::NoMemory;
    if (oneSubstrate_) return zv_KinFitFailure::SameSubstrate;
    // No answer: tell the student which way the substrate concentrations should move, judged
    // from the rates and the Km reached so far.
    auto refused = [this](float KmSoFar) { return zv_KinRefusalFor(S_ + 1, v_ + 1, n_, KmSoFar); };

    // Start from the straight line of 1/v against 1/S: intercept 1/Vmax, slope Km/Vmax.
    const double* line = regress(sumx_, sumy_, sumxy_, sumxx_, n_);
    const float Vmax0 = static_cast<float>(1.0 / line[1]);
    const float Km0 = static_cast<float>(Vmax0 * line[0]);
    *Vmax = Vmax0;
    *Km = Km0;
    // Concentrations or rates beyond what single precision can invert leave no line to start from.
    if (!std::isfinite(Vmax0) || !std::isfinite(Km0)) return refused(Km0);

    float params[3] = {0.0f, Vmax0, Km0};   // Vmax, Km from index 1
    int lista[3] = {0, 1, 2};
    float chisq = 0.0f;
    double lambda = -1.0;
    AbandonGuard guard;
    auto call = [&] {
        return nrc::mrqmin(S_, v_, sd_, n_, params, 2, lista, 2, covariance_, curvature_, &chisq, nrc::MMkin,
                           &lambda);
    };
    if (!call()) return zv_KinFitFailure::StartFailed;

    float previous = chisq;
    while (iterations_ < maxIterations) {
        ++iterations_;
        if (!call()) return refused(params[2]);
        if (params[2] <= 0.0f || params[1] < 0.0f) return refused(params[2]);
        if (chisq < previous && previous - chisq < 0.1) break;
        // Every step tried since the last one that helped was rejected, until lambda has shrunk
        // the step far below what a float can add to the parameters: no step can lower
        // chi-square any more, so the best parameters are its minimum as closely as single
        // precision can tell. This happens whenever an early step lands on the minimum.
        if (lambda >= 1e20) break;
        previous = chisq;
    }

    lambda = 0.0;
    if (!call()) return refused(params[2]);

    // A covariance matrix inverted in single precision from a nearly singular curvature
    // matrix (rates that are almost a straight line through the origin) can have a diagonal
    // of zero, below zero or not a number: such a fit has no limits and is no result.
    const double varVmax = covariance_[1][1];
    const double varKm = covariance_[2][2];
    if (!(varVmax > 0.0) || !(varKm > 0.0)) return refused(params[2]);
    const double t = t95(n_ - 2);
    const float limitVmax = static_cast<float>(t * std::sqrt(varVmax));
    const float limitKm = static_cast<float>(t * std::sqrt(varKm));
    for (float value : {params[1], params[2], limitVmax, limitKm})
        if (!std::isfinite(value)) return refused(params[2]);

    *Vmax = params[1];
    *Km = params[2];
    *cVmax = limitVmax;
    *cKm = limitKm;
    return zv_KinFitFailure::None;
}
