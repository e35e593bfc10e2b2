#pragma once
// Answers the modal windows that open while a test runs, so that no test ever waits for a
// person: each new modal window gets the next scripted action; one with no action left gets
// its default button pressed. A guard fails the test and ends every modal run if a modal
// window is still open after the time limit.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class zv_ModalDriver : public QObject {
public:
    using Action = std::function<void(QWidget* modal)>;

    explicit zv_ModalDriver(int guardMilliseconds = 15000);
    ~zv_ModalDriver() override;

    // The action for the next modal window that opens.
    zv_ModalDriver& then(Action action);
    // The object names (class names where there is none) of the modal windows seen, in order.
    QStringList seen;
    bool guardFired() const { return guardFired_; }

    // Presses the default button of a window (the first button of an alert).
    static void pressDefault(QWidget* modal);
    // Clicks the push button with this object name or text.
    static void click(QWidget* modal, const QString& nameOrText);

private:
    void poll();
    void guard();

    std::deque<Action> actions_;
    QPointer<QWidget> current_;
    QTimer poll_;
    QTimer guard_;
    bool guardFired_ = false;
};
