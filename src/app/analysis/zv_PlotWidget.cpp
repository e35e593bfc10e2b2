#include "analysis/zv_PlotWidget.h"

#include "bench/zv_Renderer.h"

#include <QPainter>

zv_PlotWidget::zv_PlotWidget(Producer producer, QWidget* parent) : QWidget(parent), producer_(std::move(producer))
{
    setMinimumSize(420, 520);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void zv_PlotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!producer_) return;
    zv_PaintDisplayList(painter, producer_(static_cast<float>(width()), static_cast<float>(height())));
}
