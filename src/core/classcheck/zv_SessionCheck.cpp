#include "classcheck/zv_SessionCheck.h"

#include "classcheck/zv_EnzymeRef.h"
#include "lab/zv_KineticFit.h"

#include "records/zv_Laboratory.h"
#include "session/zv_Expt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

namespace {

// A run a fit could have taken: measured then, at a volume that a file can honestly hold.
bool usedByAFit(const zv_ExptRun& r)
{
    return (r.v > 0.0f || r.v == zv_NotApplicable) && std::isfinite(r.vol);
}

double relativeError(float student, float truth)
{
    return (static_cast<double>(student) - static_cast<double>(truth)) / static_cast<double>(truth);
}

bool within(float student, float limit, float truth)
{
    return std::fabs(static_cast<double>(student) - static_cast<double>(truth)) <= static_cast<double>(limit);
}

// A condition as a key: its bits, with -0 taken as 0 (the fit compares conditions as numbers).
uint32_t bitsOf(float x)
{
    if (x == 0.0f) x = 0.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Two figures that agree to rounding: four significant figures, as the check shows them.
bool agrees(float a, float b)
{
    const double x = a, y = b;
    return std::fabs(x - y) <= 5e-4 * std::max(std::fabs(x), std::fabs(y));
}

bool sameFit(const zv_FitValues& a, const zv_FitValues& b)
{
    return agrees(a.Km, b.Km) && agrees(a.cKm, b.cKm) && agrees(a.Vmax, b.Vmax) && agrees(a.cVmax, b.cVmax);
}

// The runs of one volume at one pH and inhibitor concentration that a fit can have taken, in
// the order of the file.
struct VolumeRuns {
    float vol = 0.0f;
    std::vector<size_t> usable;   // measured, or set aside as N/A since
    std::vector<size_t> measured; // measured and still so
    std::vector<int64_t> setAsideBefore; // of the first k usable runs, how many are N/A (k = 0..)
    int64_t marked = 0;
    // The first usable run set aside as N/A where no analysis would have set it aside (none is
    // above 50 times the Km of an analysis at its conditions); kNone when there is none.
    size_t firstUnexplained = static_cast<size_t>(-1);
};

constexpr size_t kNone = static_cast<size_t>(-1);

struct Conditions {
    std::vector<VolumeRuns> volumes;
    std::unordered_map<uint32_t, size_t> byVolume;
    std::vector<size_t> mostFirst; // volumes by their usable runs, most first
    size_t markedVolumes = 0;      // volumes with runs still marked for an analysis
    size_t lastMarked = 0;         // the last of them
};

// A fit of the runs, once: the runs, their count and which of them.
enum class Taken { FirstMeasured, MeasuredOfFirst };

class Refitter {
public:
    Refitter(const std::vector<zv_ExptRun>& runs, const std::vector<zv_AnList>& analyses)
        : runs_(runs), budget_(4 * runs.size() + 4000)
    {
        // The smallest Km that an analysis at each pH and inhibitor concentration records: a run
        // is set aside as N/A only above 50 times the Km of an analysis at its conditions.
        std::unordered_map<uint64_t, float> smallestKm;
        for (const zv_AnList& a : analyses) {
            if (!(a.Km > 0.0f) || !std::isfinite(a.Km)) continue;
            auto [at, fresh] = smallestKm.emplace(key(a.pH, a.i), a.Km);
            if (!fresh) at->second = std::min(at->second, a.Km);
        }
        // Every run counted once, under its conditions.
        for (size_t k = 0; k < runs.size(); ++k) {
            const zv_ExptRun& r = runs[k];
            if (!usedByAFit(r) || !std::isfinite(r.pH) || !std::isfinite(r.i) || !std::isfinite(r.s)) continue;
            Conditions& c = byConditions_[key(r.pH, r.i)];
            auto [at, fresh] = c.byVolume.emplace(bitsOf(r.vol), c.volumes.size());
            if (fresh) {
                c.volumes.emplace_back();
                c.volumes.back().vol = r.vol;
                c.volumes.back().setAsideBefore.push_back(0);
            }
            VolumeRuns& v = c.volumes[at->second];
            if (r.v <= 0.0f && v.firstUnexplained == kNone) {
                const auto Km = smallestKm.find(key(r.pH, r.i));
                if (Km == smallestKm.end() || !(r.s / Km->second > 50.0f)) v.firstUnexplained = v.usable.size();
            }
            v.usable.push_back(k);
            if (r.v > 0.0f) v.measured.push_back(k);
            v.setAsideBefore.push_back(v.setAsideBefore.back() + (r.v > 0.0f ? 0 : 1));
            if (r.sel) v.marked += 1;
        }
        for (auto& entry : byConditions_) {
            auto& c = entry.second;   // a structured binding cannot be captured by clang 14
            c.mostFirst.resize(c.volumes.size());
            for (size_t k = 0; k < c.volumes.size(); ++k) {
                c.mostFirst[k] = k;
                if (c.volumes[k].marked > 0) {
                    c.markedVolumes += 1;
                    c.lastMarked = k;
                }
            }
            std::stable_sort(c.mostFirst.begin(), c.mostFirst.end(), [&c](size_t a, size_t b) {
                return c.volumes[a].usable.size() > c.volumes[b].usable.size();
            });
        }
    }

    void check(zv_AnalysisCheck& check) const;

private:
    static uint64_t key(float pH, float i) { return static_cast<uint64_t>(bitsOf(pH)) << 32 | bitsOf(i); }

    struct Graded {
        std::optional<zv_FitValues> fit;
        zv_Refit refit = zv_Refit::Unfittable;
        bool overBudget = false;
    };

    // The fit of the first `count` measured runs of a volume, or of the measured ones among
    // its first `count` usable runs; nothing when they give none. Each fit is made once.
    std::optional<zv_FitValues> fit(const VolumeRuns& v, Taken taken, int64_t count, bool& overBudget) const
    {
        const auto id = std::make_tuple(&v, taken, count);
        if (const auto at = fits_.find(id); at != fits_.end()) return at->second;
        const auto n = static_cast<size_t>(count);
        // The cost is known before the runs are gathered: the work stays within the budget.
        const size_t size = taken == Taken::FirstMeasured ? n : n - static_cast<size_t>(v.setAsideBefore[n]);
        const size_t cost = std::max<size_t>(size, 1);
        if (used_ + cost > budget_) {
            overBudget = true;
            return std::nullopt;
        }
        std::vector<size_t> which;
        which.reserve(size);
        if (taken == Taken::FirstMeasured) {
            which.assign(v.measured.begin(), v.measured.begin() + static_cast<std::ptrdiff_t>(n));
        } else {
            for (size_t k = 0; k < n; ++k)
                if (runs_[v.usable[k]].v > 0.0f) which.push_back(v.usable[k]);
        }
        used_ += cost;
        std::optional<zv_FitValues> result;
        zv_KineticFit fit(static_cast<int64_t>(which.size()));
        if (fit.allocated()) {
            for (size_t k : which) fit.addPoint(runs_[k].s, runs_[k].v);
            zv_FitValues f;
            if (fit.fit(&f.Km, &f.Vmax, &f.cKm, &f.cVmax) == zv_KinFitFailure::None) result = f;
        }
        fits_.emplace(id, result);
        return result;
    }

    // What the runs of a volume give for an analysis of `count` runs that they do not reproduce.
    Graded graded(const VolumeRuns& v, int64_t count) const
    {
        Graded g;
        const bool setAside = v.setAsideBefore[static_cast<size_t>(count)] > 0;
        g.fit = fit(v, setAside ? Taken::MeasuredOfFirst : Taken::FirstMeasured, count, g.overBudget);
        // Runs set aside that no analysis set aside are no excuse: the analysis is not reproduced.
        const bool explained = v.firstUnexplained == kNone || v.firstUnexplained >= static_cast<size_t>(count);
        g.refit = g.overBudget             ? zv_Refit::NotRefitted
                  : setAside && explained  ? zv_Refit::RunsSetAside
                  : g.fit                  ? zv_Refit::NotReproduced
                                           : zv_Refit::Unfittable;
        return g;
    }

    const std::vector<zv_ExptRun>& runs_;
    std::unordered_map<uint64_t, Conditions> byConditions_;
    size_t budget_;
    mutable size_t used_ = 0;
    mutable std::map<std::tuple<const VolumeRuns*, Taken, int64_t>, std::optional<zv_FitValues>> fits_;
};

// At most this many volumes with enough runs are tried for one analysis.
constexpr size_t kMostVolumesTried = 8;

void Refitter::check(zv_AnalysisCheck& c) const
{
    const zv_AnList& a = c.analysis;
    const int64_t count = a.nResults;
    const auto at = byConditions_.find(key(a.pH, a.i));
    std::vector<const VolumeRuns*> candidates;
    if (at != byConditions_.end()) {
        const Conditions& conditions = at->second;
        c.runsFound = static_cast<int64_t>(conditions.volumes[conditions.mostFirst.front()].usable.size());
        for (size_t k : conditions.mostFirst) {
            const VolumeRuns& v = conditions.volumes[k];
            if (static_cast<int64_t>(v.usable.size()) < count || candidates.size() == kMostVolumesTried) break;
            candidates.push_back(&v);
        }
    }
    if (count < zv_FewestRunsForKinetics || candidates.empty() || std::isnan(a.pH) || std::isnan(a.i)) {
        c.refit = zv_Refit::TooFewRuns;
        return;
    }
    // The analysis is reproduced at a volume whose first runs give what it records.
    const zv_FitValues recorded = c.recorded();
    for (const VolumeRuns* v : candidates) {
        if (static_cast<int64_t>(v->measured.size()) < count) continue;
        bool overBudget = false;
        const std::optional<zv_FitValues> f = fit(*v, Taken::FirstMeasured, count, overBudget);
        if (overBudget) {
            c.refit = zv_Refit::NotRefitted;
            return;
        }
        if (f && sameFit(*f, recorded)) {
            c.refit = zv_Refit::Reproduced;
            c.fitted = f;
            c.volume = v->vol;
            c.runsFound = static_cast<int64_t>(v->usable.size());
            return;
        }
    }
    // Not reproduced: graded from the runs of the volume the runs tell, or, when they tell none,
    // from those that come nearest the record (Vmax, which needs the volume, is then not checked).
    const VolumeRuns* chosen = nullptr;
    if (candidates.size() == 1) {
        chosen = candidates.front();
    } else {
        const Conditions& conditions = at->second;
        const VolumeRuns& marked = conditions.volumes[conditions.lastMarked];
        if (conditions.markedVolumes == 1 && marked.marked == count && static_cast<int64_t>(marked.usable.size()) >= count)
            chosen = &marked;
    }
    if (chosen) {
        const Graded g = graded(*chosen, count);
        c.refit = g.refit;
        c.fitted = g.fit;
        c.volume = chosen->vol;
        c.runsFound = static_cast<int64_t>(chosen->usable.size());
        return;
    }
    double nearest = 0.0;
    for (const VolumeRuns* v : candidates) {
        const Graded g = graded(*v, count);
        if (g.overBudget) {
            c.refit = zv_Refit::NotRefitted;
            c.fitted.reset();
            return;
        }
        const double distance =
            g.fit && g.fit->Km > 0.0f && a.Km > 0.0f ? std::fabs(std::log(static_cast<double>(g.fit->Km) / a.Km)) : 1e300;
        if (v == candidates.front() || distance < nearest) {
            nearest = distance;
            c.refit = g.refit;
            c.fitted = g.fit;
        }
    }
}

zv_LimitsVerdict verdictOf(float value, float limit, float truth, double maxRelativeHalfwidth)
{
    if (std::isnan(limit)) return zv_LimitsVerdict::NotDetermined;
    if (!(static_cast<double>(limit) <= maxRelativeHalfwidth * std::fabs(static_cast<double>(value))))
        return zv_LimitsVerdict::TooWide;
    return within(value, limit, truth) ? zv_LimitsVerdict::Holds : zv_LimitsVerdict::Outside;
}

} // namespace

double zv_AnalysisCheck::KmError() const
{
    return relativeError(analysis.Km, trueKm);
}

bool zv_AnalysisCheck::KmWithinLimits() const
{
    return within(analysis.Km, analysis.cKm, trueKm);
}

std::optional<double> zv_AnalysisCheck::VmaxError() const
{
    if (!trueVmax) return std::nullopt;
    return relativeError(analysis.Vmax, *trueVmax);
}

std::optional<bool> zv_AnalysisCheck::VmaxWithinLimits() const
{
    if (!trueVmax) return std::nullopt;
    return within(analysis.Vmax, analysis.cVmax, *trueVmax);
}

std::optional<double> zv_AnalysisCheck::fittedKmError() const
{
    if (!fitted) return std::nullopt;
    return relativeError(fitted->Km, trueKm);
}

std::optional<double> zv_AnalysisCheck::fittedVmaxError() const
{
    if (!fitted || !trueVmax) return std::nullopt;
    return relativeError(fitted->Vmax, *trueVmax);
}

bool zv_AnalysisCheck::flagged() const
{
    return refit != zv_Refit::Reproduced && refit != zv_Refit::RunsSetAside;
}

std::optional<float> zv_FittedVolume(const std::vector<zv_ExptRun>& runs, const zv_AnList& analysis)
{
    std::map<float, int64_t> atVolume, markedAtVolume;
    for (const zv_ExptRun& r : runs) {
        if (r.pH != analysis.pH || r.i != analysis.i || !usedByAFit(r)) continue;
        atVolume[r.vol] += 1;
        if (r.sel) markedAtVolume[r.vol] += 1;
    }
    std::optional<float> only;
    int enough = 0;
    for (const auto& [vol, count] : atVolume)
        if (count >= analysis.nResults) {
            ++enough;
            only = vol;
        }
    if (enough == 1) return only;
    if (enough > 1 && markedAtVolume.size() == 1 && markedAtVolume.begin()->second == analysis.nResults)
        return markedAtVolume.begin()->first;
    return std::nullopt;
}

bool zv_RatePossible(const zv_EnzChar& e, const zv_ExptRun& r)
{
    // The bench refuses these conditions, and records no rate outside its range.
    if (!(r.vol >= zv_SmallestVolume) || !(r.pH >= zv_LowestPH && r.pH <= zv_HighestPH) ||
        !(r.s >= 0.0f && r.s <= zv_MostSubstrate) || !(r.i >= 0.0f) || std::isinf(r.i) || !std::isfinite(r.vol))
        return false;
    if (!(r.v >= zv_SlowestRate && r.v <= zv_FastestRate)) return false;
    // The rate law's rate without noise, as the bench computes it before rounding.
    const zv_Expt::Apparent a = zv_Expt::ApparentConstants(e, r.vol, r.pH, r.i);
    const double w = a.Vmax * r.s / (a.Km + r.s);
    if (!std::isfinite(w)) return false;
    // The noise, and the rounding of the rate law's rate and of the measured rate to four decimals.
    const double allowed = zv_ImpossibleRateDeviations * 0.03 * w + 1e-4 + 1e-6 * w;
    return std::fabs(static_cast<double>(r.v) - w) <= allowed;
}

zv_SessionCheck zv_CheckSession(const zv_SessionContent& content, const zv_CheckOptions& options)
{
    zv_SessionCheck c;
    const zv_EnzChar& e = content.enzyme;
    c.hasEnzyme = e.ID >= zv_FirstGroup && e.ID < zv_FirstGroup + zv_GroupCount && e.Kn > 0.0f;
    if (c.hasEnzyme) {
        std::string error;
        const std::optional<zv_EnzChar> named = zv_EnzymeFromRef(e.ref, error);
        c.enzymeMatchesReference = named && named->ID == e.ID && named->mod == e.mod && named->Kn == e.Kn &&
                                   named->Vn == e.Vn && named->Ka == e.Ka && named->Kb == e.Kb && named->m == e.m &&
                                   named->n == e.n && named->p == e.p;
        // The truth is that of the enzyme the runs were made with: the one in the file.
        const Refitter refitter(content.runs, content.analyses);
        for (const zv_AnList& a : content.analyses) {
            zv_AnalysisCheck check;
            check.analysis = a;
            refitter.check(check);
            const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, check.volume.value_or(50.0f), a.pH, a.i);
            check.trueKm = truth.Km;
            if (check.volume) check.trueVmax = truth.Vmax;
            // Without a fit there is nothing to grade; Vmax, without the volume, could not be
            // checked either way.
            if (!check.fitted && !check.trueVmax) check.VmaxVerdict = zv_LimitsVerdict::NotChecked;
            if (check.fitted) {
                const zv_FitValues& f = *check.fitted;
                check.KmVerdict = verdictOf(f.Km, f.cKm, check.trueKm, options.maxRelativeHalfwidth);
                check.VmaxVerdict = check.trueVmax
                                        ? verdictOf(f.Vmax, f.cVmax, *check.trueVmax, options.maxRelativeHalfwidth)
                                        : zv_LimitsVerdict::NotChecked;
            }
            c.analyses.push_back(check);
        }
        for (const zv_ExptRun& r : content.runs)
            if (r.v > 0.0f && !zv_RatePossible(e, r)) c.impossibleRuns.push_back(r.n);
    }
    for (const zv_ExptRun& r : content.runs) {
        c.runs += 1;
        if (r.v == zv_NotApplicable)
            c.setAside += 1;
        else if (r.v <= 0.0f)
            c.failedRuns += 1;
    }
    c.precisions = content.flags.nPrecisions;
    c.phProfiles = content.flags.nPHProfiles;
    c.day = content.day;
    return c;
}
