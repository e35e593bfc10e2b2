#pragma once
// The precision result dialog on screen: the number of runs, mean and standard deviation,
// the table of runs, Help and OK.

#include "analysis/zv_PrecResController.h"

#include "session/zv_PanelDialog.h"

class QLabel;
class QPushButton;
class QTableView;
class zv_RunTableModel;

class zv_PrecResView : public zv_PanelDialog, public zv_PrecResController::View {
    Q_OBJECT
public:
    explicit zv_PrecResView(zv_PrecResController& controller, QWidget* parent = nullptr);

    // Makes this view the one the precision result uses.
    static void install();

    void setSelectionText(const std::string& text) override;
    void setMeanText(const std::string& text) override;
    void setStdDevText(const std::string& text) override;
    void setOKTitle(const std::string& title) override;
    void reloadTable() override;
    void runModal() override;
    void stopModal() override;

    QLabel* selectionLabel() const { return selection_; }
    QLabel* meanLabel() const { return mean_; }
    QLabel* stddevLabel() const { return stddev_; }
    QTableView* tableView() const { return tableView_; }
    QPushButton* okButton() const { return OKButton_; }
    QPushButton* helpButton() const { return helpButton_; }

protected:
    // Closing the window and Escape are OK: the window only reports.
    void closeControlUsed() override;
    void escapePressed() override;

private:
    zv_PrecResController& controller_;
    zv_RunTableModel* model_;
    QLabel* selection_;
    QLabel* mean_;
    QLabel* stddev_;
    QTableView* tableView_;
    QPushButton* helpButton_;
    QPushButton* OKButton_;
};
