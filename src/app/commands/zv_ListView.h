#pragma once
// A list window on screen (the runs or the kinetic analyses): the table, Help at the left,
// Preview, Print and OK at the right. Return and Escape close it, as OK does.

#include "commands/zv_ListController.h"

#include "session/zv_PanelDialog.h"

class QPushButton;
class QTableView;
class zv_ListTableModel;

class zv_ListView : public zv_PanelDialog, public zv_ListController::View {
    Q_OBJECT
public:
    explicit zv_ListView(zv_ListController& controller, QWidget* parent = nullptr);

    // Makes this view the one both list windows use.
    static void install();

    void setOKTitle(const std::string& title) override;
    void reloadTable() override;
    zv_ListController::PrintOutcome printReport(const std::string& html) override;
    zv_ListController::PrintOutcome previewReport(const std::string& html) override;
    void runModal() override;
    void stopModal() override;

    QTableView* tableView() const { return tableView_; }
    QPushButton* okButton() const { return OKButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* previewButton() const { return previewButton_; }

protected:
    // Closing the window is OK.
    void closeControlUsed() override;
    void escapePressed() override;

private:
    zv_ListController& controller_;
    zv_ListTableModel* model_;
    QTableView* tableView_;
    QPushButton* helpButton_;
    QPushButton* previewButton_;
    QPushButton* printButton_;
    QPushButton* OKButton_;
};
