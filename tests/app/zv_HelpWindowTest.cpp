/*
 * Checks the help window against the help book compiled into the program. Each anchor the program
 * opens must map to a page that carries it, and an unknown anchor falls back to the contents.
 * Moving within a page scrolls, Spanish translations switch to the Spanish pages at the same
 * anchors, and Escape hides the window. Tests that install Spanish put English back so that later
 * tests run in the default language.
 */
#include "session/zv_HelpWindow.h"
#include "session/zv_QtText.h"
#include "session/zv_Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

TEST(HelpBook, EveryAnchorTheProgramOpensIsOnAPageOfTheBook)
{
    // Each anchor must be known to anchorPages() and must also appear as a literal <a name=...> on
    // the page it maps to. The ASSERTs stop at the first anchor with no page or no readable file,
    // so the anchors after it go unchecked.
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
    // An anchor that anchorPages() does not know opens index.html rather than leaving the browser
    // empty.
    help.showAnchor(QStringLiteral("no_such_page"));
    EXPECT_EQ(help.currentSource().fileName(), QStringLiteral("index.html"));
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Zymvera Help")));
}

TEST(HelpBook, MovingToAnotherAnchorOfTheSamePageScrollsThere)
{
    zv_HelpWindow help;
    // A window only 200 pixels high is shorter than the page, so showing the second anchor has
    // room to raise the scroll bar above its first value.
    help.resize(500, 200);
    help.showAnchor(QStringLiteral("prec_sel"));
    const int top = help.browser()->verticalScrollBar()->value();
    help.showAnchor(QStringLiteral("php_sel"));
    EXPECT_EQ(help.currentSource().fragment(), QStringLiteral("php_sel"));
    EXPECT_GT(help.browser()->verticalScrollBar()->value(), top);
}

TEST(HelpBook, InSpanishTheWindowShowsTheSpanishPagesAtTheSameAnchors)
{
    auto& application = *QCoreApplication::instance();
    // Translations are installed on the running application for the whole process. The inner block
    // therefore limits the Spanish window's lifetime, and English is put back before the last
    // window is built.
    zv_InstallTranslations(application, QStringLiteral("es"));
    {
        zv_HelpWindow help;
        EXPECT_EQ(help.windowTitle(), QStringLiteral("Ayuda de Zymvera"));
        // The pages are there in Spanish, so no notice says they are not.
        EXPECT_EQ(help.findChild<QLabel*>(QStringLiteral("languageNotice")), nullptr);
        help.showAnchor(QStringLiteral("plan_inhibitor"));
        // Only the path gains the es/ folder; the fragment is the same, so one anchor name serves
        // every language.
        EXPECT_EQ(help.currentSource().path(), QStringLiteral("/help/es/planning.html"));
        EXPECT_EQ(help.currentSource().fragment(), QStringLiteral("plan_inhibitor"));
        EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Una serie de inhibidor")));
        // In Spanish, an unknown anchor falls back to the Spanish contents, not the English ones.
        help.showAnchor(QStringLiteral("no_such_page"));
        EXPECT_EQ(help.currentSource().path(), QStringLiteral("/help/es/index.html"));
    }
    zv_InstallTranslations(application, QStringLiteral("en"));
    zv_HelpWindow help;
    help.showAnchor(QStringLiteral("plan_inhibitor"));
    EXPECT_EQ(help.currentSource().path(), QStringLiteral("/help/planning.html"));
}

TEST(HelpBook, ALanguageWithoutPagesGetsTheEnglishOnesWithANotice)
{
    EXPECT_TRUE(zv_HelpWindow::hasPagesIn(QStringLiteral("en")));
    EXPECT_TRUE(zv_HelpWindow::hasPagesIn(QStringLiteral("es")));
    EXPECT_FALSE(zv_HelpWindow::hasPagesIn(QStringLiteral("fr")));
    // The notice itself is translated like every other text.
    auto& application = *QCoreApplication::instance();
    // No window is built here; the notice is checked through the translation of its English source
    // text.
    zv_InstallTranslations(application, QStringLiteral("es"));
    EXPECT_EQ(zv_Tr("This help book is in English for now."),
              QStringLiteral("Por ahora, este libro de ayuda solo está en inglés."));
    zv_InstallTranslations(application, QStringLiteral("en"));
}

TEST(HelpBook, EscapePutsTheWindowAway)
{
    zv_HelpWindow help;
    help.showAnchor(QStringLiteral("index"));
    ASSERT_TRUE(help.isVisible());
    QTest::keyClick(help.browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpBook, ThePageOnClassUnknownsIsInTheContentsAndGivesNoEnzymeAway)
{
    QFile index(QStringLiteral(":/help/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_TRUE(index.readAll().contains("href=\"teachers.html#teachers\""));
    QFile page(QStringLiteral(":/help/teachers.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"teachers\"")));
    // Students read the book: no reference number, and nothing on how one is read.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Z]{2}/\\d\\d-\\d{3}-\\d{3}"))));
    // The words are searched case-insensitively across the raw page, markup included. The trailing
    // space keeps the first word from matching a file name such as index.html.
    for (const char* secret : {"index ", "table", "digit"})
        EXPECT_FALSE(text.contains(QLatin1String(secret), Qt::CaseInsensitive)) << secret;

    zv_HelpWindow help;
    help.showAnchor(QStringLiteral("index"));
    // The source is given relative to the contents page just shown, as a link followed in the
    // window would be.
    help.browser()->setSource(QUrl(QStringLiteral("teachers.html#teachers")));
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Class unknowns and how they are checked")));
}
