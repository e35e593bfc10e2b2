/*
 * Tests how typed entries become floats. zv_EntryNumber reads the leading decimal number of a
 * text, ignores the process locale and gives 0 for "-0" rather than negative zero. zv_EntryNumeral
 * returns the exact part of the text that was read. zv_ReadEntry accepts a bench box only if all
 * of it is one number, with a comma allowed as the decimal point. A tab-separated table of texts
 * and expected float bits is checked as well, so the results can be compared bit for bit with
 * another build.
 */
#include "records/zv_EntryText.h"

#include "format/zv_BitCast.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace {

struct Reading {
    const char* text;
    float value;   // NaN: must read as NaN
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Reading stops at the first character that cannot continue a number: "1,5" reads 1, "0x10" reads
// 0, and "2e" or "2e+" read 2 because an exponent marker without digits is not taken. Text with no
// number reads 0.
const Reading kReadings[] = {
    {"", 0.0f},
    {"   ", 0.0f},
    {"7.5", 7.5f},
    {"  7.5", 7.5f},
    {"\t7.5", 7.5f},
    {"7.5abc", 7.5f},
    {"7.5 8", 7.5f},
    {"abc", 0.0f},
    {"1,5", 1.0f},
    {"0x10", 0.0f},
    {"+3", 3.0f},
    {"-0.1", -0.1f},
    {".5", 0.5f},
    {"5.", 5.0f},
    {"-", 0.0f},
    {".", 0.0f},
    {"1e2", 100.0f},
    {"1E-1", 0.1f},
    {"2e", 2.0f},
    {"2e+", 2.0f},
    {"480.5", 480.5f},
    {"nan", kNaN},
    {"NaN", kNaN},
    {"-nan", kNaN},
    {"inf", kInf},
    {"Infinity", kInf},
    {"-inf", -kInf},
    {"1e999", kInf},
    {"-1e999", -kInf},
    {"1e39", kInf},
    {"1e-999", 0.0f},
    {"3.4e38", 3.4e38f},
};

}  // namespace

TEST(EntryText, ReadsTheLeadingDecimalNumber)
{
    for (const Reading& r : kReadings) {
        const float got = zv_EntryNumber(r.text);
        // NaN never compares equal, so an expected NaN is checked with isnan; EXPECT_EQ also
        // treats 0.0 and -0.0 as equal.
        if (std::isnan(r.value))
            EXPECT_TRUE(std::isnan(got)) << '"' << r.text << '"';
        else
            EXPECT_EQ(got, r.value) << '"' << r.text << '"';
    }
}

// An exponent too large for a float is an infinity even after many zeros, and an exponent too
// small a zero; the checks of a run then refuse the one and take the other as 0.
TEST(EntryText, ExponentsBeyondAFloatReadAsInfinityOrZero)
{
    const std::string zeros(200000, '0');
    // 200000 zeros after the point make 10^-200001, and that times 10^1000000 still overflows. The
    // last case, 10^-200001 times 10^200005, is exactly 10^4.
    EXPECT_EQ(zv_EntryNumber("0." + zeros + "1e1000000"), kInf);
    EXPECT_EQ(zv_EntryNumber("-0." + zeros + "1e1000000"), -kInf);
    EXPECT_EQ(zv_EntryNumber("0." + zeros + "1e-1000000"), 0.0f);
    // Exponent digits far beyond any integer type must still read as infinity or zero.
    EXPECT_EQ(zv_EntryNumber("1e99999999999999999999999999"), kInf);
    EXPECT_EQ(zv_EntryNumber("1e-99999999999999999999999999"), 0.0f);
    EXPECT_EQ(zv_EntryNumber("0." + zeros + "1e200005"), 1e4f);
}

TEST(EntryText, MinusZeroReadsAsZero)
{
    for (const char* text : {"-0", "-0.0", "-0e5", "-1e-999", "-.0"}) {
        EXPECT_EQ(zv_EntryNumber(text), 0.0f) << text;
        // signbit is needed because EXPECT_EQ cannot see the sign of a zero, including the
        // underflowing "-1e-999".
        EXPECT_FALSE(std::signbit(zv_EntryNumber(text))) << text;
    }
}

TEST(EntryText, TheNumeralIsThePartReadAsTheNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"  1e39 µL", "1e39"}, {"-2.5e+3x", "-2.5e+3"}, {"+7", "+7"}, {"2e", "2"}, {"5.", "5."},
        {"Infinity!", "Infinity"}, {"-inf", "-inf"}, {"nan", "nan"}, {"abc", ""}, {"", ""}, {"-", ""},
    };
    // The numeral leaves out leading blanks and any unused "e", so "2e" gives "2", and text with
    // no number gives "".
    for (const auto& [text, numeral] : cases) EXPECT_EQ(zv_EntryNumeral(text), numeral) << text;
}

TEST(EntryText, IgnoresALocaleWithADecimalComma)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The string returned by setlocale can be overwritten by the next call, so it is copied before
    // the locale changes.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    EXPECT_EQ(zv_EntryNumber("7.25"), 7.25f);
    EXPECT_EQ(zv_EntryNumber("7,25"), 7.0f);
    // EXPECT_EQ does not return on failure, so the previous locale is restored either way.
    std::setlocale(LC_ALL, saved.c_str());
}

// A bench box holds one number or none: a decimal comma is a decimal point, blanks around the
// number are ignored, an empty box is 0, and anything else is not a number at all.
TEST(EntryText, ABenchBoxReadsWhollyAsOneNumber)
{
    struct Case {
        const char* text;
        bool isNumber;
        float value;   // NaN: must read as NaN
    };
    const Case cases[] = {
        {"7,5", true, 7.5f},       {"7.5", true, 7.5f},        {" 0,5 ", true, 0.5f},     {"\t12,5\n", true, 12.5f},
        {",5", true, 0.5f},        {"5,", true, 5.0f},         {"-0,1", true, -0.1f},     {"+3", true, 3.0f},
        {"1,5e1", true, 15.0f},    {"1e2", true, 100.0f},      {"", true, 0.0f},          {"   ", true, 0.0f},
        {"-0", true, 0.0f},        {"nan", true, kNaN},        {"inf", true, kInf},       {"1e999", true, kInf},
        {"7.5abc", false, 0.0f},   {"abc", false, 0.0f},       {"0x10", false, 0.0f},     {"1.000,5", false, 0.0f},
        {"1,000,5", false, 0.0f},  {"7..5", false, 0.0f},      {"7,,5", false, 0.0f},     {"7.5.1", false, 0.0f},
        {"20 µL", false, 0.0f},    {"7 5", false, 0.0f},       {"-", false, 0.0f},        {",", false, 0.0f},
        {"2e", false, 0.0f},       {"Infinity!", false, 0.0f}, {"pH 7", false, 0.0f},     {"nanx", false, 0.0f},
    };
    for (const Case& c : cases) {
        const zv_EntryReading r = zv_ReadEntry(c.text);
        EXPECT_EQ(r.isNumber, c.isNumber) << '"' << c.text << '"';
        // A value is checked only for accepted texts. "2e", which zv_EntryNumber reads as 2, is
        // refused here, as are mixed or repeated separators such as "1.000,5".
        if (!c.isNumber) continue;
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(r.value)) << '"' << c.text << '"';
        else
            EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    }
}

namespace {

std::filesystem::path entryTable()
{
    // ZV_SOURCE_DIR takes precedence. Otherwise the path is found from this source file: two
    // levels up from tests/core/zv_EntryTextTest.cpp, then into data.
    const char* root = std::getenv("ZV_SOURCE_DIR");
    const std::filesystem::path base = root ? std::filesystem::path(root) / "tests" / "data"
                                            : std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
    return base / "entry-numbers.tsv";
}

}  // namespace

// The table the web page is checked against too: both builds read every text to the same bits.
TEST(EntryText, ReadsTheSharedTableOfEntries)
{
    std::ifstream in(entryTable());
    ASSERT_TRUE(in) << entryTable();
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // The last tab splits each row, so the text itself may contain tabs. The part after it is
        // the expected bit pattern in hexadecimal.
        const size_t tab = line.rfind('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string text = line.substr(0, tab);
        const uint32_t want = static_cast<uint32_t>(std::stoul(line.substr(tab + 1), nullptr, 16));
        const uint32_t got = zv_BitCast<uint32_t>(zv_EntryNumber(text));
        // For NaN, only NaN-ness is compared, not its exact bits.
        if (std::isnan(zv_BitCast<float>(want)))
            EXPECT_TRUE(std::isnan(zv_BitCast<float>(got))) << '"' << text << '"';
        else
            EXPECT_EQ(got, want) << '"' << text << "\" read as " << std::hex << got;
        ++rows;
    }
    // Catches a table that holds only comments or blank lines.
    EXPECT_GT(rows, 0);
}
