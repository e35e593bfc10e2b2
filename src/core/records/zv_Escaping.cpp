/*
 * Writes a text as a JSON string, as HTML and as XML. The HTML and XML forms map single bytes, so
 * the bytes of a multibyte UTF-8 character, all 0x80 or above, pass through unchanged.
 * zv_JsonString steps one byte at a time, or one decoded character at a time in Invisible mode, so
 * that it can judge whole characters.
 */
#include "records/zv_Escaping.h"

#include "records/zv_VisibleText.h"

#include <cstdint>

namespace {

void appendUnicodeEscape(std::string& out, uint32_t code)
{
    static const char hex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(code >> shift) & 15];
}

bool invisible(uint32_t code, size_t length)
{
    // C1 codes count only when decoded from a two-byte sequence, so a stray byte 0x80 to 0x9F kept
    // at length 1 is not taken for a C1 code here.
    return code == 0x7F || (code >= 0x80 && code <= 0x9F && length == 2) || zv_IsHiddenFormatCharacter(code);
}

}  // namespace

std::string zv_JsonString(std::string_view utf8, zv_JsonEscapes escapes)
{
    std::string out = "\"";
    out.reserve(utf8.size() + 2);
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    for (size_t k = 0; k < utf8.size();) {
        uint32_t code = p[k];
        size_t length = 1;
        // In Controls mode each byte stands alone: a byte of 0x80 or above reaches the default
        // case, is not below 0x20 and is copied as it is, so UTF-8 text passes through intact.
        if (code >= 0x80 && escapes == zv_JsonEscapes::Invisible) {
            length = zv_Utf8Sequence(p + k, utf8.size() - k, code);
            if (length == 0) {   // no character begins here: the byte as it stands
                code = p[k];
                length = 1;
            }
        }
        switch (code) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (code < 0x20 || (escapes == zv_JsonEscapes::Invisible && invisible(code, length)))
                appendUnicodeEscape(out, code);
            else
                out.append(utf8, k, length);
        }
        k += length;
    }
    return out + "\"";
}

std::string zv_HtmlEscaped(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // The single quote stays as it is here, unlike the XML form, which writes it as &#39;.
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void zv_AppendXmlEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        case '\t': case '\n': case '\r': out += c; break;
        default:
            // No other control character may stand in XML: the replacement character instead.
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\xEF\xBF\xBD";
            else
                out += c;
        }
    }
}

std::string zv_XmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    zv_AppendXmlEscaped(out, text);
    return out;
}
