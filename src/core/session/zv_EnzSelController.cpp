/*
 * Runs the modal dialog in which the student picks one of the five enzyme groups. The choice lives
 * in the global nChoice as a group ID, which is zv_FirstGroup plus the row. The constructor seeds
 * it from the current enzyme, or from the first group when none is set. Row clicks move it. OK
 * writes it into app->EnzChar->ID and sets result to 1, while Cancel sets 0 and leaves the ID as
 * it was.
 */
#include "session/zv_EnzSelController.h"

#include "records/zv_EnzChar.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"

// Marks a text for the string table where it is written; it is looked up where it is shown.
#define ZV_TEXT_NOOP(english) english

// This is a global, so a choice survives the dialog until the next controller's constructor
// overwrites it.
int64_t nChoice = zv_FirstGroup;

zv_ViewFactory<zv_EnzSelController, zv_EnzSelController::View>& zv_EnzSelController::viewFactory()
{
    static zv_ViewFactory<zv_EnzSelController, View> factory;
    return factory;
}

const char* zv_EnzSelController::title() { return ZV_TEXT_NOOP("Zymvera: Choose an Enzyme"); }

const char* zv_EnzSelController::prompt()
{
    return ZV_TEXT_NOOP("Which group of enzymes would you like to work on?\n"
                        "The program will give you an unknown enzyme of that group.");
}

std::string zv_EnzSelController::groupTitle(int row)
{
    if (row < 0 || row >= zv_GroupCount) return {};
    std::string name = zv_Text(zv_EnzTables::groupNames[static_cast<size_t>(row)]);
    // Every group's name in the program's languages begins with an unaccented letter.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

zv_EnzSelController::zv_EnzSelController()
{
    nChoice = app->EnzChar->ID == zv_NoGroup ? zv_FirstGroup : app->EnzChar->ID;
    result = 0;
}

void zv_EnzSelController::showDialog()
{
    view_ = viewFactory()(*this);
    // The flag stays cleared while the dialog is open; EnzSel sets it from the result afterwards.
    app->Events->bEnzSel = 0;
    int row = static_cast<int>(nChoice - zv_FirstGroup);
    // A stored choice outside the five groups preselects the first row.
    if (row < 0 || row >= zv_GroupCount) row = 0;
    view_->selectGroupRow(row);
    view_->setOKTitle(zv_Text("OK"));
    zv_RunPanel(*view_);
    view_.reset();
}

void zv_EnzSelController::enzymeGroupClicked(int row)
{
    // Rows outside the five are ignored and leave the current choice.
    if (row >= 0 && row < zv_GroupCount) nChoice = zv_FirstGroup + row;
}

void zv_EnzSelController::OKButtonClicked()
{
    result = 1;
    app->EnzChar->ID = nChoice;
    if (view_) view_->stopModal();
}

void zv_EnzSelController::cancelButtonClicked()
{
    result = 0;
    if (view_) view_->stopModal();
}

void zv_EnzSelController::helpButtonClicked() { zv_OpenHelp("enz_sel"); }
