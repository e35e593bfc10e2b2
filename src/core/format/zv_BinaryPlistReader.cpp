/*
 * Reads binary property list objects where they lie. The constructor checks the header, trailer
 * and offset table with the shared frame helpers, then runs sound() on each object. The first
 * failure marks the reader damaged and empties the offsets, so count() is 0. Reads find an
 * object's contents through extent(), which decodes the marker and any extended count. They follow
 * container references through reference(), which marks the reader damaged on an index past
 * count(). damaged_ is mutable so const reads can record faults; after one, each read of an object
 * returns its default without touching the bytes.
 */
#include "format/zv_BinaryPlistReader.h"

#include "format/zv_BinaryPlistFormat.h"
#include "format/zv_BitCast.h"

#include <algorithm>
#include <cstring>

namespace {
// Encodes one code point as one to four UTF-8 bytes; 0xE9 becomes C3 A9. text() passes nothing
// above 0x10FFFF.
void appendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | code >> 6));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | code >> 12));
        out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | code >> 18));
        out.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}
}  // namespace

zv_BinaryPlistReader::zv_BinaryPlistReader(const std::vector<uint8_t>& bytes) : bytes_(bytes)
{
    zv_PlistTrailer t;
    // The order matters. The trailer is read only once the file is long enough, and the offsets
    // only once the trailer places the table inside the file.
    if (!zv_IsBinaryPlist(bytes) || !zv_ReadPlistTrailer(bytes, t) || !zv_ReadPlistOffsets(bytes, t, offsets_)) {
        damage();
        offsets_.clear();
        return;
    }
    top_ = t.top;
    tableAt_ = t.tableAt;
    refSize_ = t.refSize;
    // Stops at the first object that fails; the objects after it are not checked.
    for (uint64_t k = 0; k < offsets_.size() && !damaged_; ++k)
        if (!sound(k)) damage();
    // A damaged file's objects are never read: count() is 0, and no object is below it.
    if (damaged_) {
        offsets_.clear();
        top_ = 0;
    }
}

// Data, text and container types may carry an extended count, marked by a low half of 0xF. For
// marker 0x5F followed by 0x10 0x14, the count is 20 and the contents start three bytes after the
// marker. Other types keep their low half: for integers and reals it is the log2 of the width, and
// for UIDs it is one less than the width.
zv_BinaryPlistReader::Extent zv_BinaryPlistReader::extent(Object o) const
{
    const uint8_t type = bytes_[offsets_[o]] >> 4;
    Extent e;
    if (type == 0x4 || type == 0x5 || type == 0x6 || type >= 0xA) {
        // Every object's count was read once by the constructor's check: this fails there only.
        if (!zv_ReadPlistCount(bytes_, offsets_[o], tableAt_, e.count, e.start)) {
            damage();
            return Extent{};
        }
    } else {
        e.count = bytes_[offsets_[o]] & 0x0F;
        e.start = offsets_[o] + 1;
    }
    return e;
}

// Every object's contents must lie before the offset table, whatever reads it later.
bool zv_BinaryPlistReader::sound(Object o) const
{
    const uint8_t marker = bytes_[offsets_[o]];
    const Extent e = extent(o);
    if (damaged_) return false;
    // e.start never passes tableAt_. A plain marker lies before the table, and an extended count
    // was checked to end before it.
    const uint64_t room = tableAt_ - e.start;
    uint64_t need = 0;
    switch (marker >> 4) {
    case 0x0:
        // Only null, false and true exist in this type.
        if (marker != 0x00 && marker != 0x08 && marker != 0x09) return false;
        break;
    case 0x1:
        // Integers of 1 to 16 bytes.
        if (e.count > 4) return false;
        need = uint64_t{1} << e.count;
        break;
    case 0x2:
        if (e.count != 2 && e.count != 3) return false;
        need = uint64_t{1} << e.count;
        break;
    case 0x3:
        if (e.count != 3) return false;
        need = 8;
        break;
    case 0x4:
    case 0x5: need = e.count; break;
    case 0x6:
        // Each bound divides room rather than multiplying the count, so a huge count cannot
        // overflow need.
        if (e.count > room / 2) return false;
        need = 2 * e.count;
        break;
    case 0x8:
        if (e.count > 7) return false;
        need = e.count + 1;
        break;
    case 0xA:
    case 0xB:
    case 0xC:
        if (e.count > room / refSize_) return false;
        need = e.count * refSize_;
        break;
    case 0xD:
        if (e.count > room / refSize_ / 2) return false;
        need = 2 * e.count * refSize_;
        for (uint64_t k = 0; k < e.count; ++k) {
            // Keys must be ASCII or UTF-16 text. reference() first rejects indices past the object
            // count.
            const Object keyObject = reference(e.start + k * refSize_);
            if (damaged_) return false;
            const uint8_t keyType = bytes_[offsets_[keyObject]] >> 4;
            if (keyType != 0x5 && keyType != 0x6) return false;
        }
        break;
    // Every other type is refused, so kind() meets only known markers.
    default: return false;
    }
    return need <= room;
}

uint64_t zv_BinaryPlistReader::reference(uint64_t at) const
{
    // Reads refSize_ bytes big-endian; with refSize 2, the bytes 01 02 name object 258.
    const uint64_t object = zv_PlistBigEndian(bytes_.data() + at, refSize_);
    if (object >= count()) {
        damage();
        return 0;   // no object is read once damaged
    }
    return object;
}

zv_BinaryPlistReader::Kind zv_BinaryPlistReader::kind(Object o) const
{
    if (damaged_) return Kind::Null;
    const uint8_t marker = bytes_[offsets_[o]];
    switch (marker >> 4) {
    case 0x0: return marker == 0x00 ? Kind::Null : Kind::Boolean;
    case 0x1: return Kind::Integer;
    case 0x2: return Kind::Real;
    case 0x3: return Kind::Date;
    case 0x4: return Kind::Data;
    case 0x5:
    case 0x6: return Kind::Text;
    case 0x8: return Kind::Uid;
    case 0xA: return Kind::Array;
    case 0xB:
    case 0xC: return Kind::Set;
    // After the constructor's checks, only dictionaries (0xD) reach this.
    default: return Kind::Dictionary;
    }
}

// Marker 0x09 is true; false and null both give false.
bool zv_BinaryPlistReader::boolean(Object o) const { return !damaged_ && bytes_[offsets_[o]] == 0x09; }

uint64_t zv_BinaryPlistReader::integer(Object o) const
{
    if (damaged_) return 0;
    const Extent e = extent(o);
    const size_t width = size_t{1} << e.count;
    // A 16-byte integer is given as its low 8 bytes, and only when the high 8 merely extend their
    // sign. -1, stored as sixteen FF bytes, gives all ones.
    if (width == 16) {
        if (!integerFits(o)) {
            damage();
            return 0;
        }
        return zv_PlistBigEndian(bytes_.data() + e.start + 8, 8);
    }
    return zv_PlistBigEndian(bytes_.data() + e.start, width);
}

bool zv_BinaryPlistReader::integerFits(Object o) const
{
    // A damaged reader answers true; the fault shows through damaged().
    if (damaged_) return true;
    const Extent e = extent(o);
    if (e.count != 4) return true;
    // The upper half must only extend the sign of the lower one.
    const uint64_t high = zv_PlistBigEndian(bytes_.data() + e.start, 8);
    const uint64_t low = zv_PlistBigEndian(bytes_.data() + e.start + 8, 8);
    return high == ((low >> 63) ? ~uint64_t{0} : 0);
}

std::string zv_BinaryPlistReader::integerDigits(Object o) const
{
    if (damaged_) return "0";
    const Extent e = extent(o);
    const size_t width = size_t{1} << e.count;
    // Big-endian 32-bit limbs of the magnitude, divided by ten until nothing is left.
    std::vector<uint32_t> limbs;
    // A one- or two-byte integer becomes a single limb. Wider ones split into 4-byte limbs, most
    // significant first.
    for (size_t k = 0; k < width; k += 4)
        limbs.push_back(static_cast<uint32_t>(zv_PlistBigEndian(bytes_.data() + e.start + k, std::min<size_t>(4, width - k))));
    // Only 8- and 16-byte integers are signed; narrower ones are stored without a sign.
    const bool negative = width >= 8 && (bytes_[e.start] & 0x80) != 0;
    // Two's complement negation turns the value into its magnitude: each limb is inverted and one
    // is added, starting from the least significant limb. FFFFFFFF FFFFFFFB becomes 5.
    if (negative) {
        uint64_t carry = 1;
        for (size_t k = limbs.size(); k-- > 0;) {
            const uint64_t v = uint64_t{static_cast<uint32_t>(~limbs[k])} + carry;
            limbs[k] = static_cast<uint32_t>(v);
            carry = v >> 32;
        }
    }
    std::string digits;
    bool zero = false;
    // Each pass divides the whole number by ten, most significant limb first, and the final
    // remainder is the next digit from the right. The loop runs at least once, so zero gives "0",
    // and -5 gives "-5" once the sign is added and the digits are reversed.
    while (!zero) {
        uint64_t rest = 0;
        zero = true;
        for (uint32_t& limb : limbs) {
            const uint64_t v = (rest << 32) | limb;
            limb = static_cast<uint32_t>(v / 10);
            rest = v % 10;
            if (limb != 0) zero = false;
        }
        digits.push_back(static_cast<char>('0' + rest));
    }
    if (negative) digits.push_back('-');
    return std::string(digits.rbegin(), digits.rend());
}

double zv_BinaryPlistReader::real(Object o) const
{
    if (damaged_) return 0;
    const Extent e = extent(o);
    // A count of 2 is a 4-byte float widened to double; otherwise the count is 3, an 8-byte
    // double.
    if (e.count == 2) return zv_BitCast<float>(static_cast<uint32_t>(zv_PlistBigEndian(bytes_.data() + e.start, 4)));
    return zv_BitCast<double>(zv_PlistBigEndian(bytes_.data() + e.start, 8));
}

uint64_t zv_BinaryPlistReader::uid(Object o) const
{
    if (damaged_) return 0;
    const Extent e = extent(o);
    // A UID takes count + 1 bytes, so marker 0x81 reads two.
    return zv_PlistBigEndian(bytes_.data() + e.start, static_cast<size_t>(e.count + 1));
}

std::string zv_BinaryPlistReader::text(Object o) const
{
    if (damaged_) return {};
    const Extent e = extent(o);
    const auto* p = bytes_.data() + e.start;
    // ASCII text is copied unchanged.
    if (bytes_[offsets_[o]] >> 4 == 0x5) return std::string(reinterpret_cast<const char*>(p), e.count);
    std::string out;
    out.reserve(e.count);
    for (uint64_t k = 0; k < e.count; ++k) {
        uint32_t unit = static_cast<uint32_t>(zv_PlistBigEndian(p + 2 * k, 2));
        // A high surrogate followed by a low one combines: D83D DE00 gives 0x1F600. Any other
        // unit, including a lone surrogate, is encoded as it stands.
        if (unit >= 0xD800 && unit <= 0xDBFF && k + 1 < e.count) {
            const auto low = static_cast<uint32_t>(zv_PlistBigEndian(p + 2 * (k + 1), 2));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                ++k;
            }
        }
        appendUtf8(out, unit);
    }
    return out;
}

bool zv_BinaryPlistReader::textEquals(Object o, std::string_view value) const
{
    if (damaged_) return false;
    const uint8_t type = bytes_[offsets_[o]] >> 4;
    // UTF-16 text is converted before comparing; ASCII is compared in place without a copy.
    if (type == 0x6) return text(o) == value;
    if (type != 0x5) return false;
    const Extent e = extent(o);
    return e.count == value.size() && std::memcmp(bytes_.data() + e.start, value.data(), value.size()) == 0;
}

uint64_t zv_BinaryPlistReader::size(Object o) const { return damaged_ ? 0 : extent(o).count; }

zv_BinaryPlistReader::Object zv_BinaryPlistReader::element(Object o, uint64_t k) const
{
    if (damaged_) return 0;
    // element and key both take the k-th reference. For k below size(o), it lies inside the
    // contents that sound() checked.
    return reference(extent(o).start + k * refSize_);
}

zv_BinaryPlistReader::Object zv_BinaryPlistReader::key(Object o, uint64_t k) const
{
    if (damaged_) return 0;
    return reference(extent(o).start + k * refSize_);
}

zv_BinaryPlistReader::Object zv_BinaryPlistReader::value(Object o, uint64_t k) const
{
    if (damaged_) return 0;
    const Extent e = extent(o);
    // Values follow all e.count keys, so value k is reference e.count + k.
    return reference(e.start + (e.count + k) * refSize_);
}

zv_BinaryPlistReader::Object zv_BinaryPlistReader::lookup(Object dictionary, std::string_view keyText) const
{
    if (damaged_) return count();
    const Extent e = extent(dictionary);
    // The first matching key wins. A bad reference met on the way ends the search with the
    // not-found answer, count().
    for (uint64_t k = 0; k < e.count && !damaged_; ++k)
        if (textEquals(reference(e.start + k * refSize_), keyText))
            return reference(e.start + (e.count + k) * refSize_);
    return count();
}
