#include "analysis/zv_PlotWidget.h"

#include "bench/zv_Renderer.h"

#include <QPainter>
#include <QPen>

zv_PlotWidget::zv_PlotWidget(Producer producer, QWidget* parent) : QWidget(parent), producer_(std::move(producer))
{
    // Room for the axes, their labels and the text block; the plot scales to whatever more the
    // window has.
    setMinimumSize(320, 340);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void zv_PlotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!producer_) return;
    zv_PaintDisplayList(painter, producer_(static_cast<float>(width()), static_cast<float>(height())));
    // A plot reached with the Tab key shows that it has the focus.
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight));
        pen.setWidth(2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}
