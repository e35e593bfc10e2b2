#pragma once
// The run-selection dialog on screen, one design for the precision, kinetic and pH-profile
// dialogs: the table of runs, an entry box per held condition, the number of matching runs,
// Help, Cancel and OK.

#include "selection/zv_SelController.h"

#include "session/zv_PanelDialog.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class zv_RunTableModel;

class zv_SelView : public zv_PanelDialog, public zv_SelController::View {
    Q_OBJECT
public:
    explicit zv_SelView(zv_SelController& controller, QWidget* parent = nullptr);

    // Makes this view the one the selection dialogs use.
    static void install();

    std::string boxText(zv_SelCondition box) override;
    void setBoxText(zv_SelCondition box, const std::string& text) override;
    void setMatchedText(const std::string& text) override;
    void setOKEnabled(bool enabled) override;
    void setOKUnavailableReason(const std::string& reason) override;
    void setOKTitle(const std::string& title) override;
    void selectRows(const std::vector<zv_RowRange>& rows) override;
    void reloadTable() override;
    void makeTableFirstResponder() override;
    void runModal() override;
    void stopModal() override;

    QTableView* tableView() const { return tableView_; }
    QLineEdit* box(zv_SelCondition c) const { return boxes_[static_cast<size_t>(c)]; }
    QLabel* matchedLabel() const { return nMatched_; }
    QPushButton* okButton() const { return OKButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* helpButton() const { return helpButton_; }

protected:
    // Space on the table chooses its current row, as a click does.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the window or pressing Escape is Cancel.
    void closeControlUsed() override;
    void escapePressed() override;

private:
    zv_SelController& controller_;
    zv_RunTableModel* model_;
    QTableView* tableView_;
    std::array<QLineEdit*, zv_SelConditionCount> boxes_{};
    std::vector<zv_RowRange> markedRows_;   // the rows the controller last selected
    QLabel* nMatched_;
    QPushButton* helpButton_;
    QPushButton* cancelButton_;
    QPushButton* OKButton_;
};
