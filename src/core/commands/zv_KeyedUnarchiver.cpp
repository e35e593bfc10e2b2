/*
 * Reads a keyed archive in binary property-list form and hands its values to callers. The
 * constructor rejects input that is too large or badly shaped before parsing (through
 * zv_CheckBinaryPlistShape), then parses it, checks the archive's top-level keys, and caches the
 * $objects elements in a vector for constant-time lookup by Uid. resolve turns a Uid or an inline
 * node into a Value: nothing, a number, text, or an ObjectRef, with string objects flattened to
 * text. arrayElements and fields open container objects, and isOfClass and className read the
 * $class entry. Visit marks an object as being read, so a reference back to it throws
 * ReferenceCycle; every fault is a zv_ArchiveError carrying a zv_ArchiveFault.
 */
#include "commands/zv_KeyedUnarchiver.h"

#include "commands/zv_BinaryPlistShape.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
plist_t asNode(void* p) { return static_cast<plist_t>(p); }

// An array's elements in order, in one walk.
std::vector<plist_t> elementsOf(plist_t array)
{
    std::vector<plist_t> items;
    items.reserve(plist_array_get_size(array));
    plist_array_iter it = nullptr;
    plist_array_new_iter(array, &it);
    const std::unique_ptr<void, void (*)(void*)> iterator(it, std::free);
    for (;;) {
        plist_t item = nullptr;
        plist_array_next_item(array, it, &item);
        if (!item) break;
        items.push_back(item);
    }
    return items;
}

// Null-safe. A missing node or one of another type is simply not a match.
bool isString(plist_t node, const char* text)
{
    return node && plist_get_node_type(node) == PLIST_STRING && plist_string_val_compare(node, text) == 0;
}

// Uses the length, so the text is not cut at an embedded NUL. A null pointer gives an empty
// string.
std::string stringOf(plist_t node)
{
    uint64_t length = 0;
    const char* p = plist_get_string_ptr(node, &length);
    return p ? std::string(p, length) : std::string();
}

}  // namespace

// what() names what was found. found and expected are kept apart so a caller can report both.
zv_ArchiveError::zv_ArchiveError(zv_ArchiveFault f, std::string foundText, std::string expectedText)
    : std::runtime_error("keyed archive: " + foundText), fault(f), found(std::move(foundText)),
      expected(std::move(expectedText))
{
}

// Owns the parsed tree. objects, rootRef and each entry of nodes point inside top, and stay valid
// only while top lives, so the destructor frees top alone.
struct zv_KeyedUnarchiver::Plist {
    plist_t top = nullptr;
    plist_t objects = nullptr;   // inside top
    uint64_t count = 0;
    plist_t rootRef = nullptr;   // inside top
    // The objects by number. The library finds an array's element by walking the array from
    // its start, which would make reading a file quadratic in its objects.
    std::vector<plist_t> nodes;
    ~Plist()
    {
        if (top) plist_free(top);
    }
};

zv_KeyedUnarchiver::zv_KeyedUnarchiver(const std::vector<uint8_t>& bytes, Limits limits)
    : plist_(std::make_unique<Plist>())
{
    // The size limit comes before any other work.
    if (bytes.size() > limits.maxBytes) throw zv_ArchiveError(zv_ArchiveFault::TooLarge);
    // Checked before parsing, so that a hostile file costs neither time nor memory.
    zv_PlistShapeLimits shapeLimits;
    shapeLimits.maxObjects = limits.maxObjects;
    // A keyed archive refers to its objects by number and never shares a container, so the
    // parsed tree has about one node per reference, and every reference takes a byte or more.
    // A file that would grow far beyond its size shares containers to make the parser build
    // (and later free) a huge tree: a few hundred bytes could cost seconds.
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

    // plist_from_bin leaves top null on failure, and that is reported as a damaged property list.
    plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &plist_->top);
    plist_t top = plist_->top;
    if (!top) throw zv_ArchiveError(zv_ArchiveFault::DamagedPropertyList);
    if (plist_get_node_type(top) != PLIST_DICT) throw zv_ArchiveError(zv_ArchiveFault::NotKeyedArchive);

    plist_t archiver = plist_dict_get_item(top, "$archiver");
    plist_t version = plist_dict_get_item(top, "$version");
    plist_t topDict = plist_dict_get_item(top, "$top");
    plist_t objects = plist_dict_get_item(top, "$objects");
    // All four keys must be present with the right kinds. The version's value itself is not
    // checked.
    if (!isString(archiver, "NSKeyedArchiver") || !version || plist_get_node_type(version) != PLIST_UINT ||
        !topDict || plist_get_node_type(topDict) != PLIST_DICT || !objects ||
        plist_get_node_type(objects) != PLIST_ARRAY)
        throw zv_ArchiveError(zv_ArchiveFault::NotKeyedArchive);
    plist_->objects = objects;
    plist_->nodes = elementsOf(objects);
    plist_->count = plist_->nodes.size();
    // Slot 0 must be "$null", as the archiver writes it. resolve then treats Uid 0 as nil without
    // looking it up.
    if (plist_->count == 0 || !isString(plist_array_get_item(objects, 0), "$null"))
        throw zv_ArchiveError(zv_ArchiveFault::NotKeyedArchive);
    plist_t rootRef = plist_dict_get_item(topDict, "root");
    if (!rootRef || plist_get_node_type(rootRef) != PLIST_UID) throw zv_ArchiveError(zv_ArchiveFault::NotKeyedArchive);
    plist_->rootRef = rootRef;
    // One flag per object, all clear. Visit sets and clears them.
    visiting_.assign(plist_->count, false);
}

zv_KeyedUnarchiver::~zv_KeyedUnarchiver() = default;

uint64_t zv_KeyedUnarchiver::objectCount() const { return plist_->count; }

// Every lookup by Uid goes through this bounds check. A reference past the end throws
// BadReference.
void* zv_KeyedUnarchiver::objectNode(Uid uid) const
{
    if (uid >= plist_->count) throw zv_ArchiveError(zv_ArchiveFault::BadReference);
    return plist_->nodes[uid];
}

zv_KeyedUnarchiver::Value zv_KeyedUnarchiver::root() const { return resolve(plist_->rootRef); }

// Takes either an inline node or a Uid reference. A reference is followed once, so a Uid that
// leads to another Uid reaches the default case and throws.
zv_KeyedUnarchiver::Value zv_KeyedUnarchiver::resolve(void* p) const
{
    plist_t node = asNode(p);
    bool referenced = false;
    Uid uid = 0;
    if (plist_get_node_type(node) == PLIST_UID) {
        plist_get_uid_val(node, &uid);
        if (uid == 0) return Null{};
        node = asNode(objectNode(uid));
        referenced = true;
    }
    switch (plist_get_node_type(node)) {
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        // Integers wider than 4 bytes are signed, as the platform's writer stores them.
        return static_cast<int64_t>(v);
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return v;
    }
    case PLIST_BOOLEAN: {
        uint8_t v = 0;
        plist_get_bool_val(node, &v);
        // A boolean becomes the number 0 or 1.
        return static_cast<int64_t>(v ? 1 : 0);
    }
    case PLIST_STRING: return stringOf(node);
    case PLIST_DICT:
        // A dictionary written inline rather than referenced is not a value. break leads to the
        // UnexpectedKind throw below.
        if (!referenced) break;
        // Handing out a reference to an object still being read would let a caller loop forever.
        if (visiting_[uid]) throw zv_ArchiveError(zv_ArchiveFault::ReferenceCycle);
        // A string may also be archived as an object of its own class.
        if (isOfClass(uid, {"NSString", "NSMutableString"})) {
            plist_t text = plist_dict_get_item(node, "NS.string");
            if (!text || plist_get_node_type(text) != PLIST_STRING)
                throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind, "object", "text");
            return stringOf(text);
        }
        // The object is not opened here. The caller reads it through fields or arrayElements,
        // under a Visit.
        return ObjectRef{uid};
    default: break;
    }
    // Reached by data, dates, inline arrays and inline dictionaries.
    throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind, "data", "value");
}

// The object must be a dictionary whose $class is a Uid leading to a dictionary with a string
// $classname. $classes is optional but must be an array if present. A $class of Uid 0 leads to the
// "$null" string and throws UnexpectedClass.
void* zv_KeyedUnarchiver::classDictionary(Uid object) const
{
    plist_t node = asNode(objectNode(object));
    if (plist_get_node_type(node) != PLIST_DICT) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind);
    plist_t ref = plist_dict_get_item(node, "$class");
    if (!ref || plist_get_node_type(ref) != PLIST_UID) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass);
    Uid uid = 0;
    plist_get_uid_val(ref, &uid);
    plist_t dict = asNode(objectNode(uid));
    if (plist_get_node_type(dict) != PLIST_DICT) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass);
    plist_t name = plist_dict_get_item(dict, "$classname");
    if (!name || plist_get_node_type(name) != PLIST_STRING) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass);
    plist_t chain = plist_dict_get_item(dict, "$classes");
    if (chain && plist_get_node_type(chain) != PLIST_ARRAY) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass);
    return dict;
}

std::string zv_KeyedUnarchiver::className(Uid object) const
{
    return stringOf(plist_dict_get_item(asNode(classDictionary(object)), "$classname"));
}

// Accepts a match on $classname or on any string in $classes, and skips non-strings. Example: a
// class named NSMutableArray with the chain [NSMutableArray, NSArray, NSObject] passes for
// "NSArray".
bool zv_KeyedUnarchiver::isOfClass(Uid object, const std::vector<std::string>& accepted) const
{
    plist_t dict = asNode(classDictionary(object));
    auto acceptedName = [&](plist_t name) {
        if (!name || plist_get_node_type(name) != PLIST_STRING) return false;
        const std::string text = stringOf(name);
        for (const auto& a : accepted)
            if (a == text) return true;
        return false;
    };
    if (acceptedName(plist_dict_get_item(dict, "$classname"))) return true;
    plist_t chain = plist_dict_get_item(dict, "$classes");
    if (!chain) return false;
    const uint32_t n = plist_array_get_size(chain);
    for (uint32_t k = 0; k < n; ++k)
        if (acceptedName(plist_array_get_item(chain, k))) return true;
    return false;
}

std::vector<zv_KeyedUnarchiver::Value> zv_KeyedUnarchiver::arrayElements(Uid array) const
{
    if (!isOfClass(array, {"NSArray", "NSMutableArray"}))
        throw zv_ArchiveError(zv_ArchiveFault::UnexpectedClass, className(array), "NSArray");
    plist_t list = plist_dict_get_item(asNode(objectNode(array)), "NS.objects");
    std::vector<Value> elements;
    // A missing NS.objects gives an empty list, while one of the wrong type throws.
    if (!list) return elements;   // an empty array may leave its elements out
    if (plist_get_node_type(list) != PLIST_ARRAY) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind);
    const std::vector<plist_t> items = elementsOf(list);
    elements.reserve(items.size());
    for (plist_t item : items) {
        // Each element must be a Uid reference. An inline value in the list throws.
        if (plist_get_node_type(item) != PLIST_UID) throw zv_ArchiveError(zv_ArchiveFault::UnexpectedKind);
        elements.push_back(resolve(item));
    }
    return elements;
}

std::map<std::string, zv_KeyedUnarchiver::Value> zv_KeyedUnarchiver::fields(Uid object) const
{
    // Called only for its checks: a non-object or a bad class throws before any field is read.
    classDictionary(object);
    plist_t dict = asNode(objectNode(object));
    std::map<std::string, Value> result;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(dict, &it);
    // Freed however the loop ends: a field of the wrong kind throws.
    std::unique_ptr<void, void (*)(void*)> iterator(it, std::free);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dict, it, &key, &value);
        // Frees the key on every pass, including the last one, which yields no value.
        const std::unique_ptr<char, void (*)(void*)> keyText(key, std::free);
        if (!value) break;
        std::string name = key ? key : "";
        // The class link is not a field, so it is left out of the result.
        if (name == "$class") continue;
        result[name] = resolve(value);
    }
    return result;
}

// Marks the object as being read for the Visit's lifetime. A second Visit to it in the same chain
// throws ReferenceCycle, and a Uid out of range throws BadReference.
zv_KeyedUnarchiver::Visit::Visit(const zv_KeyedUnarchiver& archive, Uid object) : archive_(archive), object_(object)
{
    if (object_ >= archive_.visiting_.size()) throw zv_ArchiveError(zv_ArchiveFault::BadReference);
    if (archive_.visiting_[object_]) throw zv_ArchiveError(zv_ArchiveFault::ReferenceCycle);
    archive_.visiting_[object_] = true;
}

// Clearing the flag lets a later, separate reference to the same object be read again, so shared
// objects are allowed and only cycles are refused.
zv_KeyedUnarchiver::Visit::~Visit() { archive_.visiting_[object_] = false; }

const char* zv_KeyedUnarchiver::kindName(const Value& value)
{
    // Relies on the variant's order: index 0 is nothing, 1 and 2 are the two number kinds, 3 is
    // text, and anything after is an object.
    switch (value.index()) {
    case 0: return "nothing";
    case 1:
    case 2: return "number";
    case 3: return "text";
    default: return "object";
    }
}
