#pragma once
// A modal panel as the platform shows it. Every panel of the program is a core controller
// (its state and rules) plus a view of this kind; the controller fills the view, asks it to
// run modally and reads its own state when runModal returns. The controller's button
// handlers call stopModal, which hides and closes the panel and ends the modal run.

#include <functional>
#include <memory>

class zv_PanelView {
public:
    virtual ~zv_PanelView() = default;
    virtual void runModal() = 0;
    virtual void stopModal() = 0;
};

// Each controller class C with a view interface C::View keeps a replaceable factory:
//   static zv_ViewFactory<C, C::View>& viewFactory();
// The front end installs its factory at start-up; tests install scripted fakes.
template <class Controller, class View>
using zv_ViewFactory = std::function<std::unique_ptr<View>(Controller&)>;
