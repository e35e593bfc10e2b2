/*
 * Formats a printf-style template with typed arguments, whatever the user's locale. zv_Format
 * scans the template and copies its plain text. For each conversion it rebuilds a printf specifier
 * from the flags, width and precision it found, appends the length that suits how the argument is
 * converted, and prints that one argument with snprintf under a C locale held for the whole call.
 * Arguments are taken in order; one that is missing prints as zero or as empty text.
 */
#include "records/zv_Format.h"

#include <clocale>
#include <cstdio>
#include <locale.h>
#include <vector>

long long zv_FormatArg::asSigned() const
{
    if (auto p = std::get_if<long long>(&value_)) return *p;
    if (auto p = std::get_if<unsigned long long>(&value_)) return static_cast<long long>(*p);
    if (auto p = std::get_if<double>(&value_)) return static_cast<long long>(*p);
    // Reached for a text argument, so a text given to %d prints 0; the two accessors below behave
    // the same way.
    return 0;
}

unsigned long long zv_FormatArg::asUnsigned() const
{
    if (auto p = std::get_if<unsigned long long>(&value_)) return *p;
    if (auto p = std::get_if<long long>(&value_)) return static_cast<unsigned long long>(*p);
    if (auto p = std::get_if<double>(&value_)) return static_cast<unsigned long long>(*p);
    return 0;
}

double zv_FormatArg::asDouble() const
{
    if (auto p = std::get_if<double>(&value_)) return *p;
    if (auto p = std::get_if<long long>(&value_)) return static_cast<double>(*p);
    if (auto p = std::get_if<unsigned long long>(&value_)) return static_cast<double>(*p);
    return 0.0;
}

std::string zv_FormatArg::asText() const
{
    if (auto p = std::get_if<std::string>(&value_)) return *p;
    // A number given for a text placeholder is shown as printf's %g would show it.
    return zv_Format("%g", {asDouble()});
}

namespace {

// Switches this thread to the "C" locale for the duration of a formatting call.
class CLocaleScope {
public:
    CLocaleScope()
    {
        // Made once and kept for the life of the process; uselocale switches only the calling
        // thread, so other threads keep their locale.
        static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        previous_ = uselocale(cLocale);
    }
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

template <class T>
std::string printOne(const std::string& conversion, T value)
{
    char buffer[128];
    // snprintf returns the length the whole output needs, not what fitted: up to 127 characters
    // fit with their NUL, and a longer result is printed again into a heap buffer of exactly n +
    // 1.
    int n = std::snprintf(buffer, sizeof buffer, conversion.c_str(), value);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), conversion.c_str(), value);
    return std::string(big.data(), static_cast<size_t>(n));
}

bool isFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }
bool isLength(char c) { return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't'; }

}  // namespace

std::string zv_Format(std::string_view format, std::initializer_list<zv_FormatArg> args)
{
    CLocaleScope cLocale;
    std::string out;
    out.reserve(format.size() + 16);
    const zv_FormatArg* next = args.begin();
    // Gives nullptr once every argument has been taken, which the conversions below read as zero
    // or empty.
    auto take = [&]() -> const zv_FormatArg* { return next != args.end() ? next++ : nullptr; };

    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        size_t start = i++;
        // A lone '%' at the end of the template is copied as it stands.
        if (i >= format.size()) {
            out += '%';
            break;
        }
        if (format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %@ inserts an argument as text, or nothing when no argument is left.
        if (format[i] == '@') {
            if (auto a = take()) out += a->asText();
            ++i;
            continue;
        }
        std::string conversion = "%";
        while (i < format.size() && isFlag(format[i])) {
            // The ' grouping flag is left out of the rebuilt specifier, so %'d prints no
            // separators.
            if (format[i] != '\'') conversion += format[i];
            ++i;
        }
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') conversion += format[i++];
        if (i < format.size() && format[i] == '.') {
            conversion += format[i++];
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') conversion += format[i++];
        }
        while (i < format.size() && isLength(format[i])) ++i;
        // A conversion cut off at the end of the template, as in "50%5", is copied as it stands.
        if (i >= format.size()) {
            out.append(format.substr(start));
            break;
        }
        char conv = format[i++];
        const zv_FormatArg* a = nullptr;
        switch (conv) {
        case 'd':
        case 'i':
            a = take();
            out += printOne(conversion + "lld", a ? a->asSigned() : 0LL);
            break;
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            a = take();
            // "%08x" becomes "%08llx", so the whole 64-bit value is printed.
            out += printOne(conversion + "ll" + conv, a ? a->asUnsigned() : 0ULL);
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            a = take();
            out += printOne(conversion + conv, a ? a->asDouble() : 0.0);
            break;
        case 'c':
            a = take();
            out += printOne(conversion + 'c', a ? static_cast<int>(a->asSigned()) : 0);
            break;
        case 's':
            a = take();
            // The string returned by asText lives until the end of this statement, so its c_str
            // stays valid through printOne.
            out += printOne(conversion + 's', a ? a->asText().c_str() : "");
            break;
        // Such a conversion, %p or %n for instance, is copied as text, takes no argument and never
        // reaches snprintf.
        default:
            // Not a conversion this program uses: keep the text as it stands.
            out.append(format.substr(start, i - start));
            break;
        }
    }
    return out;
}
