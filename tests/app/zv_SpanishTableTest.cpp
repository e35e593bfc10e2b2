// The Spanish string table against the English one: complete, and every format with the same
// placeholders in the same order, so that a text filled in by the program never reads a
// number as a string or drops a value.
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {
std::filesystem::path sourceTop()
{
    if (const char* top = std::getenv("ZV_SOURCE_DIR")) return top;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

struct Entry {
    QString translation;
    bool finished = false;
};

// The messages of the program's context in one table: source text to translation.
std::map<QString, Entry> table(const char* name)
{
    std::map<QString, Entry> entries;
    QFile file(QString::fromStdString((sourceTop() / "resources" / "translations" / name).string()));
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation") && context == QLatin1String("Zymvera")) {
            Entry entry;
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entry.finished = type.isEmpty();
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries[source] = entry;
        }
    }
    return entries;
}

// The placeholders of a format in order: %@ and the printf family's conversions (a space is
// not taken as a flag, so "95% confidence" holds none), then Qt's numbered ones.
QStringList placeholders(const QString& format)
{
    static const QRegularExpression conversion(
        QStringLiteral("%[-+#0]*(\\d+|\\*)?(\\.(\\d+|\\*))?(hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcs@%]|%\\d"));
    QStringList found;
    for (auto match = conversion.globalMatch(format); match.hasNext();)
        found << match.next().captured(0);
    return found;
}

// The keyboard mnemonic of a menu title: the letter after a single '&'.
int mnemonics(const QString& title)
{
    static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s;#]"));
    return static_cast<int>(title.count(mnemonic));
}
} // namespace

TEST(SpanishTable, TranslatesEveryTextOfTheEnglishTable)
{
    const auto english = table("zymvera_en.ts");
    const auto spanish = table("zymvera_es.ts");
    ASSERT_FALSE(english.empty());
    for (const auto& [source, entry] : english) {
        const auto found = spanish.find(source);
        ASSERT_NE(found, spanish.end()) << source.toStdString();
        EXPECT_TRUE(found->second.finished) << source.toStdString();
        EXPECT_FALSE(found->second.translation.isEmpty()) << source.toStdString();
    }
    for (const auto& [source, entry] : spanish)
        EXPECT_EQ(english.count(source), 1u) << "not in the English table: " << source.toStdString();
}

TEST(SpanishTable, KeepsThePlaceholdersOfEveryFormatInTheirOrder)
{
    const auto spanish = table("zymvera_es.ts");
    ASSERT_FALSE(spanish.empty());
    for (const auto& [source, entry] : spanish) {
        EXPECT_EQ(placeholders(entry.translation), placeholders(source)) << source.toStdString();
        EXPECT_EQ(mnemonics(entry.translation), mnemonics(source)) << source.toStdString();
    }
}

TEST(SpanishTable, ThePlaceholderCheckSeesWhatWouldGoWrong)
{
    EXPECT_EQ(placeholders(QStringLiteral("Km = %.3g ± %.3g (at pH %g)")), (QStringList{"%.3g", "%.3g", "%g"}));
    EXPECT_EQ(placeholders(QStringLiteral(" %2lu:%02lu  %@ (day %lu)")), (QStringList{"%2lu", "%02lu", "%@", "%lu"}));
    EXPECT_EQ(placeholders(QStringLiteral("(with 95% confidence limits)")), QStringList{});
    EXPECT_NE(placeholders(QStringLiteral("%@ (día %lu)")), placeholders(QStringLiteral("(day %lu) %@")));
    EXPECT_NE(placeholders(QStringLiteral("%ld of %g")), placeholders(QStringLiteral("%d de %g")));
    EXPECT_EQ(mnemonics(QStringLiteral("A&nálisis")), 1);
    EXPECT_EQ(mnemonics(QStringLiteral("Análisis")), 0);
}

TEST(SpanishTable, TheMoreFromEntryNamesTheSamePageInBothLanguages)
{
    EXPECT_EQ(table("zymvera_es.ts").at(QStringLiteral("more_from")).translation,
              table("zymvera_en.ts").at(QStringLiteral("more_from")).translation);
}

// A short text that means two things gets an entry for each: the analyses list's heading "No"
// (the number of the analysis) reads "N.º" in Spanish, while the answer "No" stays "No".
TEST(SpanishTable, ShortTextsOfSeveralSensesAreToldApart)
{
    const auto spanish = table("zymvera_es.ts");
    EXPECT_EQ(spanish.at(QStringLiteral("{column heading: analysis number}No")).translation,
              QString::fromUtf8("N.º"));
    EXPECT_EQ(spanish.at(QStringLiteral("No")).translation, QStringLiteral("No"));
}
