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
