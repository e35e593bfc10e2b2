#pragma once
// The information panel: group, reference number, concentration and activity of the stock.

#include "records/zv_PanelView.h"

#include <memory>
#include <string>

class zv_EnzInfoController {
public:
    class View : public zv_PanelView {
    public:
        virtual void setTexts(const std::string& enzName, const std::string& enzRef, const std::string& enzConc,
                              const std::string& enzAct) = 0;
        virtual void setOKTitle(const std::string& title) = 0;
    };
    static zv_ViewFactory<zv_EnzInfoController, View>& viewFactory();
    // The panel's title, the labels of the stock's concentration and activity, and the note
    // on the frozen samples, as English keys of the string table.
    static const char* title();
    static const char* stockLabel();
    static const char* activityLabel();
    static const char* samplesNote();

    void showDialog();
    void OKButtonClicked();

    // The four texts for the session's enzyme.
    std::string enzName() const;
    std::string enzRef() const;
    std::string enzConc() const;
    std::string enzAct() const;

private:
    std::unique_ptr<View> view_;
};
