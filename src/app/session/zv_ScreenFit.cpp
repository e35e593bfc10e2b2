#include "session/zv_ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect zv_AvailableArea(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize zv_WindowRoom(const QWidget* window, const QRect& available)
{
    // Before a window first shows, the desktop has not told how wide its frame is.
    QSize frame(16, 40);
    if (window && window->isVisible()) {
        const QSize measured = window->frameGeometry().size() - window->geometry().size();
        if (measured.isValid() && (measured.width() > 0 || measured.height() > 0)) frame = measured;
    }
    return (available.size() - frame).expandedTo(QSize(1, 1));
}

void zv_FitToScreen(QWidget* window, QSize wanted, QRect available)
{
    if (!window) return;
    if (!available.isValid()) available = zv_AvailableArea(window);
    const QSize room = zv_WindowRoom(window, available);
    // The layout's smallest size as it stands now; lowered only where the screen is smaller, so
    // that elsewhere the layout goes on keeping its contents whole.
    if (QLayout* layout = window->layout()) layout->activate();
    const QSize smallest = window->minimumSize();
    if (smallest.width() > room.width() || smallest.height() > room.height())
        window->setMinimumSize(smallest.boundedTo(room));
    const QSize size = wanted.expandedTo(window->minimumSizeHint()).boundedTo(room);
    window->resize(size);
    if (window->isVisible()) {
        const QRect frame = window->frameGeometry();
        QPoint at = frame.topLeft();
        at.setX(std::clamp(at.x(), available.left(), std::max(available.left(), available.right() - frame.width() + 1)));
        at.setY(std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() - frame.height() + 1)));
        window->move(at);
    }
}
