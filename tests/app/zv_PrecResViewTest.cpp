/*
 * Drives the precision analysis through the session's menu command: seven runs are added, then
 * hooks answer the selection dialog and the result dialog as they open. The hooks are set before
 * the dispatch because the dialogs open during it. The session's counter, its alerts and its help
 * anchor are checked after the command returns.
 */
#include "analysis/zv_PrecResView.h"

#include "commands/zv_Commands.h"
#include "selection/zv_SelView.h"
#include "support/zv_TestSession.h"
#include "zv_NextModal.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

TEST(PrecResView, ThePrecisionAnalysisThroughItsDialogs)
{
    zv_TestSession s;
    s.start();
    s.session->list.clear();
    zv_SelView::install();
    zv_PrecResView::install();
    // Five pH 7 runs with rates 1 to 5 give the figures expected below. The accident run shares
    // their conditions but is not among the five matched, and the pH 7.5 run is the latest.
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) s.addRun(20, 7, 1, 0, v);
    s.addRun(20, 7, 1, 0, zv_Accident);
    s.addRun(20, 7.5f, 1, 0, 2.0f);
    // Alerts raised while adding runs are cleared, so the single alert counted afterwards comes
    // from the analysis.
    s.fakes.dialogs.alerts.clear();

    bool sawResult = false;
    // The selection dialog opens on the latest run (pH 7.5); the student clicks the first run.
    zv_WhenModal([&](QWidget* w) {
        auto* sel = qobject_cast<zv_SelView*>(w);
        ASSERT_NE(sel, nullptr);
        emit sel->tableView()->clicked(sel->tableView()->model()->index(0, 0));
        EXPECT_EQ(sel->matchedLabel()->text(), "5");
        // Then the result dialog follows.
        zv_WhenModal(
            [&](QWidget* r) {
                auto* res = qobject_cast<zv_PrecResView*>(r);
                ASSERT_NE(res, nullptr);
                sawResult = true;
                EXPECT_EQ(res->selectionLabel()->text(), "(5 experiments selected)");
                EXPECT_EQ(res->meanLabel()->text(), QString::fromUtf8("3.000 µmol/min"));
                // 1.581 is the sample deviation: the squared deviations from 3 sum to 10, 10 / (5
                // − 1) = 2.5, and its root is 1.581. Dividing by 5 would give 1.414.
                EXPECT_EQ(res->stddevLabel()->text(), QString::fromUtf8("1.581 µmol/min"));
                QAbstractItemModel* m = res->tableView()->model();
                EXPECT_EQ(m->rowCount(), 5);
                // Row 4, column 5 holds the fifth run's rate of 5, shown with two decimals.
                EXPECT_EQ(m->index(4, 5).data().toString(), "5.00");
                EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsSelectable);
                EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
                // At its opening size every column shows its whole title.
                QHeaderView* header = res->tableView()->horizontalHeader();
                for (int c = 0; c < header->count(); ++c)
                    EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
                res->helpButton()->click();
                res->okButton()->click();
            },
            sel);
        sel->okButton()->click();
    });
    s.session->dispatch(zv_MenuItem::itemPrecision);
    EXPECT_TRUE(sawResult);
    EXPECT_EQ(s.session->Events->nPrecisions, 1);
    ASSERT_EQ(s.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(s.fakes.dialogs.alerts[0].text, "The precision analysis took you half an hour.");
    EXPECT_EQ(s.fakes.dialogs.helpAnchors.back(), "prec_res");
}

}  // namespace
