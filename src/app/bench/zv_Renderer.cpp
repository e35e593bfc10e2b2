/*
 * Paints display-list items with any QPainter: fills as rectangles, strokes as one path of
 * polylines, and texts rotated about their baseline point. Every change to painter state sits
 * between save and restore, so the caller's pen, font and transform are left as they were.
 */
#include "bench/zv_Renderer.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>
#include <type_traits>

namespace {

QColor toQColor(zv_Color c) { return QColor(c.r, c.g, c.b, c.a); }

QFont plotFont(const zv_TextItem& t) { return zv_PlotFont(QString::fromStdString(t.font), t.fontSize); }

}  // namespace

QFont zv_PlotFont(const QString& family, double size)
{
    // Display lists are in points, which the painter's transformation maps to the device: the
    // font is sized in the same units, not by the screen's resolution.
    QFont f(family);
    // Rounded to whole pixels: qRound turns a size of 10.5 into 11.
    f.setPixelSize(qRound(size));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void zv_PaintDisplayList(QPainter& painter, const zv_DisplayList& list)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const zv_DisplayItem& item : list.items) {
        std::visit(
            [&](const auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, zv_FillItem>) {
                    painter.fillRect(QRectF(it.x, it.y, it.width, it.height), toQColor(it.color));
                } else if constexpr (std::is_same_v<T, zv_StrokeItem>) {
                    QPen pen(toQColor(it.color));
                    pen.setWidthF(it.lineWidth);
                    pen.setCapStyle(Qt::FlatCap);
                    if (!it.dash.empty() && it.lineWidth > 0) {
                        QList<qreal> pattern;
                        // Qt's dash pattern is in multiples of the pen width, while the list gives
                        // lengths in points: a 6-point dash on a 2-point line becomes 3.
                        for (double d : it.dash) pattern << d / it.lineWidth;
                        pen.setDashPattern(pattern);
                    }
                    painter.setPen(pen);
                    painter.setBrush(Qt::NoBrush);
                    QPainterPath path;
                    for (const auto& sub : it.subpaths) {
                        // An empty subpath is skipped; a single point only moves the path and
                        // draws nothing.
                        if (sub.empty()) continue;
                        path.moveTo(sub.front().x, sub.front().y);
                        for (size_t k = 1; k < sub.size(); ++k) path.lineTo(sub[k].x, sub[k].y);
                    }
                    painter.drawPath(path);
                } else if constexpr (std::is_same_v<T, zv_TextItem>) {
                    painter.save();
                    painter.setPen(toQColor(it.color));
                    painter.setFont(plotFont(it));
                    painter.translate(it.baseline.x, it.baseline.y);
                    // The angle is in radians and is converted to degrees; negating it means a
                    // positive angle in the list turns the text counterclockwise, because Qt's
                    // positive rotation is clockwise on a y-down surface.
                    if (it.angle != 0) painter.rotate(-it.angle * 180.0 / std::numbers::pi);
                    painter.drawText(QPointF(0, 0), QString::fromStdString(it.text));
                    painter.restore();
                }
            },
            item);
    }
    painter.restore();
}
