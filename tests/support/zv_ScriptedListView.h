#pragma once
// The list windows (runs, kinetic analyses) as tests drive them: the view records what it
// showed and what was printed, answers the print dialog as scripted and closes with OK after
// the test's actions.

#include "commands/zv_ListController.h"

#include <functional>
#include <string>
#include <vector>

struct zv_ListScript {
    // Runs while the window is open (press Help, Print ...); OK follows.
    std::function<void(zv_ListController&)> actions;
    // How the print dialog and the preview end.
    zv_ListController::PrintOutcome printOutcome = zv_ListController::PrintOutcome::Printed;
    // The interface names of the windows shown, in order.
    std::vector<std::string> shown;
    std::string okTitle;
    // The table of the last window shown, as it stood when the window was filled.
    std::vector<std::vector<std::string>> rows;
    // The reports handed to the print dialog and to the preview.
    std::vector<std::string> printed;
    std::vector<std::string> previewed;
};

class zv_ScriptedListView : public zv_ListController::View {
public:
    zv_ScriptedListView(zv_ListController& c, zv_ListScript& s) : c_(c), s_(s) {}
    void setOKTitle(const std::string& title) override { s_.okTitle = title; }
    void reloadTable() override;
    zv_ListController::PrintOutcome printReport(const std::string& html) override;
    zv_ListController::PrintOutcome previewReport(const std::string& html) override;
    void runModal() override;
    void stopModal() override { stopped_ = true; }

private:
    zv_ListController& c_;
    zv_ListScript& s_;
    bool stopped_ = false;
};
