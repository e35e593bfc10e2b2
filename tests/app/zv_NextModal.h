#pragma once
// Answers the next modal window a test opens: `answer` runs once a modal widget other than
// `outer` is up. A guard fails the test and closes the window if nothing answered it in time,
// so that no test hangs on a modal loop.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

inline void zv_WhenModal(std::function<void(QWidget*)> answer, const QWidget* outer = nullptr,
                         int guardMilliseconds = 10000)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer, outer, guardMilliseconds] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != outer) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            answer(modal);
            return;
        }
        if (clock->elapsed() > guardMilliseconds) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            ADD_FAILURE() << "no modal window came up to be answered";
            if (modal) modal->close();
        }
    });
    timer->start();
}

// A guard for a modal window already expected to close by itself: closes it after a while
// and fails the test.
inline void zv_GuardModal(int guardMilliseconds = 10000)
{
    QTimer::singleShot(guardMilliseconds, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a modal window stayed open";
            modal->close();
        }
    });
}
