/*
 * Checks zv_Format against printf-style patterns filled from a braced list of mixed values, among
 * them %@ for text and %% for a literal percent sign, and checks that its numbers keep a decimal
 * point while the C locale writes a decimal comma.
 */
#include "records/zv_Format.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(Format, FillsTheProgramsFormats)
{
    EXPECT_EQ(zv_Format("Run no. %ld", {7}), "Run no. 7");
    EXPECT_EQ(zv_Format("%@/%ld%ld-%ld%ld%ld-%ld%ld%ld", {"DH", 3, 7, 1, 4, 1, 1, 0, 2}), "DH/37-141-102");
    EXPECT_EQ(zv_Format("pH must be between %.2g and %.2g!", {4, 10}), "pH must be between 4 and 10!");
    EXPECT_EQ(zv_Format(" %2lu:%02lu ", {9u, 0u}), "  9:00 ");
    EXPECT_EQ(zv_Format("%0.4f", {1.23456f}), "1.2346");
    EXPECT_EQ(zv_Format("100%% of %@", {"it"}), "100% of it");
    EXPECT_EQ(zv_Format("%d", {-1}), "-1");
}

TEST(Format, IgnoresALocaleWithADecimalComma)
{
    // The test set-up generates de_DE.UTF-8; where it is missing the check is meaningless.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The name setlocale returns may be overwritten by the next call, so it is copied now; a null
    // result falls back to "C".
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the locale should use a decimal comma";
    EXPECT_EQ(zv_Format("%.1f mg/mL", {5.7}), "5.7 mg/mL");
    EXPECT_EQ(zv_Format("%g", {0.125}), "0.125");
    std::setlocale(LC_ALL, saved.c_str());
}
