/*
 * Plays a result dialog's modal session: it records the showing, runs the test's actions against
 * the controller, and presses OK unless a stopModal call during those actions has already ended
 * the session.
 */
#include "support/zv_ScriptedAnalysisViews.h"

void zv_ScriptedPlotView::runModal()
{
    s_.shown.push_back(c_.interfaceName());
    if (s_.actions) s_.actions(c_);
    if (!stopped_) c_.OKButtonPressed();
}

void zv_ScriptedPrecResView::reloadTable()
{
    // Each reload rebuilds the whole table from the controller, six columns a row, so the script
    // keeps only the latest contents.
    s_.rows.clear();
    for (int64_t r = 0; r < c_.numberOfRows(); ++r) {
        std::vector<std::string> row;
        for (int col = 0; col < 6; ++col) row.push_back(c_.cellText(col, r));
        s_.rows.push_back(std::move(row));
    }
}

void zv_ScriptedPrecResView::runModal()
{
    ++s_.shown;
    if (s_.actions) s_.actions(c_);
    if (!stopped_) c_.OKButtonPressed();
}
