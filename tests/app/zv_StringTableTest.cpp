#include <QFile>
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

// The messages of the program's one context in the English table, source text to translation.
std::map<QString, QString> englishTable()
{
    std::map<QString, QString> table;
    QFile file(QString::fromStdString(sourceTop().string()) + QStringLiteral("/resources/translations/zymvera_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) return table;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation") && context == QLatin1String("Zymvera"))
            table[source] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return table;
}
} // namespace

TEST(StringTable, HoldsTheTextsOfTheCoreAndOfTheWindowsInTheProgramsContext)
{
    const auto table = englishTable();
    for (const char* text : {"Run no. %ld", "Ref. no.  %@", "%.1f µmol product per min per mg enzyme", "Reselect...",
                             "Select...", "protease", "Go", "Hello, and welcome to Zymvera!"})
        EXPECT_EQ(table.count(QString::fromUtf8(text)), 1u) << text;
    ASSERT_EQ(table.count(QStringLiteral("more_from")), 1u);
    // The further reading ships with the program, as a page of the help book.
    EXPECT_EQ(table.at(QStringLiteral("more_from")), QStringLiteral("further_reading"));
}
