#pragma once
// The bench window's graph area: paints the trace layer's drawing and, while a run's trace
// is animated, the red overlay over it. The layer draws afresh only when asked or when the
// area's size has changed; every other repaint shows the kept drawing.
//
// Usable before the session and its bench controller exist: it then paints white.

#include "session/zv_Platform.h"

#include <QWidget>

class zv_GraphView : public QWidget, public zv_GraphSurface {
    Q_OBJECT
public:
    explicit zv_GraphView(QWidget* parent = nullptr);
    // Repaints at the next screen refresh.
    void setNeedsDisplay() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
