/*
 * Turns texts into CSV fields and splits CSV lines back into fields. zv_CsvCell makes a text
 * harmless for a spreadsheet and then quotes it through zv_CsvField, and zv_CsvSplit reads such
 * fields back. It reads one line at a time, so a quoted field cannot span a line break.
 */
#include "classcheck/zv_ClassCsv.h"

#include "records/zv_VisibleText.h"

std::string zv_CsvField(std::string_view text)
{
    // A field is written bare only when it holds none of these characters and has no blank at
    // either end; an empty text is bare too, so it writes as nothing between commas.
    const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                       (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // Each quote is doubled, so a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string zv_CsvCell(std::string_view text, size_t maxBytes)
{
    std::string shown = zv_VisibleText(text, maxBytes);
    // A spreadsheet takes a cell that starts with one of these for a formula, and runs it.
    if (!shown.empty() && std::string_view("=+-@\t\r").find(shown.front()) != std::string_view::npos)
        shown.insert(shown.begin(), '\'');
    return zv_CsvField(shown);
}

bool zv_CsvSplit(std::string_view line, std::vector<std::string>& fields)
{
    fields.clear();
    size_t at = 0;
    while (true) {
        std::string field;
        // Only a field that opens with a quote is read as quoted; a quote met later inside an
        // unquoted field stays as it is.
        if (at < line.size() && line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                const char c = line[at++];
                if (c != '"') {
                    field += c;
                } else if (at < line.size() && line[at] == '"') {
                    field += '"';
                    ++at;
                } else {
                    closed = true;
                    break;
                }
            }
            if (!closed) return false;
            // Anything between the closing quote and the next comma belongs to the field.
            while (at < line.size() && line[at] != ',')
                field += line[at++];
        } else {
            while (at < line.size() && line[at] != ',')
                field += line[at++];
        }
        fields.push_back(field);
        // A line ending in a comma yields one more, empty, field, because the loop runs once more
        // with at at the end; an empty line gives one empty field.
        if (at >= line.size()) return true;
        ++at; // the comma
    }
}
