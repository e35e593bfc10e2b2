/*
 * Implements the core's dialog services on Qt. Alerts go to zv_MessageBox and file choices to
 * zv_FileDialog, both under the open modal window or else the main window. Help uses one help
 * window that is re-parented under whichever modal panel is open and moved back when that panel
 * finishes. A file-scope flag is set by terminate and cleared by the destructor; quitting()
 * reports it, so alerts and panels asked for during the program's end return at once. terminate
 * unwinds nested modal runs before it hides the windows and calls the exit handler.
 */
#include "session/zv_QtDialogServices.h"

#include "session/zv_FileDialog.h"
#include "session/zv_HelpWindow.h"
#include "session/zv_MessageBox.h"
#include "session/zv_QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMenuBar>
#include <QUrl>

namespace {
// Shared by every instance; only terminate sets it and only the destructor clears it.
bool programQuitting = false;
}

bool zv_QtDialogServices::quitting()
{
    return programQuitting;
}

zv_QtDialogServices::zv_QtDialogServices(QObject* parent)
    : QObject(parent), exitHandler_([] { QCoreApplication::exit(0); })
{
}

zv_QtDialogServices::~zv_QtDialogServices()
{
    delete help_;
    // Cleared so that a services object made afterwards starts with quitting() false.
    programQuitting = false;
}

std::string zv_QtDialogServices::lookup(const std::string& key)
{
    // Keys are the English texts; Qt's translate gives back the key itself when the table has no
    // entry for it.
    return zv_StdStr(QCoreApplication::translate(zv_TextContext, key.c_str()));
}

QWidget* zv_QtDialogServices::dialogParent() const
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return mainWindow_;
}

int zv_QtDialogServices::runAlert(const std::string& title, const std::string& text,
                                  const std::vector<std::string>& buttons, zv_AlertStyle style, int escapeButton)
{
    QStringList titles;
    for (const std::string& button : buttons)
        titles << zv_QStr(button);
    const int index = zv_MessageBox::run(dialogParent(), zv_QStr(title), zv_QStr(text), titles,
                                         style == zv_AlertStyle::Critical ? zv_MessageBox::Style::Critical
                                                                          : zv_MessageBox::Style::Informational,
                                         escapeButton);
    // Box indexes count from zero while the core's button numbers start at zv_AlertFirstButton, so
    // the second button pressed gives zv_AlertFirstButton + 1.
    return zv_AlertFirstButton + index;
}

void zv_QtDialogServices::openHelpAnchor(const std::string& anchor)
{
    if (terminating_) return;
    // A window is usable during a modal run only if it belongs to the modal window, so the
    // help window moves under whatever panel is open, and home again when that panel ends.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = mainWindow_;
    // Made once, under the current owner; later calls reuse it.
    if (!help_) help_ = new zv_HelpWindow(owner);
    if (help_->parentWidget() != owner) {
        // Qt's setParent hides the widget and drops its place, so the geometry is saved and
        // restored around it; showAnchor then shows the page.
        const QRect geometry = help_->geometry();
        help_->setParent(owner, Qt::Window);
        help_->setGeometry(geometry);
    }
    // UniqueConnection keeps repeated help requests from the same panel from connecting the rehome
    // slot more than once.
    if (auto* dialog = qobject_cast<QDialog*>(owner))
        connect(dialog, &QDialog::finished, this, &zv_QtDialogServices::rehomeHelpWindow, Qt::UniqueConnection);
    help_->showAnchor(zv_QStr(anchor));
}

void zv_QtDialogServices::rehomeHelpWindow()
{
    if (!help_ || terminating_) return;
    QWidget* home = QApplication::activeModalWidget();
    // A panel that has just finished may still be the active modal widget; it is skipped, and the
    // help window goes to the main window.
    if (home == help_->parentWidget()) home = nullptr;
    if (!home) home = mainWindow_;
    if (help_->parentWidget() == home) return;
    // Re-parenting hides the window, so its visibility and geometry are noted first and restored
    // after.
    const bool visible = help_->isVisible();
    const QRect geometry = help_->geometry();
    help_->setParent(home, Qt::Window);
    help_->setGeometry(geometry);
    if (visible) help_->show();
}

void zv_QtDialogServices::setMenuBarVisible(bool visible)
{
    if (menuBar_) menuBar_->setVisible(visible);
}

void zv_QtDialogServices::openURL(const std::string& address)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(zv_QStr(address)));
}

void zv_QtDialogServices::setClipboardText(const std::string& text)
{
    QApplication::clipboard()->setText(zv_QStr(text));
}

std::optional<std::string> zv_QtDialogServices::chooseSaveFile(const std::string& suggested)
{
    const auto file = zv_FileDialog::getSaveFileName(dialogParent(), zv_QStr(suggested));
    // A cancelled panel gives no file, so nullopt.
    if (!file) return std::nullopt;
    return zv_StdStr(*file);
}

std::optional<std::string> zv_QtDialogServices::chooseOpenFile()
{
    const auto file = zv_FileDialog::getOpenFileName(dialogParent());
    if (!file) return std::nullopt;
    return zv_StdStr(*file);
}

std::optional<std::string> zv_QtDialogServices::chooseExportFile(const std::string& title,
                                                                 const std::vector<std::string>& extensions)
{
    QStringList kinds;
    for (const std::string& extension : extensions) kinds << zv_QStr(extension);
    const auto file = zv_FileDialog::getExportFileName(dialogParent(), zv_QStr(title), kinds);
    if (!file) return std::nullopt;
    return zv_StdStr(*file);
}

void zv_QtDialogServices::terminate()
{
    // A second call does nothing.
    if (terminating_) return;
    terminating_ = true;
    programQuitting = true;
    // End every modal run still open, innermost first, so that the nested calls unwind;
    // any alert or panel asked for on the way out answers at once (see quitting()).
    while (QWidget* modal = QApplication::activeModalWidget()) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        // A modal widget that is not a QDialog cannot be ended here, so the loop stops.
        if (!dialog) break;
        dialog->done(QDialog::Rejected);
        // If done left the same window modal, the loop would never end.
        if (QApplication::activeModalWidget() == modal) break;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->hide();
    // By default this exits the event loop with code 0; tests record the call instead.
    if (exitHandler_) exitHandler_();
}
