#include "bench/zv_QtFontMetrics.h"

#include <QFontMetricsF>

zv_QtFontMetrics::zv_QtFontMetrics() : font_("Helvetica")
{
    font_.setPointSizeF(14);
}

zv_Size zv_QtFontMetrics::measure(const std::string& utf8)
{
    QFontMetricsF fm(font_);
    const QString text = QString::fromStdString(utf8);
    return {fm.horizontalAdvance(text), fm.height()};
}
