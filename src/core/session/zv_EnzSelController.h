#pragma once
// The enzyme-group dialog: one of the five groups, the current one preselected.

#include "records/zv_PanelView.h"

#include <cstdint>
#include <memory>
#include <string>

class zv_EnzSelController {
public:
    class View : public zv_PanelView {
    public:
        // Row g of the group choice (0..4) becomes the selected one.
        virtual void selectGroupRow(int row) = 0;
        virtual void setOKTitle(const std::string& title) = 0;
    };
    static zv_ViewFactory<zv_EnzSelController, View>& viewFactory();
    // The panel's title and question, as English keys of the string table.
    static const char* title();
    static const char* prompt();
    // The name of group row 0..4 as the list of choices shows it: looked up in the string
    // table and headed with a capital; empty for a row outside the five.
    static std::string groupTitle(int row);

    zv_EnzSelController();   // nChoice from the current enzyme's ID
    void showDialog();
    int getResult() const { return result; }

    // Handlers of the dialog's controls.
    void enzymeGroupClicked(int row);
    void OKButtonClicked();
    void cancelButtonClicked();
    void helpButtonClicked();

    uint8_t result = 0;

private:
    std::unique_ptr<View> view_;
};

// The group currently chosen in the dialog, 341..345; kept until the next dialog is made.
extern int64_t nChoice;
