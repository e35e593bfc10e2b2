/*
 * Shows the modal panel that describes the session's enzyme. Each text is built from app->EnzChar
 * at the moment it is asked for. showDialog makes a view from the factory, sets the texts on it,
 * announces them once, runs the panel and then drops the view. OK stops the modal run.
 */
#include "session/zv_EnzInfoController.h"

#include "records/zv_Format.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

zv_ViewFactory<zv_EnzInfoController, zv_EnzInfoController::View>& zv_EnzInfoController::viewFactory()
{
    static zv_ViewFactory<zv_EnzInfoController, View> factory;
    return factory;
}

const char* zv_EnzInfoController::title() { return ZV_TEXT_NOOP("Zymvera: Your Enzyme"); }
const char* zv_EnzInfoController::stockLabel() { return ZV_TEXT_NOOP("Stock solution:"); }
const char* zv_EnzInfoController::activityLabel() { return ZV_TEXT_NOOP("Specific activity:"); }

const char* zv_EnzInfoController::samplesNote()
{
    return ZV_TEXT_NOOP("The stock came as six frozen samples of 500 µL of this solution. Thawed "
                        "solution can only be used on the day it is thawed.");
}

std::string zv_EnzInfoController::enzName() const
{
    // An enzyme with no name yet shows an empty name.
    return zv_Format(zv_Text("Your enzyme is a %@."), {app->EnzChar->name.value_or("")});
}

std::string zv_EnzInfoController::enzRef() const
{
    return zv_Format(zv_Text("Ref. no.  %@"), {app->EnzChar->ref});
}

std::string zv_EnzInfoController::enzConc() const
{
    // The concentration is 2.5 / Vn; for example, Vn 0.826 gives 3.027, shown as "3.0 mg/mL".
    return zv_Format(zv_Text("%.1f mg/mL"), {2.5 / static_cast<double>(app->EnzChar->Vn)});
}

std::string zv_EnzInfoController::enzAct() const
{
    // The activity is 100 × Vn; for example, Vn 0.826 gives "82.6".
    return zv_Format(zv_Text("%.1f µmol product per min per mg enzyme"), {100.0 * static_cast<double>(app->EnzChar->Vn)});
}

void zv_EnzInfoController::showDialog()
{
    view_ = viewFactory()(*this);
    view_->setTexts(enzName(), enzRef(), enzConc(), enzAct());
    view_->setOKTitle(zv_Text("OK"));
    zv_Announce(zv_Format(zv_Text("%@ %@. Stock solution: %@, specific activity %@."),
                          {enzName(), enzRef(), enzConc(), enzAct()}));
    zv_RunPanel(*view_);
    // Once the panel's run ends the view is gone, so a later OKButtonClicked finds no view and
    // does nothing.
    view_.reset();
}

void zv_EnzInfoController::OKButtonClicked()
{
    if (view_) view_->stopModal();
}
