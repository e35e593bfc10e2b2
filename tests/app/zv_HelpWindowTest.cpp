#include "session/zv_HelpWindow.h"
#include "session/zv_Translations.h"

#include <QCoreApplication>
#include <QLabel>

#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

TEST(HelpBook, EveryAnchorTheProgramOpensIsOnAPageOfTheBook)
{
    const char* anchors[] = {"index",      "how_it_works", "about",      "what_next1", "what_next2", "what_next3",
                             "what_next4", "what_next5",   "what_next6", "intro",      "newday",     "enz_sel",
                             "prec_sel",   "kin_sel",      "php_sel",    "prec_res",   "kin_res",    "kin_exam",
                             "php_res",    "reslist",      "anlist"};
    for (const char* anchor : anchors) {
        const QString page = zv_HelpWindow::anchorPages().value(QLatin1String(anchor));
        ASSERT_FALSE(page.isEmpty()) << anchor;
        QFile file(QStringLiteral(":/help/") + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        EXPECT_TRUE(file.readAll().contains(QByteArray("<a name=\"") + anchor + "\"")) << anchor;
    }
}

TEST(HelpBook, AnUnknownAnchorOpensTheContents)
{
    zv_HelpWindow help;
    help.showAnchor(QStringLiteral("no_such_page"));
    EXPECT_EQ(help.currentSource().fileName(), QStringLiteral("index.html"));
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Zymvera Help")));
}

TEST(HelpBook, MovingToAnotherAnchorOfTheSamePageScrollsThere)
{
    zv_HelpWindow help;
    help.resize(500, 200);
    help.showAnchor(QStringLiteral("what_next1"));
    const int top = help.browser()->verticalScrollBar()->value();
    help.showAnchor(QStringLiteral("what_next6"));
    EXPECT_EQ(help.currentSource().fragment(), QStringLiteral("what_next6"));
    EXPECT_GT(help.browser()->verticalScrollBar()->value(), top);
}

TEST(HelpBook, InAnotherLanguageTheWindowSaysThatThePagesAreEnglish)
{
    auto& application = *QCoreApplication::instance();
    zv_InstallTranslations(application, QStringLiteral("es"));
    {
        zv_HelpWindow help;
        auto* notice = help.findChild<QLabel*>(QStringLiteral("languageNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), QStringLiteral("Por ahora, este libro de ayuda solo está en inglés."));
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Ayuda de Zymvera"));
    }
    zv_InstallTranslations(application, QStringLiteral("en"));
    zv_HelpWindow help;
    EXPECT_EQ(help.findChild<QLabel*>(QStringLiteral("languageNotice")), nullptr);
}

TEST(HelpBook, EscapePutsTheWindowAway)
{
    zv_HelpWindow help;
    help.showAnchor(QStringLiteral("index"));
    ASSERT_TRUE(help.isVisible());
    QTest::keyClick(help.browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}
