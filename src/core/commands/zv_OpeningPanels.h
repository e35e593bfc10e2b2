#pragma once
// The opening and welcome panels shown at every start of the program.

#include "records/zv_PanelView.h"

#include <memory>
#include <string>

class zv_IntroController {
public:
    class View : public zv_PanelView {
    public:
        virtual void setOKTitle(const std::string& title) = 0;
    };
    static zv_ViewFactory<zv_IntroController, View>& viewFactory();
    // The panel's headline and its message (HTML), as English keys of the string table.
    static const char* headline();
    static const char* message();

    void showDialog();
    void OKButtonClicked();
    void HelpButtonClicked();
    // The panel's own close control: ends the program.
    void windowShouldClose();

private:
    std::unique_ptr<View> view_;
};

class zv_WelcomeController {
public:
    class View : public zv_PanelView {
    public:
        virtual void setOKTitle(const std::string& title) = 0;
    };
    static zv_ViewFactory<zv_WelcomeController, View>& viewFactory();
    // The panel's headline and its message (HTML), as English keys of the string table.
    static const char* headline();
    static const char* message();

    void showDialog();
    void OKButtonClicked();
    void windowShouldClose();

private:
    std::unique_ptr<View> view_;
};
