#include "selection/zv_SelView.h"

#include "support/zv_TestSession.h"
#include "zv_NextModal.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class SelViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.start();
        s.session->list.clear();
        zv_SelView::install();
    }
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
    const float rates[] = {1.0f, 1.1f, -1.0f, 1.2f, 0.0f, 1.3f, 1.4f};
    for (float v : rates) s.addRun(20, 7, 1, 0, v);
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
        emit view->box(zv_SelCondition::Vol)->textEdited("25");
        EXPECT_EQ(view->matchedLabel()->text(), "0");
        EXPECT_TRUE(selectedRows(table).empty());
        view->box(zv_SelCondition::Vol)->setText("20");
        emit view->box(zv_SelCondition::Vol)->textEdited("20");
        view->okButton()->click();
    });
    dialog.showDialog();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(dialog.result);
    EXPECT_EQ(s.session->nPrecSel, 5);
}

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
        view->helpButton()->click();
        view->cancelButton()->click();
    });
    php.showDialog();
    EXPECT_FALSE(php.result);
    EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), "php_sel");
}

TEST_F(SelViewTest, ALongSessionIsSelectedAsFewRanges)
{
    // Blocks of 100 matching runs between runs at another volume.
    for (int k = 0; k < 20000; ++k) s.addRun(k % 101 == 100 ? 30.0f : 20.0f, 7, 1, 0, 1.0f);
    s.addRun(20, 7, 1, 0, 1.0f);
    zv_PrecSelController dialog;
    zv_WhenModal([](QWidget* w) {
        auto* view = qobject_cast<zv_SelView*>(w);
        ASSERT_NE(view, nullptr);
        const QItemSelection selection = view->tableView()->selectionModel()->selection();
        EXPECT_EQ(selection.size(), 199);
        EXPECT_EQ(view->matchedLabel()->text(), "19803");
        view->okButton()->click();
    });
    dialog.showDialog();
    EXPECT_TRUE(dialog.result);
    EXPECT_EQ(s.session->nPrecSel, 19803);
}

}  // namespace
