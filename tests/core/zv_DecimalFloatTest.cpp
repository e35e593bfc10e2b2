/*
 * Checks zv_DecimalToFloat, which turns a sign, a string of decimal digits and a power-of-ten
 * exponent into a float, and zv_BitCast, which it relies on. Random numerals are compared with
 * strtof_l. Exact halfway points between adjacent floats, and values just above and below them,
 * must round to the right side. A table of range edges covers zero, overflow and underflow. Every
 * comparison is made on bit patterns, so the sign of a zero counts.
 */
#include "format/zv_BitCast.h"
#include "records/zv_DecimalFloat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <random>
#include <string>

namespace {

// Comparing bits tells -0.0f from 0.0f, which == treats as equal.
uint32_t bitsOf(float f) { return zv_BitCast<uint32_t>(f); }

// The C library's conversion in the "C" locale, correctly rounded on glibc: the reference.
float reference(const std::string& text)
{
    // Created once and kept, so the reference never depends on the global locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtof_l(text.c_str(), nullptr, c);
}

}  // namespace

TEST(DecimalFloat, AgreesWithACorrectlyRoundedConversionOnRandomNumbers)
{
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> length(1, 60), digit(0, 9), exponent(-75, 60);
    for (int trial = 0; trial < 200000; ++trial) {
        std::string digits;
        const int n = length(random);
        for (int k = 0; k < n; ++k) digits += static_cast<char>('0' + digit(random));
        const int e = exponent(random);
        const bool negative = trial % 2 == 1;
        // The reference gets the same number as text, e.g. digits "0123", e = -2 and negative give
        // "-0123e-2", that is -1.23. Leading zeros and up to 60 digits are allowed.
        const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(e);
        ASSERT_EQ(bitsOf(zv_DecimalToFloat(negative, digits, e)), bitsOf(reference(text))) << text;
    }
}

// Points halfway between two floats, and the numbers just beside them, are where a conversion
// that rounds twice (first to double, then to float) goes wrong.
TEST(DecimalFloat, RoundsHalfwayPointsToEvenAndTheirNeighboursToTheNearer)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits(0x00000001u, 0x7f7ffffeu);
    for (int trial = 0; trial < 2000; ++trial) {
        const float low = zv_BitCast<float>(bits(random));
        const float high = std::nextafter(low, std::numeric_limits<float>::infinity());
        const double middle = (static_cast<double>(low) + static_cast<double>(high)) / 2;   // exact in double
        char buffer[800];
        std::snprintf(buffer, sizeof buffer, "%.760e", middle);   // every digit of it, exactly
        std::string text = buffer;
        const size_t e = text.find('e');
        // The decimal point is dropped, e.g. "1.5000e+00" gives digits "15000".
        std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
        // The digits are then read as an integer: 15000 with printed exponent 0 gets 0 - 4 = -4,
        // and 15000e-4 is 1.5.
        const long long exponent = std::stoll(text.substr(e + 1)) - static_cast<long long>(digits.size() - 1);
        // Ties go to the neighbour whose lowest bit is clear.
        const uint32_t even = (bitsOf(low) & 1) ? bitsOf(high) : bitsOf(low);
        ASSERT_EQ(bitsOf(zv_DecimalToFloat(false, digits, exponent)), even) << text;
        // Four more digits ending in 1 put the value just above the midpoint, so it must round up.
        ASSERT_EQ(bitsOf(zv_DecimalToFloat(false, digits + "0001", exponent - 4)), bitsOf(high)) << text;
        // Just below: the last non-zero digit lowered by one, followed by nines.
        const size_t last = digits.find_last_not_of('0');
        // Example: digits "1500" give last = 1, then "14", then "14999".
        std::string below = digits.substr(0, last + 1);
        below.back() = static_cast<char>(below.back() - 1);
        below += "999";
        // Two trailing zeros were dropped and three nines added, so exponent + 2 - 3. This gives
        // 14.999 against 15 at the same scale, just below the midpoint.
        const long long belowExponent = exponent + static_cast<long long>(digits.size() - 1 - last) - 3;
        ASSERT_EQ(bitsOf(zv_DecimalToFloat(false, below, belowExponent)), bitsOf(low)) << text;
    }
}

TEST(DecimalFloat, EdgesOfTheRange)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* digits;
        long long exponent;
        float value;
    } cases[] = {
        {"", 0, 0.0f},
        {"000", 5, 0.0f},
        {"34028234663852886", 22, std::numeric_limits<float>::max()},
        {"340282356779733661637539395458142568448", 0, inf},   // halfway to 2^128: overflows
        {"340282356779733661637539395458142568447", 0, std::numeric_limits<float>::max()},
        {"1", 39, inf},
        {"1", 1000000000000000000LL, inf},
        {"1", -1000000000000000000LL, 0.0f},
        {"14", -46, std::numeric_limits<float>::denorm_min()},
        {"7", -46, 0.0f},
        {"1175494350822287507968736537222245677819", -77, std::numeric_limits<float>::min()},
        {"1000", -3, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bitsOf(zv_DecimalToFloat(false, c.digits, c.exponent)), bitsOf(c.value)) << c.digits << 'e' << c.exponent;
        // Each case is also checked negated, so a zero result here must be -0.0f, with the sign
        // kept.
        EXPECT_EQ(bitsOf(zv_DecimalToFloat(true, c.digits, c.exponent)), bitsOf(-c.value)) << c.digits << 'e' << c.exponent;
    }
}

TEST(BitCast, KeepsEveryBit)
{
    EXPECT_EQ(zv_BitCast<uint32_t>(1.0f), 0x3f800000u);
    EXPECT_EQ(zv_BitCast<uint64_t>(-2.0), 0xc000000000000000ull);
    EXPECT_EQ(zv_BitCast<float>(0x7f800000u), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::signbit(zv_BitCast<double>(0x8000000000000000ull)));
}
