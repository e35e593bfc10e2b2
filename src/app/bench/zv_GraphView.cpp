#include "bench/zv_GraphView.h"

#include "bench/zv_EnzController.h"
#include "bench/zv_Layer.h"
#include "bench/zv_Renderer.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_QtText.h"

#include <QPainter>

zv_GraphView::zv_GraphView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(300, 200);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A Tab stop, so that a screen reader's user can go to the graph and hear what it shows;
    // a click leaves the focus in the entry boxes.
    setFocusPolicy(Qt::TabFocus);
}

void zv_GraphView::setNeedsDisplay()
{
    update();
    followDescription();
}

void zv_GraphView::followDescription()
{
    // Compared first: the animation asks for a redraw at every frame, and a description set again
    // would be sent to screen readers again.
    const QString description = app && app->ec ? zv_QStr(zv_Layer::describe()) : QString();
    if (description != accessibleDescription()) setAccessibleDescription(description);
}

void zv_GraphView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void zv_GraphView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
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
    if (hasFocus()) {
        // Where the keyboard is, for those who see the screen.
        QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
