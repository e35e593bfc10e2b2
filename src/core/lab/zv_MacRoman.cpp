/*
 * Converts text between UTF-8 and the Mac OS Roman 8-bit set using one table that gives the code
 * points of bytes 0x80 to 0xFF; bytes below 0x80 are ASCII on both sides. Encoding reads code
 * points one by one with nextCodePoint, maps each through encodeOne, and stops at the first NUL.
 * Decoding looks up each byte and writes it as UTF-8 with appendUtf8. zv_MacRomanReplace chains
 * the two, so the caller sees exactly which characters survive the 8-bit set.
 */
#include "lab/zv_MacRoman.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0xFF; the lower half is ASCII.
// clang-format off
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,   // 0x80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,   // 0x88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,   // 0x90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,   // 0x98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,   // 0xA0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,   // 0xA8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,   // 0xB0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,   // 0xB8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,   // 0xC0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,   // 0xC8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,   // 0xD0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,   // 0xD8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,   // 0xE0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,   // 0xE8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,   // 0xF0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,   // 0xF8
};
// clang-format on

char encodeOne(char32_t c)
{
    // Code points not in the table are found by a linear search over 128 entries; one that is
    // absent gives zv_MacRomanReplacement.
    if (c < 0x80) return static_cast<char>(c);
    for (size_t k = 0; k < kUpperHalf.size(); ++k)
        if (kUpperHalf[k] == c) return static_cast<char>(0x80 + k);
    return zv_MacRomanReplacement;
}

// Reads one code point; a malformed sequence yields U+FFFD and advances past one byte.
char32_t nextCodePoint(const std::string& s, size_t& pos)
{
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    // The caller's loop keeps pos below s.size(), so reading the lead byte stays in range.
    const uint8_t lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t extra = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    // Leads of the form 110xxxxx, 1110xxxx and 11110xxx announce one to three continuation bytes;
    // smallest is the least value that needs that length, which lets the check at the end refuse
    // overlong forms.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // There must be extra more bytes after pos; when the text ends early, only the lead byte is
    // consumed.
    if (pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (size_t k = 1; k <= extra; ++k) {
        const uint8_t b = byte(pos + k);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return cp;
}

void appendUtf8(std::string& out, char32_t c)
{
    // For example, U+00E9 becomes 0xC0|3 = C3, then 0x80|0x29 = A9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string zv_MacRomanEncode(const std::string& utf8)
{
    std::string out;
    // Each code point consumes at least one input byte and yields one output byte, so the output
    // is never longer than the input.
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = nextCodePoint(utf8, pos);
        // Everything from the first NUL onward is dropped, even valid text after it.
        if (c == 0) break;
        out += encodeOne(c);
    }
    return out;
}

std::string zv_MacRomanDecode(const std::string& bytes)
{
    std::string out;
    // Each byte expands to one to three UTF-8 bytes; this reservation is only a starting size.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<uint8_t>(ch);
        appendUtf8(out, b < 0x80 ? char32_t{b} : kUpperHalf[b - 0x80]);
    }
    return out;
}

std::string zv_MacRomanReplace(const std::string& utf8)
{
    // A character outside the set comes back as the replacement byte, which is ASCII and survives
    // decoding unchanged.
    return zv_MacRomanDecode(zv_MacRomanEncode(utf8));
}
