#include "zv_BenchHarness.h"

#include "bench/zv_Renderer.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

TEST(GraphView, PaintsWhiteBeforeTheSessionExists)
{
    ASSERT_EQ(app, nullptr);
    zv_GraphView view;
    view.resize(400, 300);
    view.setNeedsDisplay();
    const QImage image = view.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(zv_CountPixels(image, [](QColor c) { return c != QColor(Qt::white); }), 0);
}

TEST(GraphView, DrawsTheLayerAgainAtANewSize)
{
    zv_BenchHarness h;
    h.session->lists->AddToList(20, 7, 1, 0, 1.5f);
    h.ec().PaintEnzGraph(0.0f);
    h.view.grab();
    EXPECT_EQ(h.layer().metrics.xPixels, 700);
    const QImage before = h.view.grab().toImage();
    EXPECT_GT(zv_CountPixels(before, zv_IsDark), 200);

    h.view.resize(900, 500);
    const QImage after = h.view.grab().toImage();
    EXPECT_EQ(h.layer().metrics.xPixels, 900);
    EXPECT_EQ(h.layer().metrics.yPixels, 500);
    // The time axis now reaches further right.
    const int axisY = int(h.layer().metrics.yPixels - h.layer().metrics.yLabel);
    const int axisEnd = int(h.layer().metrics.xLabel + h.layer().metrics.xHeight);
    EXPECT_GT(zv_CountPixels(after, zv_IsInk, QRect(axisEnd - 20, axisY - 1, 15, 3)), 10);
    EXPECT_GT(axisEnd, 700);
}

TEST(GraphView, MeasuresThePlotFontAsHelvetica14)
{
    zv_QtFontMetrics fonts;
    const zv_Size x = fonts.measure("X");
    // Helvetica's (and its metric twin's) X is two thirds of an em wide.
    EXPECT_NEAR(x.width, 14 * 0.667, 0.3);
    EXPECT_GT(x.height, 14);
    EXPECT_LT(x.height, 20);
    EXPECT_NEAR(fonts.measure("XX").width, 2 * x.width, 0.01);
}

// The plot is kept painted between frames; every change of the drawing or of the size must
// reach the screen, as if everything were painted afresh.
TEST(GraphView, TheKeptPaintingFollowsEveryChangeOfTheDrawing)
{
    zv_BenchHarness h;
    auto afresh = [&] {
        QImage image(h.view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        const auto w = static_cast<float>(h.view.width()), ht = static_cast<float>(h.view.height());
        zv_PaintDisplayList(painter, h.layer().contents(w, ht));
        zv_PaintDisplayList(painter, h.ec().lineLayer().displayList(w, ht));
        return image;
    };
    auto differingPixels = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                n += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 24;
            }
        return n;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a first run's trace growing",
         [&] {
             h.recordRun(1.5f, "Vₒ = 1.5 µmol/min");
             zv_PumpUntil([&] { return h.ec().lineLayer().strokeEnd > 0.4; });
         }},
        {"the same trace further on", [&] { zv_PumpUntil([&] { return h.ec().lineLayer().strokeEnd > 0.8; }); }},
        {"the run settled", [&] { zv_PumpUntil([&] { return h.animation.stopped == 1 && h.deferred.posted >= 2; }); }},
        {"a larger graph area", [&] { h.view.resize(820, 460); }},
        {"a failed run", [&] { h.recordRun(zv_Accident, "", 30, 6, 2, 0); zv_PumpFor(100); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        // The frame that shows where the keyboard is belongs to the focus, not to the drawing.
        h.view.clearFocus();
        const QImage shown = h.view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(differingPixels(shown, afresh()), 0);
    }
    // With the focus (a Tab stop, for screen readers), the same drawing in a frame.
    QApplication::setActiveWindow(&h.view);
    h.view.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(h.view.hasFocus());
    const QImage framed = h.view.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_GT(differingPixels(framed, afresh()), 0);
}
