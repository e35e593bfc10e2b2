#pragma once
// The program's picture: the window icon and the image of the opening panels.

#include <QIcon>
#include <QPixmap>

QIcon zv_AppIcon();
QPixmap zv_AppIconPixmap(int size);
