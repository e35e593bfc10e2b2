#pragma once
// The analysis result dialogs as tests drive them: the plot dialogs (kinetic result and
// examination, pH profile) and the precision result dialog. Each records what it showed and
// is closed with OK after the test's actions.

#include "analysis/zv_PlotDialogController.h"
#include "analysis/zv_PrecResController.h"

#include <functional>
#include <string>
#include <vector>

struct zv_PlotScript {
    // Runs while a plot dialog is open (draw its plot, press Print, Help ...); OK follows.
    std::function<void(zv_PlotDialogController&)> actions;
    // The interface names of the plot dialogs shown, in order.
    std::vector<std::string> shown;
    std::string okTitle;
    int redrawRequests = 0;
    // The drawings handed over for printing.
    std::vector<zv_DisplayList> printed;
    // The drawings shown in a print preview, and whether printing from it goes wrong.
    std::vector<zv_DisplayList> previewed;
    bool previewFails = false;
    // The drawings exported, with their files and kinds, and whether writing goes wrong.
    struct Export {
        zv_DisplayList copy;
        std::string path;
        zv_PlotDialogController::ExportFormat format;
    };
    std::vector<Export> exported;
    bool exportFails = false;
};

class zv_ScriptedPlotView : public zv_PlotDialogController::View {
public:
    zv_ScriptedPlotView(zv_PlotDialogController& c, zv_PlotScript& s) : c_(c), s_(s) {}
    void setOKTitle(const std::string& title) override { s_.okTitle = title; }
    void setNeedsDisplay() override { ++s_.redrawRequests; }
    void printPlot(const zv_DisplayList& copy) override { s_.printed.push_back(copy); }
    bool previewPlot(const zv_DisplayList& copy) override
    {
        s_.previewed.push_back(copy);
        return !s_.previewFails;
    }
    bool exportPlot(const zv_DisplayList& copy, const std::string& path,
                    zv_PlotDialogController::ExportFormat format) override
    {
        s_.exported.push_back({copy, path, format});
        return !s_.exportFails;
    }
    void runModal() override;
    void stopModal() override { stopped_ = true; }

private:
    zv_PlotDialogController& c_;
    zv_PlotScript& s_;
    bool stopped_ = false;
};

struct zv_PrecResScript {
    std::function<void(zv_PrecResController&)> actions;
    int shown = 0;
    // The fields and the table of the last dialog shown.
    std::string selection, mean, stddev, okTitle;
    std::vector<std::vector<std::string>> rows;
};

class zv_ScriptedPrecResView : public zv_PrecResController::View {
public:
    zv_ScriptedPrecResView(zv_PrecResController& c, zv_PrecResScript& s) : c_(c), s_(s) {}
    void setSelectionText(const std::string& t) override { s_.selection = t; }
    void setMeanText(const std::string& t) override { s_.mean = t; }
    void setStdDevText(const std::string& t) override { s_.stddev = t; }
    void setOKTitle(const std::string& t) override { s_.okTitle = t; }
    void reloadTable() override;
    void runModal() override;
    void stopModal() override { stopped_ = true; }

private:
    zv_PrecResController& c_;
    zv_PrecResScript& s_;
    bool stopped_ = false;
};
