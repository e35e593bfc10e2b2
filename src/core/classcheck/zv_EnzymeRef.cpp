/*
 * Turns an enzyme reference string back into the enzyme's constants. The string's shape is checked
 * character by character. Its two-letter code is then matched by position in the group-code table,
 * each digit is checked against the number of values its table holds, and the group digit must
 * equal the code's position. Any failure returns nothing, with an error naming the faulty part; on
 * success the digits index the constant tables.
 */
#include "classcheck/zv_EnzymeRef.h"


#include <cctype>

namespace {

// The cast to unsigned char keeps std::isdigit defined for bytes above 127; callers must first
// make sure `at` is inside the string.
bool isDigitAt(const std::string& s, size_t at) { return std::isdigit(static_cast<unsigned char>(s[at])) != 0; }

// One digit of the number, its name and how many values it may take.
struct Part {
    size_t at;
    const char* name;
    int count;
    const char* allowed;
};

}  // namespace

std::optional<zv_EnzChar> zv_EnzymeFromRef(const std::string& ref, std::string& error)
{
    // Shape: two capitals, '/', two digits, '-', three digits, '-', three digits.
    const std::string shape = "AA/dd-ddd-ddd";
    // The length is checked first so the loop's ref[k] never reads past the end, and the loop
    // stops at the first mismatch.
    bool wellShaped = ref.size() == shape.size();
    for (size_t k = 0; wellShaped && k < shape.size(); ++k) {
        if (shape[k] == 'A')
            wellShaped = std::isupper(static_cast<unsigned char>(ref[k])) != 0;
        else if (shape[k] == 'd')
            wellShaped = isDigitAt(ref, k);
        else
            wellShaped = ref[k] == shape[k];
    }
    if (!wellShaped) {
        error = "enzyme reference \"" + ref +
                "\": expected two capitals, a slash, two digits, a hyphen, three digits, a hyphen and three digits, "
                "as in DH/37-141-102";
        return std::nullopt;
    }
    const std::string code = ref.substr(0, 2);
    // g stays -1 when no table entry matches the code.
    int g = -1;
    for (int k = 0; k < zv_GroupCount; ++k)
        if (code == zv_EnzTables::enzrefs[static_cast<size_t>(k)]) g = k;
    if (g < 0) {
        error = "enzyme reference \"" + ref + "\": unknown group code \"" + code + "\" (PR, DH, HY, DC or PH)";
        return std::nullopt;
    }
    const Part parts[] = {
        {3, "the Kn index", 10, "0 to 9"}, {4, "the Vn index", 10, "0 to 9"},
        {6, "the Ka index", 5, "0 to 4"},  {7, "the Kb index", 5, "0 to 4"},
        {10, "m", 2, "0 or 1"},            {11, "n", 2, "0 or 1"},
        {12, "p (the kind of inhibition)", 3, "0, 1 or 2"},
    };
    // Indexed by character position, so slots 0 to 12 cover the whole string; only the positions
    // named in parts are filled.
    int value[13] = {};
    for (const Part& p : parts) {
        value[p.at] = ref[p.at] - '0';
        // The shape check already guarantees a digit from 0 to 9, so only the upper bound needs
        // testing: in "DH/37-541-102" the Ka digit 5 is not below 5 and is refused.
        if (value[p.at] >= p.count) {
            error = "enzyme reference \"" + ref + "\": " + p.name + " is " + std::to_string(value[p.at]) +
                    ", but must be " + p.allowed;
            return std::nullopt;
        }
    }
    const int groupDigit = ref[8] - '0';
    if (groupDigit != g) {
        error = "enzyme reference \"" + ref + "\": the group digit is " + std::to_string(groupDigit) + ", but " +
                code + " is group " + std::to_string(g);
        return std::nullopt;
    }

    zv_EnzChar e;
    // Group IDs start at zv_FirstGroup and follow the order of the group-code table.
    e.ID = zv_FirstGroup + g;
    e.name = zv_EnzTables::groupNames[static_cast<size_t>(g)];
    e.mod = zv_EnzTables::modvals[static_cast<size_t>(g)];
    e.Kn = zv_EnzTables::knvals[static_cast<size_t>(value[3])];
    e.Vn = zv_EnzTables::vnvals[static_cast<size_t>(value[4])];
    e.Ka = zv_EnzTables::kavals[static_cast<size_t>(value[6])];
    e.Kb = zv_EnzTables::kbvals[static_cast<size_t>(value[7])];
    e.m = value[10];
    e.n = value[11];
    e.p = value[12];
    e.ref = ref;
    return e;
}
