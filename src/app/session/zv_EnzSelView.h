#pragma once
// The enzyme-group dialog: five radio buttons in the order of the groups, Help, Cancel, OK.

#include "session/zv_EnzSelController.h"
#include "session/zv_PanelDialog.h"

#include <array>

class QButtonGroup;
class QPushButton;
class QRadioButton;

class zv_EnzSelView : public zv_PanelDialog, public zv_EnzSelController::View {
    Q_OBJECT
public:
    zv_EnzSelView(zv_EnzSelController& controller, QWidget* parent = nullptr);
    // Makes this the panel the controller shows.
    static void install();

    void selectGroupRow(int row) override;
    void setOKTitle(const std::string& title) override;
    void runModal() override { runPanel(); }
    void stopModal() override { stopPanel(); }

    QRadioButton* groupButton(int row) const { return rows_.at(static_cast<size_t>(row)); }

protected:
    void closeControlUsed() override { controller_.cancelButtonClicked(); }
    void escapePressed() override { controller_.cancelButtonClicked(); }

private:
    zv_EnzSelController& controller_;
    QButtonGroup* group_;
    std::array<QRadioButton*, 5> rows_{};
    QPushButton* ok_;
};
