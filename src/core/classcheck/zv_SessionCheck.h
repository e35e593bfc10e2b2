#pragma once
// What a student's session file shows about their work, measured against the truth: each
// kinetic analysis fitted again from the file's own runs with the program's own fit and set
// beside the noise-free apparent Km and Vmax that the assay's rate law gives for the file's
// enzyme under the analysis's conditions; every measured rate beside the rate the enzyme gives
// at its conditions; and the counts of the work done.
//
// What the check can know: a session file holds the enzyme's constants (the file format needs
// them to go on with the session), so a student who reads the file can find the answer. The
// check shows whether the work in the file is consistent and could have been measured: the
// analyses follow from the runs, and the runs from the enzyme with the program's noise.

#include "commands/zv_SessionFile.h"

#include <optional>
#include <vector>

// Km, Vmax and their 95 % half-widths, as an analysis records them or a fit gives them.
struct zv_FitValues {
    float Km = 0.0f;
    float cKm = 0.0f;
    float Vmax = 0.0f;
    float cVmax = 0.0f;
};

// How an analysis stands beside the runs it can have fitted.
enum class zv_Refit {
    Reproduced,    // the program's fit of the runs gives what the analysis records
    NotReproduced, // the runs give other figures: graded from them
    RunsSetAside,  // some of its runs were set aside as N/A, their rates are lost: graded from the others
    TooFewRuns,    // the file holds fewer runs it can have fitted than the analysis counts (or under 5)
    Unfittable,    // the runs it can have fitted give no fit
    NotRefitted,   // more work in the file than the check fits again
};

// An analysis's limits beside the truth.
enum class zv_LimitsVerdict {
    Holds,         // the limits hold the truth
    Outside,       // the truth lies outside them
    NotDetermined, // the fit could not determine them
    TooWide,       // wider than the teacher allows: too wide to tell
    NotChecked,    // Vmax only: the runs do not tell which volume was fitted
    NoFit,         // no fit of the runs to grade
};

struct zv_CheckOptions {
    // Limits whose half-width is more than this share of the value are too wide to tell.
    double maxRelativeHalfwidth = 1.0;
};

struct zv_AnalysisCheck {
    zv_AnList analysis; // as the file records it
    float trueKm = 0.0f;
    // The volume of enzyme solution of the fitted runs, when the runs tell it; Vmax can only
    // be checked then, since it is proportional to the volume and the analysis does not keep it.
    std::optional<float> volume;
    std::optional<float> trueVmax;

    zv_Refit refit = zv_Refit::TooFewRuns;
    // The program's fit of the runs the analysis can have taken: what it is graded from.
    std::optional<zv_FitValues> fitted;
    // The runs the file holds that the analysis can have fitted (at its volume, when told).
    int64_t runsFound = 0;
    zv_LimitsVerdict KmVerdict = zv_LimitsVerdict::NoFit;
    zv_LimitsVerdict VmaxVerdict = zv_LimitsVerdict::NoFit;

    // The record against the truth: (recorded − truth) / truth, and whether the recorded 95 %
    // limits hold the truth. What the file claims, not the grade.
    double KmError() const;
    bool KmWithinLimits() const;
    std::optional<double> VmaxError() const;
    std::optional<bool> VmaxWithinLimits() const;
    // The fit of the runs against the truth: the grade.
    std::optional<double> fittedKmError() const;
    std::optional<double> fittedVmaxError() const;
    // The analysis as the file records it.
    zv_FitValues recorded() const { return {analysis.Km, analysis.cKm, analysis.Vmax, analysis.cVmax}; }
    // The check raises a flag over it: not reproduced, too few runs, no fit, not fitted again.
    bool flagged() const;
};

struct zv_SessionCheck {
    // The file holds an enzyme of one of the five groups (none after a reselection that was
    // cancelled), and whether its constants are those its reference number names.
    bool hasEnzyme = false;
    bool enzymeMatchesReference = false;
    std::vector<zv_AnalysisCheck> analyses; // empty without an enzyme
    // The numbers of the measured runs whose rates the enzyme cannot give at their conditions.
    std::vector<int64_t> impossibleRuns;
    int64_t runs = 0;
    int64_t failedRuns = 0; // too fast, too slow, accidents
    int64_t setAside = 0;   // measured, then marked N/A by a kinetic analysis
    int64_t precisions = 0;
    int64_t phProfiles = 0;
    int64_t day = 0;
};

zv_SessionCheck zv_CheckSession(const zv_SessionContent& content, const zv_CheckOptions& options = {});

// The check tells the volume by fitting the runs again (the volume whose runs give the analysis);
// where none does, it falls back on this rule, applied within its one pass over the runs.
// The volume of the runs that an analysis fitted, told from the runs: the fit took runs at the
// analysis's pH and inhibitor concentration, all at one volume, at least as many as the
// analysis counts, and measured then (a run set aside as N/A since counts too). When only one
// volume has that many such runs, that is it; otherwise the runs still marked for an analysis
// decide, if they are exactly as many as the analysis counts and share one volume.
std::optional<float> zv_FittedVolume(const std::vector<zv_ExptRun>& runs, const zv_AnList& analysis);

// The measurement noise of a run is 3 % normal: a rate further than this many standard
// deviations from the enzyme's true rate is one the enzyme cannot give.
inline constexpr double zv_ImpossibleRateDeviations = 5.0;

// Whether a measured rate (above 0) is one that this enzyme can give at the run's conditions:
// within zv_ImpossibleRateDeviations of the noise of the rate law's rate (and the four decimals
// a rate is rounded to), and within the range the bench measures (0.2 to 10 µmol/min).
bool zv_RatePossible(const zv_EnzChar& enzyme, const zv_ExptRun& run);
