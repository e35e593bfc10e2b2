#pragma once
// Delivers the core's announcements to screen readers on the desktop's accessibility bus.
//
// Qt 6.4 (Debian 12) has no announcement event, and Orca ignores a label whose name changes
// unless it has the focus. What Orca does speak, without taking the focus from where the
// student is typing, is an object of the notification role that becomes showing: it reads
// its text at once and keeps it in its list of notifications, where the student can read it
// again. So each announcement shows a small notice, painted as nothing, in the window the
// student is working in (an open panel, else the bench window); the next one hides it and
// shows it again with the new text. Delivery waits until the current handler has returned,
// so that a panel that is opening is open and its own title is heard first.

#include "records/zv_Announcer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

class zv_QtAnnouncer : public QObject, public zv_Announcer {
    Q_OBJECT
public:
    explicit zv_QtAnnouncer(QWidget* mainWindow);
    ~zv_QtAnnouncer() override;

    void announce(const std::string& text) override;

    // The notice last shown, or nothing (for tests); its one child holds the text.
    QWidget* notice() const { return notice_; }
    // Everything delivered so far, in order (for tests).
    const QStringList& delivered() const { return delivered_; }

private:
    void deliver();

    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> notice_;
    QStringList pending_;
    QStringList delivered_;
    bool scheduled_ = false;
    int waits_ = 0;
    static constexpr int kMostWaits = 40;
    static constexpr int kWaitMilliseconds = 25;
};
