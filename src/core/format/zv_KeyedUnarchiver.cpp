#include "format/zv_KeyedUnarchiver.h"

#include "format/zv_BinaryPlistReader.h"
#include "format/zv_BinaryPlistShape.h"

#include <algorithm>
#include <memory>
#include <vector>

using Reader = zv_BinaryPlistReader;
using Kind = zv_BinaryPlistReader::Kind;

zv_ArchiveError::zv_ArchiveError(zv_ArchiveFault f, std::string foundText, std::string expectedText)
    : std::runtime_error("keyed archive: " + foundText), fault(f), found(std::move(foundText)),
      expected(std::move(expectedText))
{
}

// The file is read where it lies; the objects of "$objects" are found by number in a table.
struct zv_KeyedUnarchiver::Plist {
    explicit Plist(const std::vector<uint8_t>& bytes) : reader(bytes) {}
    Reader reader;
    std::vector<Reader::Object> nodes;   // the entries of "$objects"
    Reader::Object rootRef = 0;
};

zv_KeyedUnarchiver::zv_KeyedUnarchiver(const std::vector<uint8_t>& bytes, Limits limits) : limits_(limits)
{
    if (bytes.size() > limits.maxBytes) throw zv_ArchiveError(zv_ArchiveFault::TooLarge);
    // Checked first, so that a hostile file costs neither time nor memory.
    zv_PlistShapeLimits shapeLimits;
    shapeLimits.maxObjects = limits.maxObjects;
    // A keyed archive refers to its objects by number and never shares a container, so reading
    // it visits about one value per reference, and every reference takes a byte or more. A file
    // that stands for far more than its size shares containers to make the reading go on and on.
    const uint64_t nodesForSize = 4 * static_cast<uint64_t>(bytes.size()) + 1024;
    shapeLimits.maxExpandedNodes = std::min(limits.maxExpandedNodes, nodesForSize);
    switch (zv_CheckBinaryPlistShape(bytes, shapeLimits)) {
    case zv_PlistShape::Sound: break;
    case zv_PlistShape::NotBinaryPlist: throw zv_ArchiveError(zv_ArchiveFault::NotPropertyList);
    case zv_PlistShape::Garbled: throw zv_ArchiveError(zv_ArchiveFault::DamagedPropertyList);
    // No keyed archive nests containers deeper than a few levels.
    case zv_PlistShape::TooDeep: throw zv_ArchiveError(zv_ArchiveFault::NotKeyedArchive);
    case zv_PlistShape::TooLarge: throw zv_ArchiveError(zv_ArchiveFault::TooLarge);
    }
    try {
        plist_ = std::make_unique<Plist>(bytes);
    } catch (const zv_PlistDamage&) {
        throw zv_ArchiveError(zv_ArchiveFault::DamagedPropertyList);
    }
    const Reader& r = plist_->reader;
    const Reader::Object top = r.top();
    const Reader::Object none = r.count();
    if (r.kind(top) != Kind::Dictionary) throw zv_ArchiveError(zv_ArchiveFault::NotKeyedArchive);
    checkKeys(top);

    const Reader::Object archiver = r.lookup(top, "$archiver");
    const Reader::Object version = r.lookup(top, "$version");
    const Reader::Object topDict = r.lookup(top, "$top");
    const Reader::Object objects = r.lookup(top, "$objects");
    if (archiver == none || !r.textEquals(archiver, "NSKeyedArchiver") || version == none ||
        r.kind(version) != Kind::Integer || topDict == none || r.kind(topDict) != Kind::Dictionary ||
        objects == none || r.kind(objects) != Kind::Array)
        throw zv_ArchiveError(zv_ArchiveFault::NotKeyedArchive);
    const uint64_t count = r.size(objects);
    plist_->nodes.reserve(count);
    for (uint64_t k = 0; k < count; ++k) plist_->nodes.push_back(r.element(objects, k));
    if (count == 0 || !r.textEquals(plist_->nodes[0], "$null")) throw zv_ArchiveError(zv_ArchiveFault::NotKeyedArchive);
    const Reader::Object rootRef = r.lookup(topDict, "root");
    if (rootRef == none || r.kind(rootRef) != Kind::Uid) throw zv_ArchiveError(zv_ArchiveFault::NotKeyedArchive);
    plist_->rootRef = rootRef;
    visiting_.assign(count, false);
    classChecked_.assign(count, false);
}

zv_KeyedUnarchiver::~zv_KeyedUnarchiver() = default;

uint64_t zv_KeyedUnarchiver::objectCount() const { return plist_->nodes.size(); }

uint64_t zv_KeyedUnarchiver::nodeCount() const { return plist_->reader.count(); }

uint64_t zv_KeyedUnarchiver::objectNode(Uid uid) const
{
    if (uid >= plist_->nodes.size()) throw zv_ArchiveError(zv_ArchiveFault::BadReference);
    return plist_->nodes[uid];
}

zv_KeyedUnarchiver::Value zv_KeyedUnarchiver::root() const { return value(plist_->rootRef); }

zv_KeyedUnarchiver::Value zv_KeyedUnarchiver::value(Node node) const
{
    const Reader& r = plist_->reader;
    ++work_;
    bool referenced = false;
    Uid uid = 0;
    if (r.kind(node) == Kind::Uid) {
        uid = r.uid(node);
        if (uid == 0) return Null{};
        node = objectNode(uid);
        referenced = true;
    }
    switch (r.kind(node)) {
    // Integers of 8 bytes and more are signed, as the platform's writer stores them.
    case Kind::Integer:
        if (!r.integerFits(node)) return WideInteger{r.integerDigits(node)};
        return static_cast<int64_t>(r.integer(node));
    case Kind::Real: return r.real(node);
    case Kind::Boolean: return static_cast<int64_t>(r.boolean(node) ? 1 : 0);
    case Kind::Text: return r.text(node);
    case Kind::Dictionary: {
        if (!referenced) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind, "dictionary", "value");
        if (visiting_[uid]) throw zv_ArchiveError(zv_ArchiveFault::ReferenceCycle);
        // A string may also be archived as an object of its own class.
        if (isOfClass(uid, {"NSString", "NSMutableString"})) {
            const uint64_t text = r.lookup(node, "NS.string");
            if (text == r.count() || r.kind(text) != Kind::Text)
                throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind, "object", "text");
            return r.text(text);
        }
        return ObjectRef{uid};
    }
    case Kind::Null: throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind, "null", "value");
    case Kind::Date: throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind, "date", "value");
    case Kind::Data: throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind, "data", "value");
    case Kind::Uid: throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind, "reference", "value");
    case Kind::Array:
    case Kind::Set: break;
    }
    throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind, "list", "value");
}

// Keys no archiver writes: more than any archived object holds, or one of them twice. Both
// the lookups of this class (first match) and `fields` (every key) then read the same.
void zv_KeyedUnarchiver::checkKeys(uint64_t dictionary) const
{
    const Reader& r = plist_->reader;
    const uint64_t n = r.size(dictionary);
    if (n > limits_.maxKeys) throw zv_ArchiveError(zv_ArchiveFault::TooManyKeys);
    work_ += n;
    std::vector<std::string> keys;
    keys.reserve(n);
    for (uint64_t k = 0; k < n; ++k) keys.push_back(r.text(r.key(dictionary, k)));
    std::sort(keys.begin(), keys.end());
    const auto twice = std::adjacent_find(keys.begin(), keys.end());
    if (twice != keys.end()) throw zv_ArchiveError(zv_ArchiveFault::DuplicateKey, *twice);
}

uint64_t zv_KeyedUnarchiver::classDictionary(Uid object) const
{
    const Reader& r = plist_->reader;
    const uint64_t node = objectNode(object);
    if (r.kind(node) != Kind::Dictionary) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind);
    const uint64_t ref = r.lookup(node, "$class");
    if (ref == r.count() || r.kind(ref) != Kind::Uid) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass);
    const Uid classUid = r.uid(ref);
    const uint64_t dict = objectNode(classUid);
    if (classChecked_[classUid]) return dict;
    if (r.kind(dict) != Kind::Dictionary) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass);
    try {
        checkKeys(dict);
    } catch (const zv_ArchiveError&) {
        throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass);
    }
    const uint64_t name = r.lookup(dict, "$classname");
    if (name == r.count() || r.kind(name) != Kind::Text) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass);
    const uint64_t chain = r.lookup(dict, "$classes");
    if (chain != r.count() && (r.kind(chain) != Kind::Array || r.size(chain) > limits_.maxClassChain))
        throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass);
    classChecked_[classUid] = true;
    return dict;
}

std::string zv_KeyedUnarchiver::className(Uid object) const
{
    const Reader& r = plist_->reader;
    return r.text(r.lookup(classDictionary(object), "$classname"));
}

bool zv_KeyedUnarchiver::isOfClass(Uid object, const std::vector<std::string>& accepted) const
{
    const Reader& r = plist_->reader;
    const uint64_t dict = classDictionary(object);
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
    for (uint64_t k = 0; k < n; ++k)
        if (acceptedName(r.element(chain, k))) return true;
    return false;
}

std::vector<zv_KeyedUnarchiver::Node> zv_KeyedUnarchiver::arrayNodes(Uid array) const
{
    const Reader& r = plist_->reader;
    if (!isOfClass(array, {"NSArray", "NSMutableArray"}))
        throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass, className(array), "NSArray");
    const uint64_t list = r.lookup(objectNode(array), "NS.objects");
    std::vector<Node> elements;
    if (list == r.count()) return elements;   // an empty array may leave its elements out
    if (r.kind(list) != Kind::Array) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind);
    const uint64_t n = r.size(list);
    work_ += n;
    elements.reserve(n);
    for (uint64_t k = 0; k < n; ++k) {
        const uint64_t item = r.element(list, k);
        if (r.kind(item) != Kind::Uid) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind);
        elements.push_back(item);
    }
    return elements;
}

std::vector<zv_KeyedUnarchiver::Value> zv_KeyedUnarchiver::arrayElements(Uid array) const
{
    std::vector<Value> elements;
    for (const Node node : arrayNodes(array)) elements.push_back(value(node));
    return elements;
}

std::map<std::string, zv_KeyedUnarchiver::Node> zv_KeyedUnarchiver::fields(Uid object) const
{
    const Reader& r = plist_->reader;
    classDictionary(object);
    const uint64_t dict = objectNode(object);
    const uint64_t n = r.size(dict);
    if (n > limits_.maxKeys) throw zv_ArchiveError(zv_ArchiveFault::TooManyKeys);
    work_ += n;
    std::map<std::string, Node> result;
    for (uint64_t k = 0; k < n; ++k) {
        const uint64_t key = r.key(dict, k);
        auto [at, fresh] = result.emplace(r.text(key), r.value(dict, k));
        if (!fresh) throw zv_ArchiveError(zv_ArchiveFault::DuplicateKey, at->first);
    }
    result.erase("$class");
    return result;
}

zv_KeyedUnarchiver::Visit::Visit(const zv_KeyedUnarchiver& archive, Uid object) : archive_(archive), object_(object)
{
    if (object_ >= archive_.visiting_.size()) throw zv_ArchiveError(zv_ArchiveFault::BadReference);
    if (archive_.visiting_[object_]) throw zv_ArchiveError(zv_ArchiveFault::ReferenceCycle);
    archive_.visiting_[object_] = true;
}

zv_KeyedUnarchiver::Visit::~Visit() { archive_.visiting_[object_] = false; }

const char* zv_KeyedUnarchiver::kindName(const Value& value)
{
    switch (value.index()) {
    case 0: return "nothing";
    case 1:
    case 2:
    case 5: return "number";
    case 3: return "text";
    default: return "object";
    }
}
