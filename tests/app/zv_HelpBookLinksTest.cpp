// The help book as a whole: every link and picture of every page leads somewhere that ships
// with the program, every page can be reached from the contents, and the pages on disk are the
// pages compiled in.
#include "session/zv_HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
// Pages are named by their path under the book's folder: "bench.html", "es/bench.html".
const QString book = QStringLiteral(":/help/");

QString page(const QString& name)
{
    QFile file(book + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The pages of one language: English at the top of the book, the others in their folders.
QStringList pagesIn(const QString& folder)
{
    QStringList names;
    for (const QString& name : QDir(book + folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        names << (folder.isEmpty() ? name : folder + QLatin1Char('/') + name);
    return names;
}

const QStringList languages{QString(), QStringLiteral("es")};

QStringList pages()
{
    QStringList all;
    for (const QString& folder : languages)
        all << pagesIn(folder);
    return all;
}

QSet<QString> anchorsOf(const QString& html)
{
    static const QRegularExpression anchor(QStringLiteral("<a\\s+(?:name|id)=\"([^\"]+)\""));
    QSet<QString> found;
    for (auto match = anchor.globalMatch(html); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

// Every address a page refers to: links, pictures and style sheets.
QStringList referencesOf(const QString& html)
{
    static const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    QStringList found;
    for (auto match = reference.globalMatch(html); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

// Where a reference from the page `from` leads, as the help window resolves it.
QUrl resolved(const QString& from, const QString& target)
{
    return QUrl(QStringLiteral("qrc:/help/") + from).resolved(QUrl(target));
}

// Why a reference from `from` does not resolve, or nothing when it does.
QString brokenReason(const QString& from, const QString& target)
{
    const QUrl url = resolved(from, target);
    if (url.scheme() != QLatin1String("qrc")) return QStringLiteral("leaves the program's own pages");
    if (!QFile::exists(QLatin1Char(':') + url.path())) return QStringLiteral("no such file");
    if (url.hasFragment()) {
        QFile file(QLatin1Char(':') + url.path());
        if (!file.open(QIODevice::ReadOnly) || !anchorsOf(QString::fromUtf8(file.readAll())).contains(url.fragment()))
            return QStringLiteral("no such anchor");
    }
    return {};
}

std::filesystem::path sourceTop()
{
    if (const char* top = std::getenv("ZV_SOURCE_DIR")) return top;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}
} // namespace

TEST(HelpBookLinks, EveryLinkPictureAndStyleSheetResolves)
{
    int references = 0;
    for (const QString& name : pages()) {
        const QString html = page(name);
        ASSERT_FALSE(html.isEmpty()) << name.toStdString();
        for (const QString& target : referencesOf(html)) {
            ++references;
            const QString reason = brokenReason(name, target);
            EXPECT_TRUE(reason.isEmpty())
                << name.toStdString() << " -> " << target.toStdString() << ": " << reason.toStdString();
        }
    }
    EXPECT_GT(references, 0);
}

TEST(HelpBookLinks, TheCheckSeesABrokenLink)
{
    EXPECT_EQ(brokenReason(QStringLiteral("index.html"), QStringLiteral("nowhere.html")),
              QStringLiteral("no such file"));
    EXPECT_EQ(brokenReason(QStringLiteral("index.html"), QStringLiteral("bench.html#nowhere")),
              QStringLiteral("no such anchor"));
    EXPECT_EQ(brokenReason(QStringLiteral("index.html"), QStringLiteral("https://example.org/")),
              QStringLiteral("leaves the program's own pages"));
    EXPECT_EQ(brokenReason(QStringLiteral("index.html"), QStringLiteral("qrc:/icons/none.svg")),
              QStringLiteral("no such file"));
    EXPECT_TRUE(brokenReason(QStringLiteral("bench.html"), QStringLiteral("#clock")).isEmpty());
    EXPECT_TRUE(brokenReason(QStringLiteral("es/bench.html"), QStringLiteral("../style.css")).isEmpty());
    EXPECT_EQ(brokenReason(QStringLiteral("es/bench.html"), QStringLiteral("style.css")),
              QStringLiteral("no such file"));
    EXPECT_TRUE(brokenReason(QStringLiteral("es/index.html"), QStringLiteral("planning.html#plan_km")).isEmpty());
}

TEST(HelpBookLinks, EveryPageCanBeReachedFromTheContentsOfItsLanguage)
{
    for (const QString& folder : languages) {
        const QString contents =
            folder.isEmpty() ? QStringLiteral("index.html") : folder + QStringLiteral("/index.html");
        QSet<QString> reached{contents};
        QStringList toVisit{contents};
        while (!toVisit.isEmpty()) {
            const QString from = toVisit.takeFirst();
            for (const QString& target : referencesOf(page(from))) {
                const QUrl url = resolved(from, target);
                if (url.scheme() != QLatin1String("qrc") || !url.path().endsWith(QLatin1String(".html"))) continue;
                const QString name = url.path().mid(QStringLiteral("/help/").size());
                EXPECT_EQ(name.startsWith(QLatin1String("es/")), folder == QLatin1String("es"))
                    << from.toStdString() << " leaves its language for " << name.toStdString();
                if (reached.contains(name)) continue;
                reached << name;
                toVisit << name;
            }
        }
        for (const QString& name : pagesIn(folder))
            EXPECT_TRUE(reached.contains(name)) << name.toStdString();
    }
}

TEST(HelpBookLinks, EveryLanguageHasEveryPageWithTheSameAnchors)
{
    for (const QString& name : pagesIn(QString())) {
        const QSet<QString> english = anchorsOf(page(name));
        for (const QString& folder : languages) {
            if (folder.isEmpty()) continue;
            const QString translated = folder + QLatin1Char('/') + name;
            ASSERT_TRUE(QFile::exists(book + translated)) << translated.toStdString();
            EXPECT_EQ(anchorsOf(page(translated)), english) << translated.toStdString();
        }
    }
    EXPECT_EQ(pagesIn(QStringLiteral("es")).size(), pagesIn(QString()).size());
}

TEST(HelpBookLinks, ThePagesOnDiskAreThePagesInTheProgram)
{
    const auto top = sourceTop() / "resources" / "help";
    QStringList onDisk;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
        if (entry.path().extension() == ".html")
            onDisk << QString::fromStdString(entry.path().lexically_relative(top).generic_string());
    onDisk.sort();
    QStringList inProgram = pages();
    inProgram.sort();
    EXPECT_EQ(onDisk, inProgram);
}

TEST(HelpBookLinks, FollowingALinkInTheWindowShowsItsPage)
{
    zv_HelpWindow help;
    help.showAnchor(QStringLiteral("index"));
    help.browser()->setSource(help.currentSource().resolved(QUrl(QStringLiteral("planning.html#plan_km"))));
    EXPECT_EQ(help.currentSource().fileName(), QStringLiteral("planning.html"));
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Planning experiments")));
}

TEST(HelpBookLinks, EveryAnchorTheWindowsNameIsInTheBook)
{
    for (const char* anchor :
         {"bench", "enz_info", "help_window", "further_reading", "more_from", "planning", "limits"})
        EXPECT_FALSE(zv_HelpWindow::anchorPages().value(QLatin1String(anchor)).isEmpty()) << anchor;
}

// The pages a lecturer hands out with a practical, and the sections the fit's refusals and the
// comparison of analyses point to, are in the book in every language and reached from its
// contents (the walks above then check each of their links).
TEST(HelpBookLinks, TheSciencePagesAreInEveryLanguage)
{
    const char* const targets[] = {"equations.html#equations", "equations.html#eq_rate_law",
                                   "glossary.html#glossary", "glossary.html#confidence_limits",
                                   "worked_example.html#worked_example", "worked_example.html#we_comparison",
                                   "analyses.html#refused", "analyses.html#compare"};
    for (const QString& folder : languages) {
        const QString contents =
            folder.isEmpty() ? QStringLiteral("index.html") : folder + QStringLiteral("/index.html");
        for (const char* target : targets)
            EXPECT_TRUE(brokenReason(contents, QLatin1String(target)).isEmpty())
                << contents.toStdString() << " -> " << target;
        const QStringList links = referencesOf(page(contents));
        for (const char* listed : {"equations.html#equations", "glossary.html#glossary",
                                   "worked_example.html#worked_example", "analyses.html#refused"})
            EXPECT_TRUE(links.contains(QLatin1String(listed))) << contents.toStdString() << " lists " << listed;
    }
}

// The book ships with the student's program, and the teachers' tool prints the true constants
// of any reference number: no page names the tool or a command of it, in any language.
TEST(HelpBookLinks, NoPageLeadsAStudentToTheTeachersTool)
{
    static const QRegularExpression tool(QStringLiteral("zymvera-tool|\\b(?:key|assign|check) [A-Z]{2}/"));
    for (const QString& name : pages()) {
        const QRegularExpressionMatch match = tool.match(page(name));
        EXPECT_FALSE(match.hasMatch()) << name.toStdString() << " names \"" << match.captured().toStdString()
                                       << "\"";
    }
}

// What a reader without the pictures or the layout gets: one title per page, a text for every
// picture that says what it shows (more than a name), a caption for every table, and every
// equation said in words; the captions and the spoken lines are plain text that the help
// window shows, so a screen reader reads them there too.
TEST(HelpBookLinks, EveryPageReadsWithoutItsPicturesAndLayout)
{
    static const QRegularExpression h1(QStringLiteral("<h1[\\s>]"));
    static const QRegularExpression image(QStringLiteral("<img\\b[^>]*>"));
    static const QRegularExpression alt(QStringLiteral("\\balt=\"([^\"]*)\""));
    static const QRegularExpression table(QStringLiteral("<table\\b[^>]*>\\s*(<caption>)?"));
    static const QRegularExpression equation(QStringLiteral("<p align=\"center\">(?!<img)(.*?)</p>\\s*(<p class=\"spoken\">)?"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression shown(QStringLiteral("<(caption|p class=\"spoken\")>(.*?)</(caption|p)>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    int captions = 0, spoken = 0;
    for (const QString& name : pages()) {
        SCOPED_TRACE(name.toStdString());
        const QString html = page(name);
        int titles = 0;
        for (auto match = h1.globalMatch(html); match.hasNext(); match.next())
            ++titles;
        EXPECT_EQ(titles, 1);
        for (auto match = image.globalMatch(html); match.hasNext();) {
            const QString text = alt.match(match.next().captured()).captured(1);
            EXPECT_GE(text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 4) << text.toStdString();
        }
        for (auto match = table.globalMatch(html); match.hasNext();)
            EXPECT_FALSE(match.next().captured(1).isEmpty()) << "a table without a caption";
        for (auto match = equation.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            EXPECT_FALSE(found.captured(2).isEmpty()) << "not said in words: " << found.captured(1).toStdString();
        }

        zv_HelpWindow help;
        help.browser()->setSource(QUrl(QStringLiteral("qrc:/help/") + name));
        const QString inWindow = help.browser()->toPlainText().simplified();
        for (auto match = shown.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QString text = QTextDocumentFragment::fromHtml(found.captured(2)).toPlainText().simplified();
            (found.captured(1) == QLatin1String("caption") ? captions : spoken) += 1;
            EXPECT_TRUE(inWindow.contains(text)) << "not shown: " << text.toStdString();
        }
    }
    EXPECT_GT(captions, 0);
    EXPECT_GT(spoken, 0);
}
