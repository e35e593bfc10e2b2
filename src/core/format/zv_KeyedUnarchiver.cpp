/*
 * Reads a keyed archive from a binary property list where it lies and hands out its objects on
 * demand. The constructor checks the size, then the plist shape against limits, then the archive's
 * top dictionary, and records the node of each "$objects" entry so that a UID becomes a node by
 * indexing. Callers then resolve nodes with value, fields and arrayElements. The first fault is
 * kept in error_, and every later call returns an empty result; visiting_ and Visit catch cycles,
 * classChecked_ spares rechecking a class, and work_ counts values touched.
 */
#include "format/zv_KeyedUnarchiver.h"

#include "format/zv_BinaryPlistReader.h"
#include "format/zv_BinaryPlistShape.h"

#include <algorithm>
#include <memory>
#include <vector>

using Reader = zv_BinaryPlistReader;
using Kind = zv_BinaryPlistReader::Kind;

// The file is read where it lies; the objects of "$objects" are found by number in a table.
struct zv_KeyedUnarchiver::Plist {
    explicit Plist(const std::vector<uint8_t>& bytes) : reader(bytes) {}
    Reader reader;
    std::vector<Reader::Object> nodes;   // the entries of "$objects"
    Reader::Object rootRef = 0;
};

zv_KeyedUnarchiver::zv_KeyedUnarchiver(const std::vector<uint8_t>& bytes, Limits limits) : limits_(limits)
{
    open(bytes);
}

void zv_KeyedUnarchiver::open(const std::vector<uint8_t>& bytes)
{
    const Limits& limits = limits_;
    // The byte limit comes before the shape walk, so an oversized file is refused without being
    // read.
    if (bytes.size() > limits.maxBytes) return fail(zv_ArchiveFault::TooLarge);
    // Checked first, so that a hostile file costs neither time nor memory.
    zv_PlistShapeLimits shapeLimits;
    shapeLimits.maxObjects = limits.maxObjects;
    // A keyed archive refers to its objects by number and never shares a container, so reading
    // it visits about one value per reference, and every reference takes a byte or more. A file
    // that stands for far more than its size shares containers to make the reading go on and on.
    const uint64_t nodesForSize = 4 * static_cast<uint64_t>(bytes.size()) + 1024;
    // Example: a 1000-byte file may expand to at most 5024 nodes, or fewer if the configured limit
    // is smaller.
    shapeLimits.maxExpandedNodes = std::min(limits.maxExpandedNodes, nodesForSize);
    switch (zv_CheckBinaryPlistShape(bytes, shapeLimits)) {
    case zv_PlistShape::Sound: break;
    case zv_PlistShape::NotBinaryPlist: return fail(zv_ArchiveFault::NotPropertyList);
    case zv_PlistShape::Garbled: return fail(zv_ArchiveFault::DamagedPropertyList);
    case zv_PlistShape::TextWithNul: return fail(zv_ArchiveFault::TextWithNul);
    // No keyed archive nests containers deeper than a few levels.
    case zv_PlistShape::TooDeep: return fail(zv_ArchiveFault::NotKeyedArchive);
    case zv_PlistShape::TooLarge: return fail(zv_ArchiveFault::TooLarge);
    }
    // The reader is built only once the shape is known to be sound. Its lookups return r.count(),
    // one past the last object, for an absent key, which is why that value stands for none below.
    plist_ = std::make_unique<Plist>(bytes);
    const Reader& r = plist_->reader;
    if (r.damaged()) return fail(zv_ArchiveFault::DamagedPropertyList);
    const Reader::Object top = r.top();
    const Reader::Object none = r.count();
    if (r.kind(top) != Kind::Dictionary) return fail(zv_ArchiveFault::NotKeyedArchive);
    // Excess or repeated keys in the top dictionary are refused before any lookup, so no lookup
    // has to choose between two copies of a key.
    if (auto fault = keysFault(top)) return fail(fault->fault, std::move(fault->found));

    const Reader::Object archiver = r.lookup(top, "$archiver");
    const Reader::Object version = r.lookup(top, "$version");
    const Reader::Object topDict = r.lookup(top, "$top");
    const Reader::Object objects = r.lookup(top, "$objects");
    // The four entries must exist with these kinds; only the kind of "$version" is checked, not
    // its value.
    if (archiver == none || !r.textEquals(archiver, "NSKeyedArchiver") || version == none ||
        r.kind(version) != Kind::Integer || topDict == none || r.kind(topDict) != Kind::Dictionary ||
        objects == none || r.kind(objects) != Kind::Array)
        return fail(zv_ArchiveFault::NotKeyedArchive);
    const uint64_t count = r.size(objects);
    plist_->nodes.reserve(count);
    // Each entry's node is fetched once here, and the loop stops if the reader reports damage
    // partway through.
    for (uint64_t k = 0; k < count && !r.damaged(); ++k) plist_->nodes.push_back(r.element(objects, k));
    if (r.damaged()) return fail(zv_ArchiveFault::DamagedPropertyList);
    // count is tested first so that nodes[0] is never read from an empty table; entry 0 must be
    // "$null", which is what value() returns UID 0 as.
    if (count == 0 || !r.textEquals(plist_->nodes[0], "$null")) return fail(zv_ArchiveFault::NotKeyedArchive);
    const Reader::Object rootRef = r.lookup(topDict, "root");
    if (rootRef == none || r.kind(rootRef) != Kind::Uid) return fail(zv_ArchiveFault::NotKeyedArchive);
    plist_->rootRef = rootRef;
    // Both tables are indexed by UID, with one slot per "$objects" entry.
    visiting_.assign(count, false);
    classChecked_.assign(count, false);
}

zv_KeyedUnarchiver::~zv_KeyedUnarchiver() = default;

// A fault of the property list found by a read (none is expected once the reader has checked
// the file) is kept as a damaged property list, in its turn.
bool zv_KeyedUnarchiver::failed() const { return error_.has_value() || (plist_ && plist_->reader.damaged()); }

// When nothing was recorded, the damage found by the reader is what gets reported.
zv_ArchiveError zv_KeyedUnarchiver::error() const
{
    if (error_) return *error_;
    return {zv_ArchiveFault::DamagedPropertyList, {}, {}};
}

void zv_KeyedUnarchiver::fail(zv_ArchiveFault fault, std::string found, std::string expected) const
{
    // Only the first fault is kept, and later ones are dropped. If the reader has found damage,
    // that is recorded instead of the fault passed in.
    if (error_) return;
    if (plist_ && plist_->reader.damaged())
        error_ = zv_ArchiveError{zv_ArchiveFault::DamagedPropertyList, {}, {}};
    else
        error_ = zv_ArchiveError{fault, std::move(found), std::move(expected)};
}

uint64_t zv_KeyedUnarchiver::objectCount() const { return plist_ ? plist_->nodes.size() : 0; }

uint64_t zv_KeyedUnarchiver::nodeCount() const { return plist_ ? plist_->reader.count() : 0; }

uint64_t zv_KeyedUnarchiver::objectNode(Uid uid) const
{
    if (uid >= plist_->nodes.size()) {
        fail(zv_ArchiveFault::BadReference);
        return 0;   // read no further: the caller asks `failed` first
    }
    return plist_->nodes[uid];
}

zv_KeyedUnarchiver::Value zv_KeyedUnarchiver::root() const
{
    if (failed()) return Null{};
    return value(plist_->rootRef);
}

std::optional<zv_KeyedUnarchiver::Uid> zv_KeyedUnarchiver::referenceAt(Node node) const
{
    if (failed()) return std::nullopt;
    const Reader& r = plist_->reader;
    // Only a UID node yields a reference; any other kind gives nullopt without recording a fault.
    if (r.kind(node) != Kind::Uid) return std::nullopt;
    return r.uid(node);
}

zv_KeyedUnarchiver::Value zv_KeyedUnarchiver::value(Node node) const
{
    if (failed()) return Null{};
    const Reader& r = plist_->reader;
    ++work_;
    bool referenced = false;
    Uid uid = 0;
    if (r.kind(node) == Kind::Uid) {
        uid = r.uid(node);
        // UID 0 is the "$null" entry checked at open, so it is nil without any lookup.
        if (uid == 0) return Null{};
        node = objectNode(uid);
        if (failed()) return Null{};
        referenced = true;
    }
    auto unexpected = [this](const char* found) -> Value {
        fail(zv_ArchiveFault::UnexpectedKind, found, "value");
        return Null{};
    };
    // node is now the value itself or, after a UID, the "$objects" entry it names. A UID found
    // inside "$objects" is refused as a reference to a reference.
    switch (r.kind(node)) {
    // Integers of 8 bytes and more are signed, as the platform's writer stores them.
    case Kind::Integer:
        // Integers that do not fit int64_t come back as their digits in a WideInteger rather than
        // cut short.
        if (!r.integerFits(node)) return WideInteger{r.integerDigits(node)};
        return static_cast<int64_t>(r.integer(node));
    case Kind::Real: return r.real(node);
    case Kind::Boolean: return static_cast<int64_t>(r.boolean(node) ? 1 : 0);
    case Kind::Text: return r.text(node);
    case Kind::Dictionary: {
        // A dictionary stands for an object only when reached through a UID, because uid indexes
        // visiting_ and the class checks.
        if (!referenced) return unexpected("dictionary");
        // An object whose Visit is still open is being read further up, so reaching it again is a
        // cycle.
        if (visiting_[uid]) {
            fail(zv_ArchiveFault::ReferenceCycle);
            return Null{};
        }
        // A string may also be archived as an object of its own class.
        if (isOfClass(uid, {"NSString", "NSMutableString"})) {
            const uint64_t text = r.lookup(node, "NS.string");
            if (text == r.count() || r.kind(text) != Kind::Text) {
                fail(zv_ArchiveFault::UnexpectedKind, "object", "text");
                return Null{};
            }
            return r.text(text);
        }
        // A dictionary of any other class becomes an ObjectRef, unless the class check itself
        // recorded a fault.
        if (failed()) return Null{};
        return ObjectRef{uid};
    }
    case Kind::Null: return unexpected("null");
    case Kind::Date: return unexpected("date");
    case Kind::Data: return unexpected("data");
    case Kind::Uid: return unexpected("reference");
    // Arrays and sets met directly are not values; an archived array is a dictionary of class
    // NSArray, read with arrayElements.
    case Kind::Array:
    case Kind::Set: break;
    }
    return unexpected("list");
}

// Keys no archiver writes: more than any archived object holds, or one of them twice. Both
// the lookups of this class (first match) and `fields` (every key) then read the same.
std::optional<zv_ArchiveError> zv_KeyedUnarchiver::keysFault(uint64_t dictionary) const
{
    const Reader& r = plist_->reader;
    const uint64_t n = r.size(dictionary);
    // The count is checked before any key is copied. Example: the keys "b", "a" and "b" sort to a,
    // b, b, and adjacent_find reports "b" as DuplicateKey.
    if (n > limits_.maxKeys) return zv_ArchiveError{zv_ArchiveFault::TooManyKeys, {}, {}};
    work_ += n;
    std::vector<std::string> keys;
    keys.reserve(n);
    for (uint64_t k = 0; k < n; ++k) keys.push_back(r.text(r.key(dictionary, k)));
    std::sort(keys.begin(), keys.end());
    const auto twice = std::adjacent_find(keys.begin(), keys.end());
    if (twice != keys.end()) return zv_ArchiveError{zv_ArchiveFault::DuplicateKey, *twice, {}};
    return std::nullopt;
}

// The dictionary of an object's class, its keys and chain checked; 0 (and a failure) when the
// object has no proper class.
uint64_t zv_KeyedUnarchiver::classDictionary(Uid object) const
{
    const Reader& r = plist_->reader;
    const uint64_t node = objectNode(object);
    if (failed()) return 0;
    if (r.kind(node) != Kind::Dictionary) {
        fail(zv_ArchiveFault::UnexpectedKind);
        return 0;
    }
    // The object must be a dictionary with a UID under "$class", and that UID is resolved like any
    // reference.
    const uint64_t ref = r.lookup(node, "$class");
    if (ref == r.count() || r.kind(ref) != Kind::Uid) {
        fail(zv_ArchiveFault::UnexpectedClass);
        return 0;
    }
    const Uid classUid = r.uid(ref);
    const uint64_t dict = objectNode(classUid);
    if (failed()) return 0;
    // Each class dictionary is checked once per UID. Its keys must pass keysFault and "$classname"
    // must be text; "$classes" is optional, but when present it must be an array no longer than
    // maxClassChain.
    if (classChecked_[classUid]) return dict;
    const bool keyed = r.kind(dict) == Kind::Dictionary && !keysFault(dict);
    const uint64_t name = keyed ? r.lookup(dict, "$classname") : r.count();
    const uint64_t chain = keyed ? r.lookup(dict, "$classes") : r.count();
    if (!keyed || name == r.count() || r.kind(name) != Kind::Text ||
        (chain != r.count() && (r.kind(chain) != Kind::Array || r.size(chain) > limits_.maxClassChain))) {
        fail(zv_ArchiveFault::UnexpectedClass);
        return 0;
    }
    classChecked_[classUid] = true;
    return dict;
}

std::string zv_KeyedUnarchiver::className(Uid object) const
{
    if (failed()) return {};
    const Reader& r = plist_->reader;
    const uint64_t dict = classDictionary(object);
    if (failed()) return {};
    // classDictionary has already made sure "$classname" exists and is text.
    return r.text(r.lookup(dict, "$classname"));
}

bool zv_KeyedUnarchiver::isOfClass(Uid object, const std::vector<std::string>& accepted) const
{
    if (failed()) return false;
    const Reader& r = plist_->reader;
    const uint64_t dict = classDictionary(object);
    if (failed()) return false;
    // Each compared name counts as work. The class's own name is tried first, then each entry of
    // the chain in order, and a name passes if it equals any accepted one.
    auto acceptedName = [&](uint64_t name) {
        ++work_;
        for (const auto& a : accepted)
            if (r.textEquals(name, a)) return true;
        return false;
    };
    if (acceptedName(r.lookup(dict, "$classname"))) return true;
    const uint64_t chain = r.lookup(dict, "$classes");
    if (chain == r.count()) return false;
    const uint64_t n = r.size(chain);
    for (uint64_t k = 0; k < n && !r.damaged(); ++k)
        if (acceptedName(r.element(chain, k))) return true;
    return false;
}

std::vector<zv_KeyedUnarchiver::Node> zv_KeyedUnarchiver::arrayNodes(Uid array) const
{
    std::vector<Node> elements;
    if (failed()) return elements;
    const Reader& r = plist_->reader;
    if (!isOfClass(array, {"NSArray", "NSMutableArray"})) {
        // A false answer with no fault means the class is valid but not an array class, so the
        // fault names the class that was found.
        if (!failed()) fail(zv_ArchiveFault::UnexpectedClass, className(array), "NSArray");
        return elements;
    }
    const uint64_t list = r.lookup(objectNode(array), "NS.objects");
    if (list == r.count()) return elements;   // an empty array may leave its elements out
    if (r.kind(list) != Kind::Array) {
        fail(zv_ArchiveFault::UnexpectedKind);
        return elements;
    }
    const uint64_t n = r.size(list);
    work_ += n;
    elements.reserve(n);
    for (uint64_t k = 0; k < n; ++k) {
        const uint64_t item = r.element(list, k);
        // Each element must be a UID, and the first that is not empties the whole result.
        if (r.kind(item) != Kind::Uid) {
            fail(zv_ArchiveFault::UnexpectedKind);
            return {};
        }
        // The UID nodes themselves are returned, so that value() resolves each one and applies the
        // cycle and class checks.
        elements.push_back(item);
    }
    return elements;
}

std::vector<zv_KeyedUnarchiver::Value> zv_KeyedUnarchiver::arrayElements(Uid array) const
{
    std::vector<Value> elements;
    for (const Node node : arrayNodes(array)) {
        Value v = value(node);
        // One element that fails empties the whole list.
        if (failed()) return {};
        elements.push_back(std::move(v));
    }
    return elements;
}

std::map<std::string, zv_KeyedUnarchiver::Node> zv_KeyedUnarchiver::fields(Uid object) const
{
    std::map<std::string, Node> result;
    if (failed()) return result;
    const Reader& r = plist_->reader;
    // Called only for its checks: the object must be a dictionary with a valid class before its
    // fields are read.
    classDictionary(object);
    if (failed()) return result;
    const uint64_t dict = objectNode(object);
    const uint64_t n = r.size(dict);
    if (n > limits_.maxKeys) {
        fail(zv_ArchiveFault::TooManyKeys);
        return result;
    }
    work_ += n;
    for (uint64_t k = 0; k < n; ++k) {
        const uint64_t key = r.key(dict, k);
        // Each field maps to its raw value node, which callers pass to value or referenceAt; a
        // repeated key fails and empties the map.
        auto [at, fresh] = result.emplace(r.text(key), r.value(dict, k));
        if (!fresh) {
            fail(zv_ArchiveFault::DuplicateKey, at->first);
            return {};
        }
    }
    // "$class" is dropped because it names the class, not a field.
    result.erase("$class");
    return result;
}

zv_KeyedUnarchiver::Visit::Visit(const zv_KeyedUnarchiver& archive, Uid object) : archive_(archive), object_(object)
{
    // A Visit on an archive that has already failed marks nothing, so its destructor leaves
    // visiting_ alone.
    if (archive_.failed()) return;
    if (object_ >= archive_.visiting_.size()) {
        archive_.fail(zv_ArchiveFault::BadReference);
    } else if (archive_.visiting_[object_]) {
        // A second Visit to the same object while the first is still alive means the object holds
        // itself, directly or through others.
        archive_.fail(zv_ArchiveFault::ReferenceCycle);
    } else {
        archive_.visiting_[object_] = true;
        marked_ = true;
    }
}

zv_KeyedUnarchiver::Visit::~Visit()
{
    // Only the Visit that set the mark clears it, so a nested Visit that failed cannot unmark an
    // object still being read above it.
    if (marked_) archive_.visiting_[object_] = false;
}

const char* zv_KeyedUnarchiver::kindName(const Value& value)
{
    // The cases are Value's alternative index: 1, 2 and 5 are called number, 3 text, 0 nothing,
    // and every other index object.
    switch (value.index()) {
    case 0: return "nothing";
    case 1:
    case 2:
    case 5: return "number";
    case 3: return "text";
    default: return "object";
    }
}
