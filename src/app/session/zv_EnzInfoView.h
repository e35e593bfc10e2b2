#pragma once
// The enzyme information panel: group, reference number, concentration and activity.

#include "session/zv_EnzInfoController.h"
#include "session/zv_PanelDialog.h"

class QLabel;
class QPushButton;

class zv_EnzInfoView : public zv_PanelDialog, public zv_EnzInfoController::View {
    Q_OBJECT
public:
    zv_EnzInfoView(zv_EnzInfoController& controller, QWidget* parent = nullptr);
    // Makes this the panel the controller shows.
    static void install();

    void setTexts(const std::string& enzName, const std::string& enzRef, const std::string& enzConc,
                  const std::string& enzAct) override;
    void setOKTitle(const std::string& title) override;
    void runModal() override { runPanel(); }
    void stopModal() override { stopPanel(); }

protected:
    // Nothing is decided here, so closing the window is as good as OK.
    void closeControlUsed() override { controller_.OKButtonClicked(); }
    void escapePressed() override { controller_.OKButtonClicked(); }

private:
    zv_EnzInfoController& controller_;
    QLabel* name_;
    QLabel* ref_;
    QLabel* conc_;
    QLabel* act_;
    QPushButton* ok_;
};
