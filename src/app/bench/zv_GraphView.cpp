#include "bench/zv_GraphView.h"

#include <QPainter>

zv_GraphView::zv_GraphView(QWidget* parent) : QWidget(parent) { setMinimumSize(300, 200); }

void zv_GraphView::setNeedsDisplay() { update(); }

void zv_GraphView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
}
