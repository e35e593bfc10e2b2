/*
 * Drives the enzyme group dialog and the enzyme information panel through zv_ModalDriver. Each
 * test queues a callback that runs while the modal is open. The callback reads or clicks the
 * dialog's named children and then closes it. Once showDialog returns, the test checks the result
 * and the enzyme ID held by the fake session. The five group buttons preselect by the current ID
 * and write IDs 341 to 345 in row order.
 */
#include "session/zv_EnzInfoController.h"
#include "session/zv_EnzSelController.h"
#include "zv_FakeSession.h"
#include "zv_ModalDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Returns the row of the first checked group button in the fixed order, or -1 when none is checked
// or found.
int checkedRow(QWidget* dialog)
{
    const char* names[] = {"protease", "dehydrogenase", "hydratase", "decarboxylase", "phosphatase"};
    for (int row = 0; row < 5; ++row) {
        auto* button = dialog->findChild<QRadioButton*>(QLatin1String(names[row]));
        if (button && button->isChecked()) return row;
    }
    return -1;
}

QStringList groupTitles(QWidget* dialog)
{
    QStringList titles;
    for (const char* name : {"protease", "dehydrogenase", "hydratase", "decarboxylase", "phosphatase"})
        titles << dialog->findChild<QRadioButton*>(QLatin1String(name))->text();
    return titles;
}

} // namespace

TEST(EnzymeGroupDialog, ShowsTheFiveGroupsInOrderWithTheCurrentOnePreselected)
{
    struct Case {
        int64_t id;
        int row;
    };
    // IDs 340 and 341 both preselect protease. Otherwise the row is ID − 341, so 343 gives row 2
    // and 345 gives row 4.
    for (const Case& c : {Case{340, 0}, Case{341, 0}, Case{343, 2}, Case{345, 4}}) {
        zv_FakeSession s;
        s.session->EnzChar->ID = c.id;
        // -2 tells a callback that never ran apart from checkedRow's -1.
        int row = -2;
        QStringList titles;
        zv_ModalDriver driver;
        driver.then([&](QWidget* modal) {
            row = checkedRow(modal);
            titles = groupTitles(modal);
            zv_ModalDriver::click(modal, QStringLiteral("cancelButton"));
        });
        zv_EnzSelController dialog;
        dialog.showDialog();
        EXPECT_EQ(row, c.row) << "ID " << c.id;
        EXPECT_EQ(titles, (QStringList{"Protease", "Dehydrogenase", "Hydratase", "Decarboxylase", "Phosphatase"}));
        EXPECT_EQ(s.session->EnzChar->ID, c.id);
    }
}

// A fresh session holds 340. OK with protease preselected writes 341, and the result is 1.
TEST(EnzymeGroupDialog, OKWithoutAClickChoosesProteaseAtASessionStart)
{
    zv_FakeSession s;
    zv_ModalDriver driver;
    driver.then([](QWidget* modal) { zv_ModalDriver::click(modal, QStringLiteral("OKButton")); });
    zv_EnzSelController dialog;
    dialog.showDialog();
    EXPECT_EQ(dialog.getResult(), 1);
    EXPECT_EQ(s.session->EnzChar->ID, 341);
}

TEST(EnzymeGroupDialog, AClickThenOKWritesTheChosenGroup)
{
    zv_FakeSession s;
    zv_ModalDriver driver;
    driver.then([](QWidget* modal) {
        modal->findChild<QRadioButton*>(QStringLiteral("decarboxylase"))->click();
        zv_ModalDriver::click(modal, QStringLiteral("OKButton"));
    });
    zv_EnzSelController dialog;
    dialog.showDialog();
    EXPECT_EQ(dialog.getResult(), 1);
    // Decarboxylase is row 3, so OK writes 341 + 3 = 344.
    EXPECT_EQ(s.session->EnzChar->ID, 344);
}

TEST(EnzymeGroupDialog, CancelAndTheCloseControlLeaveTheEnzymeUntouched)
{
    // The Cancel button and the window's close control both give result 0 and keep ID 340. Neither
    // one ends the program.
    for (bool useCloseControl : {false, true}) {
        zv_FakeSession s;
        zv_ModalDriver driver;
        driver.then([useCloseControl](QWidget* modal) {
            modal->findChild<QRadioButton*>(QStringLiteral("dehydrogenase"))->click();
            if (useCloseControl)
                modal->close();
            else
                zv_ModalDriver::click(modal, QStringLiteral("cancelButton"));
        });
        zv_EnzSelController dialog;
        dialog.showDialog();
        EXPECT_EQ(dialog.getResult(), 0);
        EXPECT_EQ(s.session->EnzChar->ID, 340);
        EXPECT_FALSE(s.fakes.dialogs.terminated);
    }
}

TEST(EnzymeGroupDialog, HelpOpensTheGroupPageAndLeavesTheDialogOpenWithItsChoice)
{
    zv_FakeSession s;
    bool stillOpen = false;
    int rowAfterHelp = -1;
    zv_ModalDriver driver;
    driver.then([&](QWidget* modal) {
        modal->findChild<QRadioButton*>(QStringLiteral("hydratase"))->click();
        // Help opens the "enz_sel" page without closing the dialog, and hydratase stays checked.
        // OK then writes 343.
        zv_ModalDriver::click(modal, QStringLiteral("helpButton"));
        stillOpen = modal->isVisible();
        rowAfterHelp = checkedRow(modal);
        zv_ModalDriver::click(modal, QStringLiteral("OKButton"));
    });
    zv_EnzSelController dialog;
    dialog.showDialog();
    EXPECT_EQ(s.fakes.dialogs.helpAnchors, std::vector<std::string>{"enz_sel"});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(rowAfterHelp, 2);
    EXPECT_EQ(s.session->EnzChar->ID, 343);
}

TEST(EnzymeInformationPanel, ShowsGroupReferenceConcentrationAndActivity)
{
    zv_FakeSession s;
    s.session->EnzChar->ID = 341;
    s.session->EnzChar->name = "protease";
    s.session->EnzChar->ref = "PR/22-030-101";
    s.session->EnzChar->Vn = 0.438f;
    QString name, ref, conc, act, ok;
    zv_ModalDriver driver;
    driver.then([&](QWidget* modal) {
        name = modal->findChild<QLabel*>(QStringLiteral("enzName"))->text();
        ref = modal->findChild<QLabel*>(QStringLiteral("enzRef"))->text();
        conc = modal->findChild<QLabel*>(QStringLiteral("enzConc"))->text();
        act = modal->findChild<QLabel*>(QStringLiteral("enzAct"))->text();
        ok = modal->findChild<QPushButton*>(QStringLiteral("OKButton"))->text();
        zv_ModalDriver::click(modal, QStringLiteral("OKButton"));
    });
    zv_EnzInfoController panel;
    panel.showDialog();
    EXPECT_EQ(name, QStringLiteral("Your enzyme is a protease."));
    EXPECT_EQ(ref, QStringLiteral("Ref. no.  PR/22-030-101"));
    EXPECT_EQ(conc, QStringLiteral("5.7 mg/mL"));
    // The activity is Vn shown per mg with one decimal: 0.438 becomes 43.8.
    EXPECT_EQ(act, QStringLiteral("43.8 µmol product per min per mg enzyme"));
    EXPECT_EQ(ok, QStringLiteral("OK"));
    // The driver records the class name of every modal it met; here only the panel appeared.
    EXPECT_EQ(driver.seen, QStringList{"zv_EnzInfoController"});
}
