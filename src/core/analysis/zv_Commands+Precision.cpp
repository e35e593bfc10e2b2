// The precision analysis command: mean and standard deviation of replicate runs.
#include "commands/zv_Commands.h"

#include "analysis/zv_PrecResController.h"
#include "day/zv_Clock.h"
#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"
#include "selection/zv_SelController.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <algorithm>
#include <cmath>

bool zv_Commands::Precision()
{
    zv_PrecSelController sel;
    sel.showDialog();
    if (!sel.result) return false;

    int64_t n = 0;
    double sum = 0, sumSquares = 0;
    for (const auto& run : app->list) {
        if (!run->sel || !(run->v > 0)) continue;
        ++n;
        sum += run->v;
        sumSquares += run->v * run->v;
    }
    if (n == 0) {
        zv_Inform(zv_Text("Zymvera: Error"), zv_Text("You didn't select any successful experimental runs!"));
        return false;
    }
    if (n == 1) {
        zv_Inform(zv_Text("Zymvera: Error"),
                  zv_Format(zv_Text("You only selected one successful experimental run - you need at least %d for a "
                                    "meaningful precision analysis!"),
                            {zv_FewestRunsForPrecision}));
        return false;
    }
    if (n < zv_FewestRunsForPrecision) {
        zv_Inform(zv_Text("Zymvera: Error"),
                  zv_Format(zv_Text("You only selected %ld successful experimental runs - you need at least %d for a "
                                    "meaningful precision analysis!"),
                            {static_cast<long>(n), zv_FewestRunsForPrecision}));
        return false;
    }

    const double mean = sum / static_cast<double>(n);
    // With (nearly) identical rates the difference of the sums can come out a hair below
    // zero through rounding; the spread is then none, not the root of a negative number.
    const double spread = std::max(0.0, (sumSquares - sum * mean) / static_cast<double>(n - 1));
    const double sd = std::sqrt(spread);

    app->nPrecSel = n;
    {
        zv_PrecResController res;
        res.setArithMean(mean);
        res.setStdDev(sd);
        res.showDialog();
    }
    zv_Inform(zv_Text("Zymvera"), zv_Text("The precision analysis took you half an hour."));
    app->clock->ClockFwd(zv_AnalysisCost);
    return true;
}
