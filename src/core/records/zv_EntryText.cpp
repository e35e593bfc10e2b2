#include "records/zv_EntryText.h"

#include "records/zv_DecimalFloat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithWord(std::string_view text, size_t at, std::string_view word)
{
    if (text.size() - at < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (lower(text[at + k]) != word[k]) return false;
    return true;
}

// Reads the number at the start of the text; [start, end) is the part of the text that was
// read as it (empty when there is none).
float readNumber(std::string_view text, size_t& start, size_t& end)
{
    size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    start = end = at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (startsWithWord(text, at, "nan")) {
        end = at + 3;
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (startsWithWord(text, at, "inf")) {
        end = at + (startsWithWord(text, at, "infinity") ? 8 : 3);
        const float inf = std::numeric_limits<float>::infinity();
        return negative ? -inf : inf;
    }

    // Mantissa: digits, optionally a point and more digits; at least one digit in all.
    size_t digits = 0;
    while (at < text.size() && isDigit(text[at])) {
        ++digits;
        ++at;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && isDigit(text[at])) {
            ++digits;
            ++at;
        }
    }
    if (digits == 0) return 0.0f;
    end = at;

    // Exponent, only when at least one digit follows the letter.
    long long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t e = at + 1;
        bool negativeExponent = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            negativeExponent = text[e] == '-';
            ++e;
        }
        if (e < text.size() && isDigit(text[e])) {
            // Held at a bound far beyond any float yet far below overflow, so that adding the
            // place of the mantissa's point (at most the length of the text) keeps its sign.
            constexpr long long bound = 100'000'000'000'000'000LL;
            while (e < text.size() && isDigit(text[e])) {
                if (exponent < bound) exponent = std::min(bound, exponent * 10 + (text[e] - '0'));
                ++e;
            }
            if (negativeExponent) exponent = -exponent;
            at = e;
        }
    }
    end = at;

    // The digits of the mantissa without its point, and the exponent that goes with them.
    std::string mantissa;
    long long pointShift = 0;
    bool afterPoint = false;
    for (size_t k = start; k < at && text[k] != 'e' && text[k] != 'E'; ++k) {
        if (text[k] == '.') {
            afterPoint = true;
        } else if (isDigit(text[k])) {
            mantissa += text[k];
            if (afterPoint) --pointShift;
        }
    }
    const float value = zv_DecimalToFloat(negative, mantissa, exponent + pointShift);
    // "-0" is the number 0: stored and shown as such, never as "-0".
    if (value == 0.0f) return 0.0f;
    return value;
}

}  // namespace

float zv_EntryNumber(std::string_view text)
{
    size_t start = 0, end = 0;
    return readNumber(text, start, end);
}

std::string_view zv_EntryNumeral(std::string_view text)
{
    size_t start = 0, end = 0;
    readNumber(text, start, end);
    return text.substr(start, end - start);
}

zv_EntryReading zv_ReadEntry(std::string_view text)
{
    size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    std::string number(text.substr(first, last - first));
    if (number.empty()) return {true, 0.0f};
    // One decimal separator at most, a point or a comma: "7,5" is 7.5, "1,000.5" is no number.
    const auto points = std::count(number.begin(), number.end(), '.');
    const auto commas = std::count(number.begin(), number.end(), ',');
    if (points + commas > 1) return {false, 0.0f};
    std::replace(number.begin(), number.end(), ',', '.');
    size_t start = 0, end = 0;
    const float value = readNumber(number, start, end);
    if (start != 0 || end != number.size()) return {false, 0.0f};
    return {true, value};
}
