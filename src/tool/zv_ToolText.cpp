#include "zv_ToolText.h"

#include "records/zv_VisibleText.h"

#include <cstdio>
#include <iostream>

std::string zv_ToolQuoted(std::string_view text)
{
    return '"' + zv_VisibleText(text) + '"';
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
