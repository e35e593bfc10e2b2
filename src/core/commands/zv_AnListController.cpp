/*
 * Supplies the analyses window's rows, cells and headings from the session's analysis list, one
 * row per analysis in stored order. cellText and reportCellText format the same six columns. The
 * report differs only in the two columns that join a constant to its limit.
 */
#include "commands/zv_AnListController.h"

#include "records/zv_Format.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

namespace {
const zv_AnList* record(int64_t row, int64_t rows)
{
    // numberOfRows is 0 when there is no app, so every row fails this test before app is
    // dereferenced; a row past the list gives an empty cell.
    if (row < 0 || row >= rows) return nullptr;
    return app->anlist[static_cast<size_t>(row)].get();
}
}  // namespace

int64_t zv_AnListController::numberOfRows() const { return app ? static_cast<int64_t>(app->anlist.size()) : 0; }

std::string zv_AnListController::cellText(int column, int64_t row) const
{
    const zv_AnList* a = record(row, numberOfRows());
    if (!a) return {};
    switch (column) {
    // Columns 0 to 5 are number, points, pH, inhibitor, Km and Vmax; any other column is empty.
    case 0: return zv_Format("%ld", {static_cast<long>(a->n)});
    case 1: return zv_Format("%ld", {static_cast<long>(a->nResults)});
    case 2: return zv_Format("%.1f", {a->pH});
    case 3: return zv_Format("%.3g", {a->i});
    case 4: return zv_Format("%.3g±%.3g", {a->Km, a->cKm});
    case 5: return zv_Format("%.3g±%.3g", {a->Vmax, a->cVmax});
    default: return {};
    }
}

std::string zv_AnListController::reportCellText(int column, int64_t row) const
{
    const zv_AnList* a = record(row, numberOfRows());
    if (!a) return {};
    switch (column) {
    case 4: return zv_Format("%.3g&#xb1;%.3g", {a->Km, a->cKm});
    case 5: return zv_Format("%.3g&#xb1;%.3g", {a->Vmax, a->cVmax});
    // Every column but the two with a limit is written as the base list writes it.
    default: return zv_ListController::reportCellText(column, row);
    }
}

std::string zv_AnListController::columnTitle(int column) const
{
    switch (column) {
    case 0: return zv_Text("{column heading: analysis number}No");
    case 1: return zv_Text("Pts");
    case 2: return zv_Text("pH");
    case 3: return zv_Text("I (mM)");
    case 4: return zv_Text("Km (mM)");
    // Symbol and unit with nothing between them but a space, as in every other heading.
    case 5: return zv_Text("Vmax (µmol/min)");
    default: return {};
    }
}

std::string zv_AnListController::windowTitle() const { return zv_Text("Zymvera: Kinetic Analyses"); }
