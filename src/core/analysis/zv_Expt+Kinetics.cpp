// The Michaelis-Menten fit of the marked runs.
#include "lab/zv_KineticFit.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"

namespace {

void tell(const char* title, const char* text, zv_AlertStyle style = zv_AlertStyle::Informational)
{
    // Both the title and the text are looked up through zv_Text before being shown.
    zv_Inform(zv_Text(title), zv_Text(text), style);
}

// Why a marked run cannot enter the fit alongside the first marked run; null when it can.
const char* refusal(const zv_ExptRun& run, const zv_ExptRun& first)
{
    // The negated test also catches a NaN rate. The first marked run, compared with itself, can
    // fail only this check.
    if (!(run.v > 0.0f))
        return "One (or more) of the experiments you selected was unsuccessful.\nIt is impossible to include "
               "such an experiment in the kinetic analysis!";
    if (run.pH != first.pH)
        return "The experiments you selected were carried out at differing pHs!\nThis makes any kinetic analysis "
               "meaningless.";
    if (run.i != first.i)
        return "The experiments you selected were carried out at differing concentrations of inhibitor!\nThis "
               "makes any kinetic analysis meaningless.";
    if (run.vol != first.vol)
        return "The experiments you selected were carried out using differing volumes of enzyme solution!\nThis "
               "makes any kinetic analysis meaningless.";
    return nullptr;
}

}  // namespace

bool zv_Expt::MMKinetics(int64_t nSel, zv_RunList& runs, float* Km, float* Vmax, float* cKm, float* cVmax)
{
    // The fit is sized for nSel points, and allocation failure is reported before any run is read.
    zv_KineticFit fit(nSel);
    if (!fit.allocated()) {
        const zv_KinFitMessage m = zv_KinFitMessageFor(zv_KinFitFailure::NoMemory);
        tell(m.title, m.text, m.style);
        return false;
    }

    const zv_ExptRun* first = nullptr;
    for (const auto& run : runs) {
        if (!run->sel) continue;
        if (!first) first = run.get();
        // The first refused run stops the analysis with its reason, and any points already added
        // go unfitted.
        if (const char* why = refusal(*run, *first)) {
            tell("Zymvera: Error", why);
            return false;
        }
        fit.addPoint(run->s, run->v);
    }

    const zv_KinFitFailure failure = fit.fit(Km, Vmax, cKm, cVmax);
    // Each fit failure kind has its own title, text and alert style.
    if (failure != zv_KinFitFailure::None) {
        const zv_KinFitMessage m = zv_KinFitMessageFor(failure);
        tell(m.title, m.text, m.style);
        return false;
    }
    return true;
}
