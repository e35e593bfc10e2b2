/*
 * Checks the kinetics plot's display list against exact positions in a 400 by 600 frame: tick
 * labels, crosses, the fitted curve, the axes, the print-only axis title, and the figures or
 * outlier notice under the plot. The fixture seeds a session with fit results and draws marked
 * runs; helpers pick texts by baseline and check that wrapped lines stay inside the frame. A last
 * test runs zv_ClipPolyline alone.
 */
#include "analysis/zv_KinView.h"

#include "analysis/zv_AnalysisPlot.h"

#include "lab/zv_TextDrawing.h"
#include "support/zv_DisplayListQuery.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

namespace {

// With the test fonts every character is 8 points wide and every text 17 high.
constexpr double kCharW = 8, kLineH = 17;
// sX and sY are 0.8 of the frame's width and height (320 and 480); positions are checked as
// fractions of them, e.g. the axes span 0.18 sX to 1.18 sX across and 0.92 sY up to 0.15 sY.
constexpr float W = 400, H = 600, sX = 320, sY = 480;

class KinViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fit results every test starts from: Km 0.5 and Vmax 4 with their limits, pH 7 and no
        // outliers; tests override them before drawing.
        s.start();
        s.session->list.clear();
        s.session->EnzChar->ref = "P-17";
        s.session->Km = 0.5f;
        s.session->Vmax = 4.0f;
        s.session->cKm = 0.05f;
        s.session->cVmax = 0.25f;
        s.session->rpH = 7.0f;
        s.session->nOutliers = 0;
    }
    void mark(float S, float v)
    {
        // Adds a run at substrate S with rate v and marks it, since only marked runs are drawn
        // (EveryMarkedRunIsDrawnHoweverMany).
        s.addRun(20, 7, S, 0, v);
        s.session->list.back()->sel = 1;
    }
    zv_DisplayList draw(bool printing = false, float w = W, float h = H)
    {
        zv_KinView view(w, h);
        view.printing = printing;
        return view.drawRect();
    }
    // The texts drawn with the given format's pattern, in order.
    static std::vector<std::string> textsAtY(const zv_DisplayList& l, double y)
    {
        // Picks one row of text by its baseline, within 1e-3 of y, keeping the order in which the
        // texts were drawn.
        std::vector<std::string> out;
        for (const auto& t : zv_Texts(l))
            if (std::abs(t.baseline.y - y) < 1e-3) out.push_back(t.text);
        return out;
    }

    // The texts under the plot, below "S (mM)", from the top down.
    static std::vector<zv_TextItem> textBlock(const zv_DisplayList& l, double h = H)
    {
        std::vector<zv_TextItem> out;
        for (const auto& t : zv_Texts(l))
            if (t.baseline.y > 0.8 * h + kLineH + 1e-3) out.push_back(t);
        std::stable_sort(out.begin(), out.end(),
                         [](const zv_TextItem& a, const zv_TextItem& b) { return a.baseline.y < b.baseline.y; });
        return out;
    }
    static std::string joined(const std::vector<zv_TextItem>& lines)
    {
        std::string text;
        // Joins with single spaces, so a block equals the unwrapped sentences only when the lines
        // break at spaces.
        for (const auto& t : lines) text += (text.empty() ? "" : " ") + t.text;
        return text;
    }
    // Every line lies within the frame's width and below the axis title, one under another.
    static void expectWithinTheFrame(const std::vector<zv_TextItem>& lines, double width, double h = H)
    {
        // The first line's top may not rise above 0.8 h plus one line, the bottom of the axis
        // title.
        double previous = 0.8 * h + kLineH;
        for (const auto& t : lines) {
            // The test font's 8 by 17 metrics hold at size 14, so a line set at 10.5 points is
            // measured at 6 points a character and 12.75 high.
            const double scale = t.fontSize / 14;
            size_t chars = 0;
            // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so
            // the two-byte "±" and "á" count once each.
            for (unsigned char c : t.text)
                if ((c & 0xC0) != 0x80) ++chars;
            EXPECT_GE(t.baseline.x, 0) << t.text;
            EXPECT_LE(t.baseline.x + static_cast<double>(chars) * kCharW * scale, width + 1e-3) << t.text;
            // Each line's top must not reach above the previous baseline, so lines never overlap.
            EXPECT_GE(t.baseline.y - kLineH * scale, previous - 1e-3) << t.text;
            previous = t.baseline.y;
        }
    }

    zv_TestSession s;
};

TEST_F(KinViewTest, RateTickLabelsRoundTheLargestRateUp)
{
    struct Case {
        float largest;
        std::vector<std::string> labels;
    };
    // A largest rate of 4.3 puts the top label at 5.0 in steps of 1.0; exactly 4.0 keeps 4.0 as
    // the top, in steps of 0.8.
    const Case cases[] = {{4.3f, {"1.0", "2.0", "3.0", "4.0", "5.0"}}, {4.0f, {"0.8", "1.6", "2.4", "3.2", "4.0"}}};
    for (const Case& c : cases) {
        s.session->list.clear();
        mark(1, 1.0f);
        mark(10, c.largest);   // substrate labels 0, 2, 4 ... 10 stay apart from the rate labels
        const zv_DisplayList l = draw();
        for (int j = 1; j <= 5; ++j) {
            // Label j sits at this fraction of sY; j = 5 gives 1 - (0.77 + 0.08) = 0.15, the top
            // of the axis, 72 points down.
            const float y = sY * (1 - (static_cast<float>(j) * 0.77f / 5 + 0.08f));
            // Centred on 0.17 sX - 1.5 xChar, hanging from y - yChar / 1.25.
            const auto label = zv_FindText(l, c.labels[static_cast<size_t>(j - 1)]);
            ASSERT_TRUE(label) << c.labels[static_cast<size_t>(j - 1)];
            // The second 1.5 kCharW is half of a three-character label such as "4.0", so x = 54.4
            // - 12 - 12 = 30.4.
            EXPECT_NEAR(label->baseline.x, 0.17 * sX - 1.5 * kCharW - 1.5 * kCharW, 1e-3);
            EXPECT_NEAR(label->baseline.y, y - kLineH / 1.25 + kLineH, 1e-3);
        }
    }
}

TEST_F(KinViewTest, SubstrateTickLabelsDivideTheLargestConcentrationInFifths)
{
    for (float S : {0.5f, 2.0f, 1.0f}) mark(S, 1.0f);
    const zv_DisplayList l = draw();
    const std::vector<std::string> expected{"0", "0.4", "0.8", "1.2", "1.6", "2"};
    // The largest S is 2, so labels run from 0 to 2 in steps of 0.4, all on one row whose baseline
    // is 0.94 sY + 17 = 468.2.
    EXPECT_EQ(textsAtY(l, 0.94 * sY + kLineH), expected);
    const auto two = zv_FindText(l, "2");
    ASSERT_TRUE(two);
    EXPECT_NEAR(two->baseline.x, 1.18 * sX - kCharW / 2, 1e-3);
}

TEST_F(KinViewTest, FiguresUnderThePlotWhenNoRunIsSetAside)
{
    mark(1, 1.0f);
    s.session->Km = 0.123f;
    s.session->cKm = 0.0456f;
    s.session->Vmax = 7.89f;
    s.session->cVmax = 0.5f;
    s.session->rpH = 6.5f;
    // Wide enough for each line of the block to stand whole where it always has.
    const zv_DisplayList l = draw(false, 600);
    // Each baseline is its line's top plus one line: the heading's top is four lines above the
    // bottom, at 532, so its baseline is at 549.
    EXPECT_EQ(textsAtY(l, H - 4 * kLineH + kLineH),
              std::vector<std::string>{"Results obtained from nonlinear least squares regression:"});
    EXPECT_EQ(textsAtY(l, H - 3 * kLineH + kLineH), std::vector<std::string>{"(with 95% confidence limits)"});
    // The plus-minus sign exists in the plots' character set and is kept.
    EXPECT_EQ(textsAtY(l, H - 1.5 * kLineH + kLineH),
              std::vector<std::string>{"Km = 0.123 ± 0.0456    Vmax = 7.89 ± 0.5  (at pH 6.5) "});
    EXPECT_TRUE(zv_FindText(l, "Initial Rate Against Substrate Concentration"));
    const auto sub = zv_FindText(l, "for enzyme P-17");
    ASSERT_TRUE(sub);
    EXPECT_NEAR(sub->baseline.y, 2 * kLineH, 1e-3);
    // With no outliers nothing is dashed and no 50Km label appears.
    for (const auto& st : zv_Strokes(l)) EXPECT_TRUE(st.dash.empty());
    EXPECT_FALSE(zv_FindText(l, "50Km"));
}

TEST_F(KinViewTest, RunsAboveFiftyKmGetTheNoticeAndADashedLine)
{
    struct Case {
        int64_t outliers;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {1, "One of the points you used in this analysis was obtained at more than 50Km.",
         "This point gives little information about your enzyme and will henceforward be labelled 'N/A'."},
        {3, "3 of the points you used in this analysis were obtained at more than 50Km.",
         "These points give little information about your enzyme and will henceforward be labelled 'N/A'."},
    };
    for (const Case& c : cases) {
        s.session->list.clear();
        mark(1, 1.0f);
        mark(10, 2.0f);
        // Km 0.1 puts 50Km at S = 5, inside the axis that ends at the run with S = 10.
        s.session->Km = 0.1f;
        s.session->nOutliers = c.outliers;
        const zv_DisplayList l = draw();
        // The notice, wrapped within the frame, reads as written, its last line where it stands
        // when nothing is wrapped.
        const std::vector<zv_TextItem> block = textBlock(l);
        EXPECT_EQ(joined(block), std::string(c.first) + " " + c.second + " You should now repeat the kinetic analysis.");
        expectWithinTheFrame(block, W);
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(block.back().text, "You should now repeat the kinetic analysis.");
        // At font size 14 this is 600 - 25.5 + 17 = 591.5; a smaller font moves it in proportion.
        EXPECT_NEAR(block.back().baseline.y, H - 1.5 * kLineH * block.back().fontSize / 14 + kLineH * block.back().fontSize / 14, 1e-3);
        EXPECT_FALSE(zv_FindText(l, "(with 95% confidence limits)"));

        std::vector<zv_StrokeItem> dashed;
        for (const auto& st : zv_Strokes(l))
            if (!st.dash.empty()) dashed.push_back(st);
        ASSERT_EQ(dashed.size(), 1u);
        // Exactly one dashed stroke, the 50Km marker, drawn two on and two off.
        EXPECT_EQ(dashed[0].dash, (std::vector<double>{2, 2}));
        const auto& line = dashed[0].subpaths.at(0);
        ASSERT_EQ(line.size(), 2u);
        // With Smax 10 the axis maps S to 0.18 sX + S/10 sX, so S = 5 lands at 0.68 sX = 217.6,
        // and the line spans the axis from 0.92 sY up to 0.15 sY.
        EXPECT_NEAR(line[0].x, 0.68 * sX, 1e-3);
        EXPECT_NEAR(line[1].x, 0.68 * sX, 1e-3);
        EXPECT_NEAR(line[0].y, 0.92 * sY, 1e-3);
        EXPECT_NEAR(line[1].y, 0.15 * sY, 1e-3);
        const auto label = zv_FindText(l, "50Km");
        ASSERT_TRUE(label);
        // The four-character label "50Km" is centred on the line, starting two characters (16
        // points) to its left.
        EXPECT_NEAR(label->baseline.x, 0.68 * sX - 2 * kCharW, 1e-3);
        EXPECT_NEAR(label->baseline.y, 0.465 * sY + kLineH, 1e-3);
    }
}

TEST_F(KinViewTest, CrossesAndCurveInAFourHundredBySixHundredFrame)
{
    mark(0.5f, 1.0f);
    mark(2.0f, 3.5f);
    const zv_DisplayList l = draw();
    const auto crosses = zv_Crosses(l);
    ASSERT_EQ(crosses.size(), 2u);
    for (const auto& c : crosses) EXPECT_EQ(c.halfSize, 6);
    // Vtop 4: rate 3.5 sits at 1 - (3.5/4 * 0.77 + 0.08) of sY; S = 2 = Smax at 1.18 sX.
    EXPECT_NEAR(crosses[1].centre.x, 1.18 * sX, 1e-3);
    EXPECT_NEAR(crosses[1].centre.y, sY * (1 - (3.5 / 4 * 0.77 + 0.08)), 1e-3);
    // S = 0.5 is a quarter of Smax 2, so 0.18 sX + 0.25 sX = 0.43 sX.
    EXPECT_NEAR(crosses[0].centre.x, 0.43 * sX, 1e-3);

    // The curve starts at the origin and has 160 segment ends, k = 0, 2, ... 318.
    const auto strokes = zv_Strokes(l);
    // The curve is taken to be the stroke whose first subpath has the most points.
    const auto curve = std::max_element(strokes.begin(), strokes.end(), [](const auto& a, const auto& b) {
        return a.subpaths.at(0).size() < b.subpaths.at(0).size();
    });
    const auto& path = curve->subpaths.at(0);
    ASSERT_EQ(path.size(), 161u);
    EXPECT_NEAR(path.front().x, 0.18 * sX, 1e-3);
    EXPECT_NEAR(path.front().y, 0.92 * sY, 1e-3);
    // k counts points right of the origin, so the last end is 318 of the axis' 320, just short of
    // Smax.
    EXPECT_NEAR(path.back().x, 0.18 * sX + 318, 1e-3);
    // At k = 318: S = 318 / 320 * 2, v = 4 S / (0.5 + S), Vtop 4.
    const double S = 318.0 / 320 * 2, v = 4 * S / (0.5 + S);
    EXPECT_NEAR(path.back().y, sY * (1 - (v / 4 * 0.77 + 0.08)), 1e-3);
}

TEST_F(KinViewTest, AxesAreOneStrokeFromTheOrigin)
{
    mark(1, 1);
    const zv_DisplayList l = draw();
    const auto strokes = zv_Strokes(l);
    ASSERT_FALSE(strokes.empty());
    // The axes come first among the strokes, as one stroke of two subpaths: the horizontal one
    // from 0.18 sX to 1.18 sX and the vertical one up to 0.15 sY.
    const auto& axes = strokes.front();
    ASSERT_EQ(axes.subpaths.size(), 2u);
    EXPECT_NEAR(axes.subpaths[0][0].x, 0.18 * sX, 1e-3);
    EXPECT_NEAR(axes.subpaths[0][1].x, 1.18 * sX, 1e-3);
    EXPECT_NEAR(axes.subpaths[1][1].y, 0.15 * sY, 1e-3);
    EXPECT_EQ(axes.lineWidth, 1.0);
    EXPECT_EQ(axes.color, zv_Color::black());
    ASSERT_FALSE(l.items.empty());
    EXPECT_TRUE(std::holds_alternative<zv_FillItem>(l.items.front()));
}

TEST_F(KinViewTest, OnlyThePrintCopyCarriesTheVerticalAxisTitle)
{
    mark(1, 1);
    const std::string title = "Vo  (µmol/min)";
    EXPECT_FALSE(zv_FindText(draw(false), title));
    const auto t = zv_FindText(draw(true), title);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->angle, static_cast<double>(zv_HalfPi));
    // Turned: just left of 0.08 W, centred on H / 2 (14 characters).
    EXPECT_NEAR(t->baseline.x, 0.08 * W - kLineH, 1e-3);
    EXPECT_NEAR(t->baseline.y, H / 2 + 14 * kCharW / 2, 1e-3);
}

TEST_F(KinViewTest, EveryMarkedRunIsDrawnHoweverMany)
{
    // More runs than the plot once kept room for; unmarked runs are left out.
    for (int k = 0; k < 5000; ++k) mark(1.0f + static_cast<float>(k % 7), 1.0f + static_cast<float>(k % 3));
    // An unmarked run at S 100 is added after the 5000 marked ones and must add no cross.
    s.addRun(20, 7, 100, 0, 50);
    EXPECT_EQ(zv_Crosses(draw()).size(), 5000u);
}

// Long notices, in English and in Spanish, in a print-sized frame and in a narrow one: each
// paragraph is wrapped within the frame, nothing is cut at either end, and the block stays
// clear of the plot above it.
TEST_F(KinViewTest, TheTextsUnderThePlotWrapWithinTheFrame)
{
    mark(1, 1.0f);
    mark(10, 2.0f);
    s.session->Km = 0.1f;
    // The keys are the English patterns as looked up, %ld and %g included, so the Spanish notice
    // is filled in the same way.
    const std::map<std::string, std::string> spanish = {
        {"%ld of the points you used in this analysis were obtained at more than %gKm.",
         "%ld de los puntos que ha usado en este análisis se obtuvieron a más de %gKm."},
        {"These points give little information about your enzyme and will henceforward be labelled 'N/A'.",
         "Estos puntos aportan poca información sobre su enzima y a partir de ahora se marcarán como 'N/A'."},
        {"You should now repeat the kinetic analysis.", "Ahora debería repetir el análisis cinético."},
    };
    for (const bool inSpanish : {false, true}) {
        s.fakes.dialogs.translations = inSpanish ? spanish : std::map<std::string, std::string>{};
        for (const float width : {W, 300.0f}) {
            SCOPED_TRACE(std::string(inSpanish ? "es " : "en ") + std::to_string(width));
            // Three outliers choose the plural notice.
            s.session->nOutliers = 3;
            const auto block = textBlock(draw(false, width));
            // Three sentences over more than three lines show that at least one paragraph was
            // wrapped.
            EXPECT_GT(block.size(), 3u) << "wrapped";
            expectWithinTheFrame(block, width);
            const std::string expected =
                inSpanish ? "3 de los puntos que ha usado en este análisis se obtuvieron a más de 50Km. Estos puntos "
                            "aportan poca información sobre su enzima y a partir de ahora se marcarán como 'N/A'. "
                            "Ahora debería repetir el análisis cinético."
                          : "3 of the points you used in this analysis were obtained at more than 50Km. These points "
                            "give little information about your enzyme and will henceforward be labelled 'N/A'. You "
                            "should now repeat the kinetic analysis.";
            EXPECT_EQ(joined(block), expected);
        }
    }
    s.fakes.dialogs.translations.clear();
}

// The figures' line breaks where its figures are apart, never inside one.
TEST_F(KinViewTest, TheFiguresLineBreaksBetweenItsFigures)
{
    mark(1, 1.0f);
    s.session->Km = 0.123f;
    s.session->cKm = 0.0456f;
    s.session->Vmax = 7.89f;
    s.session->cVmax = 0.5f;
    s.session->rpH = 6.5f;
    // A 300 by 700 frame: the block's top limit moves with h, to 0.8 x 700 + 17 = 577.
    const auto block = textBlock(draw(false, 300, 700), 700);
    expectWithinTheFrame(block, 300, 700);
    std::vector<std::string> texts;
    for (const auto& t : block) texts.push_back(t.text);
    // The figures line splits between Km and Vmax and drops the four-space gap that joins them
    // when the line fits.
    EXPECT_EQ(texts, (std::vector<std::string>{"Results obtained from nonlinear", "least squares regression:",
                                               "(with 95% confidence limits)", "Km = 0.123 ± 0.0456",
                                               "Vmax = 7.89 ± 0.5  (at pH 6.5)"}));
    // Room enough for the lines in the plot font: they keep its size.
    for (const auto& t : block) EXPECT_EQ(t.fontSize, 14) << t.text;
}

// A fitted curve that rises above the top of the rate scale stops at the top of the vertical
// axis, and never leaves the axes' rectangle.
TEST_F(KinViewTest, TheFittedCurveStaysWithinTheAxes)
{
    mark(0.5f, 1.0f);
    mark(2.0f, 3.5f);   // Vtop 4
    s.session->Km = 2.0f;
    s.session->Vmax = 9.0f;   // the curve reaches 4 at S = 1.6 and would go on to 4.5
    const zv_DisplayList l = draw();
    const auto strokes = zv_Strokes(l);
    const auto curve = std::max_element(strokes.begin(), strokes.end(), [](const auto& a, const auto& b) {
        return a.subpaths.at(0).size() < b.subpaths.at(0).size();
    });
    ASSERT_NE(curve, strokes.end());
    for (const auto& sub : curve->subpaths)
        for (const zv_Point& q : sub) {
            EXPECT_GE(q.x, 0.18 * sX - 0.02);
            EXPECT_LE(q.x, 1.18 * sX + 0.02);
            EXPECT_GE(q.y, 0.15 * sY - 0.02) << "above the top of the axis";
            EXPECT_LE(q.y, 0.92 * sY + 0.02);
        }
    // It runs from the origin up to the top of the axis and ends there.
    const auto& path = curve->subpaths.at(0);
    EXPECT_NEAR(path.front().x, 0.18 * sX, 1e-3);
    EXPECT_NEAR(path.back().y, 0.15 * sY, 0.02);
    // Solving 9S / (2 + S) = 4 gives S = 1.6, so the curve ends near 0.18 sX + 0.8 sX = 0.98 sX,
    // short of the axis' right end.
    EXPECT_LT(path.back().x, 1.18 * sX);
}

}  // namespace

TEST(ClipPolyline, KeepsThePartsWithinTheRectangle)
{
    struct Case {
        const char* what;
        std::vector<zv_Point> line;
        std::vector<std::vector<zv_Point>> parts;
    };
    // The square runs from (0, 0) to (10, 10); leaving from (5, 5) toward (10, -10) crosses y = 0
    // a third of the way along, at x = 6.67, and a NaN point cuts the line, so the lone (1, 1)
    // before it makes no part.
    const Case cases[] = {
        {"inside", {{1, 1}, {2, 2}, {3, 1}}, {{{1, 1}, {2, 2}, {3, 1}}}},
        {"on the edges", {{0, 0}, {10, 10}}, {{{0, 0}, {10, 10}}}},
        {"leaves at the top", {{0, 10}, {5, 5}, {10, -10}}, {{{0, 10}, {5, 5}, {6.6666666666666661, 0}}}},
        {"leaves and comes back", {{1, 5}, {5, -5}, {9, 5}}, {{{1, 5}, {3, 0}}, {{7, 0}, {9, 5}}}},
        {"wholly outside", {{-5, -5}, {-1, -1}}, {}},
        {"crosses a corner", {{-5, 5}, {5, -5}}, {{{0, 0}, {0, 0}}}},
        {"enters from outside", {{-10, 5}, {5, 5}}, {{{0, 5}, {5, 5}}}},
        {"not finite", {{1, 1}, {2, std::numeric_limits<double>::quiet_NaN()}, {3, 3}, {4, 4}}, {{{3, 3}, {4, 4}}}},
    };
    for (const Case& c : cases) {
        const auto parts = zv_ClipPolyline(c.line, 0, 0, 10, 10);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.what;
        for (size_t k = 0; k < parts.size(); ++k) {
            ASSERT_EQ(parts[k].size(), c.parts[k].size()) << c.what;
            for (size_t j = 0; j < parts[k].size(); ++j) {
                EXPECT_NEAR(parts[k][j].x, c.parts[k][j].x, 0.02) << c.what;
                EXPECT_NEAR(parts[k][j].y, c.parts[k][j].y, 0.02) << c.what;
            }
        }
    }
}
