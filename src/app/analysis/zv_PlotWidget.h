#pragma once
// Paints an analysis plot: the drawing the core makes for the widget's current size.

#include "lab/zv_DisplayList.h"

#include <QWidget>

#include <functional>

class zv_PlotWidget : public QWidget {
    Q_OBJECT
public:
    using Producer = std::function<zv_DisplayList(float width, float height)>;
    explicit zv_PlotWidget(Producer producer, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Producer producer_;
};
