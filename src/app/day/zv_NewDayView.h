#pragma once
// The new-day panel: the day number, the samples left, a stepper choosing how many to thaw,
// Help and OK. There is no way out but OK: the window's close control and Escape are
// ignored, so a day never begins without its thawing.

#include "day/zv_NewDayController.h"
#include "session/zv_PanelDialog.h"

#include <memory>

class QLabel;
class QPushButton;
class QSpinBox;

class zv_NewDayView : public zv_PanelDialog, public zv_NewDayController::View {
    Q_OBJECT
public:
    explicit zv_NewDayView(zv_NewDayController& controller, QWidget* parent = nullptr);

    void setDayText(const std::string& text) override;
    void setSamplesText(const std::string& text) override;
    void setThawText(const std::string& text) override;
    void setStepperRange(int64_t minimum, int64_t maximum, int64_t increment) override;
    void setStepperValue(int64_t value) override;
    void setStepperEnabled(bool enabled) override;
    void setOKEnabled(bool enabled) override;
    void setOKTitle(const std::string& title) override;
    void makeStepperFirstResponder() override;
    void runModal() override { runPanel(); }
    void stopModal() override { stopPanel(); }

    QSpinBox* stepper() const { return stepper_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* helpButton() const { return help_; }

protected:
    // Closing would skip the thawing: the window's close control is ignored, like Escape.
    void closeControlUsed() override {}

private:
    zv_NewDayController& controller_;
    QLabel* day_;
    QLabel* noSamples_;
    QLabel* thawSamples_;
    QSpinBox* stepper_;
    QPushButton* help_;
    QPushButton* ok_;
};

// The Qt panel for a controller; installed as the controller's view factory at start-up.
std::unique_ptr<zv_NewDayController::View> zv_MakeNewDayView(zv_NewDayController& controller);
