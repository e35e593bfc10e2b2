// Renders the program's scalable icon as the square PNG pictures that desktops look for in
// the hicolor theme next to the SVG: zv_render_icon <icon.svg> <output folder> <size>...
// writes <output folder>/<size>x<size>/apps/zymvera.png for each size. With --raw <folder>
// first, it also writes <folder>/<size>.rgba: the pixels as bytes, red, green, blue and alpha
// (premultiplied), row by row, which the program shows without decoding anything at start.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QString raw;
    if (argc > 2 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--raw")) {
        raw = QString::fromLocal8Bit(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [--raw <folder>] <icon.svg> <output folder> <size>...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the icon %s\n", argv[0], argv[1]);
        return 1;
    }
    const QString top = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(top).arg(size);
        const QString file = folder + QStringLiteral("/zymvera.png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
        if (!raw.isEmpty()) {
            const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            QFile out(QStringLiteral("%1/%2.rgba").arg(raw).arg(size));
            bool written = QDir().mkpath(raw) && out.open(QIODevice::WriteOnly);
            for (int y = 0; written && y < size; ++y)
                written = out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), qint64(size) * 4) ==
                          qint64(size) * 4;
            if (!written) {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(out.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
