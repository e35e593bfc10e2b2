/*
 * Runs the two opening panels modally and supplies their English texts, which stay keys of the
 * string table until they are shown. Each controller keeps its view only while the panel runs, so
 * OK and close act on it then and do nothing otherwise. Closing either panel with its window
 * control marks the application as terminating and tells the dialog services to end, instead of
 * just dismissing the panel.
 */
#include "commands/zv_OpeningPanels.h"

#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

zv_ViewFactory<zv_IntroController, zv_IntroController::View>& zv_IntroController::viewFactory()
{
    static zv_ViewFactory<zv_IntroController, View> factory;
    return factory;
}

void zv_IntroController::showDialog()
{
    // The view is held in view_ for the length of zv_RunPanel so that the button and close
    // handlers can stop it.
    view_ = viewFactory()(*this);
    view_->setOKTitle(zv_Text("OK"));
    zv_RunPanel(*view_);
    view_.reset();
}

void zv_IntroController::OKButtonClicked()
{
    if (view_) view_->stopModal();
}

// Help opens the "intro" page and leaves the panel open.
void zv_IntroController::HelpButtonClicked() { zv_OpenHelp("intro"); }

void zv_IntroController::windowShouldClose()
{
    // The flag is set before the modal run is stopped, so the code that runs after the panel
    // returns can see that the program is ending.
    app->terminating = true;
    app->platform.dialogs->terminate();
    if (view_) view_->stopModal();
}

zv_ViewFactory<zv_WelcomeController, zv_WelcomeController::View>& zv_WelcomeController::viewFactory()
{
    static zv_ViewFactory<zv_WelcomeController, View> factory;
    return factory;
}

void zv_WelcomeController::showDialog()
{
    view_ = viewFactory()(*this);
    view_->setOKTitle(zv_Text("OK"));
    zv_RunPanel(*view_);
    view_.reset();
}

void zv_WelcomeController::OKButtonClicked()
{
    if (view_) view_->stopModal();
}

// Ends the program in the same way as the intro panel's close control.
void zv_WelcomeController::windowShouldClose()
{
    app->terminating = true;
    app->platform.dialogs->terminate();
    if (view_) view_->stopModal();
}

// ZV_TEXT_NOOP leaves the text untouched; it is returned as a key of the string table, not
// translated.
const char* zv_IntroController::headline() { return ZV_TEXT_NOOP("Hello, and welcome to Zymvera!"); }

// The message is HTML, so its markup is part of the key, and any translation has to keep it.
const char* zv_IntroController::message()
{
    return ZV_TEXT_NOOP("<p>Zymvera is a laboratory in your computer for learning enzyme kinetics.</p>"
                        "<p>You will be given an unknown enzyme and a small frozen stock of it. Over a few "
                        "working days you plan and carry out assays, then work out the enzyme's "
                        "Michaelis constant, its maximal rate, how precise your measurements are and how "
                        "the rate depends on pH.</p>"
                        "<p>Time, like enzyme, is limited: every assay and every analysis takes time on the "
                        "laboratory clock, so think before you pipette.</p>");
}

const char* zv_WelcomeController::headline() { return ZV_TEXT_NOOP("Your laboratory is ready"); }

const char* zv_WelcomeController::message()
{
    return ZV_TEXT_NOOP("<p>This is how your work will go:</p>"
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
                        "menu.</p>");
}
