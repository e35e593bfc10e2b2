/*
 * Fills the runs window's table from the session's run list, reading app->list afresh at every
 * call.
 */
#include "commands/zv_ResListController.h"

#include "selection/zv_RunTableText.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

int64_t zv_ResListController::numberOfRows() const { return app ? static_cast<int64_t>(app->list.size()) : 0; }

std::string zv_ResListController::cellText(int column, int64_t row) const
{
    // Rows outside the list give an empty cell; this also keeps the index used on the list in
    // range.
    if (row < 0 || row >= numberOfRows()) return {};
    // The same texts as the tables of the run-selection dialogs.
    return zv_RunCellText(*app->list[static_cast<size_t>(row)], column);
}

std::string zv_ResListController::columnTitle(int column) const
{
    // Columns 0 to 5 are the six of columnCount; any other column gets an empty title.
    switch (column) {
    case 0: return zv_Text("Run No");
    case 1: return zv_Text("Vol (µL)");
    case 2: return zv_Text("pH");
    case 3: return zv_Text("S (mM)");
    case 4: return zv_Text("I (mM)");
    case 5: return zv_Text("V\xE2\x82\x92 (µmol/min)");
    default: return {};
    }
}

std::string zv_ResListController::windowTitle() const { return zv_Text("Zymvera: Experimental Runs"); }
