#pragma once
// The bench window's graph area: paints the trace layer's drawing and the animated overlay.

#include "session/zv_Platform.h"

#include <QWidget>

class zv_GraphView : public QWidget, public zv_GraphSurface {
    Q_OBJECT
public:
    explicit zv_GraphView(QWidget* parent = nullptr);
    void setNeedsDisplay() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
