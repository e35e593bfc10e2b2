/*
 * Builds a keyed archive in binary property-list form: a flat $objects array whose slot 0 is
 * "$null" and whose entries refer to each other by index (Uid). Integers, floats, strings and
 * class descriptions are deduplicated through maps, so equal values share one slot. A container
 * first gets a slot from reserve() and is filled later by setArray or setObject, which lets an
 * object refer to children added after it. finish() moves every node into the output tree, clears
 * all state and serializes. Until then the archiver owns the nodes, and its destructor frees any
 * that remain.
 */
#include "commands/zv_KeyedArchiver.h"

#include <plist/plist.h>

#include <bit>
#include <stdexcept>

namespace {
// Written as the archive's $version.
constexpr uint64_t kArchiveVersion = 100000;

plist_t node(void* p) { return static_cast<plist_t>(p); }

// The $classes chain: the class itself, then NSObject.
plist_t classChain(const std::string& className)
{
    plist_t chain = plist_new_array();
    plist_array_append_item(chain, plist_new_string(className.c_str()));
    plist_array_append_item(chain, plist_new_string("NSObject"));
    return chain;
}
}  // namespace

// Slot 0 holds "$null", so Uid 0 stands for nil. The unarchiver rejects an archive without it.
zv_KeyedArchiver::zv_KeyedArchiver() { objects_.push_back(plist_new_string("$null")); }

zv_KeyedArchiver::~zv_KeyedArchiver()
{
    for (void* p : objects_)
        if (p) plist_free(node(p));
}

// A Uid is the node's index in $objects.
zv_KeyedArchiver::Uid zv_KeyedArchiver::addNode(void* p)
{
    objects_.push_back(p);
    return objects_.size() - 1;
}

zv_KeyedArchiver::Uid zv_KeyedArchiver::addInteger(int64_t value)
{
    // try_emplace inserts a placeholder 0 only for a new value. Only then is a node made, and the
    // placeholder replaced by its slot.
    auto [it, fresh] = integers_.try_emplace(value, 0);
    // The platform's writer stores a negative number as 8 bytes of two's complement; the
    // property-list library does the same with the unsigned bit pattern.
    if (fresh) it->second = addNode(plist_new_uint(static_cast<uint64_t>(value)));
    return it->second;
}

zv_KeyedArchiver::Uid zv_KeyedArchiver::addFloat(float value)
{
    // Keyed by bit pattern: 1.5f twice shares one slot, while 0.0f and -0.0f, equal as numbers,
    // get separate slots.
    auto [it, fresh] = floats_.try_emplace(std::bit_cast<uint32_t>(value), 0);
    // A double that holds a float exactly is written as a 4-byte real.
    if (fresh) it->second = addNode(plist_new_real(static_cast<double>(value)));
    return it->second;
}

zv_KeyedArchiver::Uid zv_KeyedArchiver::addString(const std::string& value)
{
    auto [it, fresh] = strings_.try_emplace(value, 0);
    if (fresh) it->second = addNode(plist_new_string(value.c_str()));
    return it->second;
}

// A null slot marks a reservation. setArray or setObject must fill it before finish, which throws
// otherwise.
zv_KeyedArchiver::Uid zv_KeyedArchiver::reserve() { return addNode(nullptr); }

zv_KeyedArchiver::Uid zv_KeyedArchiver::classUid(const std::string& className)
{
    auto [it, fresh] = classes_.try_emplace(className, 0);
    if (fresh) {
        plist_t dict = plist_new_dict();
        plist_dict_set_item(dict, "$classes", classChain(className));
        plist_dict_set_item(dict, "$classname", plist_new_string(className.c_str()));
        it->second = addNode(dict);
    }
    return it->second;
}

void zv_KeyedArchiver::setArray(Uid place, const std::vector<Uid>& elements)
{
    plist_t list = plist_new_array();
    for (Uid e : elements) plist_array_append_item(list, plist_new_uid(e));
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "NS.objects", list);
    plist_dict_set_item(dict, "$class", plist_new_uid(classUid("NSArray")));
    // Each reserved slot may be filled once. A second fill throws logic_error.
    if (objects_.at(place)) throw std::logic_error("archive place set twice");
    objects_[place] = dict;
}

void zv_KeyedArchiver::setObject(Uid place, const std::string& className, const Fields& fields)
{
    plist_t dict = plist_new_dict();
    for (const auto& [key, uid] : fields) plist_dict_set_item(dict, key.c_str(), plist_new_uid(uid));
    plist_dict_set_item(dict, "$class", plist_new_uid(classUid(className)));
    if (objects_.at(place)) throw std::logic_error("archive place set twice");
    objects_[place] = dict;
}

std::vector<uint8_t> zv_KeyedArchiver::finish(Uid root)
{
    plist_t objects = plist_new_array();
    // Each node moves into the array. Nulling the slot keeps the destructor from freeing it twice.
    // On a throw, the nodes already moved are freed with the array, and the rest stay in objects_
    // for the destructor.
    for (void*& p : objects_) {
        if (!p) {
            plist_free(objects);
            throw std::logic_error("archive place reserved but never set");
        }
        plist_array_append_item(objects, node(p));
        p = nullptr;   // now owned by the array
    }
    // The maps are emptied with the slots, so the Uids handed out before no longer name anything.
    objects_.clear();
    classes_.clear();
    integers_.clear();
    floats_.clear();
    strings_.clear();

    plist_t top = plist_new_dict();
    plist_dict_set_item(top, "root", plist_new_uid(root));
    plist_t archive = plist_new_dict();
    plist_dict_set_item(archive, "$version", plist_new_uint(kArchiveVersion));
    plist_dict_set_item(archive, "$archiver", plist_new_string("NSKeyedArchiver"));
    plist_dict_set_item(archive, "$top", top);
    plist_dict_set_item(archive, "$objects", objects);

    char* data = nullptr;
    uint32_t length = 0;
    plist_to_bin(archive, &data, &length);
    plist_free(archive);
    // plist_to_bin leaves data null when it cannot serialize, and that becomes a runtime_error.
    if (!data) throw std::runtime_error("the property list could not be written");
    std::vector<uint8_t> bytes(data, data + length);
    plist_to_bin_free(data);
    return bytes;
}
