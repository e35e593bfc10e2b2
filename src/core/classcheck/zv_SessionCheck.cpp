#include "classcheck/zv_SessionCheck.h"

#include "classcheck/zv_EnzymeRef.h"

#include "session/zv_Expt.h"

#include <cmath>
#include <map>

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

zv_SessionCheck zv_CheckSession(const zv_SessionContent& content)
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
        for (const zv_AnList& a : content.analyses) {
            zv_AnalysisCheck check;
            check.analysis = a;
            check.volume = zv_FittedVolume(content.runs, a);
            const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, check.volume.value_or(50.0f), a.pH, a.i);
            check.trueKm = truth.Km;
            if (check.volume) check.trueVmax = truth.Vmax;
            c.analyses.push_back(check);
        }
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
