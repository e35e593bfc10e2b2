#include "classcheck/zv_LatinInAscii.h"

#include "records/zv_VisibleText.h"

#include <cstdint>
#include <iterator>

namespace {

// The letters of Latin-1 and Latin Extended-A (U+00C0 to U+017F) in ASCII: the letter without
// its accent, ß as ss, æ as ae, ø as o, ł as l, þ as th...; empty for the two signs among them
// (× and ÷), which are not letters.
const char* const kLatinInAscii[] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I", "D", "N", "O", "O", "O", "O",
    "O", "", "O", "U", "U", "U", "U", "Y", "Th", "ss", "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e",
    "i", "i", "i", "i", "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y", "A", "a",
    "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d", "D", "d", "E", "e", "E", "e", "E", "e",
    "E", "e", "E", "e", "G", "g", "G", "g", "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i",
    "I", "i", "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L", "l", "L", "l", "N",
    "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o", "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r",
    "S", "s", "S", "s", "S", "s", "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};
constexpr uint32_t kFirstLatin = 0xC0;
static_assert(std::size(kLatinInAscii) == 0x180 - kFirstLatin);

// Romanian's letters with a comma below (U+0218 to U+021B), beyond Latin Extended-A.
const char* const kCommaBelow[] = {"S", "s", "T", "t"};
constexpr uint32_t kFirstCommaBelow = 0x218;

// The ASCII spelling of an accented Latin letter, or nothing.
const char* inAscii(uint32_t code)
{
    if (code >= kFirstLatin && code - kFirstLatin < std::size(kLatinInAscii) && *kLatinInAscii[code - kFirstLatin])
        return kLatinInAscii[code - kFirstLatin];
    if (code >= kFirstCommaBelow && code - kFirstCommaBelow < std::size(kCommaBelow))
        return kCommaBelow[code - kFirstCommaBelow];
    return nullptr;
}

} // namespace

std::string zv_LatinInAscii(std::string_view name)
{
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(name.data());
    for (size_t k = 0; k < name.size();) {
        uint32_t code = 0;
        const size_t n = zv_Utf8Sequence(p + k, name.size() - k, code);
        if (const char* ascii = n >= 2 ? inAscii(code) : nullptr) {
            out += ascii;
        } else {
            const size_t length = n == 0 ? 1 : n;
            out.append(name.substr(k, length));
        }
        k += n == 0 ? 1 : n;
    }
    return out;
}

