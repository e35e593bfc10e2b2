#include "session/zv_AppIcon.h"

#include <QGuiApplication>
#include <QString>

#include <iterator>

namespace {
// The icon as rendered at build time for the desktop. Images load at once, where the scalable
// original would first load the SVG renderer; and only the small sizes a window icon needs are
// read at start, since reading an image decodes it.
QString renderedIcon(int size) { return QStringLiteral(":/icons/png/%1x%1/apps/zymvera.png").arg(size); }
constexpr int kRenderedSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
}  // namespace

QIcon zv_AppIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 22, 24, 32, 48, 64}) i.addFile(renderedIcon(size), QSize(size, size));
        return i;
    }();
    return icon;
}

QPixmap zv_AppIconPixmap(int size)
{
    // The panels' picture, from the smallest rendering that is sharp on this screen.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const int wanted = qRound(size * ratio);
    int chosen = kRenderedSizes[std::size(kRenderedSizes) - 1];
    for (int s : kRenderedSizes)
        if (s >= wanted) {
            chosen = s;
            break;
        }
    QPixmap picture(renderedIcon(chosen));
    if (chosen != wanted) picture = picture.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    return picture;
}
