/*
 * Backs the precision result panel. The constructor gathers the marked runs with a positive rate
 * from the session list, and the caller sets the mean and standard deviation. showDialog then
 * pushes the field texts to the view, reloads the table and announces the result before running
 * the panel modally. The table reads from the gathered runs, its length bounded by the session's
 * selection count.
 */
#include "analysis/zv_PrecResController.h"

#include "records/zv_Format.h"
#include "selection/zv_RunTableText.h"
#include "session/zv_Announcements.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

#include <algorithm>

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

const char* zv_PrecResController::title() { return ZV_TEXT_NOOP("Zymvera: Precision Analysis"); }
const char* zv_PrecResController::meanLabel() { return ZV_TEXT_NOOP("Mean initial rate:"); }
const char* zv_PrecResController::stdDevLabel() { return ZV_TEXT_NOOP("Standard deviation:"); }

zv_ViewFactory<zv_PrecResController, zv_PrecResController::View>& zv_PrecResController::viewFactory()
{
    static zv_ViewFactory<zv_PrecResController, View> factory;
    return factory;
}

zv_PrecResController::zv_PrecResController()
{
    // Only successful marked runs entered the analysis; a run set aside after it was marked
    // is not shown among them.
    for (const auto& run : app->list)
        if (run->sel && run->v > 0) selArray.push_back(run);
}

std::string zv_PrecResController::selectionText() const
{
    return zv_Format(zv_Text("(%ld experiments selected)"), {static_cast<long>(app->nPrecSel)});
}

// The value is shown to three decimals: a mean of 0.12345 shows as 0.123 µmol/min.
std::string zv_PrecResController::meanText() const { return zv_Format("%.3f µmol/min", {arithMean}); }

std::string zv_PrecResController::stdDevText() const { return zv_Format("%.3f µmol/min", {StdDev}); }

// The mean and deviation must be set before this call, since their texts are read only here.
void zv_PrecResController::showDialog()
{
    if (!viewFactory()) return;
    view_ = viewFactory()(*this);
    view_->setSelectionText(selectionText());
    view_->setMeanText(meanText());
    view_->setStdDevText(stdDevText());
    view_->setOKTitle(zv_Text("OK"));
    view_->reloadTable();
    // The announcement uses the bounded row count, so it agrees with the table rather than with
    // the raw session count in the selection text.
    zv_Announce(zv_PrecisionResultText(numberOfRows(), meanText(), stdDevText()));
    zv_RunPanel(*view_);
    view_.reset();
}

void zv_PrecResController::OKButtonPressed()
{
    if (view_) view_->stopModal();
}

void zv_PrecResController::helpButtonPressed() { zv_OpenHelp("prec_res"); }

int64_t zv_PrecResController::numberOfRows() const
{
    // The session's count is bounded by the runs gathered: a count of 7 with 5 gathered runs shows
    // 5 rows, and a negative count shows none.
    return std::clamp<int64_t>(app->nPrecSel, 0, static_cast<int64_t>(selArray.size()));
}

std::string zv_PrecResController::cellText(int column, int64_t row) const
{
    // Rows outside the table give an empty cell instead of indexing past the gathered runs.
    if (row < 0 || row >= numberOfRows()) return {};
    return zv_RunCellText(*selArray[static_cast<size_t>(row)], column);
}
