/*
 * Turns a student's name into a file stem that works on common systems. The name is written in
 * ASCII first, and bytes outside a small set collapse to single underscores. Leading and trailing
 * punctuation is trimmed, the length is capped and Windows device names are altered.
 * zv_ClassFileNames::take builds on that stem: it adds a fallback for empty stems and a numbered
 * suffix. It remembers each stem in lower case, so two students never differ only by case.
 */
#include "zv_ToolFileNames.h"

#include "classcheck/zv_LatinInAscii.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr size_t kLongest = 60;

bool isKept(unsigned char c)
{
    return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.';
}

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices on Windows, with or without an extension.
bool isReservedOnWindows(const std::string& stem)
{
    const std::string base = lower(stem.substr(0, stem.find('.')));
    if (base == "con" || base == "prn" || base == "aux" || base == "nul") return true;
    return base.size() == 4 && (base.rfind("com", 0) == 0 || base.rfind("lpt", 0) == 0) && base[3] >= '1' &&
           base[3] <= '9';
}

} // namespace

std::string zv_SafeFileStem(const std::string& name)
{
    std::string stem;
    for (const char ch : zv_LatinInAscii(name)) {
        const auto c = static_cast<unsigned char>(ch);
        // The 0x80 test keeps bytes outside ASCII out even where the locale's isalnum would accept
        // them.
        if (c < 0x80 && isKept(c))
            stem += ch;
        else if (stem.empty() || stem.back() != '_')
            stem += '_';
    }
    // "..-Ann" becomes "Ann"; a name made only of dots, hyphens and underscores leaves nothing and
    // gives an empty stem.
    const auto first = stem.find_first_not_of(".-_");
    if (first == std::string::npos) return {};
    stem.erase(0, first);
    // The cut comes before the trailing trim, so a stem cut right after a dot or an underscore
    // still loses it.
    if (stem.size() > kLongest) stem.resize(kLongest);
    while (!stem.empty() && (stem.back() == '.' || stem.back() == '_'))
        stem.pop_back();
    if (isReservedOnWindows(stem)) stem += '_';
    return stem;
}

std::string zv_ClassFileNames::take(const std::string& name, size_t position)
{
    std::string stem = zv_SafeFileStem(name);
    // The fallback stem is checked for clashes like any other.
    if (stem.empty()) stem = "student-" + std::to_string(position);
    std::string candidate = stem;
    // With "Ann" already taken, "ann" gives "ann-2", then "ANN" gives "ANN-3". The count goes on
    // until a lower-case form is free.
    for (size_t k = 2; taken_.count(lower(candidate)) != 0; ++k)
        candidate = stem + "-" + std::to_string(k);
    taken_.insert(lower(candidate));
    return candidate;
}
