#include "zv_ToolText.h"

#include <cstdio>
#include <iostream>

std::string zv_ToolQuoted(std::string_view text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            quoted += "\\x";
            quoted += hex[c >> 4];
            quoted += hex[c & 0xF];
        } else if (c == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[k + 1]) <= 0x9F) {
            // A C1 control in UTF-8: terminals act on these as on the C0 codes.
            const auto code = static_cast<unsigned char>(text[++k]);
            quoted += "\\u00";
            quoted += hex[code >> 4];
            quoted += hex[code & 0xF];
        } else {
            quoted += static_cast<char>(c);
        }
    }
    quoted += '"';
    return quoted;
}

void zv_ToolDropByteOrderMark(std::string& firstLine)
{
    if (firstLine.compare(0, 3, "\xEF\xBB\xBF") == 0) firstLine.erase(0, 3);
}

bool zv_ToolReadFailed(std::istream& in)
{
    if (in.bad()) return true;
    // The program's standard input goes through the C library, which keeps its own error
    // indicator: a closed descriptor reads as an end of file to the stream, not as a failure.
    return &in == &std::cin && std::ferror(stdin) != 0;
}

bool zv_ToolWriteFailed(std::ostream& out)
{
    out.flush();
    return !out;
}
