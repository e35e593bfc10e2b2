#include "bench/zv_GraphView.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "bench/zv_Renderer.h"
#include "session/zv_AppDelegate.h"

#include <QPainter>

zv_GraphView::zv_GraphView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(300, 200);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void zv_GraphView::setNeedsDisplay()
{
    update();
}

void zv_GraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!app || !app->ec) return;
    const auto w = static_cast<float>(width());
    const auto h = static_cast<float>(height());
    zv_PaintDisplayList(painter, app->ec->graphLayer()->contents(w, h));
    zv_PaintDisplayList(painter, app->ec->lineLayer().displayList(w, h));
}
