/*
 * Checks that the English string table holds every text the sources look up by its literal
 * wording. englishTable reads the XML table's entries for the context "Zymvera". textsLookedUp
 * finds each call of zv_Text, zv_Tr or ZV_TEXT_NOOP in the sources and decodes the literals that
 * follow with literalsAt. The main test compares the two sides with carriage returns removed, and
 * the other tests pin down how literals are read and that a few known texts are present.
 */
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace {
// ZV_SOURCE_DIR wins when it is set; otherwise the root is three levels up, going from this file
// to tests/app, then to tests, then to the root.
std::filesystem::path sourceTop()
{
    if (const char* top = std::getenv("ZV_SOURCE_DIR")) return top;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

// The messages of the program's one context in the English table, source text to translation.
std::map<QString, QString> englishTable()
{
    // A missing file gives an empty map, so every lookup that follows fails.
    std::map<QString, QString> table;
    QFile file(QString::fromStdString(sourceTop().string()) + QStringLiteral("/resources/translations/zymvera_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) return table;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        // A context's <name> comes before its messages and a <source> before its <translation>, so
        // each translation pairs with the context and source last read. A repeated source keeps
        // the later translation.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation") && context == QLatin1String("Zymvera"))
            table[source] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return table;
}

// The text of the string literals that open at `from` (adjacent literals joined), with the
// escapes the program's texts use (line breaks, tabs, quotes, backslashes, and hexadecimal
// bytes of a UTF-8 character); empty when no literal opens there.
QString literalsAt(const QString& source, qsizetype from)
{
    // Bytes are collected and decoded once at the end, so the several \x bytes of one UTF-8
    // character come out as a single character.
    QByteArray text;
    qsizetype i = from;
    for (;;) {
        // Skipping whitespace between literals joins adjacent literals, as the compiler does.
        while (i < source.size() && source[i].isSpace())
            ++i;
        // Stops at the first character that is not an opening quote; when none opens at from, the
        // result is empty.
        if (i >= source.size() || source[i] != QLatin1Char('"')) return QString::fromUtf8(text);
        for (++i; i < source.size() && source[i] != QLatin1Char('"'); ++i) {
            if (source[i] != QLatin1Char('\\')) {
                text += QString(source[i]).toUtf8();
                continue;
            }
            // ++i steps over the backslash onto the escape letter.
            const QChar escaped = source[++i];
            if (escaped == QLatin1Char('n')) {
                text += '\n';
            } else if (escaped == QLatin1Char('r')) {
                text += '\r';
            } else if (escaped == QLatin1Char('t')) {
                text += '\t';
            } else if (escaped == QLatin1Char('x')) {
                // Reads at most two hex digits after the x, then leaves i on the last digit so
                // that the loop's ++i moves past it.
                qsizetype end = i + 1;
                while (end < source.size() && end < i + 3 &&
                       QStringLiteral("0123456789abcdefABCDEF").contains(source[end]))
                    ++end;
                text += static_cast<char>(source.mid(i + 1, end - i - 1).toInt(nullptr, 16));
                i = end - 1;
            } else {
                // Covers \" and \\: the escaped character is kept as it is.
                text += QString(escaped).toUtf8();
            }
        }
        // Steps over the closing quote before looking for an adjacent literal.
        ++i;
    }
}

// Every text the sources look up by its literal English wording, with where it is written.
std::map<QString, std::string> textsLookedUp()
{
    std::map<QString, std::string> texts;
    // The pattern ends on the opening quote, so only calls whose first argument is a literal are
    // found.
    static const QRegularExpression call(QStringLiteral("\\b(?:zv_Text|zv_Tr|ZV_TEXT_NOOP)\\(\\s*\""));
    std::vector<std::filesystem::path> files{sourceTop() / "resources" / "translations" / "zymvera_indirect_texts.cpp"};
    for (const char* folder : {"src/core", "src/app", "src/web"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceTop() / folder))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") files.push_back(entry.path());
    for (const auto& path : files) {
        QFile file(QString::fromStdString(path.string()));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto match = call.globalMatch(source); match.hasNext();) {
            const auto found = match.next();
            // capturedEnd() - 1 is the position of that quote. A text written in several files
            // keeps the last file scanned.
            texts[literalsAt(source, found.capturedEnd() - 1)] = path.filename().string();
        }
    }
    return texts;
}

// The table's sources lose their carriage returns on the way through the XML reader.
QString withoutReturns(QString text)
{
    // Without this, a source holding \r would never equal its table entry.
    return text.remove(QLatin1Char('\r'));
}
} // namespace

TEST(StringTable, HoldsEveryTextTheSourcesLookUp)
{
    std::set<QString> table;
    for (const auto& [source, translation] : englishTable())
        table.insert(withoutReturns(source));
    const auto texts = textsLookedUp();
    // A wrong source root or a broken scan would find no texts and let the loop below pass without
    // checking anything.
    ASSERT_GT(texts.size(), 100u);
    for (const auto& [text, file] : texts)
        EXPECT_EQ(table.count(withoutReturns(text)), 1u)
            << "not in the string table (run zv_update_translations): \"" << text.toStdString() << "\" in " << file;
}

TEST(StringTable, TheScanReadsLiteralsAsTheCompilerDoes)
{
    // Position 1 skips the opening parenthesis, and the literal ends at its closing quote.
    EXPECT_EQ(literalsAt(QStringLiteral("(\"Run no. %ld\")"), 1), QStringLiteral("Run no. %ld"));
    // The two literals are joined across the newline and spaces, and the escaped quotes, \n and \r
    // are decoded.
    EXPECT_EQ(literalsAt(QStringLiteral("\"a \\\"b\\\"\\n\"\n   \"c\\r\" , x"), 0), QStringLiteral("a \"b\"\nc\r"));
    EXPECT_EQ(literalsAt(QStringLiteral("\"V\\xE2\\x82\\x92 (µmol/min)\")"), 0), QStringLiteral("Vₒ (µmol/min)"));
    // No quote at the position gives an empty result.
    EXPECT_EQ(literalsAt(QStringLiteral("name)"), 0), QString());
}

TEST(StringTable, HoldsTheTextsOfTheCoreAndOfTheWindowsInTheProgramsContext)
{
    const auto table = englishTable();
    for (const char* text : {"Run no. %ld", "Ref. no.  %@", "%.1f µmol product per min per mg enzyme", "Reselect...",
                             "Select...", "protease", "Go", "Hello, and welcome to Zymvera!"})
        EXPECT_EQ(table.count(QString::fromUtf8(text)), 1u) << text;
    // more_from's translation is the name of a help page, not a sentence.
    ASSERT_EQ(table.count(QStringLiteral("more_from")), 1u);
    // The further reading ships with the program, as a page of the help book.
    EXPECT_EQ(table.at(QStringLiteral("more_from")), QStringLiteral("further_reading"));
}
