/*
 * Tests drive the three run-selection dialogs through a scripted panel. Each test fills the
 * session's run list with addRun, gives the script its actions and its OK-or-cancel choice, and
 * shows the dialog. It then checks the panel state the dialog left behind, along with the sel
 * marks and per-dialog counts on the app delegate. A run matches when each condition its dialog
 * holds equals the chosen value exactly and its rate is not one of the failure codes used here. In
 * the cases shown, OK is enabled only from five matches on.
 */
#include "selection/zv_SelController.h"

#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

class SelControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.start();
        s.session->list.clear();
        s.session->Events->nResults = 1;
    }

    zv_AppDelegate& app() { return *s.session; }
    zv_SelScript& script() { return s.panels.selection; }
    // Counts runs whose sel flag is nonzero, which is what OK and cancel leave behind.
    int64_t marked() const
    {
        int64_t n = 0;
        for (const auto& r : s.session->list) n += r->sel ? 1 : 0;
        return n;
    }
    // Runs the dialog with these actions; returns its result.
    template <class Dialog>
    bool run(std::function<void(zv_SelController&, zv_SelViewState&)> actions = {}, bool ok = true)
    {
        // The script is filled before the dialog is built, so showDialog finds the actions and the
        // OK-or-cancel choice already set.
        script().actions = std::move(actions);
        script().ok = ok;
        Dialog d;
        d.showDialog();
        return d.result;
    }

    zv_TestSession s;
};

TEST_F(SelControllerTest, FourMatchingRunsKeepOKDisabledAndAFifthEnablesIt)
{
    // Four runs at 20, 7, 1, 0 differ only in rate, which no dialog holds; four is one short of
    // what enables OK.
    for (int k = 0; k < 4; ++k) s.addRun(20, 7, 1, 0, 1.0f + k);
    EXPECT_FALSE(run<zv_PrecSelController>());
    EXPECT_EQ(script().state.matchedText, "4");
    EXPECT_FALSE(script().state.okEnabled);
    EXPECT_EQ(marked(), 0) << "Cancel clears the marks";

    // The fifth match turns OK on, and OK both marks all five runs and writes their count to
    // nPrecSel.
    s.addRun(20, 7, 1, 0, 2.5f);
    EXPECT_TRUE(run<zv_PrecSelController>());
    EXPECT_EQ(script().state.matchedText, "5");
    EXPECT_TRUE(script().state.okEnabled);
    EXPECT_EQ(app().nPrecSel, 5);
    EXPECT_EQ(marked(), 5);
}

TEST_F(SelControllerTest, FailedRunsAtTheConditionsAreNeitherSelectedNorCounted)
{
    // Too fast, too slow, accident, set aside and an unknown code, all at the conditions.
    const float codes[] = {-20.0f, 0.0f, -1.0f, -10.0f, -5.0f};
    // The failed runs take rows 0 to 4 and the five good ones rows 5 to 9, so a match count of 5
    // leaves every failed run out.
    for (float v : codes) s.addRun(20, 7, 1, 0, v);
    for (int k = 0; k < 5; ++k) s.addRun(20, 7, 1, 0, 1.0f);
    EXPECT_TRUE(run<zv_PrecSelController>([](zv_SelController& c, zv_SelViewState& st) {
        EXPECT_EQ(st.matchedText, "5");
        for (int64_t row = 0; row < 5; ++row) {
            EXPECT_FALSE(c.shouldSelectRow(row)) << row;
            EXPECT_FALSE(st.isRowSelected(row)) << row;
        }
        // Clicking a failed row changes nothing.
        st.boxes[zv_SelCondition::Vol] = "changed";
        // The Vol box now holds text no run has, so a click that loaded the run's conditions would
        // overwrite it; select calls are counted from here.
        const int before = st.selectCalls;
        c.rowClicked(2);
        EXPECT_EQ(st.boxes[zv_SelCondition::Vol], "changed");
        EXPECT_EQ(st.selectCalls, before);
    }));
    EXPECT_EQ(app().nPrecSel, 5);
    for (size_t r = 0; r < 5; ++r) EXPECT_EQ(app().list[r]->sel, 0) << r;
}

// One case per dialog: a factory for it, a pointer to the delegate counter its OK writes, which
// conditions it holds, and the help anchor it must open.
struct HeldConditionCase {
    const char* name;
    std::function<std::unique_ptr<zv_SelController>()> make;
    int64_t zv_AppDelegate::*count;
    bool held[4];   // volume, pH, substrate, inhibitor
    const char* anchor;
};

class SelFamilyTest : public SelControllerTest, public ::testing::WithParamInterface<HeldConditionCase> {};

TEST_P(SelFamilyTest, HeldConditionsMustMatchExactlyAndTheFreeOneNeverMatters)
{
    const HeldConditionCase& tc = GetParam();
    // Five runs at the conditions; each varies the conditions that the dialog leaves free.
    for (int k = 0; k < 5; ++k) {
        // A free pH spreads over 4 to 8 and a free substrate over 0.5 to 2.5, so all five base
        // runs still match only where those conditions are left free.
        const float pH = tc.held[1] ? 7.0f : 4.0f + static_cast<float>(k);
        const float S = tc.held[2] ? 1.0f : 0.5f * static_cast<float>(k + 1);
        s.addRun(20, pH, S, 0.5f, 1.0f);
    }
    // One run per condition, off by the smallest step of a float.
    float base[4] = {20, 7, 1, 0.5f};
    for (int c = 0; c < 4; ++c) {
        float v[4] = {base[0], base[1], base[2], base[3]};
        // nextafter toward 100 raises the value by one float step, e.g. volume 20 becomes the next
        // float above 20, the least difference that still breaks an exact match.
        v[c] = std::nextafter(v[c], 100.0f);
        s.addRun(v[0], v[1], v[2], v[3], 1.0f);
    }
    // Set directly because the dialog comes from the case's factory rather than run<>; choosing
    // row 0 loads 20, 7, 1, 0.5, with row 0's own values for any free condition.
    script().actions = [](zv_SelController& c, zv_SelViewState&) { c.TableRowSelected(0); };
    auto dialog = tc.make();
    dialog->showDialog();
    EXPECT_TRUE(dialog->result);
    // The five base runs plus each nudged run whose condition is free: kinetic, with substrate
    // free, expects 6, precision 5.
    int64_t expected = 5;
    for (int c = 0; c < 4; ++c) {
        const bool sel = app().list[5 + static_cast<size_t>(c)]->sel != 0;
        EXPECT_EQ(sel, !tc.held[c]) << "condition " << c;
        if (!tc.held[c]) ++expected;
    }
    // The pointer to member reads this dialog's own counter from the delegate.
    EXPECT_EQ(app().*tc.count, expected);
    EXPECT_EQ(marked(), expected);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(dialog->holds(static_cast<zv_SelCondition>(c)), tc.held[c]) << c;
    dialog->helpButtonPressed();
    ASSERT_FALSE(s.fakes.dialogs.helpAnchors.empty());
    EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), tc.anchor);
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, SelFamilyTest,
    ::testing::Values(
        HeldConditionCase{"precision", [] { return std::make_unique<zv_PrecSelController>(); },
                          &zv_AppDelegate::nPrecSel, {true, true, true, true}, "prec_sel"},
        HeldConditionCase{"kinetic", [] { return std::make_unique<zv_KinSelController>(); },
                          &zv_AppDelegate::nKinSel, {true, true, false, true}, "kin_sel"},
        HeldConditionCase{"pHProfile", [] { return std::make_unique<zv_PHPSelController>(); },
                          &zv_AppDelegate::nPHPSel, {true, false, true, true}, "php_sel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelControllerTest, OnlyTheDialogsOwnCountIsWritten)
{
    // Five runs differing only in substrate all match the kinetic dialog, which leaves substrate
    // free; the other two counters are preset to show they stay untouched.
    for (int k = 0; k < 5; ++k) s.addRun(20, 7, 1.0f + k, 0, 1.0f);
    app().nPrecSel = 11;
    app().nPHPSel = 12;
    EXPECT_TRUE(run<zv_KinSelController>());
    EXPECT_EQ(app().nKinSel, 5);
    EXPECT_EQ(app().nPrecSel, 11);
    EXPECT_EQ(app().nPHPSel, 12);
}

TEST_F(SelControllerTest, OpensWithTheLatestRunsConditionsEvenWhenItFailed)
{
    for (int k = 0; k < 5; ++k) s.addRun(20, 7, 1, 0, 1.0f);
    // The latest run failed with rate -1, yet its conditions fill the boxes; no good run shares
    // them, so the count is 0 and OK stays off.
    s.addRun(12.5f, 6.5f, 0.25f, 0.125f, -1.0f);
    EXPECT_FALSE(run<zv_PrecSelController>());
    const auto& st = script().state;
    EXPECT_EQ(st.boxes.at(zv_SelCondition::Vol), "12.5");
    EXPECT_EQ(st.boxes.at(zv_SelCondition::pH), "6.5");
    EXPECT_EQ(st.boxes.at(zv_SelCondition::S), "0.25");
    EXPECT_EQ(st.boxes.at(zv_SelCondition::I), "0.125");
    EXPECT_EQ(st.matchedText, "0");
    EXPECT_FALSE(st.okEnabled);
    EXPECT_TRUE(st.tableFirstResponder);
    EXPECT_EQ(st.okTitle, "OK");
    EXPECT_EQ(st.reloads, 1);
}

TEST_F(SelControllerTest, TheKineticDialogHasNoSubstrateBoxAndThePHDialogNoPHBox)
{
    s.addRun(20, 7, 1, 0, 1.0f);
    run<zv_KinSelController>();
    EXPECT_EQ(script().state.boxes.count(zv_SelCondition::S), 0u);
    EXPECT_EQ(script().state.boxes.count(zv_SelCondition::pH), 1u);
    run<zv_PHPSelController>();
    EXPECT_EQ(script().state.boxes.count(zv_SelCondition::pH), 0u);
    EXPECT_EQ(script().state.boxes.count(zv_SelCondition::S), 1u);
}

TEST_F(SelControllerTest, ConditionsRoundedByTheirBoxesStopMatchingAfterAnEdit)
{
    // pH 7.26 shows as 7.3; a volume with seven significant digits shows as six.
    struct Case {
        float vol, pH;
    };
    // Each case holds a value its box cannot show exactly: 7.26 rounds to one decimal, 1.234567 to
    // six significant digits.
    for (Case c : {Case{20, 7.26f}, Case{1.234567f, 7}}) {
        s.session->list.clear();
        for (int k = 0; k < 5; ++k) s.addRun(c.vol, c.pH, 1, 0, 1.0f);
        EXPECT_FALSE(run<zv_PrecSelController>(
            [](zv_SelController& d, zv_SelViewState& st) {
                EXPECT_EQ(st.matchedText, "5");
                // An edit of any box, even to the same text, re-reads every box as shown.
                st.boxes[zv_SelCondition::I] = "0";
                // Re-reading sets pH to 7.3 or volume to 1.23457, neither equal to the stored
                // float, so all five runs drop out.
                d.controlTextDidChange();
                EXPECT_EQ(st.matchedText, "0");
                EXPECT_FALSE(st.okEnabled);
                // Clicking a run brings its exact values back.
                d.rowClicked(0);
                EXPECT_EQ(st.matchedText, "5");
                // Cancel makes this run return false even though five runs match again.
                d.cancelButtonPressed();
            }));
    }
    // The last case left its rounded volume in the box.
    EXPECT_EQ(script().state.boxes[zv_SelCondition::Vol], "1.23457");
    s.session->list.clear();
    for (int k = 0; k < 5; ++k) s.addRun(20, 7.26f, 1, 0, 1.0f);
    run<zv_PrecSelController>();
    EXPECT_EQ(script().state.boxes[zv_SelCondition::pH], "7.3");
}

TEST_F(SelControllerTest, BoxesReadTheNumberTheirTextBeginsWith)
{
    struct Case {
        const char* text;
        float value;
        bool matchesNothing;   // no finite number: beyond the range of a float, or a word
    };
    // A box keeps the leading number of its text: "20,5" reads 20, "0x10" and a word read 0, while
    // infinities, NaN and overflow leave a non-finite value that matches no run.
    const Case cases[] = {
        {"20", 20, false},      {"   20", 20, false},  {"\t20.5 uL", 20.5f, false}, {"20,5", 20, false},
        {"abc", 0, false},      {"", 0, false},        {"-3", -3, false},           {"+4", 4, false},
        {".5", 0.5f, false},    {"1e1", 10, false},    {"7.", 7, false},            {"0x10", 0, false},
        {"inf", 0, true},       {"nan", 0, true},      {"1e999", 0, true},
    };
    s.addRun(20, 7, 1, 0, 1.0f);
    for (const Case& c : cases) {
        run<zv_PrecSelController>([&](zv_SelController& d, zv_SelViewState& st) {
            st.boxes[zv_SelCondition::Vol] = c.text;
            d.controlTextDidChange();
            if (c.matchesNothing) {
                EXPECT_FALSE(std::isfinite(d.selVol)) << c.text;
                EXPECT_EQ(st.matchedText, "0") << c.text;
            } else {
                EXPECT_EQ(d.selVol, c.value) << c.text;
            }
            // Editing the volume box leaves the pH read from its own box unchanged.
            EXPECT_EQ(d.selpH, 7.0f);
        });
    }
}

TEST_F(SelControllerTest, AnEmptyRunListGivesNoRowsAndNoOK)
{
    // With no runs, selecting row 0 or -1 must be ignored without failing; the dialog is still
    // shown once.
    EXPECT_FALSE(run<zv_PrecSelController>([](zv_SelController& d, zv_SelViewState& st) {
        EXPECT_EQ(d.numberOfRows(), 0);
        EXPECT_EQ(st.matchedText, "0");
        EXPECT_FALSE(st.okEnabled);
        EXPECT_TRUE(st.selectedRows.empty());
        EXPECT_FALSE(d.shouldSelectRow(0));
        d.TableRowSelected(0);
        d.TableRowSelected(-1);
    }));
    EXPECT_EQ(script().shown, 1);
}

TEST_F(SelControllerTest, CancelAfterAnEarlierOKLeavesNoRunMarked)
{
    for (int k = 0; k < 6; ++k) s.addRun(20, 7, 1, 0, 1.0f);
    EXPECT_TRUE(run<zv_PrecSelController>());
    EXPECT_EQ(marked(), 6);
    // Cancel in a second dialog clears the marks that the first dialog's OK left.
    EXPECT_FALSE(run<zv_KinSelController>({}, false));
    EXPECT_EQ(marked(), 0);
}

TEST_F(SelControllerTest, OKCountsTheMarksNotTheRowsShown)
{
    for (int k = 0; k < 6; ++k) s.addRun(20, 7, 1, 0, 1.0f);
    EXPECT_TRUE(run<zv_PrecSelController>([this](zv_SelController& d, zv_SelViewState&) {
        // A mark cleared behind the dialog's back is what OK goes by.
        app().list[0]->sel = 0;
        // OK counts the sel flags as they stand, so 6 rows shown but 5 marked gives 5.
        d.OKButtonPressed();
    }));
    EXPECT_EQ(app().nPrecSel, 5);
}

TEST_F(SelControllerTest, MatchingRowsAreSelectedAsRangesInOneGo)
{
    // Rows 3 and 6 fail with rates -1 and 0 and row 8 has volume 30, so clicking row 0 selects
    // rows 0-2, 4-5 and 7 as inclusive ranges in a single select call.
    const float rates[] = {1, 1, 1, -1, 1, 1, 0, 1};
    for (float v : rates) s.addRun(20, 7, 1, 0, v);
    s.addRun(30, 7, 1, 0, 1);
    run<zv_PrecSelController>([](zv_SelController& d, zv_SelViewState& st) {
        const int before = st.selectCalls;
        d.rowClicked(0);
        EXPECT_EQ(st.selectCalls, before + 1);
        const std::vector<zv_RowRange> expected{{0, 2}, {4, 5}, {7, 7}};
        EXPECT_EQ(st.selectedRows, expected);
        EXPECT_EQ(st.matchedText, "6");
        // Clicking the odd run out selects only that run and loads its volume.
        d.rowClicked(8);
        EXPECT_EQ(st.selectedRows, (std::vector<zv_RowRange>{{8, 8}}));
        EXPECT_EQ(st.boxes[zv_SelCondition::Vol], "30");
    });
}

TEST_F(SelControllerTest, TableCellsShowTheRunAndItsOutcome)
{
    s.addRun(12.5f, 7.26f, 0.3333f, 0.125f, 1.234f);
    const float codes[] = {-20.0f, 0.0f, -1.0f, -10.0f, -5.0f};
    for (float v : codes) s.addRun(20, 7, 1, 0, v);
    // The text for code -1 goes through the translation table, so only that cell shows the
    // translated form.
    s.fakes.dialogs.translations["[SPLAT!]"] = "[PLOUF!]";
    zv_PrecSelController d;
    // Cells are read by column then row: run number, volume, pH to one decimal, substrate and rate
    // to three significant digits.
    const char* row0[] = {"1", "12.5", "7.3", "0.333", "0.125", "1.23"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(d.cellText(c, 0), row0[c]) << c;
    // Column 6 and row 6 both lie past the end and give empty text.
    EXPECT_EQ(d.cellText(6, 0), "");
    EXPECT_EQ(d.cellText(5, 1), "[TOO FAST]");
    EXPECT_EQ(d.cellText(5, 2), "[TOO SLOW]");
    EXPECT_EQ(d.cellText(5, 3), "[PLOUF!]");
    EXPECT_EQ(d.cellText(5, 4), "[N/A]");
    EXPECT_EQ(d.cellText(5, 5), "[ ? ]");
    EXPECT_EQ(d.cellText(0, 6), "");
}

}  // namespace
