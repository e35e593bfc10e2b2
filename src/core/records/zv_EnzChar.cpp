/*
 * Holds the fixed tables an enzyme is drawn from, sends the record's encoding and decoding through
 * the shared field table of zv_RecordFields.h, and checks whether a text has the shape of a
 * reference number.
 */
#include "records/zv_EnzChar.h"

#include "records/zv_RecordFields.h"

namespace zv_EnzTables {
const std::array<const char*, zv_GroupCount> groupNames = {"protease", "dehydrogenase", "hydratase",
                                                           "decarboxylase", "phosphatase"};
const std::array<const char*, zv_GroupCount> enzrefs = {"PR", "DH", "HY", "DC", "PH"};
const std::array<float, zv_GroupCount> modvals = {1.04f, 1.02f, 1.00f, 0.98f, 0.96f};
const std::array<float, 10> knvals = {2.0f, 1.0f, 0.6f, 0.5f, 0.3f, 0.1f, 0.05f, 0.02f, 0.01f, 0.001f};
const std::array<float, 10> vnvals = {1.627f, 0.826f, 0.438f, 0.241f, 0.228f,
                                      0.103f, 0.082f, 0.043f, 0.0244f, 0.028f};
const std::array<float, 5> kavals = {4.3f, 5.8f, 6.0f, 6.2f, 6.5f};
const std::array<float, 5> kbvals = {7.7f, 7.9f, 8.0f, 8.5f, 9.0f};
}  // namespace zv_EnzTables

// The keys and their order are those of the record's table (zv_RecordFields.h).
void zv_EnzChar::encodeWithCoder(zv_Coder& coder) const { zv_EncodeFields(*this, coder); }

zv_EnzChar zv_EnzChar::initWithCoder(const zv_Decoder& decoder) { return zv_DecodeFields<zv_EnzChar>(decoder); }

bool zv_HasReferenceShape(const std::string& ref)
{
    // Each 'A' in the pattern takes one capital letter A to Z and each '0' one digit; any other
    // character must match exactly, so DH/37-141-102 passes and dh/37-141-102 fails at its first
    // character.
    static constexpr char kShape[] = "AA/00-000-000";
    // sizeof counts the pattern's closing NUL, so the text must be exactly 13 characters; any
    // other length is refused before the loop indexes kShape.
    if (ref.size() != sizeof kShape - 1) return false;
    for (size_t k = 0; k < ref.size(); ++k) {
        const char c = ref[k];
        const bool fits = kShape[k] == 'A' ? c >= 'A' && c <= 'Z' : kShape[k] == '0' ? c >= '0' && c <= '9' : c == kShape[k];
        if (!fits) return false;
    }
    return true;
}
