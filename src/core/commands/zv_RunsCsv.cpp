/*
 * Turns the clipboard's tab-separated run text into CSV, one field at a time.
 */
#include "commands/zv_RunsCsv.h"

#include "commands/zv_ClipboardText.h"

namespace {

std::string csvField(const std::string& field)
{
    // A field is quoted only when it has to be: a"b becomes "a""b".
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string zv_CsvFromTabText(const std::string& tabText)
{
    std::string csv;
    size_t start = 0;
    // A last line without CR LF still ends with one, and an empty input gives an empty file.
    while (start < tabText.size()) {
        size_t end = tabText.find("\r\n", start);
        if (end == std::string::npos) end = tabText.size();
        const std::string line = tabText.substr(start, end - start);
        size_t from = 0;
        for (;;) {
            const size_t tab = line.find('\t', from);
            csv += csvField(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            csv += ',';
            from = tab + 1;
        }
        csv += "\r\n";
        start = end + 2;
    }
    return csv;
}

std::string zv_RunsCsv() { return zv_CsvFromTabText(zv_ClipboardText()); }
