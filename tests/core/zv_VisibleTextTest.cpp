// Texts of a file shown on a terminal, in an alert or in a spreadsheet: nothing in them can
// act on the terminal, split a line or run on for pages.

#include "records/zv_VisibleText.h"

#include <gtest/gtest.h>

TEST(VisibleText, WritesOutWhatATerminalWouldActOnAndKeepsTheRest)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"dehydrogenase", "dehydrogenase"},
        {"DH/37-141-102", "DH/37-141-102"},
        {"caf\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x98\x80"},   // é, –, an emoji
        {"two\nlines\r\tend", "two\\nlines\\r\\tend"},
        {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"del\x7F", "del\\x7F"},
        {"c1 \xC2\x9B" "31m", "c1 \\u009B31m"},                       // CSI as a C1 code
        {"\xE2\x80\xAEtxt.exe", "\\u202Etxt.exe"},                      // right-to-left override
        {"\xE2\x81\xA6isolate\xE2\x81\xA9", "\\u2066isolate\\u2069"},
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "\\u202A\\u202B\\u202C\\u202D"},   // embeddings, pop
        {"\xE2\x81\xA7\xE2\x81\xA8", "\\u2067\\u2068"},                    // the other isolates
        {"l\xE2\x80\x8Er\xE2\x80\x8F a\xD8\x9C", "l\\u200Er\\u200F a\\u061C"},   // direction marks
        {"one\xE2\x80\xA8two\xE2\x80\xA9", "one\\u2028two\\u2029"},         // line, paragraph separators
        {"A\xE2\x80\x8B" "B\xE2\x80\x8C" "C\xE2\x80\x8D" "D", "A\\u200BB\\u200CC\\u200DD"},   // no width
        {"W\xE2\x81\xA0J\xEF\xBB\xBF", "W\\u2060J\\uFEFF"},                  // word joiner, byte-order mark
        {"soft\xC2\xADhyphen", "soft\\u00ADhyphen"},
        // Their neighbours stay as they are: a figure space, a hyphen, an en dash, an ellipsis.
        {"\xE2\x80\x87\xE2\x80\x90\xE2\x80\x93\xE2\x80\xA6", "\xE2\x80\x87\xE2\x80\x90\xE2\x80\x93\xE2\x80\xA6"},
        {"\xE2\x80\xAF\xE2\x81\xA1\xEF\xBB\xBE", "\xE2\x80\xAF\xE2\x81\xA1\xEF\xBB\xBE"},
        {"bad \xFF\xC3 end", "bad \\xFF\\xC3 end"},                      // not UTF-8
        {"\xC0\xAF", "\\xC0\\xAF"},                                      // an overlong slash
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                             // a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(zv_VisibleText(c.text), c.shown) << c.shown;
}

TEST(VisibleText, ALongTextIsCutAtACharacterWithAMark)
{
    EXPECT_EQ(zv_VisibleText(std::string(zv_VisibleTextLimit, 'a')), std::string(zv_VisibleTextLimit, 'a'));
    EXPECT_EQ(zv_VisibleText(std::string(200000, 'a')), std::string(zv_VisibleTextLimit, 'a') + "\xE2\x80\xA6");
    // A character that starts before the limit is kept whole.
    const std::string accents = std::string(5, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9";
    EXPECT_EQ(zv_VisibleText(accents, 6), "xxxxx\xC3\xA9\xE2\x80\xA6");
    EXPECT_EQ(zv_VisibleText("abc", 0), "\xE2\x80\xA6");
    EXPECT_EQ(zv_VisibleText("", 0), "");
}
