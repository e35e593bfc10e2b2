// The session mapping on the keyed archive: the nine elements of the root array, the four
// record classes, and the checks that keep a damaged file from reaching the session.

#include "commands/zv_SessionFile.h"
#include "format/zv_BinaryPlistFormat.h"
#include "format/zv_KeyedArchiver.h"
#include "format/zv_KeyedUnarchiver.h"
#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"
#include "records/zv_RecordFields.h"
#include "records/zv_VisibleText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#ifndef ZV_TEXT_NOOP
#define ZV_TEXT_NOOP(english) english
#endif

namespace {

using Value = zv_KeyedUnarchiver::Value;
using Uid = zv_KeyedUnarchiver::Uid;
using Node = zv_KeyedUnarchiver::Node;

constexpr size_t kRootElements = 9;

constexpr double kMaxDay = 1e6;
constexpr double kMaxSamples = zv_SamplesPerEnzyme;
constexpr double kMaxSolution = static_cast<double>(zv_SamplesPerEnzyme * zv_MicrolitresPerSample);

// ---- Writing -------------------------------------------------------------------------------

class ArchiveCoder : public zv_Coder {
public:
    explicit ArchiveCoder(zv_KeyedArchiver& archive) : archive_(archive) {}
    void encodeInt(const std::string& key, int64_t value) override { add(key, archive_.addInteger(value)); }
    void encodeFloat(const std::string& key, float value) override { add(key, archive_.addFloat(value)); }
    void encodeString(const std::string& key, const std::string& value) override
    {
        add(key, archive_.addString(value));
    }
    const zv_KeyedArchiver::Fields& fields() const { return fields_; }

private:
    void add(const std::string& key, zv_KeyedArchiver::Uid uid) { fields_.emplace_back(key, uid); }
    zv_KeyedArchiver& archive_;
    zv_KeyedArchiver::Fields fields_;
};

template <class Record>
zv_KeyedArchiver::Uid archiveRecord(zv_KeyedArchiver& archive, const Record& record)
{
    const auto place = archive.reserve();
    ArchiveCoder coder(archive);
    record.encodeWithCoder(coder);
    archive.setObject(place, Record::className, coder.fields());
    return place;
}

template <class Record>
zv_KeyedArchiver::Uid archiveList(zv_KeyedArchiver& archive, const std::vector<Record>& records)
{
    const auto place = archive.reserve();
    std::vector<zv_KeyedArchiver::Uid> elements;
    elements.reserve(records.size());
    for (const auto& r : records) elements.push_back(archiveRecord(archive, r));
    archive.setArray(place, elements);
    return place;
}

// ---- Reading -------------------------------------------------------------------------------

using Range = zv_FieldRange;
using Rules = std::map<std::string, Range>;

// The ranges of a record's fields, by key, from its table.
template <class Record>
const Rules& rulesOf()
{
    static const Rules rules = [] {
        Rules r;
        for (const auto& f : zv_RecordFields<Record>::fields) r.emplace(f.key, f.range);
        return r;
    }();
    return rules;
}

// The range of one of the enzyme tables.
template <size_t N>
Range tableRange(const std::array<float, N>& table)
{
    const auto [lo, hi] = std::minmax_element(table.begin(), table.end());
    return {*lo, *hi};
}

// Well-formed UTF-8 without a NUL: what a saved text can hold. Anything else (8-bit bytes
// in a string stored as ASCII, say) would come back cut short after the next save.
bool isText(const std::string& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t k = 0; k < text.size();) {
        uint32_t code = 0;
        const size_t n = zv_Utf8Sequence(p + k, text.size() - k, code);
        if (n == 0 || code == 0) return false;
        k += n;
    }
    return true;
}

std::string numberText(double v)
{
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "infinity" : "-infinity";
    return zv_Format("%g", {v});
}

// Where a value sits, for a message: a fixed text ("the enzyme") or an item of a list ("run
// 12"). An item's place is put into words only when a message needs it, so that a long list
// is read without formatting a text for every item.
class Place {
public:
    Place(std::string text) : text_(std::move(text)) {}   // NOLINT: a plain text is a place
    Place(const std::string& itemFormat, long long index) : format_(&itemFormat), index_(index) {}
    std::string text() const { return format_ ? zv_Format(*format_, {index_}) : text_; }

private:
    std::string text_;
    const std::string* format_ = nullptr;
    long long index_ = 0;
};

class SessionDecoder;

// Reads one record's fields for its own initWithCoder, refusing any value of the wrong kind
// or out of its range as it is read. Once the reading has failed, every field reads as absent.
class CheckedDecoder : public zv_Decoder {
public:
    CheckedDecoder(SessionDecoder& session, const std::map<std::string, Node>& fields, const Rules& rules,
                   const Place& place)
        : session_(session), fields_(fields), rules_(rules), place_(place)
    {
    }
    int64_t decodeInt(const std::string& key) const override;
    float decodeFloat(const std::string& key) const override;
    std::optional<std::string> decodeString(const std::string& key) const override;

private:
    Range rangeOf(const std::string& key) const
    {
        auto it = rules_.find(key);
        return it == rules_.end() ? Range{} : it->second;
    }
    SessionDecoder& session_;
    const std::map<std::string, Node>& fields_;
    const Rules& rules_;
    const Place& place_;
};

// Decodes the session, checking every value as it is read. The first fault found ends the
// decoding: either a damage put into words here (`damage`) or the archive's own failure.
// From then on every read answers a safe default and does no work, so nothing unwinds: the
// decoding is built without C++ exceptions in the web page (src/web/CMakeLists.txt).
class SessionDecoder {
public:
    SessionDecoder(const zv_KeyedUnarchiver& archive, zv_DialogServices& dialogs) : archive_(archive), dialogs_(dialogs)
    {
    }

    bool failed() const { return damage_.has_value() || archive_.failed(); }
    // The words for what is wrong, when the fault was found here rather than by the archive.
    const std::optional<std::string>& damage() const { return damage_; }

    std::string text(const char* key) { return dialogs_.lookup(key); }
    std::string fieldPlace(const std::string& key, const Place& place)
    {
        // The key is the file's own, in quotes, and is not translated.
        return zv_Format(text(ZV_TEXT_NOOP("%@ of %@")), {"\"" + key + "\"", place.text()});
    }
    // A place, or a field of it when a key is given; worked out only for a message.
    std::string describe(const Place& place, const std::string& key)
    {
        return key.empty() ? place.text() : fieldPlace(key, place);
    }
    // The faults found here, each put into words only when it is the first.
    void notNumber(const Place& place, const std::string& key = {})
    {
        if (failed()) return;
        damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ is not a number")), {describe(place, key)});
    }
    void impossible(const Place& place, double value, const std::string& key = {})
    {
        if (failed()) return;
        impossibleText(place, numberText(value), key);
    }
    void impossibleText(const Place& place, const std::string& value, const std::string& key = {})
    {
        if (failed()) return;
        damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ has the impossible value %@")), {describe(place, key), value});
    }

    // A value of the file, resolved; one of a kind no record holds is named with its place.
    Value resolve(Node node, const Place& place, const std::string& key = {})
    {
        if (failed()) return zv_KeyedUnarchiver::Null{};
        Value value = archive_.value(node);
        if (archive_.failed() && archive_.error().fault == zv_ArchiveFault::UnexpectedKind)
            damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ holds a value of an unexpected kind")), {describe(place, key)});
        return value;
    }

    // A whole number within a range; a real is rounded, a missing value is 0.
    int64_t integer(const Value& value, const Place& place, Range range, const std::string& key = {})
    {
        if (failed()) return 0;
        double d = 0;
        int64_t result = 0;
        if (auto p = std::get_if<int64_t>(&value)) {
            result = *p;
            d = static_cast<double>(*p);
        } else if (auto p = std::get_if<double>(&value)) {
            d = *p;
            if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) {
                impossible(place, d, key);
                return 0;
            }
            result = std::llround(d);
            d = static_cast<double>(result);
        } else if (auto p = std::get_if<zv_KeyedUnarchiver::WideInteger>(&value)) {
            impossibleText(place, p->digits, key);
            return 0;
        } else if (!std::holds_alternative<zv_KeyedUnarchiver::Null>(value)) {
            notNumber(place, key);
            return 0;
        }
        if (d < range.min || d > range.max) {
            impossible(place, d, key);
            return 0;
        }
        return result;
    }

    // A 32-bit float, finite and within a range; an integer is converted, a missing value is 0.
    float real(const Value& value, const Place& place, Range range, const std::string& key = {})
    {
        if (failed()) return 0.0f;
        float f = 0.0f;
        double shown = 0;
        if (auto p = std::get_if<int64_t>(&value)) {
            f = static_cast<float>(*p);
            shown = static_cast<double>(*p);
        } else if (auto p = std::get_if<double>(&value)) {
            f = static_cast<float>(*p);
            shown = *p;
        } else if (auto p = std::get_if<zv_KeyedUnarchiver::WideInteger>(&value)) {
            impossibleText(place, p->digits, key);
            return 0.0f;
        } else if (!std::holds_alternative<zv_KeyedUnarchiver::Null>(value)) {
            notNumber(place, key);
            return 0.0f;
        }
        if (std::isnan(shown) && range.nanAllowed) return std::numeric_limits<float>::quiet_NaN();
        // A denormal constant is no constant of a table; divided by, it overflows.
        if (!std::isfinite(f) || (range.normalOnly && f != 0 && !std::isnormal(f)) || f < range.min || f > range.max) {
            impossible(place, shown, key);
            return 0.0f;
        }
        return f;
    }

    std::optional<std::string> string(const Value& value, const Place& place, const std::string& key)
    {
        if (failed() || std::holds_alternative<zv_KeyedUnarchiver::Null>(value)) return std::nullopt;
        if (auto p = std::get_if<std::string>(&value); p && isText(*p)) return *p;
        damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ is not a text")), {describe(place, key)});
        return std::nullopt;
    }

    // The object at a place, of the one class expected there (0 when the decoding failed).
    Uid object(const Value& value, const Place& place, const char* expected)
    {
        if (failed()) return 0;
        auto ref = std::get_if<zv_KeyedUnarchiver::ObjectRef>(&value);
        if (!ref) {
            damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ is not a %@ object")), {place.text(), expected});
            return 0;
        }
        if (!archive_.isOfClass(ref->uid, {expected})) {
            wrongClass(place, ref->uid, expected);
            return 0;
        }
        return ref->uid;
    }
    void wrongClass(const Place& place, Uid uid, const char* expected)
    {
        if (failed()) return;
        // The class name is the file's own: shown with its control characters written out and
        // cut short, never as it stands.
        damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ is of class %@ instead of %@")),
                            {place.text(), zv_VisibleText(archive_.className(uid)), expected});
    }

    template <class Record>
    Record record(const Value& value, const Place& place, const Rules& rules)
    {
        const Uid uid = object(value, place, Record::className);
        if (failed()) return Record{};
        zv_KeyedUnarchiver::Visit visit(archive_, uid);
        if (failed()) return Record{};
        const std::map<std::string, Node> fields = archive_.fields(uid);
        if (archive_.failed()) {
            const zv_ArchiveError e = archive_.error();
            if (e.fault == zv_ArchiveFault::DuplicateKey)
                damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ holds the key %@ twice")),
                                    {place.text(), "\"" + zv_VisibleText(e.found) + "\""});
            else if (e.fault == zv_ArchiveFault::TooManyKeys)
                damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ holds more keys than any record")), {place.text()});
            return Record{};
        }
        CheckedDecoder decoder(*this, fields, rules, place);
        return Record::initWithCoder(decoder);
    }

    // A list of records. A record the list names more than once is decoded once and loaded
    // as often as it is named, so that sharing costs no work however the file writes its
    // references; the records of all lists together are bounded, so that whatever is loaded
    // can be saved and loaded again.
    template <class Record>
    std::vector<Record> list(const Value& value, const Place& place, const char* itemFormat, const Rules& rules)
    {
        if (failed()) return {};
        auto ref = std::get_if<zv_KeyedUnarchiver::ObjectRef>(&value);
        if (!ref) {
            damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ is not a list")), {place.text()});
            return {};
        }
        zv_KeyedUnarchiver::Visit visit(archive_, ref->uid);
        if (failed()) return {};
        if (!archive_.isOfClass(ref->uid, {"NSArray", "NSMutableArray"})) {
            wrongClass(place, ref->uid, "NSArray");
            return {};
        }
        const auto elements = archive_.arrayNodes(ref->uid);
        if (failed()) return {};
        if (elements.size() > zv_MaxSessionRecords - records_) {
            archive_.fail(zv_ArchiveFault::TooLarge);
            return {};
        }
        records_ += elements.size();
        std::vector<Record> records;
        records.reserve(elements.size());
        // A record's place in `records`, by the object of "$objects" that the list names: a
        // file may name one object through one reference or through many references of its
        // own, and either way the record is decoded once.
        constexpr uint32_t kNone = UINT32_MAX;
        std::vector<uint32_t> decoded(elements.empty() ? 0 : archive_.objectCount(), kNone);
        const std::string format = text(itemFormat);
        for (size_t k = 0; k < elements.size(); ++k) {
            const std::optional<Uid> uid = archive_.referenceAt(elements[k]);
            const bool known = uid && *uid < decoded.size();
            if (known && decoded[*uid] != kNone) {
                records.push_back(records[decoded[*uid]]);
                continue;
            }
            const Place item(format, static_cast<long long>(k + 1));
            if (known) decoded[*uid] = static_cast<uint32_t>(records.size());
            records.push_back(record<Record>(resolve(elements[k], item), item, rules));
            if (failed()) return {};
        }
        return records;
    }

    zv_SessionContent session();

private:
    const zv_KeyedUnarchiver& archive_;
    zv_DialogServices& dialogs_;
    size_t records_ = 0;   // runs and analyses so far
    std::optional<std::string> damage_;
};

// A key that is absent reads as nothing: 0 for a number, no text for a string.
int64_t CheckedDecoder::decodeInt(const std::string& key) const
{
    if (session_.failed()) return 0;
    auto it = fields_.find(key);
    const Value value = it == fields_.end() ? Value{zv_KeyedUnarchiver::Null{}} : session_.resolve(it->second, place_, key);
    return session_.integer(value, place_, rangeOf(key), key);
}

float CheckedDecoder::decodeFloat(const std::string& key) const
{
    if (session_.failed()) return 0.0f;
    auto it = fields_.find(key);
    const Value value = it == fields_.end() ? Value{zv_KeyedUnarchiver::Null{}} : session_.resolve(it->second, place_, key);
    return session_.real(value, place_, rangeOf(key), key);
}

std::optional<std::string> CheckedDecoder::decodeString(const std::string& key) const
{
    if (session_.failed()) return std::nullopt;
    auto it = fields_.find(key);
    if (it == fields_.end()) return std::nullopt;
    return session_.string(session_.resolve(it->second, place_, key), place_, key);
}

zv_SessionContent SessionDecoder::session()
{
    zv_SessionContent c;
    // Each failure is kept by the archive (the first one only), and ends the decoding.
    const Value root = archive_.root();
    auto ref = std::get_if<zv_KeyedUnarchiver::ObjectRef>(&root);
    if (!ref || !archive_.isOfClass(ref->uid, {"NSArray", "NSMutableArray"})) {
        archive_.fail(zv_ArchiveFault::NotKeyedArchive);
        return c;
    }
    zv_KeyedUnarchiver::Visit visit(archive_, ref->uid);
    const auto nodes = archive_.arrayNodes(ref->uid);
    if (failed()) return c;
    if (nodes.size() != kRootElements) {
        archive_.fail(zv_ArchiveFault::NotKeyedArchive);
        return c;
    }
    // A file whose first element is no enzyme record is no session file.
    const Value firstValue = archive_.value(nodes[0]);
    const auto first = std::get_if<zv_KeyedUnarchiver::ObjectRef>(&firstValue);
    if (!first || !archive_.isOfClass(first->uid, {zv_EnzChar::className})) {
        archive_.fail(zv_ArchiveFault::NotKeyedArchive);
        return c;
    }
    const char* const places[kRootElements] = {
        ZV_TEXT_NOOP("the enzyme"),
        ZV_TEXT_NOOP("the session's flags"),
        ZV_TEXT_NOOP("the day"),
        ZV_TEXT_NOOP("the hour"),
        ZV_TEXT_NOOP("the minute"),
        ZV_TEXT_NOOP("the number of samples left"),
        ZV_TEXT_NOOP("the enzyme solution left"),
        ZV_TEXT_NOOP("the list of runs"),
        ZV_TEXT_NOOP("the list of kinetic analyses"),
    };
    std::vector<Value> e;
    for (size_t k = 0; k < kRootElements && !failed(); ++k) e.push_back(resolve(nodes[k], Place(text(places[k]))));
    if (failed()) return c;

    c.enzyme = record<zv_EnzChar>(e[0], text(places[0]), rulesOf<zv_EnzChar>());
    c.flags = record<zv_SFlags>(e[1], text(places[1]), rulesOf<zv_SFlags>());
    c.day = integer(e[2], text(places[2]), {0, kMaxDay});
    c.hour = integer(e[3], text(places[3]), {0, 23});
    c.minute = integer(e[4], text(places[4]), {0, 59});
    c.nSamples = integer(e[5], text(places[5]), {0, kMaxSamples});
    c.nulEnzyme = integer(e[6], text(places[6]), {0, kMaxSolution});
    c.runs = list<zv_ExptRun>(e[7], text(places[7]), ZV_TEXT_NOOP("run %ld"), rulesOf<zv_ExptRun>());
    c.analyses = list<zv_AnList>(e[8], text(places[8]), ZV_TEXT_NOOP("kinetic analysis %ld"), rulesOf<zv_AnList>());
    if (failed()) return c;

    // The clock's daily events fall on the hour and the half hour; any other minute would
    // let the day run past midnight.
    if (c.minute != 0 && c.minute != 30) {
        impossible(Place(text(ZV_TEXT_NOOP("the minute"))), static_cast<double>(c.minute));
        return c;
    }
    // The reference number is the program's own: none before an enzyme is chosen, and then
    // one of the shape the program writes, short and plain enough for every list, plot and
    // report to show as it stands.
    const std::string enzyme = text(ZV_TEXT_NOOP("the enzyme"));
    if (c.flags.bEnzSel && !zv_HasReferenceShape(c.enzyme.ref)) {
        damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ is not a reference number of the form DH/37-141-102")),
                            {fieldPlace("ref", enzyme)});
        return c;
    }
    if (!c.flags.bEnzSel && !c.enzyme.ref.empty()) {
        damage_ = zv_Format(text(ZV_TEXT_NOOP("%@ names an enzyme before one has been chosen")),
                            {fieldPlace("ref", enzyme)});
        return c;
    }
    // Once an enzyme has been chosen, its group and the constants the rate law divides by
    // must be those of a real enzyme.
    if (c.flags.bEnzSel) {
        if (c.enzyme.ID < zv_FirstGroup) {
            impossible(enzyme, static_cast<double>(c.enzyme.ID), "ID");
            return c;
        }
        // Each constant within the range of the table it is drawn from: the rate law divides
        // by them and raises ten to the pK values.
        const std::pair<const char*, std::pair<float, Range>> constants[] = {
            {"mod", {c.enzyme.mod, tableRange(zv_EnzTables::modvals)}},
            {"Kn", {c.enzyme.Kn, tableRange(zv_EnzTables::knvals)}},
            {"Vn", {c.enzyme.Vn, tableRange(zv_EnzTables::vnvals)}},
            {"Ka", {c.enzyme.Ka, tableRange(zv_EnzTables::kavals)}},
            {"Kb", {c.enzyme.Kb, tableRange(zv_EnzTables::kbvals)}},
        };
        for (const auto& [key, valueAndRange] : constants) {
            const auto& [value, range] = valueAndRange;
            if (!(value >= range.min && value <= range.max)) {
                impossible(enzyme, value, key);
                return c;
            }
        }
    }
    return c;
}

}  // namespace

std::vector<uint8_t> zv_EncodeSession(const zv_SessionContent& content)
{
    zv_KeyedArchiver archive;
    const auto root = archive.reserve();
    std::vector<zv_KeyedArchiver::Uid> elements;
    elements.push_back(archiveRecord(archive, content.enzyme));
    elements.push_back(archiveRecord(archive, content.flags));
    for (int64_t v : {content.day, content.hour, content.minute, content.nSamples, content.nulEnzyme})
        elements.push_back(archive.addInteger(v));
    elements.push_back(archiveList(archive, content.runs));
    elements.push_back(archiveList(archive, content.analyses));
    archive.setArray(root, elements);
    return archive.finish(root);
}

std::optional<zv_SessionContent> zv_DecodeSession(const std::vector<uint8_t>& bytes, const std::string& fileName,
                                                  zv_DialogServices& dialogs, std::string& message, uint64_t* work)
{
    // The file's name is shown with its control characters written out and cut short.
    const std::string shownName = zv_VisibleText(fileName);
    auto say = [&](const char* format, std::initializer_list<zv_FormatArg> args) {
        message = zv_Format(dialogs.lookup(format), args);
        return std::nullopt;
    };
    auto damaged = [&](const std::string& detail) {
        return say(ZV_TEXT_NOOP("%@ is damaged: %@."), {shownName, detail});
    };
    if (zv_IsXmlPropertyList(bytes))
        return say(ZV_TEXT_NOOP("%@ is a property list in XML form; Zymvera reads session files in the binary form "
                                "in which it saves them."),
                   {shownName});
#if defined(__cpp_exceptions)
    // Natively, memory running out while decoding is a file too large. The web page builds the
    // decoding without exceptions: there an allocation that fails stops the program, and the
    // page's memory is bounded by the limits of size and objects checked before any decoding.
    try {
#endif
        zv_KeyedUnarchiver archive(bytes);
        if (!archive.failed()) {
            SessionDecoder decoder(archive, dialogs);
            zv_SessionContent content = decoder.session();
            if (work) *work = archive.work();
            if (decoder.damage()) return damaged(*decoder.damage());
            if (!decoder.failed()) {
                message.clear();
                return content;
            }
        }
        switch (archive.error().fault) {
        case zv_ArchiveFault::NotPropertyList:
        case zv_ArchiveFault::NotKeyedArchive:
            return say(ZV_TEXT_NOOP("%@ is not a Zymvera session file."), {shownName});
        case zv_ArchiveFault::DamagedPropertyList:
            return damaged(dialogs.lookup(ZV_TEXT_NOOP("it is cut short or garbled")));
        case zv_ArchiveFault::TooLarge:
            return say(ZV_TEXT_NOOP("%@ is too large to be a Zymvera session file."), {shownName});
        case zv_ArchiveFault::BadReference:
            return damaged(dialogs.lookup(ZV_TEXT_NOOP("a reference points outside the file")));
        case zv_ArchiveFault::ReferenceCycle:
            return damaged(dialogs.lookup(ZV_TEXT_NOOP("its objects refer to each other in a loop")));
        case zv_ArchiveFault::UnexpectedClass:
            return damaged(dialogs.lookup(ZV_TEXT_NOOP("an object has no proper class")));
        case zv_ArchiveFault::DuplicateKey:
        case zv_ArchiveFault::TooManyKeys:
            return damaged(dialogs.lookup(ZV_TEXT_NOOP("it is cut short or garbled")));
        case zv_ArchiveFault::TextWithNul:
            return damaged(dialogs.lookup(ZV_TEXT_NOOP("a text in it holds a NUL character")));
        case zv_ArchiveFault::UnexpectedKind:
            break;
        }
        return damaged(dialogs.lookup(ZV_TEXT_NOOP("it holds a value of an unexpected kind")));
#if defined(__cpp_exceptions)
    } catch (const std::bad_alloc&) {
        return say(ZV_TEXT_NOOP("%@ is too large to be a Zymvera session file."), {shownName});
    }
#endif
}
