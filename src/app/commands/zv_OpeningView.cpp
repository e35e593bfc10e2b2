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

const bool registered = [] {
    registerOpeningView<zv_IntroController>(
        "zv_IntroController", ZV_TEXT_NOOP("Hello, and welcome to Zymvera!"),
        ZV_TEXT_NOOP("<p>Zymvera is a laboratory in your computer for learning enzyme kinetics.</p>"
                     "<p>You will be given an unknown enzyme and a small frozen stock of it. Over a few "
                     "working days you plan and carry out assays, then work out the enzyme's "
                     "Michaelis constant, its maximal rate, how precise your measurements are and how "
                     "the rate depends on pH.</p>"
                     "<p>Time, like enzyme, is limited: every assay and every analysis takes time on the "
                     "laboratory clock, so think before you pipette.</p>"),
        &zv_IntroController::HelpButtonClicked);
    registerOpeningView<zv_WelcomeController>(
        "zv_WelcomeController", ZV_TEXT_NOOP("Your laboratory is ready"),
        ZV_TEXT_NOOP("<p>This is how your work will go:</p>"
                     "<ol>"
                     "<li><b>Choose an enzyme group.</b> The program makes an unknown enzyme of that "
                     "group and tells you the concentration of its stock solution.</li>"
                     "<li><b>Plan and make runs.</b> At the bench, type the volume of enzyme solution, "
                     "the pH and the concentrations of substrate and inhibitor, then press Go. Repeat "
                     "makes another run under the same conditions.</li>"
                     "<li><b>Analyse.</b> Once you have at least five runs, find the precision of your "
                     "measurements, Km and Vmax from a kinetic analysis, and a pH profile.</li>"
                     "</ol>"
                     "<p>If you are not sure what to do next, choose <i>What next?</i> from the Help "
                     "menu.</p>"),
        nullptr);
    return true;
}();

} // namespace
