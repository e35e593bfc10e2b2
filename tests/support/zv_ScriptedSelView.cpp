/*
 * Plays a run-selection dialog, whose visible state lives in the script so that the test can read
 * and edit it during its actions. Once the actions end, the dialog closes through OK or Cancel
 * unless stopModal has closed it already.
 */
#include "support/zv_ScriptedSelView.h"

bool zv_SelViewState::isRowSelected(int64_t row) const
{
    for (const auto& r : selectedRows)
        if (row >= r.first && row <= r.last) return true;
    return false;
}

zv_ScriptedSelView::zv_ScriptedSelView(zv_SelController& controller, zv_SelScript& script)
    : controller_(controller), script_(script)
{
    // Each new view starts from an empty state, so the script always describes the last dialog
    // shown.
    script_.state = zv_SelViewState{};
}

void zv_ScriptedSelView::selectRows(const std::vector<zv_RowRange>& rows)
{
    script_.state.selectedRows = rows;
    ++script_.state.selectCalls;
}

void zv_ScriptedSelView::runModal()
{
    ++script_.shown;
    if (script_.actions) script_.actions(controller_, script_.state);
    // A dialog stopped during the actions has been closed by the controller, and no button is
    // pressed.
    if (script_.state.stopped) return;
    if (script_.ok && script_.state.okEnabled)
        controller_.OKButtonPressed();
    else
        controller_.cancelButtonPressed();
}
