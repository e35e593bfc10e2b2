// The run cycle on the real graph area and animation driver: the trace grows in red for two
// seconds, then the rate appears and Repeat is armed.
#include "zv_BenchHarness.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> rateTexts(const zv_FakeBench& bench)
{
    std::vector<std::string> out;
    for (const auto& [label, text] : bench.labelHistory)
        if (label == zv_Label::Rate) out.push_back(text);
    return out;
}

} // namespace

TEST(BenchRun, ASuccessfulRunAnimatesOnceThenShowsTheRateAndArmsRepeat)
{
    zv_BenchHarness h;
    h.ec().controlTextDidChange();
    ASSERT_TRUE(h.bench.goEnabled);
    h.recordRun(1.5f, "Vₒ = 1.5 µmol/min");
    ASSERT_TRUE(zv_PumpUntil([&] { return h.animation.started == 1; }));
    EXPECT_EQ(h.animation.lastSeconds, 2.0);
    EXPECT_EQ(h.deferred.posted, 1);
    EXPECT_FALSE(h.ec().lineLayer().hidden);
    EXPECT_EQ(h.bench.labels[zv_Label::Rate], "") << "the rate waits for the end of the animation";

    // Part-way, the red line is on screen over the black axes.
    ASSERT_TRUE(zv_PumpUntil([&] { return h.ec().lineLayer().strokeEnd > 0.3; }));
    EXPECT_GT(zv_CountPixels(h.view.grab().toImage(), zv_IsRed), 20);

    ASSERT_TRUE(zv_PumpUntil([&] { return h.animation.stopped == 1; }));
    EXPECT_EQ(h.bench.labels[zv_Label::Rate], "Vₒ = 1.5 µmol/min");
    EXPECT_TRUE(h.bench.repeatEnabled);
    EXPECT_FALSE(h.bench.goEnabled);
    EXPECT_TRUE(h.ec().lineLayer().hidden);

    // The settled redraw posts the signal again; no second animation starts.
    ASSERT_TRUE(zv_PumpUntil([&] { return h.deferred.posted == 2; }));
    zv_PumpFor(100);
    EXPECT_EQ(h.animation.started, 1);
    EXPECT_EQ(h.layer().delay, 0.0f);
    const QImage settled = h.view.grab().toImage();
    EXPECT_EQ(zv_CountPixels(settled, zv_IsRed), 0);
    // The black trace ends at the right end of the time axis, at its height for the rate.
    const zv_Point end = h.layer().path.back();
    EXPECT_GT(zv_CountPixels(settled, zv_IsDark, QRect(int(end.x) - 4, int(end.y) - 3, 4, 6)), 0);
    EXPECT_EQ(rateTexts(h.bench), (std::vector<std::string>{"", "Vₒ = 1.5 µmol/min"}));
}

TEST(BenchRun, GoDuringAnAnimationEndsTheFirstOnceAndStartsTheSecond)
{
    zv_BenchHarness h;
    h.ec().controlTextDidChange();
    h.recordRun(1.0f, "first");
    ASSERT_TRUE(zv_PumpUntil([&] { return h.animation.started == 1; }));
    ASSERT_TRUE(zv_PumpUntil([&] { return h.ec().lineLayer().strokeEnd > 0.1; }));

    h.recordRun(2.0f, "second", 30);
    ASSERT_TRUE(zv_PumpUntil([&] { return h.animation.started == 2; }));
    EXPECT_EQ(h.animation.stopped, 1);
    EXPECT_EQ(rateTexts(h.bench), (std::vector<std::string>{"", "first"}));
    EXPECT_FALSE(h.ec().lineLayer().hidden);
    EXPECT_EQ(h.ec().lineLayer().path, h.layer().path);

    ASSERT_TRUE(zv_PumpUntil([&] { return h.animation.stopped == 2; }));
    zv_PumpFor(100);
    EXPECT_EQ(h.animation.started, 2);
    EXPECT_EQ(h.animation.stopped, 2);
    EXPECT_EQ(rateTexts(h.bench), (std::vector<std::string>{"", "first", "second"}));
    EXPECT_TRUE(h.bench.repeatEnabled);
    EXPECT_FALSE(h.bench.goEnabled);
}

TEST(BenchRun, AFailedRunShowsItsTextAndLeavesLabelsAndButtons)
{
    zv_BenchHarness h;
    h.ec().controlTextDidChange();
    h.bench.setLabelText(zv_Label::Rate, "earlier");
    const auto labelsSet = h.bench.labelHistory.size();
    h.recordRun(0.0f, "[TOO SLOW]");
    zv_PumpFor(200);
    EXPECT_EQ(h.animation.started, 0);
    EXPECT_EQ(h.deferred.posted, 0);
    EXPECT_EQ(h.bench.labelHistory.size(), labelsSet);
    EXPECT_TRUE(h.bench.goEnabled);
    EXPECT_FALSE(h.bench.repeatEnabled);
    // "TOO SLOW!" in the middle of the graph area, and nothing else.
    const QImage image = h.view.grab().toImage();
    const int middle = zv_CountPixels(image, zv_IsDark, QRect(250, 170, 200, 60));
    EXPECT_GT(middle, 30);
    EXPECT_EQ(zv_CountPixels(image, zv_IsDark), middle);
}
