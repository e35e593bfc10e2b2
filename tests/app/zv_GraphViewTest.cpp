#include "zv_BenchHarness.h"

#include <gtest/gtest.h>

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
