/*
 * Answers modal windows with two timers set up in the constructor. A 10 ms poll notices each newly
 * active, visible modal widget, adds its name to seen, and queues the next action for it, or
 * pressDefault when no action is left. A single-shot guard reports a failure and rejects each
 * modal QDialog still open. Actions must be queued with then before the call that opens the first
 * window.
 */
#include "zv_ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

zv_ModalDriver::zv_ModalDriver(int guardMilliseconds)
{
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, &zv_ModalDriver::poll);
    // The poll runs from construction, so it also fires inside any modal event loop opened later
    // on the same thread.
    poll_.start();
    guard_.setSingleShot(true);
    connect(&guard_, &QTimer::timeout, this, &zv_ModalDriver::guard);
    guard_.start(guardMilliseconds);
}

zv_ModalDriver::~zv_ModalDriver() = default;

zv_ModalDriver& zv_ModalDriver::then(Action action)
{
    actions_.push_back(std::move(action));
    return *this;
}

void zv_ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Skipping current_ stops a window that stays up while its deferred action runs from being
    // answered again on the next tick. Because current_ is a QPointer, a destroyed window reads as
    // null and cannot block the next one.
    if (!modal || modal == current_ || !modal->isVisible()) return;
    current_ = modal;
    seen << (modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                           : modal->objectName());
    Action action = pressDefault;
    if (!actions_.empty()) {
        action = std::move(actions_.front());
        actions_.pop_front();
    }
    // Run outside this timer's own slot: an action may open a modal window of its own, which
    // the poll must then be free to answer.
    QPointer<QWidget> target = modal;
    // The target is held as a QPointer, so a window that closed before the zero-delay call gets no
    // action.
    QTimer::singleShot(0, this, [target, action = std::move(action)] {
        if (target) action(target);
    });
}

void zv_ModalDriver::guard()
{
    guardFired_ = true;
    ADD_FAILURE() << "a modal window was still open when the guard ran out: "
                  << seen.join(QStringLiteral(", ")).toStdString();
    poll_.stop();
    // Each done(Rejected) ends the topmost dialog's loop. The break stops the loop when a dialog
    // is still active after done. A modal widget that is not a QDialog ends the loop and is left
    // open.
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->done(QDialog::Rejected);
        if (QApplication::activeModalWidget() == dialog) break;
    }
}

void zv_ModalDriver::pressDefault(QWidget* modal)
{
    // The order is: a message box's default button, then the first enabled push button marked
    // default, then accept on a QDialog. A widget that matches none of these is left open for the
    // guard.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* button = box->defaultButton()) {
            button->click();
            return;
        }
    }
    for (QPushButton* button : modal->findChildren<QPushButton*>())
        if (button->isDefault() && button->isEnabled()) {
            button->click();
            return;
        }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
}

void zv_ModalDriver::click(QWidget* modal, const QString& nameOrText)
{
    // The first button in findChildren order whose object name or text matches is clicked. A miss
    // records a failure but leaves the window open.
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
        if (button->objectName() == nameOrText || button->text() == nameOrText) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << nameOrText.toStdString();
}
