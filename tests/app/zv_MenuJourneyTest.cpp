// The menus of the real program: their state as the session goes on, seen by opening them with
// the mouse, and every keyboard equivalent pressed while the student is typing in an entry box.
#include "commands/zv_ClipboardText.h"
#include "commands/zv_Commands.h"
#include "commands/zv_MenuBar.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_MessageBox.h"
#include "session/zv_FileDialog.h"
#include "session/zv_HelpWindow.h"
#include "session/zv_QtDialogServices.h"
#include "session/zv_Reslist.h"
#include "zv_ModalDriver.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using I = zv_MenuItem;

class MenuJourney : public ::testing::Test {
protected:
    MenuJourney() { program.dialogs().setExitHandler([this] { ++exits; }); }
    ~MenuJourney() override { zv_FileDialog::clearNextAnswers(); }

    // Starts the program and answers every opening panel with its default button: the
    // preselected enzyme group, no samples thawed beyond the default.
    void startWithAnEnzyme()
    {
        zv_ModalDriver driver;
        ASSERT_TRUE(program.start());
        ASSERT_EQ(program.session().Events->bEnzSel, 1);
    }
    void addRuns(int count)
    {
        zv_AppDelegate& s = program.session();
        for (int k = 0; k < count; ++k) {
            s.lists->AddToList(20, 7, 1, 0, 1.5f);
            s.Events->nResults += 1;
        }
    }
    void addAnalysis()
    {
        zv_AppDelegate& s = program.session();
        s.Events->nKinetics += 1;
        s.lists->AddToAnList(1.5f, 0.25f, 3, 0.125f, 7, 0, 5);
    }
    // Opens the menu holding an item by clicking its title in the menu bar.
    QMenu* openMenuOf(I item)
    {
        QMenu* menu = program.menus().menuOf(item);
        QMenuBar* bar = program.window().menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << "menu did not open";
        return menu;
    }
    void closeMenu(QMenu* menu)
    {
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000)) << "menu did not close";
    }
    // Whether each item is enabled when its menu is opened with the mouse.
    std::map<I, bool> openMenusAndRead(std::initializer_list<I> items)
    {
        std::map<I, bool> state;
        for (I item : items) {
            QMenu* menu = openMenuOf(item);
            state[item] = program.menus().action(item)->isEnabled();
            closeMenu(menu);
        }
        return state;
    }
    // A rule as the program can honour it: a command still to come stays disabled.
    static bool rule(I item, bool holds) { return holds && zv_Commands::isAvailable(item); }

    zv_Application program;
    int exits = 0;
};

const std::initializer_list<I> ruledItems = {I::itemSave,   I::itemRestart,       I::itemInformation, I::itemGoHome,
                                             I::itemLoad,   I::itemListExperimental, I::itemListKinetic,
                                             I::itemCopy,   I::itemPrecision,     I::itemKinetics, I::itemPHProfile};

}  // namespace

TEST_F(MenuJourney, TheMenusFollowTheSessionFromItsFirstRunToItsFirstAnalysis)
{
    startWithAnEnzyme();
    struct Step {
        const char* name;
        int runsToAdd;
        bool analysisToAdd;
        bool lists, kineticList, analyses;
    };
    const Step steps[] = {
        {"fresh session", 0, false, false, false, false},
        {"first run", 1, false, true, false, false},
        {"four runs", 3, false, true, false, false},
        {"five runs", 1, false, true, false, true},
        {"a kinetic analysis", 0, true, true, true, true},
    };
    for (const Step& step : steps) {
        addRuns(step.runsToAdd);
        if (step.analysisToAdd) addAnalysis();
        const auto state = openMenusAndRead(ruledItems);
        const std::map<I, bool> expected = {
            {I::itemSave, rule(I::itemSave, true)},
            {I::itemLoad, rule(I::itemLoad, true)},
            {I::itemRestart, true},
            {I::itemInformation, true},
            {I::itemGoHome, true},
            {I::itemListExperimental, step.lists},
            {I::itemCopy, step.lists},
            {I::itemListKinetic, step.kineticList},
            {I::itemPrecision, step.analyses},
            {I::itemKinetics, step.analyses},
            {I::itemPHProfile, step.analyses},
        };
        EXPECT_EQ(state, expected) << step.name;
    }
    QMenu* enzyme = openMenuOf(I::itemSelect);
    EXPECT_EQ(program.menus().action(I::itemSelect)->text(), QStringLiteral("Reselect..."));
    closeMenu(enzyme);

    // Chosen from the open menu with the mouse, List experimental runs opens its window.
    zv_ModalDriver driver;
    QMenu* results = openMenuOf(I::itemListExperimental);
    QTest::mouseClick(results, Qt::LeftButton, {},
                      results->actionGeometry(program.menus().action(I::itemListExperimental)).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !driver.seen.isEmpty(); }, 5000));
    EXPECT_EQ(driver.seen, QStringList{"zv_ResListController"});
}

TEST_F(MenuJourney, WithoutAnEnzymeOnlyTheCommandsThatNeedNoSessionAreOffered)
{
    zv_ModalDriver driver;
    driver.then([](QWidget* m) { zv_ModalDriver::click(m, QStringLiteral("OKButton")); })
        .then([](QWidget* m) { zv_ModalDriver::click(m, QStringLiteral("OKButton")); })
        .then([](QWidget* m) { zv_ModalDriver::click(m, QStringLiteral("cancelButton")); });
    ASSERT_TRUE(program.start());
    ASSERT_EQ(program.session().Events->bEnzSel, 0);
    const auto state = openMenusAndRead(ruledItems);
    for (I item : {I::itemSave, I::itemRestart, I::itemInformation, I::itemGoHome, I::itemListExperimental,
                   I::itemListKinetic, I::itemCopy, I::itemPrecision, I::itemKinetics, I::itemPHProfile})
        EXPECT_FALSE(state.at(item)) << static_cast<int>(item);
    EXPECT_EQ(state.at(I::itemLoad), rule(I::itemLoad, true));
    QMenu* enzyme = openMenuOf(I::itemSelect);
    EXPECT_EQ(program.menus().action(I::itemSelect)->text(), QStringLiteral("Select..."));
    EXPECT_TRUE(program.menus().action(I::itemSelect)->isEnabled());
    closeMenu(enzyme);
}

// The keys that line editing takes on Unix desktops (Qt's X11, KDE and GNOME key bindings),
// besides those of every platform. The offscreen platform of the tests uses another set, so the
// check below holds the menus to these as well.
TEST(MenuKeys, NoKeyboardEquivalentIsAKeyThatLineEditingTakes)
{
    QMenuBar bar;
    zv_MenuBar menus(&bar, [] {});
    const QKeySequence taken[] = {
        QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::CTRL | Qt::Key_U),
        QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
        QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::Key_C),
        QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_X),
        QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Insert),
        QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
    };
    QLineEdit edit;
    for (int i = 0; i < zv_MenuItemCount; ++i) {
        QAction* a = menus.action(static_cast<I>(i));
        if (!a || a->shortcut().isEmpty()) continue;
        for (const QKeySequence& key : taken)
            EXPECT_NE(a->shortcut(), key) << a->text().toStdString();
        // Nor does a line edit on this platform ask to keep the key for itself.
        const QKeyCombination combination = a->shortcut()[0];
        QKeyEvent override(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers());
        override.ignore();
        QApplication::sendEvent(&edit, &override);
        EXPECT_FALSE(override.isAccepted()) << a->text().toStdString();
    }
    // The check can see a taken key: Ctrl+C is the line edit's own.
    QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    copy.ignore();
    QApplication::sendEvent(&edit, &copy);
    EXPECT_TRUE(copy.isAccepted());
}

TEST_F(MenuJourney, EveryKeyboardEquivalentWorksWhileTypingInAnEntryBox)
{
    startWithAnEnzyme();
    addRuns(5);
    addAnalysis();
    zv_BenchWindow& bench = program.window();
    QApplication::setActiveWindow(&bench);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bench));
    QLineEdit* box = bench.box(zv_Box::Substrate);
    box->setText(QStringLiteral("12.5"));
    box->setFocus();
    box->setCursorPosition(2);

    // Save and Load answer a file panel with Cancel, whenever they have one.
    zv_FileDialog::setNextAnswer(std::nullopt);
    zv_FileDialog::setNextAnswer(std::nullopt);
    zv_ModalDriver driver;
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // What each key should have done, checked after it was pressed; Quit comes last.
    const std::map<I, std::function<void()>> effects = {
        {I::itemSave, [] {}},
        {I::itemLoad, [] {}},
        {I::itemInformation, [&] { EXPECT_EQ(driver.seen.value(0), QStringLiteral("zv_EnzInfoController")); }},
        {I::itemListExperimental, [&] { EXPECT_EQ(driver.seen.last(), QStringLiteral("zv_ResListController")); }},
        {I::itemListKinetic, [&] { EXPECT_EQ(driver.seen.last(), QStringLiteral("zv_AnListController")); }},
        {I::itemCopy,
         [&] { EXPECT_EQ(QApplication::clipboard()->text().toStdString(), zv_ClipboardText()); }},
        // F1 belongs to no menu item: it opens the page of the window with focus (HelpKey.*).
    };
    int pressed = 0;
    for (int i = 0; i < zv_MenuItemCount; ++i) {
        const auto item = static_cast<I>(i);
        QAction* a = program.menus().action(item);
        if (!a || a->shortcut().isEmpty() || item == I::itemQuit) continue;
        ASSERT_TRUE(effects.count(item)) << "no check for the key of " << a->text().toStdString();
        // Back to typing in the box, as after any window the previous key opened.
        QApplication::setActiveWindow(&bench);
        box->setFocus();
        QSignalSpy triggered(a, &QAction::triggered);
        QTest::keySequence(box, a->shortcut());
        EXPECT_EQ(triggered.count(), zv_Commands::isAvailable(item) ? 1 : 0) << a->text().toStdString();
        effects.at(item)();
        // The entry box lost nothing.
        EXPECT_EQ(box->text(), QStringLiteral("12.5")) << a->text().toStdString();
        ++pressed;
    }
    EXPECT_EQ(pressed, static_cast<int>(effects.size()));

    // Ctrl+C in the box still copies the box's own text.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12.5"));

    // The runs made are in no file: Quit asks first, and Don't Save ends the program.
    zv_MessageBox::setNextAnswer(1);
    QTest::keySequence(box, program.menus().action(I::itemQuit)->shortcut());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(driver.guardFired());
}
