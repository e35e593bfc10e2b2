/*
 * Builds the screen-reader texts from string-table keys: a run's outcome, the count of selected
 * runs, the reason OK cannot be pressed, and the precision result.
 */
#include "session/zv_Announcements.h"

#include "bench/zv_Layer.h"
#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"
#include "session/zv_Dialogs.h"

std::string zv_RunOutcomeText(const zv_ExptRun& run)
{
    // A positive rate counts as a success; a zero or negative rate goes to zv_Layer::failureKey,
    // which gives the key for the failure's words.
    if (run.v > 0) return zv_Format(zv_Text("Run %ld: rate %0.3g µmol/min."), {static_cast<long>(run.n), run.v});
    return zv_Format(zv_Text("Run %ld: %@"), {static_cast<long>(run.n), zv_Text(zv_Layer::failureKey(run.v))});
}

std::string zv_SelectedCountText(int64_t count)
{
    std::string text = zv_Format(zv_Text("Experiments selected: %ld."), {static_cast<long>(count)});
    // Below zv_FewestRunsForAnalysis, the count sentence is followed by the reason OK is
    // unavailable, joined by a space.
    if (count < zv_FewestRunsForAnalysis) text += " " + zv_OKUnavailableText();
    return text;
}

std::string zv_OKUnavailableText()
{
    return zv_Text("OK needs at least 5 successful runs under the conditions given.");
}

std::string zv_PrecisionResultText(int64_t count, const std::string& mean, const std::string& stdDev)
{
    return zv_Format(zv_Text("Precision of %ld runs: mean initial rate %@, standard deviation %@."),
                     {static_cast<long>(count), mean, stdDev});
}
