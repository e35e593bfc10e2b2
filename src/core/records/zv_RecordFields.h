#pragma once
// Each record's fields in one place: the key it has in a session file (which is also its name
// in `zymvera-tool show --json`), the member it fills, and the values a file may give it. The
// records' encodeWithCoder and initWithCoder, the session decoder's checks and the tool's JSON
// all read these tables, in this order, which is the order of the keys in a file.

#include "records/zv_AnList.h"
#include "records/zv_Coder.h"
#include "records/zv_EnzChar.h"
#include "records/zv_ExptRun.h"
#include "records/zv_SFlags.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <variant>

// The values a field may take: integers within [min, max]; floats finite and within it, or
// not a number where `nanAllowed` (a limit the fit could not determine), and not denormal
// where `normalOnly` (an enzyme's constants, which the rate law divides by).
struct zv_FieldRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool nanAllowed = false;
    bool normalOnly = false;
};

// Counters far beyond any session, but low enough that raising one can never overflow.
constexpr double zv_MaxCount = 1e9;

// One field: `member` is a variant of pointers to the kinds of members the record has.
template <class Member>
struct zv_Field {
    const char* key;
    Member member;
    zv_FieldRange range;
};

template <class Record>
struct zv_RecordFields;

template <>
struct zv_RecordFields<zv_EnzChar> {
    static constexpr zv_FieldRange kConstant{-std::numeric_limits<double>::infinity(),
                                             std::numeric_limits<double>::infinity(), false, true};
    using Member = std::variant<int64_t zv_EnzChar::*, float zv_EnzChar::*, std::string zv_EnzChar::*,
                                std::optional<std::string> zv_EnzChar::*>;
    static inline const std::array<zv_Field<Member>, 11> fields = {{
        {"ID", &zv_EnzChar::ID, {double(zv_NoGroup), double(zv_FirstGroup + zv_GroupCount - 1)}},
        {"ref", &zv_EnzChar::ref, {}},
        {"name", &zv_EnzChar::name, {}},
        {"mod", &zv_EnzChar::mod, kConstant},
        {"Vn", &zv_EnzChar::Vn, kConstant},
        {"Kn", &zv_EnzChar::Kn, kConstant},
        {"Ka", &zv_EnzChar::Ka, kConstant},
        {"Kb", &zv_EnzChar::Kb, kConstant},
        {"m", &zv_EnzChar::m, {0, 1}},
        {"n", &zv_EnzChar::n, {0, 1}},
        {"p", &zv_EnzChar::p, {0, 2}},
    }};
};

template <>
struct zv_RecordFields<zv_SFlags> {
    using Member = std::variant<int64_t zv_SFlags::*, uint8_t zv_SFlags::*>;
    static inline const std::array<zv_Field<Member>, 7> fields = {{
        {"bEnzSel", &zv_SFlags::bEnzSel, {0, 1}},
        {"bHelp", &zv_SFlags::bHelp, {0, 1}},
        {"nResults", &zv_SFlags::nResults, {0, zv_MaxCount}},
        {"nPrecisions", &zv_SFlags::nPrecisions, {0, zv_MaxCount}},
        {"nKinetics", &zv_SFlags::nKinetics, {0, zv_MaxCount}},
        {"nPHProfiles", &zv_SFlags::nPHProfiles, {0, zv_MaxCount}},
        {"todNow", &zv_SFlags::todNow, {0, 5}},
    }};
};

template <>
struct zv_RecordFields<zv_ExptRun> {
    static constexpr double kAny = std::numeric_limits<double>::infinity();
    using Member = std::variant<int64_t zv_ExptRun::*, uint8_t zv_ExptRun::*, float zv_ExptRun::*>;
    static inline const std::array<zv_Field<Member>, 7> fields = {{
        {"n", &zv_ExptRun::n, {}},
        {"vol", &zv_ExptRun::vol, {0, kAny}},
        {"pH", &zv_ExptRun::pH, {}},
        {"i", &zv_ExptRun::i, {0, kAny}},
        {"s", &zv_ExptRun::s, {0, kAny}},
        {"v", &zv_ExptRun::v, {}},
        {"sel", &zv_ExptRun::sel, {0, 1}},
    }};
};

template <>
struct zv_RecordFields<zv_AnList> {
    static constexpr double kAny = std::numeric_limits<double>::infinity();
    using Member = std::variant<int64_t zv_AnList::*, float zv_AnList::*>;
    static inline const std::array<zv_Field<Member>, 8> fields = {{
        {"n", &zv_AnList::n, {}},
        {"Km", &zv_AnList::Km, {}},
        {"cKm", &zv_AnList::cKm, {-kAny, kAny, true}},
        {"Vmax", &zv_AnList::Vmax, {}},
        {"cVmax", &zv_AnList::cVmax, {-kAny, kAny, true}},
        {"pH", &zv_AnList::pH, {}},
        {"i", &zv_AnList::i, {}},
        {"nResults", &zv_AnList::nResults, {0, zv_MaxCount}},
    }};
};

// A record's fields through a coder, in the table's order; an absent name is left out.
template <class Record>
void zv_EncodeFields(const Record& record, zv_Coder& coder)
{
    for (const auto& f : zv_RecordFields<Record>::fields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, float>)
                    coder.encodeFloat(f.key, record.*member);
                else if constexpr (std::is_same_v<T, std::string>)
                    coder.encodeString(f.key, record.*member);
                else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                    if (record.*member) coder.encodeString(f.key, *(record.*member));
                } else
                    coder.encodeInt(f.key, static_cast<int64_t>(record.*member));
            },
            f.member);
    }
}

// A record from a decoder: a key that is absent reads as 0, or as no text.
template <class Record>
Record zv_DecodeFields(const zv_Decoder& decoder)
{
    Record record;
    for (const auto& f : zv_RecordFields<Record>::fields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, float>)
                    record.*member = decoder.decodeFloat(f.key);
                else if constexpr (std::is_same_v<T, std::string>)
                    record.*member = decoder.decodeString(f.key).value_or("");
                else if constexpr (std::is_same_v<T, std::optional<std::string>>)
                    record.*member = decoder.decodeString(f.key);
                else
                    record.*member = static_cast<T>(decoder.decodeInt(f.key));
            },
            f.member);
    }
    return record;
}
