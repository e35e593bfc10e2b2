/*
 * Turns a set of kinetic analyses, each with Km, Vmax and 95 % half-widths, into replots against
 * pH or inhibitor concentration. Both entry points first run the shared refusal checks and the
 * count of distinct conditions. They then turn each analysis into weighted points whose standard
 * errors are the half-widths divided by that analysis's t. The inhibitor replot fits three
 * weighted straight lines and names the inhibition from which of them rise. The pH replot fits
 * log10 Vmax and pKm together for four ways two ionising groups can act, keeps the best, and reads
 * half-widths from the inverted curvature matrix.
 */
#include "analysis/zv_Replot.h"

#include "lab/Linreg.h"
#include "records/zv_Format.h"
#include "session/zv_Dialogs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

// Marks a text looked up later through a variable, for the string table's collector.
#define ZV_TEXT_NOOP(english) english

namespace {

// This is the natural log of 10: a standard error s of x becomes s / (x ln 10) on a log10 scale.
constexpr double kLn10 = 2.302585092994046;

// The standard errors of an analysis's Km and Vmax: its 95 % half-widths over the t it used.
// Nothing when the analysis has no usable limits.
struct Errors {
    double sdKm = 0, sdVmax = 0;
};
// The t an analysis's limits were made with: for its runs less two degrees of freedom.
double tOf(const zv_AnList& a) { return t95(static_cast<int>(std::clamp<int64_t>(a.nResults, 1, 1000) - 2)); }

// Refuses when t is not positive (NaN included, through the negated comparison) or when any of Km,
// Vmax and their half-widths is infinite, NaN, zero or negative. For example, cKm 0.6 with t 3
// gives sdKm 0.2.
std::optional<Errors> errorsOf(const zv_AnList& a)
{
    const double t = tOf(a);
    if (!(t > 0)) return std::nullopt;
    const double Km = a.Km, Vmax = a.Vmax, cKm = a.cKm, cVmax = a.cVmax;
    for (double value : {Km, Vmax, cKm, cVmax})
        if (!std::isfinite(value) || !(value > 0)) return std::nullopt;
    return Errors{cKm / t, cVmax / t};
}

// The checks every replot makes, in the order of the analyses: limits first, then the condition
// all must share (`shared` of the first analysis), then the volume (against the first one known).
template <typename Result>
bool refuse(Result& r, const std::vector<zv_ReplotAnalysis>& analyses, float zv_AnList::*shared,
            zv_ReplotRefusal differing)
{
    // This holds the first volume met. Analyses with no volume are never compared, and each later
    // one is compared only with this first known volume.
    std::optional<float> volume;
    // Checks stop at the first failing analysis, whose number is recorded. For example, inhibitor
    // 0, 0 and 5 in a pH replot refuses the third analysis with the differing reason.
    for (const zv_ReplotAnalysis& a : analyses) {
        zv_ReplotRefusal why = zv_ReplotRefusal::None;
        if (!errorsOf(a.analysis))
            why = zv_ReplotRefusal::NoLimits;
        else if (a.analysis.*shared != analyses.front().analysis.*shared)
            why = differing;
        else if (a.volume && volume && *a.volume != *volume)
            why = zv_ReplotRefusal::DifferingVolume;
        if (why != zv_ReplotRefusal::None) {
            r.refusal = why;
            r.refusedAnalysis = a.analysis.n;
            return true;
        }
        if (a.volume && !volume) volume = a.volume;
    }
    return false;
}

// Counts exact float values, so analyses at pH 6, 6 and 7.5 count as two.
size_t distinct(const std::vector<zv_ReplotAnalysis>& analyses, float zv_AnList::*x)
{
    std::set<float> values;
    for (const zv_ReplotAnalysis& a : analyses) values.insert(a.analysis.*x);
    return values.size();
}

// Inverts the symmetric positive matrix a (size x size, row-major) in place by Gauss-Jordan
// elimination with partial pivoting. False when a pivot vanishes next to the matrix's scale.
bool invert(std::vector<double>& a, int size)
{
    // The largest absolute entry sets the scale for the pivot test, and an all-zero, infinite or
    // NaN matrix is refused before any change. A false return after elimination began leaves a
    // partly reduced, so callers pass a copy or discard it.
    double scale = 0;
    for (double v : a) scale = std::max(scale, std::fabs(v));
    if (!(scale > 0) || !std::isfinite(scale)) return false;
    std::vector<double> inv(static_cast<size_t>(size * size), 0.0);
    for (int i = 0; i < size; ++i) inv[static_cast<size_t>(i * size + i)] = 1;
    auto at = [size](std::vector<double>& m, int r, int c) -> double& { return m[static_cast<size_t>(r * size + c)]; };
    for (int col = 0; col < size; ++col) {
        int pivot = col;
        for (int r = col + 1; r < size; ++r)
            if (std::fabs(at(a, r, col)) > std::fabs(at(a, pivot, col))) pivot = r;
        // A pivot must exceed 1e-13 of the scale: with entries up to 1e6, a pivot of 1e-7 or less
        // ends the inversion as singular.
        if (!(std::fabs(at(a, pivot, col)) > 1e-13 * scale)) return false;
        for (int c = 0; c < size; ++c) {
            std::swap(at(a, col, c), at(a, pivot, c));
            std::swap(at(inv, col, c), at(inv, pivot, c));
        }
        // Dividing the pivot row makes the pivot 1, and the loop below clears this column in every
        // other row. After the last column, a is the identity and inv holds the inverse.
        const double p = at(a, col, col);
        for (int c = 0; c < size; ++c) {
            at(a, col, c) /= p;
            at(inv, col, c) /= p;
        }
        for (int r = 0; r < size; ++r) {
            if (r == col) continue;
            const double f = at(a, r, col);
            if (f == 0) continue;
            for (int c = 0; c < size; ++c) {
                at(a, r, c) -= f * at(a, col, c);
                at(inv, r, c) -= f * at(inv, col, c);
            }
        }
    }
    // The inverse replaces the input, and a last scan refuses it if any entry overflowed or became
    // NaN.
    a = std::move(inv);
    for (double v : a)
        if (!std::isfinite(v)) return false;
    return true;
}

// ---- Against pH ------------------------------------------------------------------------------

// Parameters: log10 V0, pKn, pKa, pKb.
constexpr int kParams = 4;
// These are the bounds for both fitted pKa values; every trial step is clamped to them, and they
// limit the starting grid.
constexpr double kLowestPK = 0, kHighestPK = 14;

// Holds one entry per analysis: pH, log10 Vmax and pKm, each with a weight of one over its squared
// standard error.
struct PHData {
    std::vector<double> pH, yV, wV, yK, wK;
};

// log10 of the divisor of Vmax (onV) or of the factor of Km for the way (m, n), and its
// derivatives with respect to pKa and pKb.
struct Term {
    double value, dpKa, dpKb;
};
// Here h = 10^(pKa − pH) and k = 10^(pH − pKb). On Vmax the acidic group counts with m and the
// basic with n; on Km they count with 1 − m and 1 − n, so each group acts on just one of the two.
// For example, m = 1 and n = 0 at pH = pKa, far below pKb, gives D ≈ 2 on Vmax, lowering log10
// Vmax by 0.301. The derivatives are those of log10 D, in which the ln 10 factors cancel.
Term term(int m, int n, bool onV, double pKa, double pKb, double pH)
{
    const double h = std::pow(10.0, pKa - pH), k = std::pow(10.0, pH - pKb);
    const double ca = onV ? m : 1 - m, cb = onV ? n : 1 - n;
    const double D = 1 + ca * h + cb * k;
    return {std::log10(D), ca * h / D, -cb * k / D};
}

// Weighted sum of squared residuals of both series: log10 Vmax against p[0] − log10 D, and pKm
// against p[1] − log10 D, at the same pKa and pKb.
double chisqAt(const PHData& d, int m, int n, const std::array<double, kParams>& p)
{
    double chisq = 0;
    for (size_t i = 0; i < d.pH.size(); ++i) {
        const double rV = d.yV[i] - (p[0] - term(m, n, true, p[2], p[3], d.pH[i]).value);
        const double rK = d.yK[i] - (p[1] - term(m, n, false, p[2], p[3], d.pH[i]).value);
        chisq += d.wV[i] * rV * rV + d.wK[i] * rK * rK;
    }
    return chisq;
}

// The curvature matrix (J^T W J) and gradient (J^T W r) at p.
void normalEquations(const PHData& d, int m, int n, const std::array<double, kParams>& p, std::vector<double>& alpha,
                     std::array<double, kParams>& beta)
{
    // This is the Gauss-Newton form, in which only first derivatives enter. Each analysis adds two
    // rows: log10 Vmax depends on p[0] but not p[1], and pKm the reverse. Both depend on pKa and
    // pKb through minus the term's derivatives.
    alpha.assign(kParams * kParams, 0.0);
    beta.fill(0.0);
    for (size_t i = 0; i < d.pH.size(); ++i) {
        for (bool onV : {true, false}) {
            const Term t = term(m, n, onV, p[2], p[3], d.pH[i]);
            const double y = onV ? d.yV[i] : d.yK[i], w = onV ? d.wV[i] : d.wK[i];
            const double r = y - ((onV ? p[0] : p[1]) - t.value);
            const std::array<double, kParams> g{onV ? 1.0 : 0.0, onV ? 0.0 : 1.0, -t.dpKa, -t.dpKb};
            for (int a = 0; a < kParams; ++a) {
                beta[static_cast<size_t>(a)] += w * r * g[static_cast<size_t>(a)];
                for (int b = 0; b < kParams; ++b)
                    alpha[static_cast<size_t>(a * kParams + b)] += w * g[static_cast<size_t>(a)] * g[static_cast<size_t>(b)];
            }
        }
    }
}

// With pKa and pKb held, log10 V0 and pKn are weighted means: the best start over a grid.
std::array<double, kParams> gridStart(const PHData& d, int m, int n, double from, double to)
{
    constexpr double kStep = 0.2;
    const size_t N = d.pH.size();
    std::vector<double> grid;
    // The grid runs in steps of 0.2, and the small tolerance keeps the upper end despite
    // accumulated rounding. For example, 2 to 12 gives 51 values and 2601 pKa and pKb pairs.
    for (double pK = from; pK <= to + 1e-9; pK += kStep) grid.push_back(pK);
    // The powers of ten of every grid value at every pH, worked out once.
    std::vector<double> h(grid.size() * N), k(grid.size() * N);
    for (size_t g = 0; g < grid.size(); ++g)
        for (size_t i = 0; i < N; ++i) {
            h[g * N + i] = std::pow(10.0, grid[g] - d.pH[i]);
            k[g * N + i] = std::pow(10.0, d.pH[i] - grid[g]);
        }
    double sw = 0, sk = 0;
    for (size_t i = 0; i < N; ++i) sw += d.wV[i], sk += d.wK[i];

    // If no pair's sum is below infinity (every sum NaN), the start stays at zero constants, with
    // pKa at the grid's low end and pKb at its high end.
    std::array<double, kParams> best{0, 0, from, to};
    double bestChisq = std::numeric_limits<double>::infinity();
    std::vector<double> rV(N), rK(N);
    for (size_t a = 0; a < grid.size(); ++a) {
        for (size_t b = 0; b < grid.size(); ++b) {
            // Residuals before the two constant terms, then the weighted means that minimise.
            double swy = 0, sky = 0;
            for (size_t i = 0; i < N; ++i) {
                const double ha = h[a * N + i], kb = k[b * N + i];
                // The model is y = constant − log10 D, so y + log10 D should be constant, and its
                // weighted mean is the least-squares constant for this pair.
                rV[i] = d.yV[i] + std::log10(1 + m * ha + n * kb);
                rK[i] = d.yK[i] + std::log10(1 + (1 - m) * ha + (1 - n) * kb);
                swy += d.wV[i] * rV[i];
                sky += d.wK[i] * rK[i];
            }
            const double A = swy / sw, B = sky / sk;
            double c = 0;
            for (size_t i = 0; i < N; ++i)
                c += d.wV[i] * (rV[i] - A) * (rV[i] - A) + d.wK[i] * (rK[i] - B) * (rK[i] - B);
            // The strict comparison keeps the earliest pair on a tie.
            if (c < bestChisq) {
                bestChisq = c;
                best = {A, B, grid[a], grid[b]};
            }
        }
    }
    return best;
}

struct PHFit {
    std::array<double, kParams> p{};
    double chisq = std::numeric_limits<double>::infinity();
};

// Levenberg-Marquardt from the grid's best start, in double precision, the pKa values held
// between 0 and 14.
PHFit fitWay(const PHData& d, int m, int n, double from, double to)
{
    PHFit f;
    f.p = gridStart(d, m, n, from, to);
    f.chisq = chisqAt(d, m, n, f.p);
    // Damping starts small, close to Gauss-Newton. It rises tenfold whenever the damped matrix
    // cannot be inverted or a step fails to lower the sum.
    double lambda = 1e-3;
    std::vector<double> alpha;
    std::array<double, kParams> beta{};
    for (int iteration = 0; iteration < 500; ++iteration) {
        normalEquations(d, m, n, f.p, alpha, beta);
        std::vector<double> a = alpha;
        // Each diagonal entry grows by the factor 1 + lambda, which shortens the step and turns it
        // toward the gradient.
        for (int k = 0; k < kParams; ++k) a[static_cast<size_t>(k * kParams + k)] *= 1 + lambda;
        if (!invert(a, kParams)) {
            lambda *= 10;
            if (lambda > 1e12) break;
            continue;
        }
        // The step is the inverse damped matrix times J^T W r, added to the current parameters.
        std::array<double, kParams> trial = f.p;
        for (int r = 0; r < kParams; ++r)
            for (int c = 0; c < kParams; ++c)
                trial[static_cast<size_t>(r)] += a[static_cast<size_t>(r * kParams + c)] * beta[static_cast<size_t>(c)];
        // Clamping can move the trial off the computed step, but it is still accepted only if its
        // sum is lower.
        trial[2] = std::clamp(trial[2], kLowestPK, kHighestPK);
        trial[3] = std::clamp(trial[3], kLowestPK, kHighestPK);
        const double c = chisqAt(d, m, n, trial);
        // A NaN sum, whether trial or current, never passes this test, so such a fit only raises
        // lambda until it gives up, and its sum stays unusable to the caller.
        if (c < f.chisq) {
            const double gain = f.chisq - c;
            f.p = trial;
            f.chisq = c;
            // Success lowers the damping, to no less than 1e-12. The fit ends once the gain is at
            // most 1e-12 of the sum, or of 1 when the sum is below 1.
            lambda = std::max(lambda / 10, 1e-12);
            if (gain <= 1e-12 * std::max(1.0, c)) break;
        } else {
            lambda *= 10;
            // Stopping at lambda above 1e12, or after 500 iterations, returns the best parameters
            // found so far.
            if (lambda > 1e12) break;
        }
    }
    return f;
}

// A replot point carries the analysis number, the coordinates and the standard error. Its
// half-width is that error times the analysis's own t.
zv_ReplotPoint point(const zv_AnList& a, double x, double y, double sd, double t)
{
    return {a.n, x, y, sd, t * sd};
}

}  // namespace

// The text field holds the English key for the string table, and filled holds the translated text
// shown. The analysis number or required count goes in where the key has a placeholder. None gives
// an empty title and no text, and every other case carries the error title.
zv_ReplotMessage zv_ReplotMessageFor(zv_ReplotRefusal refusal, int64_t analysis)
{
    const char* title = "Zymvera: Error";
    zv_ReplotMessage m;
    m.title = title;
    switch (refusal) {
    case zv_ReplotRefusal::None:
        m.title = "";
        return m;
    case zv_ReplotRefusal::NoLimits:
        m.text = ZV_TEXT_NOOP("Kinetic analysis %ld has no confidence limits, so it cannot be weighted in a replot.\nRepeat it "
                 "with more runs, at several substrate concentrations.");
        m.filled = zv_Format(zv_Text(m.text), {static_cast<long>(analysis)});
        return m;
    case zv_ReplotRefusal::DifferingInhibitor:
        m.text = ZV_TEXT_NOOP("The kinetic analyses you selected were carried out at differing concentrations of inhibitor!\nA "
                 "replot against pH needs analyses at one inhibitor concentration: select only those, or measure "
                 "the missing pH values at that concentration.");
        break;
    case zv_ReplotRefusal::DifferingPH:
        m.text = ZV_TEXT_NOOP("The kinetic analyses you selected were carried out at differing pHs!\nA replot against the "
                 "inhibitor concentration needs analyses at one pH: select only those, or measure the missing "
                 "inhibitor concentrations at that pH.");
        break;
    case zv_ReplotRefusal::DifferingVolume:
        m.text = ZV_TEXT_NOOP("The kinetic analyses you selected were carried out using differing volumes of enzyme "
                 "solution!\nVmax is proportional to the volume, so a replot needs analyses at one volume: measure "
                 "the missing ones with the volume of the others.");
        break;
    case zv_ReplotRefusal::TooFewPH:
        m.text = ZV_TEXT_NOOP("You have not selected enough kinetic analyses for a replot against pH: it needs analyses at %d "
                 "or more different pH values.\nMeasure Km and Vmax at more pH values between 4 and 10, at the "
                 "inhibitor concentration of the others.");
        m.filled = zv_Format(zv_Text(m.text), {zv_ReplotMinPH});
        return m;
    case zv_ReplotRefusal::TooFewInhibitor:
        m.text = ZV_TEXT_NOOP("You have not selected enough kinetic analyses for a replot against the inhibitor concentration: "
                 "it needs analyses at %d or more different inhibitor concentrations.\nMeasure Km and Vmax without "
                 "inhibitor and at two or more concentrations of it, at the pH of the others.");
        m.filled = zv_Format(zv_Text(m.text), {zv_ReplotMinInhibitor});
        return m;
    case zv_ReplotRefusal::NoFit:
        m.text = ZV_TEXT_NOOP("The pH dependence could not be fitted to the analyses you selected.\nMeasure Km and Vmax at more "
                 "pH values, spread between 4 and 10, with several on each side of the optimum.");
        break;
    }
    // The keys without a placeholder are only translated, not formatted.
    m.filled = zv_Text(m.text);
    return m;
}

// Ki is the intercept over the slope, as for a line a(1 + I/Ki), whose slope is a/Ki. Its
// half-width comes from the ratio's relative variance: the squared relative standard errors, less
// twice the covariance over ab. For example, a 2, b 0.5, errors 0.2 and 0.05 and covariance 0 give
// relative variance 0.02, Ki 4 and half-width t × 4 × 0.141. A negative or non-finite relative
// variance gives no Ki.
std::optional<zv_Limited> zv_ReplotLine::Ki() const
{
    if (!rises() || !(intercept.value > 0)) return std::nullopt;
    const double a = intercept.value, b = slope.value, Ki = a / b;
    const double sa = intercept.halfwidth, sb = slope.halfwidth;
    // The half-widths share one t: the ratio's half-width follows from the relative ones.
    const double t = t95(df);
    if (!(t > 0)) return std::nullopt;
    const double relative = (sa / t) * (sa / t) / (a * a) + (sb / t) * (sb / t) / (b * b) - 2 * covariance / (a * b);
    if (!(relative >= 0) || !std::isfinite(relative)) return std::nullopt;
    return zv_Limited{Ki, t * std::fabs(Ki) * std::sqrt(relative)};
}

// Any value other than the three kinds, None included, is named as none seen.
const char* zv_InhibitionKindName(zv_InhibitionKind kind)
{
    switch (kind) {
    case zv_InhibitionKind::Competitive:
        return ZV_TEXT_NOOP("competitive");
    case zv_InhibitionKind::NonCompetitive:
        return ZV_TEXT_NOOP("non-competitive");
    case zv_InhibitionKind::Mixed:
        return ZV_TEXT_NOOP("mixed");
    case zv_InhibitionKind::None:
        break;
    }
    return ZV_TEXT_NOOP("none seen");
}

// Each point is weighted by one over its squared standard error. For example, x 0, 1, 2, y 1, 2, 3
// and every sd 1 give S 3, Sx 3, Sy 6, Sxx 5, Sxy 8 and centred Sxx 2. That makes slope 1,
// intercept 1 and D 6, with variances 5/6 and 1/2 and covariance −1/2.
zv_ReplotLine zv_WeightedLine(const std::vector<zv_ReplotPoint>& points)
{
    double S = 0, Sx = 0, Sy = 0, Sxx = 0, Sxy = 0;
    for (const zv_ReplotPoint& q : points) {
        const double w = 1 / (q.sd * q.sd);
        S += w;
        Sx += w * q.x;
        Sy += w * q.y;
        Sxx += w * q.x * q.x;
        Sxy += w * q.x * q.y;
    }
    zv_ReplotLine line;
    // Centred sums keep the determinant accurate when the x values are large beside their spread.
    const double xm = Sx / S;
    double Sxxc = 0;
    for (const zv_ReplotPoint& q : points) Sxxc += (q.x - xm) * (q.x - xm) / (q.sd * q.sd);
    const double D = S * Sxxc;
    line.slope.value = (Sxy - Sx * Sy / S) / Sxxc;
    line.intercept.value = (Sy - Sx * line.slope.value) / S;
    // The variances come from the weights alone and are not scaled by chisq. The half-widths
    // multiply their roots by t for the point count less two.
    const double varIntercept = Sxx / D, varSlope = S / D;
    // The covariance is kept without t, so that Ki can combine it with half-widths divided by t.
    line.covariance = -Sx / D;
    line.df = static_cast<int>(points.size()) - 2;
    const double t = t95(line.df);
    line.intercept.halfwidth = t * std::sqrt(varIntercept);
    line.slope.halfwidth = t * std::sqrt(varSlope);
    // chisq is the sum of squared residuals measured in standard errors, kept with df in the
    // result.
    for (const zv_ReplotPoint& q : points) {
        const double r = (q.y - line.at(q.x)) / q.sd;
        line.chisq += r * r;
    }
    return line;
}

// The flags for which group acts on Vmax become the m and n of the fit, so the curve follows the
// way that won.
double zv_PHReplot::logVmaxAt(double pH) const
{
    const int m = acidic.onVmax, n = basic.onVmax;
    return logV0.value - term(m, n, true, acidic.pKa.value, basic.pKa.value, pH).value;
}

double zv_PHReplot::pKmAt(double pH) const
{
    const int m = acidic.onVmax, n = basic.onVmax;
    return pKn.value - term(m, n, false, acidic.pKa.value, basic.pKa.value, pH).value;
}

// An empty list skips the refusal checks and is judged by the distinct-pH count alone.
zv_PHReplot zv_ReplotPH(const std::vector<zv_ReplotAnalysis>& analyses)
{
    zv_PHReplot r;
    if (!analyses.empty() && refuse(r, analyses, &zv_AnList::i, zv_ReplotRefusal::DifferingInhibitor)) return r;
    if (distinct(analyses, &zv_AnList::pH) < static_cast<size_t>(zv_ReplotMinPH)) {
        r.refusal = zv_ReplotRefusal::TooFewPH;
        return r;
    }
    r.inhibitor = analyses.front().analysis.i;

    PHData d;
    // Both ends start at the far side of the pH scale, so the first analysis sets them.
    double lowest = 14, highest = 0;
    for (const zv_ReplotAnalysis& item : analyses) {
        const zv_AnList& a = item.analysis;
        // Once the checks have passed, every analysis has usable limits, so this dereference
        // always finds a value.
        const Errors e = *errorsOf(a);
        const double t = tOf(a);
        const double pH = a.pH;
        // For example, Vmax 2 with sdVmax 0.2 gives sV = 0.2 / (2 × 2.3026) ≈ 0.043 on the log10
        // scale. Km is treated the same way, with its sign flipped for pKm.
        const double sV = e.sdVmax / (a.Vmax * kLn10), sK = e.sdKm / (a.Km * kLn10);
        const double yV = std::log10(static_cast<double>(a.Vmax)), yK = -std::log10(static_cast<double>(a.Km));
        r.logVmax.push_back(point(a, pH, yV, sV, t));
        r.pKm.push_back(point(a, pH, yK, sK, t));
        // log10(Vmax/Km) is taken as log10 Vmax plus pKm, with the two errors combined in
        // quadrature as if independent.
        r.logVK.push_back(point(a, pH, yV + yK, std::hypot(sV, sK), t));
        d.pH.push_back(pH);
        d.yV.push_back(yV);
        d.wV.push_back(1 / (sV * sV));
        d.yK.push_back(yK);
        d.wK.push_back(1 / (sK * sK));
        lowest = std::min(lowest, pH);
        highest = std::max(highest, pH);
    }

    // Each way the groups can act, from a grid over pKa values up to three units beyond the
    // measured range; the least weighted sum of squares wins.
    const double from = std::max(kLowestPK, lowest - 3), to = std::min(kHighestPK, highest + 3);
    // For example, measured pH 5 to 9 gives a grid from 2 to 12, and pH 4 to 10 gives 1 to 13.
    PHFit best;
    int bestWay = -1;
    // way / 2 is m (the acidic group acts on Vmax when 1), and way % 2 is n (the basic group acts
    // on Vmax when 1). So way 0 puts both on Km and way 3 both on Vmax. Every way's sum is
    // recorded, and the smallest finite one wins, the earlier way on a tie.
    for (int way = 0; way < 4; ++way) {
        const PHFit f = fitWay(d, way / 2, way % 2, from, to);
        r.chisqOf[static_cast<size_t>(way)] = f.chisq;
        if (std::isfinite(f.chisq) && (bestWay < 0 || f.chisq < best.chisq)) {
            best = f;
            bestWay = way;
        }
    }
    if (bestWay < 0) {
        r.refusal = zv_ReplotRefusal::NoFit;
        return r;
    }
    const int m = bestWay / 2, n = bestWay % 2;
    r.chisq = best.chisq;
    // There are two observations per analysis less four parameters, so four analyses leave 4
    // degrees of freedom.
    r.df = 2 * static_cast<int>(analyses.size()) - kParams;
    r.acidic.onVmax = m == 1;
    r.basic.onVmax = n == 1;
    r.logV0.value = best.p[0];
    r.pKn.value = best.p[1];
    r.acidic.pKa.value = best.p[2];
    r.basic.pKa.value = best.p[3];

    // A group whose pKa lies more than a unit beyond the measured pH values hardly changes any
    // point: it is left out of the covariance, and neither its pKa nor its constant is read.
    auto reached = [&](double pKa) { return pKa >= lowest - 1 && pKa <= highest + 1; };
    // These index the parameters kept in the covariance: the two constants always, and each pKa
    // only when it lies within one unit of the measured pH range.
    std::vector<int> free{0, 1};
    if (reached(best.p[2])) free.push_back(2);
    if (reached(best.p[3])) free.push_back(3);
    std::vector<double> alpha;
    std::array<double, kParams> beta{};
    normalEquations(d, m, n, best.p, alpha, beta);
    const int size = static_cast<int>(free.size());
    // The curvature matrix is cut down to the kept rows and columns and then inverted, so its
    // diagonal holds the variances.
    std::vector<double> c(static_cast<size_t>(size * size));
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            c[static_cast<size_t>(a * size + b)] =
                alpha[static_cast<size_t>(free[static_cast<size_t>(a)] * kParams + free[static_cast<size_t>(b)])];
    if (!invert(c, size)) {
        r.refusal = zv_ReplotRefusal::NoFit;
        return r;
    }
    const double t = t95(r.df);
    for (int a = 0; a < size; ++a) {
        const double variance = c[static_cast<size_t>(a * size + a)];
        // A non-positive variance gives a NaN half-width, which marks that group's pKa as not
        // determined.
        const double halfwidth = variance > 0 ? t * std::sqrt(variance) : std::numeric_limits<double>::quiet_NaN();
        switch (free[static_cast<size_t>(a)]) {
        case 0:
            r.logV0.halfwidth = halfwidth;
            break;
        case 1:
            r.pKn.halfwidth = halfwidth;
            break;
        case 2:
            r.acidic.pKa.halfwidth = halfwidth;
            r.acidic.determined = std::isfinite(halfwidth);
            break;
        default:
            r.basic.pKa.halfwidth = halfwidth;
            r.basic.determined = std::isfinite(halfwidth);
            break;
        }
    }
    // Both constants need finite half-widths. The fitted values stay in the result even when it is
    // refused.
    if (!std::isfinite(r.logV0.halfwidth) || !std::isfinite(r.pKn.halfwidth)) r.refusal = zv_ReplotRefusal::NoFit;
    return r;
}

zv_InhibitorReplot zv_ReplotInhibitor(const std::vector<zv_ReplotAnalysis>& analyses)
{
    zv_InhibitorReplot r;
    // An empty list skips the checks and is judged by the count of distinct inhibitor
    // concentrations alone. A non-empty list must share the first analysis's pH and have limits
    // throughout.
    if (!analyses.empty() && refuse(r, analyses, &zv_AnList::pH, zv_ReplotRefusal::DifferingPH)) return r;
    if (distinct(analyses, &zv_AnList::i) < static_cast<size_t>(zv_ReplotMinInhibitor)) {
        r.refusal = zv_ReplotRefusal::TooFewInhibitor;
        return r;
    }
    r.pH = analyses.front().analysis.pH;
    for (const zv_ReplotAnalysis& item : analyses) {
        const zv_AnList& a = item.analysis;
        const Errors e = *errorsOf(a);
        const double t = tOf(a);
        const double I = a.i, Km = a.Km, V = a.Vmax;
        // The errors follow by first-order propagation. For example, Km 2 ± 0.2 and Vmax 4 ± 0.4
        // give 1/Vmax 0.25 ± 0.025, and Km/Vmax 0.5 ± 0.5 × hypot(0.1, 0.1) ≈ 0.071.
        r.Km.push_back(point(a, I, Km, e.sdKm, t));
        r.invVmax.push_back(point(a, I, 1 / V, e.sdVmax / (V * V), t));
        r.KmOverVmax.push_back(point(a, I, Km / V, Km / V * std::hypot(e.sdKm / Km, e.sdVmax / V), t));
    }
    r.KmLine = zv_WeightedLine(r.Km);
    r.invVmaxLine = zv_WeightedLine(r.invVmax);
    r.KmOverVmaxLine = zv_WeightedLine(r.KmOverVmax);
    // A rising Km line names the inhibition competitive, a rising 1/Vmax line non-competitive, and
    // both rising mixed.
    const bool binding = r.KmLine.rises(), rate = r.invVmaxLine.rises();
    r.kind = binding && rate ? zv_InhibitionKind::Mixed
             : binding       ? zv_InhibitionKind::Competitive
             : rate          ? zv_InhibitionKind::NonCompetitive
                             : zv_InhibitionKind::None;
    if (binding) r.KiFromKm = r.KmLine.Ki();
    if (rate) r.KiFromVmax = r.invVmaxLine.Ki();
    // Km/Vmax gives a third Ki only when exactly one of the other two lines rises.
    if (binding != rate) r.KiFromKmOverVmax = r.KmOverVmaxLine.Ki();
    return r;
}
