#include "commands/zv_OpeningView.h"

#include "session/zv_HelpKey.h"
#include "session/zv_QtText.h"

namespace {

// The panel's texts are looked up as each panel opens; without a help action it has no Help button.
template <class Controller>
void registerOpeningView(const char* name, const char* headline, const char* html, void (Controller::*help)())
{
    Controller::viewFactory() = [=](Controller& controller) {
        std::function<void()> helpAction;
        if (help) helpAction = [&controller, help] { (controller.*help)(); };
        auto view = std::make_unique<zv_OpeningView<Controller>>(controller, QLatin1String(name), zv_Tr(headline),
                                                                 zv_Tr(html), std::move(helpAction),
                                                                 zv_PanelDialog::defaultParent());
        // F1 on a panel without a Help button still finds the page about the opening panels.
        if (!help) zv_HelpKey::setAnchor(view.get(), "intro");
        return view;
    };
}

} // namespace

void zv_InstallOpeningViews()
{
    registerOpeningView<zv_IntroController>("zv_IntroController", zv_IntroController::headline(),
                                            zv_IntroController::message(), &zv_IntroController::HelpButtonClicked);
    registerOpeningView<zv_WelcomeController>("zv_WelcomeController", zv_WelcomeController::headline(),
                                              zv_WelcomeController::message(), nullptr);
}
