#include "session/zv_PanelDialog.h"

#include "session/zv_QtDialogServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

namespace {
QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

zv_PanelDialog::zv_PanelDialog(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    // A panel has no "?" button; its help is its Help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QWidget* zv_PanelDialog::defaultParent()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return mainWindow();
}

void zv_PanelDialog::setMainWindow(QWidget* window)
{
    mainWindow() = window;
}

void zv_PanelDialog::runPanel()
{
    if (zv_QtDialogServices::quitting()) return;
    exec();
}

void zv_PanelDialog::stopPanel()
{
    hide();
    done(QDialog::Accepted);
}

void zv_PanelDialog::closeEvent(QCloseEvent* event)
{
    // The controller ends the modal run itself if the close means that.
    event->ignore();
    if (isVisible() && !zv_QtDialogServices::quitting()) closeControlUsed();
}

void zv_PanelDialog::reject()
{
    if (!zv_QtDialogServices::quitting())
        escapePressed();
    else
        QDialog::reject();
}
