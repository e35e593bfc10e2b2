#include "session/zv_EntryText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct Reading {
    const char* text;
    float value;   // NaN: must read as NaN
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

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
        if (std::isnan(r.value))
            EXPECT_TRUE(std::isnan(got)) << '"' << r.text << '"';
        else
            EXPECT_EQ(got, r.value) << '"' << r.text << '"';
    }
}

TEST(EntryText, IgnoresALocaleWithADecimalComma)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    EXPECT_EQ(zv_EntryNumber("7.25"), 7.25f);
    EXPECT_EQ(zv_EntryNumber("7,25"), 7.0f);
    std::setlocale(LC_ALL, saved.c_str());
}
