#pragma once
// The bench window's graph area: paints the trace layer's drawing and, while a run's trace
// is animated, the red overlay over it. The layer draws afresh only when asked or when the
// area's size has changed; every other repaint shows the kept drawing. The kept drawing is
// also kept painted, as an image: while a trace grows, each frame paints only the overlay over
// that image instead of every line and text of the plot again.
//
// Usable before the session and its bench controller exist: it then paints white.

#include "lab/zv_DisplayList.h"
#include "records/zv_Platform.h"

#include <QImage>
#include <QWidget>

class zv_GraphView : public QWidget, public zv_GraphSurface {
    Q_OBJECT
public:
    explicit zv_GraphView(QWidget* parent = nullptr);
    // Repaints at the next screen refresh.
    void setNeedsDisplay() override;
    // The accessible description says what the graph shows (the latest run's rate or failure word).
    void followDescription();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage painted_;          // the layer's drawing painted, at the screen's resolution
    zv_DisplayList drawn_;    // the drawing painted there
};
