#include "records/zv_VisibleText.h"

#include <algorithm>
#include <cstdint>

bool zv_IsHiddenFormatCharacter(uint32_t code)
{
    // The marks, embeddings, overrides and isolates that reverse the direction of a line.
    const bool direction = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
                           code == 0x200E || code == 0x200F || code == 0x061C;
    // The line and paragraph separators, which break a line where no line break is seen.
    const bool separator = code == 0x2028 || code == 0x2029;
    // Characters of no width (spaces, joiners, the word joiner and the byte-order mark) and the
    // soft hyphen: they make two texts that look the same differ, or hide a text's end.
    const bool invisible = (code >= 0x200B && code <= 0x200D) || code == 0x2060 || code == 0xFEFF || code == 0x00AD;
    return direction || separator || invisible;
}

namespace {
const char* const kHex = "0123456789ABCDEF";

void hex(std::string& out, uint32_t value, int digits)
{
    for (int k = digits - 1; k >= 0; --k) out += kHex[(value >> (4 * k)) & 0xF];
}
}  // namespace

std::string zv_VisibleText(std::string_view text, size_t maxBytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 8);
    size_t k = 0;
    while (k < text.size()) {
        if (k >= maxBytes) {
            out += "\xE2\x80\xA6";   // …
            break;
        }
        uint32_t code = 0;
        const size_t n = zv_Utf8Sequence(p + k, text.size() - k, code);
        if (n == 0) {
            out += "\\x";
            hex(out, p[k], 2);
            k += 1;
            continue;
        }
        if (code == '\n') {
            out += "\\n";
        } else if (code == '\r') {
            out += "\\r";
        } else if (code == '\t') {
            out += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            out += "\\x";
            hex(out, code, 2);
        } else if ((code >= 0x80 && code <= 0x9F) || zv_IsHiddenFormatCharacter(code)) {
            out += "\\u";
            hex(out, code, 4);
        } else {
            out.append(text.substr(k, n));
        }
        k += n;
    }
    return out;
}

size_t zv_Utf8Sequence(const unsigned char* p, size_t left, uint32_t& code)
{
    const unsigned char c = p[0];
    if (c < 0x80) {
        code = c;
        return 1;
    }
    size_t more = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        more = 1;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        more = 2;
        code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        more = 3;
        code = c & 0x07;
    } else {
        return 0;
    }
    if (left <= more) return 0;
    for (size_t k = 1; k <= more; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[k] & 0x3F);
    }
    if ((more == 2 && code < 0x800) || (more == 3 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
        code > 0x10FFFF)
        return 0;
    return more + 1;
}
