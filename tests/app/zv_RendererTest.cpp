// Painting display lists on screen and into files.
#include "bench/zv_ExportDisplayList.h"
#include "bench/zv_Renderer.h"
#include "lab/zv_TextDrawing.h"
#include "zv_BenchHarness.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The smallest rectangle holding every ink pixel, built by uniting one-pixel rectangles; an image
// without ink gives a null rectangle.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (zv_IsInk(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// A 300 × 200 point plot with a horizontal line at y = 180 from x = 20 to 280, and an upright
// label whose baseline starts at (150, 100). The scale, export and fit tests derive their numbers
// from it.
zv_DisplayList sample()
{
    zv_DisplayList list;
    list.width = 300;
    list.height = 200;
    list.line({20, 180}, {280, 180});
    zv_TextItem t;
    t.text = "Absorbance";
    t.baseline = {150, 100};
    list.text(t);
    return list;
}

} // namespace

TEST(Renderer, TurnedTextReadsUpwardFromItsBaselineStart)
{
    zv_DisplayList list;
    list.width = 200;
    list.height = 200;
    zv_TextItem t;
    t.text = "Absorbance";
    t.baseline = {100, 150};
    // At a quarter turn the ink must begin near the baseline point: its bottom lies between 141
    // and 151, and nothing lies right of x = 104, four points past the baseline x.
    t.angle = zv_HalfPi;
    list.text(t);
    const QRect ink = inkBox(zv_RenderDisplayList(list, 1.0));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), 3 * ink.width()) << "the text runs vertically";
    EXPECT_LE(ink.bottom(), 151);
    EXPECT_GT(ink.bottom(), 140) << "it starts at the baseline start and runs up";
    EXPECT_LE(ink.right(), 104) << "the tops of the letters point left, away from the axis";
}

TEST(Renderer, UprightTextSitsOnItsBaseline)
{
    zv_DisplayList list;
    list.width = 200;
    list.height = 100;
    zv_TextItem t;
    t.text = "TOO SLOW!";
    t.baseline = {20, 60};
    list.text(t);
    const QRect ink = inkBox(zv_RenderDisplayList(list, 1.0));
    EXPECT_GT(ink.width(), 3 * ink.height());
    // The baseline is at y = 60, so the capitals end on the row above it, 59, and their left edge
    // sits about a point right of x = 20.
    EXPECT_NEAR(ink.bottom(), 59, 1.5);
    EXPECT_NEAR(ink.left(), 21, 2);
    // Capitals of a 14-point font stand about 10 points high.
    EXPECT_NEAR(ink.height(), 10, 2);
}

TEST(Renderer, ScalesWithThePixelsPerPoint)
{
    const QImage one = zv_RenderDisplayList(sample(), 1.0);
    const QImage two = zv_RenderDisplayList(sample(), 2.0);
    EXPECT_EQ(one.size(), QSize(300, 200));
    EXPECT_EQ(two.size(), QSize(600, 400));
    // Twice the pixels per point doubles the image size and the ink width, within 4 pixels.
    EXPECT_NEAR(inkBox(two).width(), 2 * inkBox(one).width(), 4);
}

TEST(ExportDisplayList, WritesPdfSvgAndPng)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("plot.pdf"), svg = dir.filePath("plot.svg"), png = dir.filePath("plot.png");
    ASSERT_TRUE(zv_ExportDisplayListPdf(sample(), pdf));
    ASSERT_TRUE(zv_ExportDisplayListSvg(sample(), svg));
    ASSERT_TRUE(zv_ExportDisplayListPng(sample(), png));

    QFile p(pdf);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_TRUE(p.read(5) == "%PDF-");
    QFile s(svg);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QByteArray svgText = s.readAll();
    EXPECT_TRUE(svgText.contains("<svg"));
    // The SVG keeps the list's size in points, 300 × 200, while the PNG is drawn at twice that,
    // 600 × 400.
    EXPECT_TRUE(svgText.contains("viewBox=\"0 0 300 200\""));
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(600, 400));
    EXPECT_GT(zv_CountPixels(image, zv_IsDark), 100);
}

TEST(ExportDisplayList, RefusesAFileThatCannotBeWritten)
{
    // A missing folder makes the PDF and PNG exports return false.
    EXPECT_FALSE(zv_ExportDisplayListPdf(sample(), "/nonexistent-folder/plot.pdf"));
    EXPECT_FALSE(zv_ExportDisplayListPng(sample(), "/nonexistent-folder/plot.png"));
}

TEST(ExportDisplayList, FitsThePlotIntoARectangleKeepingItsShape)
{
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    zv_PaintDisplayListFitted(painter, sample(), QRectF(0, 0, 600, 600));
    painter.end();
    const QRect ink = inkBox(image);
    // Scaled by 2 (width-bound): the line at y = 180 lands at 360, from x = 40 to 560.
    EXPECT_NEAR(ink.bottom(), 361, 2);
    EXPECT_NEAR(ink.left(), 40, 2);
    EXPECT_NEAR(ink.right(), 560, 2);
}
