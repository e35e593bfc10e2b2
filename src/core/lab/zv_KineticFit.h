#pragma once
// The Michaelis-Menten fit of initial rates against substrate concentrations, shared by the
// kinetic analysis and the command-line tool: a straight line through the double-reciprocal
// points gives the start, the Levenberg-Marquardt engine the fit, each rate taken to have a
// standard deviation of 3 %, and Student's t the 95 % confidence limits.

#include "records/zv_DialogServices.h"

#include <cstdint>

enum class zv_KinFitFailure {
    None,
    NoMemory,         // the working arrays could not be had
    SameSubstrate,    // every point at one substrate concentration (or no point at all)
    // The fit finds no answer: Km <= 0 or Vmax < 0 while iterating, or nothing finite (a start
    // or limits that are not finite numbers, a covariance diagonal that is not positive, a
    // curvature matrix that cannot be inverted while iterating or finishing: with the parameter
    // list fixed, only the data can make it singular there). Which of the two the student is
    // told depends on the shape of the rates (zv_KinRefusalFor):
    Saturated,        // flat at the top: lower substrate concentrations are needed
    NoCurvature,      // still rising almost in proportion to the substrate: higher ones are needed
    StartFailed,      // the engine's starting call failed
};

// How the program tells the student about a failure: English keys of title and text, looked
// up by whoever shows them, and the alert's style.
struct zv_KinFitMessage {
    const char* title;
    const char* text;
    zv_AlertStyle style;
};
zv_KinFitMessage zv_KinFitMessageFor(zv_KinFitFailure failure);

// How steeply the rates rise with the substrate: the slope of ln v against ln S by least
// squares, the apparent order of the reaction. A Michaelis-Menten enzyme gives Km / (Km + S)
// at each S: near 1 where every S is far below Km, near 0 where the enzyme is saturated.
// NaN for fewer than two concentrations, or any S or v that is not above 0.
double zv_KinApparentOrder(const float* S, const float* v, int n);

// From this apparent order up, rates that cannot be fitted are taken to be still rising.
inline constexpr double zv_KinRisingOrder = 0.5;
// Substrate concentrations all below this share of Km are "well below Km".
inline constexpr double zv_KinWellBelowKm = 0.5;

// Which of the two refusals a fit that found no answer gives, from the rates and the Km the
// fit had reached (or its start; not a number when it has none): NoCurvature when every S is below zv_KinWellBelowKm times a
// finite positive Km, or the apparent order is zv_KinRisingOrder or more; Saturated otherwise.
zv_KinFitFailure zv_KinRefusalFor(const float* S, const float* v, int n, float Km);

class zv_KineticFit {
public:
    // Takes the working arrays for up to `capacity` points; see allocated().
    explicit zv_KineticFit(int64_t capacity);
    ~zv_KineticFit();
    zv_KineticFit(const zv_KineticFit&) = delete;
    zv_KineticFit& operator=(const zv_KineticFit&) = delete;

    bool allocated() const { return S_ != nullptr; }

    // Adds one point (rate above 0). Points beyond the capacity are not stored.
    void addPoint(float S, float v);
    int points() const { return n_; }

    // Fits the points. The start estimates are written to Km and Vmax at once; on success the
    // four outputs hold the fit and its confidence half-widths.
    zv_KinFitFailure fit(float* Km, float* Vmax, float* cKm, float* cVmax);

    // Iterating calls of the engine made by the last fit.
    int iterations() const { return iterations_; }

    // At most this many iterating calls; the fit is taken as converged after them.
    static constexpr int maxIterations = 100;

private:
    int capacity_ = 0;
    int n_ = 0;
    float* S_ = nullptr;
    float* v_ = nullptr;
    float* sd_ = nullptr;
    float** covariance_ = nullptr;
    float** curvature_ = nullptr;
    double sumx_ = 0.0, sumy_ = 0.0, sumxy_ = 0.0, sumxx_ = 0.0;
    bool oneSubstrate_ = true;
    int iterations_ = 0;
};
