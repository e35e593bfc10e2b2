#pragma once
// A run-selection dialog as a test drives it: the boxes, the matched count, the OK button
// and the table's selection are recorded in a state the test owns and can edit.

#include "selection/zv_SelController.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct zv_SelViewState {
    std::map<zv_SelCondition, std::string> boxes;
    std::string matchedText;
    bool okEnabled = false;
    std::string okTitle;
    std::vector<zv_RowRange> selectedRows;
    int selectCalls = 0;
    int reloads = 0;
    bool tableFirstResponder = false;
    bool stopped = false;

    // Whether the table shows this row selected.
    bool isRowSelected(int64_t row) const;
};

struct zv_SelScript {
    // Runs while the dialog is open: edit `state.boxes` and call controlTextDidChange, click
    // rows, press buttons. A dialog still open afterwards is closed with OK when `ok` is set
    // and its OK button is enabled (as a student could), otherwise with Cancel.
    std::function<void(zv_SelController&, zv_SelViewState&)> actions;
    bool ok = true;
    int shown = 0;
    // What the last dialog showed when it closed.
    zv_SelViewState state;
};

class zv_ScriptedSelView : public zv_SelController::View {
public:
    zv_ScriptedSelView(zv_SelController& controller, zv_SelScript& script);
    std::string boxText(zv_SelCondition box) override { return script_.state.boxes[box]; }
    void setBoxText(zv_SelCondition box, const std::string& text) override { script_.state.boxes[box] = text; }
    void setMatchedText(const std::string& text) override { script_.state.matchedText = text; }
    void setOKEnabled(bool enabled) override { script_.state.okEnabled = enabled; }
    void setOKTitle(const std::string& title) override { script_.state.okTitle = title; }
    void selectRows(const std::vector<zv_RowRange>& rows) override;
    void reloadTable() override { ++script_.state.reloads; }
    void makeTableFirstResponder() override { script_.state.tableFirstResponder = true; }
    void runModal() override;
    void stopModal() override { script_.state.stopped = true; }

private:
    zv_SelController& controller_;
    zv_SelScript& script_;
};
