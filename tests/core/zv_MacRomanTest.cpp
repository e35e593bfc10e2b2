/*
 * Checks conversion between UTF-8 and an 8-bit character set. zv_MacRomanEncode gives one byte per
 * character, zv_MacRomanReplace stays in UTF-8 but swaps each character the set lacks for '?', and
 * zv_MacRomanDecode reads bytes back.
 */
#include "lab/zv_MacRoman.h"

#include <gtest/gtest.h>

TEST(MacRoman, KeepsTheCharactersItHas)
{
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"Absorbance", "Absorbance"},
        {"0.5 min", "0.5 min"},
        {"µmol", "\xB5mol"},
        {"é", "\x8E"},
        {"Ä", "\x80"},
        {"°", "\xA1"},
        {"€", "\xDB"},
        {"π", "\xB9"},
        {"ˇ", "\xFF"},
        {"–", "\xD0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zv_MacRomanEncode(c.utf8), c.bytes) << c.utf8;
        // Text the set fully covers passes through Replace unchanged.
        EXPECT_EQ(zv_MacRomanReplace(c.utf8), c.utf8) << c.utf8;
    }
}

TEST(MacRoman, ReplacesWhatItLacks)
{
    EXPECT_EQ(zv_MacRomanEncode("Vₒ = 1 µmol/min"), "V? = 1 \xB5mol/min");
    EXPECT_EQ(zv_MacRomanReplace("Vₒ = 1 µmol/min"), "V? = 1 µmol/min");
    EXPECT_EQ(zv_MacRomanReplace("酶"), "?");
    // A character outside the set becomes a single '?', whatever its UTF-8 length.
    EXPECT_EQ(zv_MacRomanReplace("a😀b"), "a?b");
    EXPECT_EQ(zv_MacRomanReplace("ł"), "?");
}

TEST(MacRoman, ReplacesMalformedText)
{
    // A stray or truncated lead byte becomes one '?' and the next byte is read afresh.
    EXPECT_EQ(zv_MacRomanEncode("a\xFFz"), "a?z");
    EXPECT_EQ(zv_MacRomanEncode("a\xC3"), "a?");         // cut short at the end
    EXPECT_EQ(zv_MacRomanEncode("\xC3(x"), "?(x");       // a lead byte without its continuation
    // Invalid forms give one '?' per byte: two for the overlong slash, three for the surrogate.
    EXPECT_EQ(zv_MacRomanEncode("\xC0\xAF"), "??");      // overlong form of '/'
    EXPECT_EQ(zv_MacRomanEncode("\xED\xA0\x80"), "???"); // a surrogate
}

TEST(MacRoman, StopsAtTheEndOfTheDrawnString)
{
    // Conversion ends at the first zero byte.
    EXPECT_EQ(zv_MacRomanEncode(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(zv_MacRomanEncode(""), "");
}

TEST(MacRoman, EveryByteReadsBackAsItself)
{
    // Byte 0 is left out because it ends the string; every other byte must survive decoding and
    // encoding again.
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(zv_MacRomanEncode(zv_MacRomanDecode(byte)), byte) << "byte " << b;
    }
}
