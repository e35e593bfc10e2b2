// Texts written into JSON, HTML and XML: each writer escapes what its format needs and keeps the
// rest byte for byte, whatever the program or the file gave it.

#include "records/zv_Escaping.h"

#include <gtest/gtest.h>

namespace {

struct JsonCase {
    std::string text;
    std::string controls;    // zv_JsonEscapes::Controls
    std::string invisible;   // zv_JsonEscapes::Invisible
};

}  // namespace

TEST(Escaping, JsonStringsEscapeWhatEachUseNeeds)
{
    const JsonCase cases[] = {
        {"", "\"\"", "\"\""},
        {"Km = 2.5 \xC2\xB5M", "\"Km = 2.5 \xC2\xB5M\"", "\"Km = 2.5 \xC2\xB5M\""},   // µ kept
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\"", "\"say \\\"hi\\\" \\\\ bye\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\"", "\"a\\nb\\rc\\td\""},
        {std::string("nul\0\x1B", 5), "\"nul\\u0000\\u001b\"", "\"nul\\u0000\\u001b\""},
        {"del\x7F", "\"del\x7F\"", "\"del\\u007f\""},
        {"c1 \xC2\x9B", "\"c1 \xC2\x9B\"", "\"c1 \\u009b\""},
        {"\xE2\x80\xAEtxt", "\"\xE2\x80\xAEtxt\"", "\"\\u202etxt\""},   // right-to-left override
        {"bad \xFF byte", "\"bad \xFF byte\"", "\"bad \xFF byte\""},   // begins no character: kept
    };
    for (const JsonCase& c : cases) {
        EXPECT_EQ(zv_JsonString(c.text), c.controls) << c.text;
        EXPECT_EQ(zv_JsonString(c.text, zv_JsonEscapes::Invisible), c.invisible) << c.text;
    }
}

TEST(Escaping, HtmlAndXmlWriteTheMarkupCharactersAsReferences)
{
    struct Case {
        std::string text;
        std::string html;
        std::string xml;
    };
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"a < b & c > \"d\"", "a &lt; b &amp; c &gt; &quot;d&quot;", "a &lt; b &amp; c &gt; &quot;d&quot;"},
        {"it's", "it's", "it&#39;s"},
        {"tab\tline\nend\r", "tab\tline\nend\r", "tab\tline\nend\r"},
        {"bell\x07", "bell\x07", "bell\xEF\xBF\xBD"},   // no control character stands in XML
        {"caf\xC3\xA9 \xE2\x80\x93", "caf\xC3\xA9 \xE2\x80\x93", "caf\xC3\xA9 \xE2\x80\x93"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zv_HtmlEscaped(c.text), c.html) << c.text;
        EXPECT_EQ(zv_XmlEscaped(c.text), c.xml) << c.text;
        std::string appended = "<p>";
        zv_AppendXmlEscaped(appended, c.text);
        EXPECT_EQ(appended, "<p>" + c.xml) << c.text;
    }
}
