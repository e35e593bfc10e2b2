// The help book as a whole: every link and picture of every page leads somewhere that ships
// with the program, every page can be reached from the contents, and the pages on disk are the
// pages compiled in.
#include "session/zv_HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {
const QString book = QStringLiteral(":/help/");

QString page(const QString& name)
{
    QFile file(book + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList pages()
{
    return QDir(book).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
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

// Why a reference from `from` does not resolve, or nothing when it does.
QString brokenReason(const QString& from, const QString& target)
{
    const QUrl url(target);
    if (url.scheme() == QLatin1String("qrc"))
        return QFile::exists(QLatin1Char(':') + url.path()) ? QString() : QStringLiteral("no such resource");
    if (!url.scheme().isEmpty()) return QStringLiteral("leaves the program's own pages");
    const QString file = url.path().isEmpty() ? from : url.path();
    if (!QFile::exists(book + file)) return QStringLiteral("no such page");
    if (url.hasFragment() && !anchorsOf(page(file)).contains(url.fragment())) return QStringLiteral("no such anchor");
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
            EXPECT_TRUE(reason.isEmpty()) << name.toStdString() << " -> " << target.toStdString() << ": "
                                          << reason.toStdString();
        }
    }
    EXPECT_GT(references, 0);
}

TEST(HelpBookLinks, TheCheckSeesABrokenLink)
{
    EXPECT_EQ(brokenReason(QStringLiteral("index.html"), QStringLiteral("nowhere.html")), QStringLiteral("no such page"));
    EXPECT_EQ(brokenReason(QStringLiteral("index.html"), QStringLiteral("bench.html#nowhere")),
              QStringLiteral("no such anchor"));
    EXPECT_EQ(brokenReason(QStringLiteral("index.html"), QStringLiteral("https://example.org/")),
              QStringLiteral("leaves the program's own pages"));
    EXPECT_EQ(brokenReason(QStringLiteral("index.html"), QStringLiteral("qrc:/icons/none.svg")),
              QStringLiteral("no such resource"));
    EXPECT_TRUE(brokenReason(QStringLiteral("bench.html"), QStringLiteral("#clock")).isEmpty());
}

TEST(HelpBookLinks, EveryPageCanBeReachedFromTheContents)
{
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList toVisit{QStringLiteral("index.html")};
    while (!toVisit.isEmpty()) {
        const QString from = toVisit.takeFirst();
        for (const QString& target : referencesOf(page(from))) {
            const QUrl url(target);
            if (!url.scheme().isEmpty() || !url.path().endsWith(QLatin1String(".html"))) continue;
            if (reached.contains(url.path())) continue;
            reached << url.path();
            toVisit << url.path();
        }
    }
    for (const QString& name : pages())
        EXPECT_TRUE(reached.contains(name)) << name.toStdString();
}

TEST(HelpBookLinks, ThePagesOnDiskAreThePagesInTheProgram)
{
    QStringList onDisk;
    for (const auto& entry : std::filesystem::directory_iterator(sourceTop() / "resources" / "help"))
        if (entry.path().extension() == ".html") onDisk << QString::fromStdString(entry.path().filename().string());
    onDisk.sort();
    EXPECT_EQ(onDisk, pages());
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
    for (const char* anchor : {"bench", "enz_info", "help_window", "further_reading", "more_from", "planning", "limits"})
        EXPECT_FALSE(zv_HelpWindow::anchorPages().value(QLatin1String(anchor)).isEmpty()) << anchor;
}
