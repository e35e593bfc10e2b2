#include "bench/zv_QtFontMetrics.h"

#include "bench/zv_Renderer.h"

#include <QFontMetricsF>

zv_QtFontMetrics::zv_QtFontMetrics() : font_(zv_PlotFont()) {}

zv_Size zv_QtFontMetrics::measure(const std::string& utf8)
{
    QFontMetricsF fm(font_);
    const QString text = QString::fromStdString(utf8);
    // One line of text: its ascent, descent and the leading between lines.
    return {fm.horizontalAdvance(text), fm.lineSpacing()};
}
