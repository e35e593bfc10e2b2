/*
 * Drives the run-selection dialogs through a test session. Each test fills the session's run list,
 * arms zv_WhenModal with a callback that gets the modal widget, then calls a controller's
 * showDialog; the callback checks the table, the condition boxes, the matched count and the OK
 * button, and ends the dialog with OK, Cancel or close. After showDialog returns, the test checks
 * the controller's result and the session's selection count. The keyboard fixture adds eleven runs
 * and opens the three dialogs in turn on the same session.
 */
#include "selection/zv_SelView.h"

#include "support/zv_TestSession.h"
#include "zv_NextModal.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SelViewTest : public ::testing::Test {
protected:
    // The session is used only after start(). Its list is emptied so that each test's table rows
    // are exactly the runs it adds, in that order, which every row index below relies on.
    void SetUp() override
    {
        s.start();
        s.session->list.clear();
        zv_SelView::install();
    }
    // Sorted, so a comparison does not depend on the order in which the selection model reports
    // its rows.
    std::vector<int> selectedRows(QTableView* t)
    {
        std::vector<int> rows;
        for (const QModelIndex& i : t->selectionModel()->selectedRows()) rows.push_back(i.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    zv_TestSession s;
};

TEST_F(SelViewTest, ShowsTheRunsAndSelectsTheMatchingOnes)
{
    // Seven runs at volume 20 and pH 7. Rows 2 (rate -1.0) and 4 (rate 0.0) are the ones the flag
    // checks below expect to be unselectable, and row 2 shows "[SPLAT!]" in column 5.
    const float rates[] = {1.0f, 1.1f, -1.0f, 1.2f, 0.0f, 1.3f, 1.4f};
    for (float v : rates) s.addRun(20, 7, 1, 0, v);
    // Row 7 is the latest run, at another volume and pH. Its pH of 7.26 shows as "7.3" and becomes
    // the pH box's text, so at first only this run matches.
    s.addRun(25, 7.26f, 2, 0, 2.0f);

    zv_PrecSelController dialog;
    bool answered = false;
    zv_WhenModal([&](QWidget* w) {
        auto* view = qobject_cast<zv_SelView*>(w);
        ASSERT_NE(view, nullptr);
        answered = true;
        QTableView* table = view->tableView();
        EXPECT_EQ(table->model()->rowCount(), 8);
        EXPECT_EQ(table->model()->index(2, 5).data().toString(), "[SPLAT!]");
        EXPECT_EQ(table->model()->index(7, 2).data().toString(), "7.3");
        // Only successful runs can be selected.
        EXPECT_TRUE(table->model()->flags(table->model()->index(0, 0)) & Qt::ItemIsSelectable);
        // A failed run's row lacks ItemIsSelectable, so no selection or click can take it.
        EXPECT_FALSE(table->model()->flags(table->model()->index(2, 0)) & Qt::ItemIsSelectable);
        EXPECT_FALSE(table->model()->flags(table->model()->index(4, 0)) & Qt::ItemIsSelectable);
        // Opened on the latest run: only it matches, so OK waits.
        EXPECT_EQ(view->box(zv_SelCondition::pH)->text(), "7.3");
        EXPECT_EQ(view->matchedLabel()->text(), "1");
        EXPECT_FALSE(view->okButton()->isEnabled());
        EXPECT_EQ(selectedRows(table), std::vector<int>{7});

        // A click on a failed run changes nothing.
        emit table->clicked(table->model()->index(4, 0));
        EXPECT_EQ(view->matchedLabel()->text(), "1");

        // A click on a successful run takes its conditions.
        emit table->clicked(table->model()->index(0, 3));
        EXPECT_EQ(view->box(zv_SelCondition::Vol)->text(), "20");
        EXPECT_EQ(view->matchedLabel()->text(), "5");
        EXPECT_TRUE(view->okButton()->isEnabled());
        EXPECT_EQ(selectedRows(table), (std::vector<int>{0, 1, 3, 5, 6}));

        // The student edits a box.
        view->box(zv_SelCondition::Vol)->setText("25");
        // setText does not emit textEdited, because Qt sends that signal only for user edits, so
        // the test emits it by hand. Volume 25 with pH 7 matches no run: the only run at volume 25
        // has pH 7.26.
        emit view->box(zv_SelCondition::Vol)->textEdited("25");
        EXPECT_EQ(view->matchedLabel()->text(), "0");
        EXPECT_TRUE(selectedRows(table).empty());
        view->box(zv_SelCondition::Vol)->setText("20");
        emit view->box(zv_SelCondition::Vol)->textEdited("20");
        // Putting the volume back to 20 restores the five matches, and OK stores that count in
        // nPrecSel.
        view->okButton()->click();
    });
    dialog.showDialog();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(dialog.result);
    EXPECT_EQ(s.session->nPrecSel, 5);
}

// The precipitate-free kinetics dialog holds a pH box but no S box; the PHP dialog is the reverse.
// A lookup of a box a dialog lacks returns null.
TEST_F(SelViewTest, EachDialogShowsOnlyTheBoxesItHolds)
{
    s.addRun(20, 7, 1, 0, 1.0f);
    zv_KinSelController kin;
    zv_WhenModal([](QWidget* w) {
        auto* view = qobject_cast<zv_SelView*>(w);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->box(zv_SelCondition::S), nullptr);
        EXPECT_NE(view->box(zv_SelCondition::pH), nullptr);
        view->close();   // the window's close control is Cancel
    });
    kin.showDialog();
    EXPECT_FALSE(kin.result);

    zv_PHPSelController php;
    zv_WhenModal([](QWidget* w) {
        auto* view = qobject_cast<zv_SelView*>(w);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->box(zv_SelCondition::pH), nullptr);
        EXPECT_NE(view->box(zv_SelCondition::S), nullptr);
        // Help records its anchor in the fake dialogs, and that anchor is checked after the dialog
        // ends.
        view->helpButton()->click();
        view->cancelButton()->click();
    });
    php.showDialog();
    EXPECT_FALSE(php.result);
    EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), "php_sel");
}

// Only k = 100 + 101m falls at volume 30, for m from 0 to 197, which gives 198 runs. That leaves
// 19802 runs at volume 20, plus the one added below, for 19803 matches. The 198 separators split
// the matches into 199 contiguous blocks, the last being rows 19998 to 20000.
TEST_F(SelViewTest, ALongSessionIsSelectedAsFewRanges)
{
    // Blocks of 100 matching runs between runs at another volume.
    for (int k = 0; k < 20000; ++k) s.addRun(k % 101 == 100 ? 30.0f : 20.0f, 7, 1, 0, 1.0f);
    // The latest run sets the dialog's opening conditions, so it must be at volume 20 for the
    // blocks to match.
    s.addRun(20, 7, 1, 0, 1.0f);
    zv_PrecSelController dialog;
    zv_WhenModal([](QWidget* w) {
        auto* view = qobject_cast<zv_SelView*>(w);
        ASSERT_NE(view, nullptr);
        const QItemSelection selection = view->tableView()->selectionModel()->selection();
        // Each contiguous block is one QItemSelectionRange, so the selection holds 199 ranges
        // rather than 19803 single rows.
        EXPECT_EQ(selection.size(), 199);
        EXPECT_EQ(view->matchedLabel()->text(), "19803");
        view->okButton()->click();
    });
    dialog.showDialog();
    EXPECT_TRUE(dialog.result);
    EXPECT_EQ(s.session->nPrecSel, 19803);
}

// Runs 1 to 6 without inhibitor, 7 to 11 with 1 mM: each dialog opens on the latest run's
// conditions, so runs 7 to 11 are marked.
class SelViewKeyboardTest : public SelViewTest {
protected:
    // Runs 1 to 11 have distinct rates from 1.00 to 1.10 and differ otherwise only in inhibitor.
    void SetUp() override
    {
        SelViewTest::SetUp();
        for (int k = 0; k < 11; ++k) s.addRun(20, 7, 1, k < 6 ? 0.0f : 1.0f, 1.0f + 0.01f * static_cast<float>(k));
    }
    // The session's runs whose sel flag is set, by run number and in list order.
    std::vector<int64_t> marked() const
    {
        std::vector<int64_t> runs;
        for (const auto& run : s.session->list)
            if (run->sel) runs.push_back(run->n);
        return runs;
    }
    // Opens each of the three dialogs in turn and gives its table the keys; returns, for each,
    // the dialog's result, the runs marked and the session's count.
    struct Outcome {
        bool result;
        std::vector<int64_t> marked;
        int64_t count;
    };
    // Returns one Outcome per dialog, in the order precipitate, kinetics, PHP.
    std::vector<Outcome> pressInEachDialog(const std::function<void(zv_SelView&)>& keys)
    {
        std::vector<Outcome> outcomes;
        std::vector<std::unique_ptr<zv_SelController>> dialogs;
        dialogs.push_back(std::make_unique<zv_PrecSelController>());
        dialogs.push_back(std::make_unique<zv_KinSelController>());
        dialogs.push_back(std::make_unique<zv_PHPSelController>());
        // counts[d] must belong to dialogs[d], so the two lists must keep the same order.
        const int64_t* counts[] = {&s.session->nPrecSel, &s.session->nKinSel, &s.session->nPHPSel};
        for (size_t d = 0; d < dialogs.size(); ++d) {
            bool answered = false;
            zv_WhenModal([&](QWidget* w) {
                auto* view = qobject_cast<zv_SelView*>(w);
                ASSERT_NE(view, nullptr);
                answered = true;
                // Every dialog opens on run 11's conditions, which match runs 7 to 11.
                EXPECT_EQ(view->matchedLabel()->text(), "5");
                keys(*view);
                // Whatever the keys did, the dialog must end: Cancel if it is still open.
                if (view->isVisible()) view->cancelButton()->click();
            });
            dialogs[d]->showDialog();
            EXPECT_TRUE(answered);
            outcomes.push_back({dialogs[d]->result, marked(), *counts[d]});
        }
        return outcomes;
    }
};

TEST_F(SelViewKeyboardTest, ReturnAndEnterPressOKWithTheRunsAsMarked)
{
    // Both the main Return key and the keypad Enter key are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const Outcome& o : pressInEachDialog([key](zv_SelView& view) {
                 // The table's current row is run 1, without inhibitor: it must not take over.
                 view.tableView()->setCurrentIndex(view.tableView()->model()->index(0, 0));
                 // The result must still be runs 7 to 11, the selection the dialog opened with,
                 // not the current row.
                 QTest::keyClick(view.tableView(), key);
             })) {
            EXPECT_TRUE(o.result) << "key " << key;
            EXPECT_EQ(o.marked, (std::vector<int64_t>{7, 8, 9, 10, 11})) << "key " << key;
            EXPECT_EQ(o.count, 5);
        }
    }
}

TEST_F(SelViewKeyboardTest, EscapeCancels)
{
    for (const Outcome& o : pressInEachDialog([](zv_SelView& view) {
             // Escape closes the view without marking any run.
             QTest::keyClick(view.tableView(), Qt::Key_Escape);
             EXPECT_FALSE(view.isVisible());
         })) {
        EXPECT_FALSE(o.result);
        EXPECT_TRUE(o.marked.empty());
    }
}

TEST_F(SelViewKeyboardTest, SpaceChoosesTheCurrentRowAsAClickDoes)
{
    for (const Outcome& o : pressInEachDialog([](zv_SelView& view) {
             QTableView* table = view.tableView();
             table->setCurrentIndex(table->model()->index(10, 0));
             // Ctrl+Home moves to row 0 whatever the current row is, and Down then reaches row 1,
             // run 2, which has no inhibitor.
             QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
             ASSERT_EQ(table->currentIndex().row(), 0);
             QTest::keyClick(table, Qt::Key_Down);
             QTest::keyClick(table, Qt::Key_Space);
             // Space copies row 1's conditions as a click does, so inhibitor 0 matches runs 1 to
             // 6.
             EXPECT_EQ(view.box(zv_SelCondition::I)->text(), "0");
             EXPECT_EQ(view.matchedLabel()->text(), "6");
             QTest::keyClick(table, Qt::Key_Return);
         })) {
        EXPECT_TRUE(o.result);
        EXPECT_EQ(o.marked, (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(o.count, 6);
    }
}

// At the size it opens with, every column shows its whole title ("Rate (µmol/min)" is the
// longest).
TEST_F(SelViewKeyboardTest, EveryColumnTitleShowsInFull)
{
    // No keys are given here, so the helper cancels each of the three dialogs after the header
    // checks.
    pressInEachDialog([](zv_SelView& view) {
        QHeaderView* header = view.tableView()->horizontalHeader();
        for (int c = 0; c < header->count(); ++c)
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << header->model()->headerData(
                c, Qt::Horizontal).toString().toStdString();
    });
}

}  // namespace

// Tab goes through the dialog as it reads on the screen: the table, the boxes from the top,
// then Help, Cancel and OK from the left; Shift+Tab goes back the same way.
TEST_F(SelViewTest, TabFollowsTheScreenFromTheTableToTheButtons)
{
    // Five runs make the table non-empty; only the focus order is checked.
    for (int k = 0; k < 5; ++k) s.addRun(20, 7, 1, 0, 1.0f + 0.1f * static_cast<float>(k));
    zv_PrecSelController dialog;
    std::vector<QString> order, back;
    zv_WhenModal([&](QWidget* w) {
        auto* view = qobject_cast<zv_SelView*>(w);
        ASSERT_NE(view, nullptr);
        // Keyboard focus and Tab handling act within the active window, so the view is made active
        // before the table takes the focus.
        QApplication::setActiveWindow(view);
        view->tableView()->setFocus();
        order.push_back(QApplication::focusWidget()->objectName());
        // Seven Tabs visit the seven widgets after the table, ending on OKButton; seven Shift+Tabs
        // then walk back to the table.
        for (int k = 0; k < 7; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(QApplication::focusWidget()->objectName());
        }
        for (int k = 0; k < 7; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.push_back(QApplication::focusWidget()->objectName());
        }
        view->cancelButton()->click();
    });
    dialog.showDialog();
    EXPECT_EQ(order, (std::vector<QString>{"tableView", "Vol_box", "pH_box", "S_box", "I_box", "helpButton",
                                          "cancelButton", "OKButton"}));
    EXPECT_EQ(back, (std::vector<QString>{"cancelButton", "helpButton", "I_box", "S_box", "pH_box", "Vol_box",
                                         "tableView"}));
}
