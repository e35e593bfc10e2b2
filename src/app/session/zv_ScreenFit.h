#pragma once
// Windows that fit the screen they show on: no window is made larger than the screen's
// available area (the desktop's panels left out, room kept for the window's frame), and its
// smallest size is lowered to fit that area too, so that nothing needed lies off the screen on
// a small laptop screen or at a large font. What a window shows (a plot, a table) scales with it.

#include <QRect>
#include <QSize>

class QWidget;

// The available area of the screen the window shows on (the primary screen's when it has none).
QRect zv_AvailableArea(const QWidget* window);
// The room a window's contents have within an available area: the area less the window frame
// (its real frame once shown, a title bar's worth and a border before).
QSize zv_WindowRoom(const QWidget* window, const QRect& available);
// Gives the window the wanted size, or as much of it as fits the available area (the area of
// its screen when none is given), lowering its smallest size to fit as well; a window that is
// showing is moved to lie within the area.
void zv_FitToScreen(QWidget* window, QSize wanted, QRect available = {});
