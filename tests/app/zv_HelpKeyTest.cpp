// F1: the help book at the page of the window that has focus, in every window of the program.
#include "session/zv_HelpKey.h"

#include "session/zv_AppDelegate.h"
#include "session/zv_Application.h"
#include "session/zv_BenchWindow.h"
#include "session/zv_HelpWindow.h"
#include "session/zv_QtDialogServices.h"
#include "support/zv_FakePlatform.h"
#include "zv_ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
// A window with a field, and optionally a Help button that counts its clicks.
struct Window {
    explicit Window(const char* helpName = nullptr, QWidget* parent = nullptr) : widget(parent, Qt::Window)
    {
        auto* layout = new QVBoxLayout(&widget);
        field = new QLineEdit(&widget);
        layout->addWidget(field);
        if (helpName) {
            help = new QPushButton(QStringLiteral("Help"), &widget);
            help->setObjectName(QLatin1String(helpName));
            QObject::connect(help, &QPushButton::clicked, [this] { ++helpClicks; });
            layout->addWidget(help);
        }
        widget.show();
    }
    QWidget widget;
    QLineEdit* field = nullptr;
    QPushButton* help = nullptr;
    int helpClicks = 0;
};
} // namespace

TEST(HelpKey, OpensTheNamedPageOrPressesTheWindowsHelpButton)
{
    QStringList opened;
    zv_HelpKey key([&](const QString& anchor) { opened << anchor; });

    Window bench;
    zv_HelpKey::setAnchor(&bench.widget, "bench");
    // A shortcut on F1 (as a menu item could have) does not take the key from the window's page.
    int shortcutFired = 0;
    QShortcut shortcut(QKeySequence(Qt::Key_F1), &bench.widget);
    QObject::connect(&shortcut, &QShortcut::activated, [&] { ++shortcutFired; });
    QApplication::setActiveWindow(&bench.widget);
    bench.field->setFocus();
    QTest::keyClick(bench.field, Qt::Key_F1);
    EXPECT_EQ(opened, QStringList{"bench"});
    EXPECT_EQ(shortcutFired, 0);

    Window panel("helpButton");
    QTest::keyClick(panel.field, Qt::Key_F1);
    EXPECT_EQ(panel.helpClicks, 1);
    Window opening("HelpButton");
    QTest::keyClick(opening.field, Qt::Key_F1);
    EXPECT_EQ(opening.helpClicks, 1);
    EXPECT_EQ(opened.size(), 1);

    // An alert leads to the page of the panel it belongs to.
    QMessageBox alert(QMessageBox::Information, QStringLiteral("Zymvera"), QStringLiteral("Ooops!"), QMessageBox::Ok,
                      &panel.widget);
    alert.show();
    QTest::keyClick(&alert, Qt::Key_F1);
    EXPECT_EQ(panel.helpClicks, 2);

    // Other keys, and F1 with a modifier, are left to the window.
    QTest::keyClick(panel.field, Qt::Key_F2);
    QTest::keyClick(panel.field, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(panel.helpClicks, 2);

    // A window with neither opens the contents.
    Window plain;
    QTest::keyClick(plain.field, Qt::Key_F1);
    EXPECT_EQ(opened, (QStringList{"bench", "index"}));
}

TEST(HelpKey, AHiddenOrDisabledHelpButtonIsNotPressed)
{
    QStringList opened;
    zv_HelpKey key([&](const QString& anchor) { opened << anchor; });
    Window panel("helpButton");
    panel.help->setEnabled(false);
    EXPECT_EQ(zv_HelpKey::targetFor(panel.field).helpButton, nullptr);
    QTest::keyClick(panel.field, Qt::Key_F1);
    EXPECT_EQ(panel.helpClicks, 0);
    EXPECT_EQ(opened, QStringList{"index"});
}

namespace {
std::unique_ptr<zv_UniformSource> fixedDraws()
{
    auto uniform = std::make_unique<zv_FakeUniform>();
    uniform->values = {0u, 1073741824u};
    return uniform;
}
} // namespace

TEST(HelpKey, EveryWindowOfTheStartOpensItsOwnPage)
{
    zv_Application program(fixedDraws());
    program.dialogs().setExitHandler([] {});
    QStringList pages;
    auto page = [&program] {
        zv_HelpWindow* help = program.dialogs().helpWindow();
        if (!help || !help->isVisible()) return QStringLiteral("(none)");
        const QUrl source = help->currentSource();
        return source.fileName() + QLatin1Char('#') + source.fragment();
    };
    // In each panel: F1 where the focus is, note the page, close the help, then OK.
    auto helpThenOK = [&](QWidget* modal) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != modal) focus = modal;
        QTest::keyClick(focus, Qt::Key_F1);
        pages << page();
        if (zv_HelpWindow* help = program.dialogs().helpWindow()) help->hide();
        zv_ModalDriver::click(modal, QStringLiteral("OKButton"));
    };
    zv_ModalDriver driver;
    driver.then(helpThenOK).then(helpThenOK).then(helpThenOK).then(helpThenOK).then(helpThenOK);
    ASSERT_TRUE(program.start());
    EXPECT_FALSE(driver.guardFired());
    ASSERT_GE(driver.seen.size(), 5);
    EXPECT_EQ(driver.seen.mid(0, 5), (QStringList{"zv_IntroController", "zv_WelcomeController", "zv_EnzSelController",
                                                  "zv_EnzInfoController", "zv_NewDayController"}));
    EXPECT_EQ(pages, (QStringList{"intro.html#intro", "intro.html#intro", "enz_sel.html#enz_sel",
                                  "enz_sel.html#enz_info", "newday.html#newday"}));

    zv_BenchWindow& bench = program.window();
    QApplication::setActiveWindow(&bench);
    QTest::keyClick(bench.box(zv_Box::pH), Qt::Key_F1);
    EXPECT_EQ(page(), QStringLiteral("bench.html#bench"));
    // And in the help window itself, the page on using the help book.
    QTest::keyClick(program.dialogs().helpWindow()->browser(), Qt::Key_F1);
    EXPECT_EQ(page(), QStringLiteral("index.html#help_window"));
}
