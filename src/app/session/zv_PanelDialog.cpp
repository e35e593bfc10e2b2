#include "session/zv_PanelDialog.h"

#include "session/zv_QtDialogServices.h"
#include "session/zv_ScreenFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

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
    // The size the panel was given, or its layout's own, within the screen.
    zv_FitToScreen(this, testAttribute(Qt::WA_Resized) ? size() : sizeHint());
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

void zv_PanelDialog::setUpButton(QPushButton* button, const QString& title, const char* name,
                                 std::function<void()> clicked)
{
    button->setText(title);
    button->setObjectName(QLatin1String(name));
    connect(button, &QPushButton::clicked, this, std::move(clicked));
}

QHBoxLayout* zv_PanelDialog::buttonRow(QPushButton* help, std::initializer_list<QPushButton*> others)
{
    auto* row = new QHBoxLayout;
    row->addWidget(help);
    row->addStretch();
    for (QPushButton* button : others)
        if (button) row->addWidget(button);
    return row;
}
