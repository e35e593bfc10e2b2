/*
 * Builds the pH-profile view from the marked runs of a test session and checks the display list it
 * returns: where crosses and labels fall for pH and rate, that the printed layout matches the
 * kinetics view moved down by d, and what the screen copy leaves out. Each test marks runs through
 * mark, then draw builds a fresh 400 by 600 view, and the zv_ query helpers search the result.
 */
#include "analysis/zv_PHPView.h"

#include "analysis/zv_KinView.h"
#include "support/zv_DisplayListQuery.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

namespace {

constexpr double kCharW = 8, kLineH = 17;
// sX and sY are four fifths of W and H, and d is a tenth of sX; every expected position below is
// written in these.
constexpr float W = 400, H = 600, sX = 320, sY = 480, d = 32;

class PHPViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.start();
        s.session->list.clear();
        // The enzyme reference ends up in the printed title, "pH profile of enzyme D-4", which the
        // layout test looks up.
        s.session->EnzChar->ref = "D-4";
    }
    void mark(float pH, float v, float S = 1)
    {
        s.addRun(20, pH, S, 0, v);
        // Only runs with sel set are plotted; a run added through addRun alone, as in the
        // vertical-line test, draws no cross.
        s.session->list.back()->sel = 1;
    }
    zv_DisplayList draw(bool printing = false)
    {
        zv_PHPView view(W, H);
        view.printing = printing;
        return view.drawRect();
    }
    zv_TestSession s;
};

TEST_F(PHPViewTest, PHFourToTenSpanTheHorizontalAxis)
{
    mark(7, 1);
    mark(4, 1);
    mark(10, 1);
    const zv_DisplayList l = draw();
    const auto crosses = zv_Crosses(l);
    ASSERT_EQ(crosses.size(), 3u);
    // Each pH unit is a sixth of sX, starting from 0.18 sX at pH 4: pH 7 gives 0.18 + 3/6 = 0.68,
    // so 217.6, and pH 10 gives 1.18. The crosses come in the order the runs were marked.
    EXPECT_NEAR(crosses[0].centre.x, 0.68 * sX, 1e-3);
    EXPECT_NEAR(crosses[1].centre.x, 0.18 * sX, 1e-3);
    EXPECT_NEAR(crosses[2].centre.x, 1.18 * sX, 1e-3);
    for (const auto& c : crosses) EXPECT_EQ(c.halfSize, 6);

    std::vector<std::string> ticks;
    for (const auto& t : zv_Texts(l))
        if (std::abs(t.baseline.y - (0.94 * sY + d + kLineH)) < 1e-3) ticks.push_back(t.text);
    EXPECT_EQ(ticks, (std::vector<std::string>{"4", "5", "6", "7", "8", "9", "10"}));
    const auto ten = zv_FindText(l, "10");
    ASSERT_TRUE(ten);
    // The label "10" starts one character width left of its tick.
    EXPECT_NEAR(ten->baseline.x, 1.18 * sX - kCharW, 1e-3);
}

TEST_F(PHPViewTest, RateLabelsForALargestRateOfTwoPointTwo)
{
    mark(5, 1.5f);
    mark(6, 2.2f);
    const zv_DisplayList l = draw();
    const char* labels[] = {"0.6", "1.2", "1.8", "2.4", "3.0"};
    for (int j = 1; j <= 5; ++j) {
        const auto t = zv_FindText(l, labels[j - 1]);
        ASSERT_TRUE(t) << labels[j - 1];
        // Labels step by 0.6 up to 3.0. Label j sits j × 0.77 / 5 + 0.08 of sY up from the bottom,
        // then d lower: j = 1 gives 480 × 0.766 + 32 = 399.68, and its baseline lies a further 17
        // − 13.6 = 3.4 below that.
        const float y = sY * (1 - (static_cast<float>(j) * 0.77f / 5 + 0.08f)) + d;
        EXPECT_NEAR(t->baseline.y, y - kLineH / 1.25 + kLineH, 1e-3);
    }
}

TEST_F(PHPViewTest, EverythingSitsATenthOfTheScaledWidthBelowTheKineticsPlot)
{
    // Same rates for both plots: at pH 4 and at the smallest substrate concentration 0, both on
    // the vertical axis.
    mark(4, 2.6f, 0);
    mark(7, 1.3f, 5);
    const zv_DisplayList php = draw(true);
    s.session->Km = 1;
    s.session->Vmax = 3;
    zv_KinView kinView(W, H);
    kinView.printing = true;
    const zv_DisplayList kin = kinView.drawRect();

    // Title: the first text line of each.
    const auto phpTitle = zv_FindText(php, "pH profile of enzyme D-4");
    const auto kinTitle = zv_FindText(kin, "Initial Rate Against Substrate Concentration");
    ASSERT_TRUE(phpTitle && kinTitle);
    EXPECT_NEAR(phpTitle->baseline.y - kinTitle->baseline.y, d, 1e-3);
    // Axis titles.
    const std::string vo = "Vo  (µmol/min)";
    EXPECT_NEAR(zv_FindText(php, vo)->baseline.y - zv_FindText(kin, vo)->baseline.y, d, 1e-3);
    EXPECT_NEAR(zv_FindText(php, "pH")->baseline.y - zv_FindText(kin, "S (mM)")->baseline.y, d, 1e-3);
    // Axes.
    const auto phpAxes = zv_Strokes(php).front(), kinAxes = zv_Strokes(kin).front();
    for (size_t sp = 0; sp < 2; ++sp)
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(phpAxes.subpaths[sp][k].x, kinAxes.subpaths[sp][k].x, 1e-3);
            EXPECT_NEAR(phpAxes.subpaths[sp][k].y - kinAxes.subpaths[sp][k].y, d, 1e-3);
        }
    // Rate ticks and their labels.
    for (const char* label : {"0.6", "1.2", "1.8", "2.4", "3.0"}) {
        const auto p = zv_FindText(php, label), k = zv_FindText(kin, label);
        ASSERT_TRUE(p && k) << label;
        EXPECT_NEAR(p->baseline.x, k->baseline.x, 1e-3);
        EXPECT_NEAR(p->baseline.y - k->baseline.y, d, 1e-3) << label;
    }
    // The first tick label of the horizontal axis ("4" and "0").
    EXPECT_NEAR(zv_FindText(php, "4")->baseline.y - zv_FindText(kin, "0")->baseline.y, d, 1e-3);
    // Crosses.
    const auto pc = zv_Crosses(php), kc = zv_Crosses(kin);
    ASSERT_EQ(pc.size(), 2u);
    ASSERT_EQ(kc.size(), 2u);
    for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(pc[k].centre.y - kc[k].centre.y, d, 1e-3);
    // Only the first crosses share x, because pH 4 and S = 0 both fall on the vertical axis.
    EXPECT_NEAR(pc[0].centre.x, kc[0].centre.x, 1e-3);
}

TEST_F(PHPViewTest, TwoRunsAtOnePHStandOnOneVerticalLine)
{
    mark(6.5f, 1);
    mark(6.5f, 2);
    s.addRun(20, 8, 1, 0, 3);   // not marked
    const auto crosses = zv_Crosses(draw());
    ASSERT_EQ(crosses.size(), 2u);
    EXPECT_EQ(crosses[0].centre.x, crosses[1].centre.x);
    // The larger rate is drawn higher, at a smaller y.
    EXPECT_GT(crosses[0].centre.y, crosses[1].centre.y);
}

TEST_F(PHPViewTest, NoCurveNoFiguresAndTheAxisTitleOnlyOnPaper)
{
    mark(5, 1);
    const zv_DisplayList l = draw();
    for (const auto& st : zv_Strokes(l)) {
        EXPECT_TRUE(st.dash.empty());
        // With no dash and no subpath longer than two points, only straight segments are drawn, so
        // there is no fitted curve.
        for (const auto& sp : st.subpaths) EXPECT_LE(sp.size(), 2u);
    }
    EXPECT_FALSE(zv_FindText(l, "Vo  (µmol/min)"));
    EXPECT_FALSE(zv_FindText(l, "(with 95% confidence limits)"));
    EXPECT_TRUE(zv_FindText(draw(true), "Vo  (µmol/min)"));
}

}  // namespace
