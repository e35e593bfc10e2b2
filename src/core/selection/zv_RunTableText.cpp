/*
 * Gives each run table's column titles as English string-table keys, looked up where shown, and
 * each run's cell texts, formatted without regard to locale.
 */
#include "selection/zv_RunTableText.h"

#include "records/zv_Format.h"
#include "session/zv_Dialogs.h"

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

const char* zv_RunColumnTitle(int column)
{
    static const char* const titles[zv_RunTableColumns] = {
        ZV_TEXT_NOOP("Run"),      ZV_TEXT_NOOP("Volume (µL)"), ZV_TEXT_NOOP("pH"),
        ZV_TEXT_NOOP("[S] (mM)"), ZV_TEXT_NOOP("[I] (mM)"),    ZV_TEXT_NOOP("Rate (µmol/min)")};
    if (column < 0 || column >= zv_RunTableColumns) return "";
    return titles[column];
}

std::string zv_RunCellText(const zv_ExptRun& run, int column)
{
    switch (column) {
    case 0: return zv_Format("%ld", {static_cast<long>(run.n)});
    case 1: return zv_Format("%.3g", {run.vol});
    case 2: return zv_Format("%.1f", {run.pH});
    case 3: return zv_Format("%.3g", {run.s});
    case 4: return zv_Format("%.3g", {run.i});
    // A rate of zero or below, or not a number, is an outcome code, shown by its label instead of
    // a figure.
    case 5: return run.v > 0 ? zv_Format("%.2f", {run.v}) : zv_Text(zv_OutcomeLabelKey(run.v));
    default: return {};
    }
}
