#pragma once
// The precision result dialog: the number of runs, their mean rate and standard deviation,
// and a table of the runs that entered the analysis.

#include "records/zv_ExptRun.h"
#include "records/zv_PanelView.h"

#include <cstdint>
#include <memory>
#include <string>

class zv_PrecResController {
public:
    class View : public zv_PanelView {
    public:
        virtual void setSelectionText(const std::string& text) = 0;
        virtual void setMeanText(const std::string& text) = 0;
        virtual void setStdDevText(const std::string& text) = 0;
        virtual void setOKTitle(const std::string& title) = 0;
        virtual void reloadTable() = 0;
    };
    static zv_ViewFactory<zv_PrecResController, View>& viewFactory();
    // The panel's title and the labels of its mean and standard deviation, as English keys of
    // the string table.
    static const char* title();
    static const char* meanLabel();
    static const char* stdDevLabel();

    // Gathers the runs that entered the analysis, in list order.
    zv_PrecResController();

    void setArithMean(double mean) { arithMean = mean; }
    void setStdDev(double sd) { StdDev = sd; }
    // Opens the dialog and returns when the student presses OK.
    void showDialog();
    void OKButtonPressed();
    void helpButtonPressed();

    // The texts of the fields.
    std::string selectionText() const;
    std::string meanText() const;
    std::string stdDevText() const;

    // The table: read-only, no row can be selected.
    int64_t numberOfRows() const;
    std::string cellText(int column, int64_t row) const;

    double arithMean = 0;
    double StdDev = 0;
    zv_RunList selArray;

private:
    std::unique_ptr<View> view_;
};
