#pragma once
// The unknown enzyme: its group, reference number and hidden constants.

#include "records/zv_Coder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr int64_t zv_NoGroup = 340;      // ID while no group is chosen
constexpr int64_t zv_FirstGroup = 341;   // ID of group 0 (protease)
constexpr int zv_GroupCount = 5;

class zv_EnzChar {
public:
    static constexpr const char* className = "zv_EnzChar";

    int64_t ID = 0;
    std::string ref;
    std::optional<std::string> name;   // absent until generation
    float mod = 0.0f;
    float Vn = 0.0f;
    float Kn = 0.0f;
    float Ka = 0.0f;
    float Kb = 0.0f;
    int64_t m = 0;
    int64_t n = 0;
    int64_t p = 0;

    void encodeWithCoder(zv_Coder& coder) const;
    static zv_EnzChar initWithCoder(const zv_Decoder& decoder);
    bool operator==(const zv_EnzChar&) const = default;
};

// Whether a text has the shape of the reference numbers the program writes (EnzGen): two
// capital letters, a slash, two digits, a hyphen, three digits, a hyphen and three digits, as
// in DH/37-141-102.
bool zv_HasReferenceShape(const std::string& ref);

// The fixed tables from which an enzyme is drawn.
namespace zv_EnzTables {
extern const std::array<const char*, zv_GroupCount> groupNames;   // English keys, looked up
extern const std::array<const char*, zv_GroupCount> enzrefs;
extern const std::array<float, zv_GroupCount> modvals;
extern const std::array<float, 10> knvals;
extern const std::array<float, 10> vnvals;
extern const std::array<float, 5> kavals;
extern const std::array<float, 5> kbvals;
}  // namespace zv_EnzTables
