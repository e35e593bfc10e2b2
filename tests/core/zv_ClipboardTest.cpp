// The runs on the clipboard as tab-separated text.
#include "commands/zv_ClipboardText.h"
#include "support/zv_DecimalCommaLocale.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The column names; the last is V followed by U+2092, the subscript letter o, in UTF-8.
const std::string header = "No.\tVol\tpH\tS\tI\tV\xE2\x82\x92\r\n";

// One run's inputs and the text expected after its number. v is either a rate or an outcome code.
struct LineCase {
    float vol, pH, s, i, v;
    const char* line;   // after the run number and its tab
};

const LineCase lineCases[] = {
    {20, 7, 1, 0, 2.5f, "20\t7.000\t1\t0\t2.5000\r\n"},
    {20, 7, 1, 0, 1.0f, "20\t7.000\t1\t0\t1.0000\r\n"},
    {50, 7, 0.5f, 0, 1.25f, "50\t7.000\t0.5\t0\t1.2500\r\n"},
    {7.25f, 6.4f, 0.0333f, 1e-5f, 0.2f, "7.25\t6.400\t0.0333\t1e-05\t0.2000\r\n"},
    {480, 10, 100, 2.5f, 9.87654f, "480\t10.000\t100\t2.5\t9.8765\r\n"},
    {20, 4, 12.5f, 0, zv_TooFast, "20\t4.000\t12.5\t0\t-1\r\n"},
    {20, 4, 12.5f, 0, zv_TooSlow, "20\t4.000\t12.5\t0\t-1\r\n"},
    {20, 4, 12.5f, 0, zv_Accident, "20\t4.000\t12.5\t0\t-1\r\n"},
    {20, 4, 12.5f, 0, zv_NotApplicable, "20\t4.000\t12.5\t0\t-1\r\n"},
    {20, 4, 12.5f, 0, -3, "20\t4.000\t12.5\t0\t-1\r\n"},
};

class Clipboard : public ::testing::Test {
protected:
    // Starts day 1 and clears its alerts and the run list, so each test begins with no runs.
    Clipboard()
    {
        t.start();
        t.fakes.dialogs.alerts.clear();   // the start of day 1 has its own messages
        t.session->list.clear();
    }
    std::string expectedText() const
    {
        std::string text = header;
        int n = 0;
        // Runs are numbered from 1 in table order, after the header.
        for (const LineCase& c : lineCases) text += std::to_string(++n) + "\t" + c.line;
        return text;
    }

    zv_TestSession t;
};

}  // namespace

TEST_F(Clipboard, OneLinePerRunInItsFormatsWithMinusOneForEveryOutcomeCode)
{
    for (const LineCase& c : lineCases) t.addRun(c.vol, c.pH, c.s, c.i, c.v);
    EXPECT_EQ(zv_ClipboardText(), expectedText());
    // Run 3 of the list: 50 µL, pH 7, S 0.5 mM, no inhibitor, 1.25 µmol/min.
    EXPECT_NE(zv_ClipboardText().find("\r\n3\t50\t7.000\t0.5\t0\t1.2500\r\n"), std::string::npos);
}

TEST_F(Clipboard, TheTextIgnoresALocaleWithADecimalComma)
{
    for (const LineCase& c : lineCases) t.addRun(c.vol, c.pH, c.s, c.i, c.v);
    // The locale changes after the runs are added and stays in force while this object lives.
    // Without de_DE.UTF-8 the test is skipped rather than passed unchecked.
    zv_DecimalCommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    EXPECT_EQ(zv_ClipboardText(), expectedText());
}

TEST_F(Clipboard, AnEmptyListGivesTheHeaderLineAlone)
{
    EXPECT_EQ(zv_ClipboardText(), header);
}

TEST_F(Clipboard, CopyReplacesTheClipboardEachTimeAndConfirmsNothing)
{
    // An earlier clipboard text shows that Copy replaces the clipboard rather than adding to it.
    t.fakes.dialogs.clipboard = "something the student copied before";
    t.addRun(20, 7, 1, 0, 2.5f);
    t.session->dispatch(zv_MenuItem::itemCopy);
    EXPECT_EQ(t.fakes.dialogs.clipboard, header + "1\t20\t7.000\t1\t0\t2.5000\r\n");
    t.addRun(20, 7, 1, 0, zv_Accident);
    t.session->dispatch(zv_MenuItem::itemCopy);
    EXPECT_EQ(t.fakes.dialogs.clipboard, header + "1\t20\t7.000\t1\t0\t2.5000\r\n2\t20\t7.000\t1\t0\t-1\r\n");
    EXPECT_TRUE(t.fakes.dialogs.alerts.empty());
}
