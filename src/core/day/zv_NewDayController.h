#pragma once
// The new-day panel: each morning the student thaws some of the frozen samples. The panel
// has no Cancel: at least one sample is thawed whenever any is left, at most all of them.

#include "records/zv_PanelView.h"

#include <cstdint>
#include <memory>
#include <string>

class zv_NewDayController {
public:
    class View : public zv_PanelView {
    public:
        virtual void setDayText(const std::string& text) = 0;
        virtual void setSamplesText(const std::string& text) = 0;
        virtual void setThawText(const std::string& text) = 0;
        virtual void setStepperRange(int64_t minimum, int64_t maximum, int64_t increment) = 0;
        virtual void setStepperValue(int64_t value) = 0;
        virtual void setStepperEnabled(bool enabled) = 0;
        virtual void setOKEnabled(bool enabled) = 0;
        virtual void setOKTitle(const std::string& title) = 0;
        virtual void makeStepperFirstResponder() = 0;
    };
    static zv_ViewFactory<zv_NewDayController, View>& viewFactory();
    // The panel's question and the label of its stepper, as English keys of the string table.
    static const char* prompt();
    static const char* thawLabel();

    // Fills the panel and runs it until OK; the samples are thawed when it returns.
    void showDialog();

    // Handlers of the panel's controls.
    void stepperDidChange(int64_t value);
    void OKButtonPressed();
    void helpButtonPressed();

    // The number of samples to thaw, as the stepper now stands.
    int64_t nToThaw = 0;

private:
    std::unique_ptr<View> view_;
};
