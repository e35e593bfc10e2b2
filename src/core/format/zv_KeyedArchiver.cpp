/*
 * Builds a keyed archive on top of zv_BinaryPlistWriter. objects_ holds the writer Ref of each
 * "$objects" entry, and its index is the UID that other entries use. Numbers and strings are
 * appended at once and shared by value, while containers are first reserved as kUnset and later
 * filled by setArray or setObject. finish() requires every place to be set, wraps objects_ in the
 * top dictionary, returns the bytes, and resets everything for a fresh archive.
 */
#include "format/zv_KeyedArchiver.h"

#include "format/zv_BitCast.h"

#include <stdexcept>

namespace {
constexpr uint64_t kArchiveVersion = 100000;
}  // namespace

// Entry 0 is "$null", so the first UID handed out is 1 and UID 0 reads as nil.
zv_KeyedArchiver::zv_KeyedArchiver() { objects_.push_back(plist_.string("$null")); }

zv_KeyedArchiver::~zv_KeyedArchiver() = default;

zv_KeyedArchiver::Uid zv_KeyedArchiver::addNode(Ref object)
{
    objects_.push_back(object);
    return objects_.size() - 1;
}

zv_KeyedArchiver::Uid zv_KeyedArchiver::addInteger(int64_t value)
{
    auto [it, fresh] = integers_.try_emplace(value, 0);
    if (fresh) it->second = addNode(plist_.integer(value));
    return it->second;
}

zv_KeyedArchiver::Uid zv_KeyedArchiver::addFloat(float value)
{
    auto [it, fresh] = floats_.try_emplace(zv_BitCast<uint32_t>(value), 0);
    // A double that holds a float exactly is written as a 4-byte real.
    if (fresh) it->second = addNode(plist_.real(static_cast<double>(value)));
    return it->second;
}

zv_KeyedArchiver::Uid zv_KeyedArchiver::addString(const std::string& value)
{
    auto [it, fresh] = strings_.try_emplace(value, 0);
    if (fresh) it->second = addNode(plist_.string(value));
    return it->second;
}

// kUnset never equals a real Ref, because the writer stops before its object count reaches
// UINT32_MAX.
zv_KeyedArchiver::Uid zv_KeyedArchiver::reserve() { return addNode(kUnset); }

zv_KeyedArchiver::Uid zv_KeyedArchiver::classUid(const std::string& className)
{
    auto [it, fresh] = classes_.try_emplace(className, 0);
    if (fresh) {
        // The writer shares equal strings, so the name inside the chain and the name under
        // "$classname" are one object.
        const Ref chain = plist_.array({plist_.string(className), plist_.string("NSObject")});
        const Ref name = plist_.string(className);
        it->second = addNode(plist_.dictionary({{plist_.key("$classes"), chain}, {plist_.key("$classname"), name}}));
    }
    return it->second;
}

void zv_KeyedArchiver::setArray(Uid place, const std::vector<Uid>& elements)
{
    // at() throws out_of_range for a UID never handed out. A place made by addInteger, addFloat or
    // addString is not kUnset, so it is refused as well.
    if (objects_.at(place) != kUnset) throw std::logic_error("archive place set twice");
    std::vector<Ref> uids;
    uids.reserve(elements.size());
    for (Uid e : elements) uids.push_back(plist_.uid(e));
    const Ref list = plist_.array(std::move(uids));
    const Ref cls = plist_.uid(classUid("NSArray"));
    objects_[place] = plist_.dictionary({{plist_.key("NS.objects"), list}, {plist_.key("$class"), cls}});
}

void zv_KeyedArchiver::setObject(Uid place, const std::string& className, const Fields& fields)
{
    if (objects_.at(place) != kUnset) throw std::logic_error("archive place set twice");
    std::vector<std::pair<Ref, Ref>> entries;
    entries.reserve(fields.size() + 1);
    for (const auto& [key, uid] : fields) entries.emplace_back(plist_.key(key), plist_.uid(uid));
    entries.emplace_back(plist_.key("$class"), plist_.uid(classUid(className)));
    objects_[place] = plist_.dictionary(std::move(entries));
}

std::vector<uint8_t> zv_KeyedArchiver::finish(Uid root)
{
    // Because the "$objects" array is built only now, an unset place would otherwise be written as
    // the reference UINT32_MAX.
    for (Ref r : objects_)
        if (r == kUnset) throw std::logic_error("archive place reserved but never set");
    const Ref objects = plist_.array(objects_);
    const Ref top = plist_.dictionary({{plist_.key("root"), plist_.uid(root)}});
    const Ref archive = plist_.dictionary({{plist_.key("$version"), plist_.integer(kArchiveVersion)},
                                           {plist_.key("$archiver"), plist_.string("NSKeyedArchiver")},
                                           {plist_.key("$top"), top},
                                           {plist_.key("$objects"), objects}});
    std::vector<uint8_t> bytes = plist_.bytes(archive);
    // Replacing the writer invalidates every Ref and Uid held so far, so each cache is cleared and
    // entry 0 is added again.
    plist_ = zv_BinaryPlistWriter();
    objects_.assign(1, plist_.string("$null"));
    classes_.clear();
    integers_.clear();
    floats_.clear();
    strings_.clear();
    return bytes;
}
