#pragma once
// What a student's session file shows about their work, measured against the truth: each
// kinetic analysis beside the noise-free apparent Km and Vmax that the assay's rate law gives
// for the file's enzyme under the analysis's conditions, and the counts of the work done.

#include "commands/zv_SessionFile.h"

#include <optional>
#include <vector>

struct zv_AnalysisCheck {
    zv_AnList analysis;
    float trueKm = 0.0f;
    // The volume of enzyme solution of the fitted runs, when the runs tell it; Vmax can only
    // be checked then, since it is proportional to the volume and the analysis does not keep it.
    std::optional<float> volume;
    std::optional<float> trueVmax;

    // (student − truth) / truth, and whether the 95 % limits hold the truth.
    double KmError() const;
    bool KmWithinLimits() const;
    std::optional<double> VmaxError() const;
    std::optional<bool> VmaxWithinLimits() const;
};

struct zv_SessionCheck {
    // The file holds an enzyme of one of the five groups (none after a reselection that was
    // cancelled), and whether its constants are those its reference number names.
    bool hasEnzyme = false;
    bool enzymeMatchesReference = false;
    std::vector<zv_AnalysisCheck> analyses; // empty without an enzyme
    int64_t runs = 0;
    int64_t failedRuns = 0; // too fast, too slow, accidents
    int64_t setAside = 0;   // measured, then marked N/A by a kinetic analysis
    int64_t precisions = 0;
    int64_t phProfiles = 0;
    int64_t day = 0;
};

zv_SessionCheck zv_CheckSession(const zv_SessionContent& content);

// The volume of the runs that an analysis fitted, told from the runs: the fit took runs at the
// analysis's pH and inhibitor concentration, all at one volume, at least as many as the
// analysis counts, and measured then (a run set aside as N/A since counts too). When only one
// volume has that many such runs, that is it; otherwise the runs still marked for an analysis
// decide, if they are exactly as many as the analysis counts and share one volume.
std::optional<float> zv_FittedVolume(const std::vector<zv_ExptRun>& runs, const zv_AnList& analysis);
