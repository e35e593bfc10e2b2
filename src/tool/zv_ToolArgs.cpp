/*
 * Parses the tool's command-line words: options in either the joined "name=value" form or as a
 * separate following word, and numbers that must fill the whole word. It also prints floats for
 * CSV.
 */
#include "zv_ToolArgs.h"

#include <charconv>
#include <cmath>

bool zv_ToolTakeOption(const std::vector<std::string>& args, size_t& k, const std::string& name,
                       std::optional<std::string>& value)
{
    const std::string& a = args[k];
    // In the joined form, for example, name "--seed" and word "--seed=7" give "7".
    if (a.size() > name.size() && a.compare(0, name.size(), name) == 0 && a[name.size()] == '=') {
        value = a.substr(name.size() + 1);
        return true;
    }
    if (a != name) return false;
    // The separate form consumes the next word by advancing k. At the last word the value is
    // reset, yet true is still returned so the caller sees the option with no value.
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
    // The check rejects empty text, trailing characters, out-of-range values, and the infinities
    // and NaN that from_chars can parse.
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

std::string zv_CsvNumber(float v)
{
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back as the same float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}
