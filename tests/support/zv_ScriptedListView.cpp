/*
 * Stands in for a list window's view. It copies the controller's table on each reload, logs the
 * reports sent to printing and to the preview, and answers both with the outcome the test
 * scripted. The modal run presses OK after the test's actions unless they stopped the window.
 */
#include "support/zv_ScriptedListView.h"

void zv_ScriptedListView::reloadTable()
{
    s_.rows.clear();
    for (int64_t r = 0; r < c_.numberOfRows(); ++r) {
        std::vector<std::string> row;
        // The column count comes from the controller, so the copy follows the table's layout.
        for (int col = 0; col < zv_ListController::columnCount; ++col) row.push_back(c_.cellText(col, r));
        s_.rows.push_back(std::move(row));
    }
}

zv_ListController::PrintOutcome zv_ScriptedListView::printReport(const std::string& html)
{
    // Printing and the preview end with the same scripted outcome.
    s_.printed.push_back(html);
    return s_.printOutcome;
}

zv_ListController::PrintOutcome zv_ScriptedListView::previewReport(const std::string& html)
{
    s_.previewed.push_back(html);
    return s_.printOutcome;
}

void zv_ScriptedListView::runModal()
{
    s_.shown.push_back(c_.interfaceName());
    if (s_.actions) s_.actions(c_);
    if (!stopped_) c_.OKButtonPressed();
}
