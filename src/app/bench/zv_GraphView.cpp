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
    if (!app || !app->ec) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const auto w = static_cast<float>(width());
    const auto h = static_cast<float>(height());
    const zv_DisplayList& drawing = app->ec->graphLayer()->contents(w, h);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (painted_.size() != pixels || painted_.devicePixelRatio() != ratio || !(drawing == drawn_)) {
        painted_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        painted_.setDevicePixelRatio(ratio);
        painted_.fill(Qt::white);
        QPainter image(&painted_);
        zv_PaintDisplayList(image, drawing);
        drawn_ = drawing;
    }
    painter.drawImage(QPointF(0, 0), painted_);
    zv_PaintDisplayList(painter, app->ec->lineLayer().displayList(w, h));
}
