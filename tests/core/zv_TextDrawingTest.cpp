/*
 * Checks the plot layout measures and where a single text item lands, using a fake font whose size
 * is set per test. zv_PlotMetrics::compute derives spacing and the plot area from that font's
 * character width and line height. create_text_at_point appends one text item whose baseline
 * follows from the angle and the alignment. Each test builds its own fakes and display list, so no
 * state is shared between tests.
 */
#include "lab/zv_TextDrawing.h"

#include "support/zv_FakePlatform.h"

#include <gtest/gtest.h>

namespace {

// The fake font: 8 points a character, 17 points a line.
zv_TextItem onlyText(const zv_DisplayList& list)
{
    // A wrong count is recorded but the test goes on; on an empty list at(0) then throws, as does
    // std::get if the item is not text, so the test still fails.
    EXPECT_EQ(list.items.size(), 1u);
    return std::get<zv_TextItem>(list.items.at(0));
}

} // namespace

TEST(PlotMetrics, FollowTheWidthAndHeightOfX)
{
    zv_FakeFonts fonts;
    const zv_PlotMetrics m = zv_PlotMetrics::compute(fonts, 700, 400);
    EXPECT_FLOAT_EQ(m.xChar, 8);
    EXPECT_FLOAT_EQ(m.yChar, 17);
    // With 8 by 17: xSpace is 4 characters (32), ySpace 3 lines (51), xLabel 7 characters (56) and
    // yLabel 5 lines (85).
    EXPECT_FLOAT_EQ(m.xSpace, 32);
    EXPECT_FLOAT_EQ(m.ySpace, 51);
    EXPECT_FLOAT_EQ(m.xLabel, 56);
    EXPECT_FLOAT_EQ(m.yLabel, 85);
    EXPECT_FLOAT_EQ(m.xPixels, 700);
    EXPECT_FLOAT_EQ(m.yPixels, 400);
    // The plot area keeps a margin of 11 character widths and 8 line heights: 700 - 88 = 612 and
    // 400 - 136 = 264.
    EXPECT_FLOAT_EQ(m.xHeight, 700 - 11 * 8);
    EXPECT_FLOAT_EQ(m.yHeight, 400 - 8 * 17);
}

TEST(PlotMetrics, UseTheMeasureOfTheFontGiven)
{
    zv_FakeFonts fonts;
    fonts.charWidth = 9.5;
    fonts.lineHeight = 16;
    const zv_PlotMetrics m = zv_PlotMetrics::compute(fonts, 700, 450);
    EXPECT_FLOAT_EQ(m.xHeight, 700 - 11 * 9.5f);
    EXPECT_FLOAT_EQ(m.yHeight, 450 - 8 * 16);
}

TEST(TextAtPoint, PlacesTheBaselineByAngleAndAlignment)
{
    // "abcde" measures 40 by 17.
    struct Case {
        const char* what;
        float angle;
        int64_t alignment;
        zv_Point baseline;
    };
    // From (100, 50) with width 40 and height 17: alignment 2 moves left by the width and down a
    // quarter height, and 0 moves left by half the width and down a full line. Any nonzero angle
    // ignores the alignment and gives (x - height, y + width/2).
    const Case cases[] = {
        {"right-aligned, about centred on Y", 0.0f, 2, {100 - 40, 50 + 17 / 4.0}},
        {"centred on X, just below Y", 0.0f, 0, {80, 67}},
        {"starting at the point", 0.0f, 1, {100, 50}},
        {"any other alignment starts at the point", 0.0f, -3, {100, 50}},
        {"turned: alignment 0 ignored", zv_HalfPi, 0, {100 - 17, 50 + 20}},
        {"turned: alignment 2 ignored", zv_HalfPi, 2, {100 - 17, 50 + 20}},
        {"turned by any angle", 0.25f, 1, {100 - 17, 50 + 20}},
    };
    zv_FakeFonts fonts;
    for (const Case& c : cases) {
        zv_DisplayList list;
        create_text_at_point(list, fonts, "abcde", 100, 50, c.angle, c.alignment);
        const zv_TextItem t = onlyText(list);
        EXPECT_EQ(t.baseline, c.baseline) << c.what;
        EXPECT_FLOAT_EQ(static_cast<float>(t.angle), c.angle) << c.what;
        EXPECT_EQ(t.text, "abcde");
    }
}

TEST(TextAtPoint, RightAlignedTextEndsExactlyAtX)
{
    zv_FakeFonts fonts;
    zv_DisplayList list;
    create_text_at_point(list, fonts, "0.15", 40, 117, 0.0f, 2);
    const zv_TextItem t = onlyText(list);
    // The sum is checked directly, so right-aligned text must end at x with nothing left over.
    EXPECT_DOUBLE_EQ(t.baseline.x + fonts.measure("0.15").width, 40);
}

TEST(TextAtPoint, DrawsInHelvetica14Black)
{
    zv_FakeFonts fonts;
    zv_DisplayList list;
    create_text_at_point(list, fonts, "Absorbance", 48, 183, zv_HalfPi, 0);
    const zv_TextItem t = onlyText(list);
    EXPECT_EQ(t.font, "Helvetica");
    EXPECT_EQ(t.fontSize, 14);
    EXPECT_EQ(t.color, zv_Color::black());
}

TEST(TextAtPoint, ReplacesMissingCharactersButPlacesByTheTextAsComposed)
{
    zv_FakeFonts fonts;
    zv_DisplayList list;
    // Two characters as composed (16 wide), though the subscript is not in the plots' set.
    create_text_at_point(list, fonts, "Vₒ", 100, 50, 0.0f, 0);
    const zv_TextItem t = onlyText(list);
    EXPECT_EQ(t.text, "V?");
    // Centred as two characters: 100 - 16/2 = 92, and 50 + 17 = 67.
    EXPECT_EQ(t.baseline, (zv_Point{92, 67}));
}

TEST(TextAtPoint, LeavesTheCallersDrawingAsItWas)
{
    zv_FakeFonts fonts;
    zv_DisplayList list;
    list.width = 300;
    list.height = 200;
    list.line({0, 0}, {10, 10}, zv_Color::red(), 2.0);
    const zv_DisplayItem before = list.items.front();
    create_text_at_point(list, fonts, "0 min", 56, 332, 0.0f, 0);
    // The text is appended after the existing stroke, which keeps its colour and width, and the
    // list's size stays as the caller set it.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(std::get<zv_StrokeItem>(list.items[0]).color, std::get<zv_StrokeItem>(before).color);
    EXPECT_EQ(std::get<zv_StrokeItem>(list.items[0]).lineWidth, 2.0);
    EXPECT_EQ(list.width, 300);
    EXPECT_EQ(list.height, 200);
}
