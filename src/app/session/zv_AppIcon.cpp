#include "session/zv_AppIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QString>

#include <iterator>

namespace {
// The icon as rendered at build time from the scalable original. The sizes the program shows
// are kept as raw pixels (red, green, blue, alpha, premultiplied), shown without decoding
// anything: at start, drawing the SVG would load the SVG renderer, and reading a PNG would
// first look through Qt's image plugins. Larger pictures, for high-resolution screens, are the
// PNG renderings.
constexpr int kRawSizes[] = {16, 22, 24, 32, 48, 64, 128};
constexpr int kLargest = 256;

QImage rawIcon(int size)
{
    const QResource pixels(QStringLiteral(":/icons/rgba/%1.rgba").arg(size));
    if (!pixels.isValid() || pixels.size() != qint64(size) * size * 4 ||
        pixels.compressionAlgorithm() != QResource::NoCompression)
        return {};
    // The resource stays in the program's memory: the image can use it where it lies.
    return QImage(pixels.data(), size, size, size * 4, QImage::Format_RGBA8888_Premultiplied);
}

QImage renderedIcon(int size)
{
    for (int s : kRawSizes)
        if (s == size) return rawIcon(size);
    return QImage(QStringLiteral(":/icons/png/%1x%1/apps/zymvera.png").arg(size));
}
}  // namespace

QIcon zv_AppIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 22, 24, 32, 48, 64}) i.addPixmap(QPixmap::fromImage(rawIcon(size)));
        return i;
    }();
    return icon;
}

QPixmap zv_AppIconPixmap(int size)
{
    // The panels' picture, from the smallest rendering that is sharp on this screen.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const int wanted = qRound(size * ratio);
    int chosen = kLargest;
    for (int s : kRawSizes)
        if (s >= wanted) {
            chosen = s;
            break;
        }
    QPixmap picture = QPixmap::fromImage(renderedIcon(chosen));
    if (chosen != wanted) picture = picture.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    return picture;
}
