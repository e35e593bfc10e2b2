#include "zv_ToolArgs.h"

#include "session/zv_VisibleText.h"

#include <charconv>
#include <cmath>

bool zv_ToolTakeOption(const std::vector<std::string>& args, size_t& k, const std::string& name,
                       std::optional<std::string>& value)
{
    const std::string& a = args[k];
    if (a.size() > name.size() && a.compare(0, name.size(), name) == 0 && a[name.size()] == '=') {
        value = a.substr(name.size() + 1);
        return true;
    }
    if (a != name) return false;
    if (k + 1 < args.size())
        value = args[++k];
    else
        value.reset();
    return true;
}

std::optional<double> zv_ToolNumber(std::string_view text)
{
    double d = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, d);
    if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<unsigned long long> zv_ToolWholeNumber(std::string_view text)
{
    unsigned long long n = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return n;
}

std::string zv_CsvField(std::string_view text)
{
    const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                       (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string zv_CsvCell(std::string_view text)
{
    std::string shown = zv_VisibleText(text);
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
        if (at >= line.size()) return true;
        ++at; // the comma
    }
}

std::string zv_CsvNumber(float v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}
