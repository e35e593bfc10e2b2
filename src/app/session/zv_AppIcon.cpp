#include "session/zv_AppIcon.h"

QIcon zv_AppIcon()
{
    return QIcon(QStringLiteral(":/icons/zymvera.svg"));
}

QPixmap zv_AppIconPixmap(int size)
{
    return zv_AppIcon().pixmap(size, size);
}
