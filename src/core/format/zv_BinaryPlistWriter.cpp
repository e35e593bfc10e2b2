/*
 * Collects property-list objects in flat tables and serializes them as a "bplist00" file. Each
 * maker method appends an Object whose first field indexes numbers_, texts_ or children_, and
 * returns its position as a Ref. Scalars and texts pass through per-kind maps, so equal values get
 * back the same Ref. bytes() numbers the objects reachable from the top in depth-first order, then
 * writes each one's marker and payload, the offset table and the trailer. Objects must be made
 * bottom-up: a container accepts only Refs that already exist.
 */
#include "format/zv_BinaryPlistWriter.h"

#include "format/zv_BitCast.h"

#include <stdexcept>

namespace {

// The fewest of 1, 2, 4 or 8 bytes that hold the value.
unsigned widthFor(uint64_t value)
{
    // Example: 255 fits one byte and 256 does not, so 300 takes two bytes (0x01 0x2C).
    if (value < (1ull << 8)) return 1;
    if (value < (1ull << 16)) return 2;
    if (value < (1ull << 32)) return 4;
    return 8;
}

// References and offsets take the fewest bytes that hold the largest of them, three included.
unsigned bytesFor(uint64_t value)
{
    // Grows one byte at a time until the value shifted past the counted bytes is zero, so any
    // width from 1 to 8 can come out: 300 gives 2 and 70000 gives 3, where widthFor would give 4.
    unsigned w = 1;
    while (w < 8 && value >> (8 * w)) ++w;
    return w;
}

// The integer marker stores its byte count as a power of two, so widths 1, 2, 4 and 8 become 0, 1,
// 2 and 3 in the low half of 0x1n; any other width also yields 3.
unsigned log2Of(unsigned width) { return width == 1 ? 0 : width == 2 ? 1 : width == 4 ? 2 : 3; }

void putBigEndian(std::vector<uint8_t>& out, uint64_t value, unsigned width)
{
    // Most significant byte first: 0x012C with width 2 pushes 0x01 then 0x2C, and bytes above the
    // width are dropped.
    for (unsigned k = width; k-- > 0;) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

// An object's marker: its kind in the high half, its count in the low half, or 0xF and the
// count following as an integer object.
void putMarker(std::vector<uint8_t>& out, uint8_t kind, uint64_t count)
{
    // Example: an array of 14 elements gets the single marker 0xAE, while one of 20 gets 0xAF,
    // then 0x10 and 0x14, the count as a one-byte integer object.
    if (count < 15) {
        out.push_back(static_cast<uint8_t>(kind << 4 | count));
        return;
    }
    out.push_back(static_cast<uint8_t>(kind << 4 | 0xF));
    const unsigned w = widthFor(count);
    out.push_back(static_cast<uint8_t>(0x10 | log2Of(w)));
    putBigEndian(out, count, w);
}

bool isAscii(const std::string& s)
{
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// UTF-8 to UTF-16 code units; what is not UTF-8 (a stray or missing continuation byte, an
// overlong form, a surrogate, a value past U+10FFFF) becomes U+FFFD.
std::vector<uint16_t> utf16Of(const std::string& s)
{
    std::vector<uint16_t> units;
    units.reserve(s.size());
    size_t k = 0;
    while (k < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[k]);
        unsigned need = 0;
        uint32_t code = 0, least = 0;
        if (c < 0x80) {
            units.push_back(c);
            ++k;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            need = 1, code = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            need = 2, code = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            need = 3, code = c & 0x07, least = 0x10000;
        } else {
            units.push_back(0xFFFD);
            ++k;
            continue;
        }
        // j counts the lead byte plus the continuation bytes taken, stopping at the first byte
        // that is not 10xxxxxx or at the end of the string.
        size_t j = 1;
        for (; j <= need && k + j < s.size(); ++j) {
            const unsigned char d = static_cast<unsigned char>(s[k + j]);
            if ((d & 0xC0) != 0x80) break;
            code = code << 6 | (d & 0x3F);
        }
        // Only the lead and the continuations already taken are skipped, so a byte that broke the
        // sequence is decoded afresh: "\xC3A" gives U+FFFD then 'A'. The overlong C0 80 decodes to
        // 0, below least, and is replaced whole.
        if (j <= need || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            units.push_back(0xFFFD);
            k += j;
            continue;
        }
        k += j;
        // Past the basic plane a surrogate pair is written: U+1F600 minus 0x10000 is 0xF600, which
        // gives 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 | code >> 10));
            units.push_back(static_cast<uint16_t>(0xDC00 | (code & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(code));
        }
    }
    return units;
}

}  // namespace

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::add(Object object)
{
    // Stopping below UINT32_MAX keeps every Ref within 32 bits and leaves UINT32_MAX itself free
    // as a marker, which zv_KeyedArchiver uses as kUnset.
    if (objects_.size() >= UINT32_MAX) throw std::length_error("too many objects for one property list");
    objects_.push_back(object);
    return static_cast<Ref>(objects_.size() - 1);
}

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::scalar(Kind kind, uint64_t bits,
                                                       std::unordered_map<uint64_t, Ref>& seen)
{
    // The new entry holds 0 until add() returns the real Ref. Each kind has its own map, so
    // integer 1 and UID 1 stay two objects, and reals are keyed by their bits, so 0.0 and -0.0
    // stay two as well.
    auto [it, fresh] = seen.try_emplace(bits, 0);
    if (fresh) {
        it->second = add({kind, static_cast<uint32_t>(numbers_.size()), 0});
        numbers_.push_back(bits);
    }
    return it->second;
}

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::text(const std::string& value,
                                                     std::unordered_map<std::string, Ref>& seen)
{
    auto [it, fresh] = seen.try_emplace(value, 0);
    if (fresh) {
        it->second = add({Kind::String, static_cast<uint32_t>(texts_.size()), 0});
        texts_.push_back(value);
    }
    return it->second;
}

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::integer(int64_t value)
{
    return scalar(Kind::Integer, static_cast<uint64_t>(value), integers_);
}

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::real(double value)
{
    return scalar(Kind::Real, zv_BitCast<uint64_t>(value), reals_);
}

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::uid(uint64_t value) { return scalar(Kind::Uid, value, uids_); }

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::string(const std::string& value) { return text(value, strings_); }

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::key(const std::string& value) { return text(value, keys_); }

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::array(std::vector<Ref> elements)
{
    // Children take a contiguous run of children_ from first. Every Ref must be below
    // objects_.size(), which does not yet count this array, so no container can hold itself or
    // anything made after it, and the graph has no cycles.
    const auto first = static_cast<uint32_t>(children_.size());
    for (Ref e : elements) {
        if (e >= objects_.size()) throw std::logic_error("property list element made after its array");
        children_.push_back(e);
    }
    return add({Kind::Array, first, static_cast<uint32_t>(elements.size())});
}

zv_BinaryPlistWriter::Ref zv_BinaryPlistWriter::dictionary(std::vector<std::pair<Ref, Ref>> entries)
{
    const auto first = static_cast<uint32_t>(children_.size());
    for (const auto& [k, v] : entries) {
        if (k >= objects_.size() || v >= objects_.size())
            throw std::logic_error("property list entry made after its dictionary");
        children_.push_back(k);
        children_.push_back(v);
    }
    // count is the number of references, twice the entries: 3 entries store 6 Refs, alternating
    // key and value.
    return add({Kind::Dictionary, first, static_cast<uint32_t>(2 * entries.size())});
}

std::vector<uint8_t> zv_BinaryPlistWriter::bytes(Ref top) const
{
    if (top >= objects_.size()) throw std::logic_error("property list top object unknown");

    // Each object gets its number in the file when it is first met, going down from the top
    // and through a container's references in order (a dictionary's key, then its value).
    constexpr uint32_t kUnplaced = UINT32_MAX;
    // A stack-based preorder walk in which children are pushed last-first so that the first child
    // is popped next. An object met twice keeps the number of its first visit, so it is written
    // once, and objects not reachable from top are not written at all.
    std::vector<uint32_t> number(objects_.size(), kUnplaced);
    std::vector<Ref> order;
    order.reserve(objects_.size());
    std::vector<Ref> stack{top};
    while (!stack.empty()) {
        const Ref r = stack.back();
        stack.pop_back();
        if (number[r] != kUnplaced) continue;
        number[r] = static_cast<uint32_t>(order.size());
        order.push_back(r);
        const Object& o = objects_[r];
        if (o.kind == Kind::Array || o.kind == Kind::Dictionary)
            for (uint32_t k = o.count; k-- > 0;) stack.push_back(children_[o.first + k]);
    }

    // The reference width follows the number of written objects: for example, 300 objects give
    // 2-byte references.
    const unsigned refWidth = bytesFor(order.size());
    std::vector<uint8_t> out{'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    std::vector<uint64_t> offsets;
    offsets.reserve(order.size());
    for (Ref r : order) {
        offsets.push_back(out.size());
        const Object& o = objects_[r];
        switch (o.kind) {
        case Kind::Integer: {
            const uint64_t bits = numbers_[o.first];
            // A negative value takes all 8 bytes so that its sign survives: -1 becomes 0x13 and
            // eight 0xFF bytes, while 300 becomes 0x11 0x01 0x2C.
            const unsigned w = static_cast<int64_t>(bits) < 0 ? 8 : widthFor(bits);
            out.push_back(static_cast<uint8_t>(0x10 | log2Of(w)));
            putBigEndian(out, bits, w);
            break;
        }
        case Kind::Real: {
            const double value = zv_BitCast<double>(numbers_[o.first]);
            const auto narrow = static_cast<float>(value);
            // A float round trip picks the form: 0.5 survives and is written as 0x22 plus four
            // bytes, while 0.1 does not and keeps its eight bytes after 0x23.
            if (static_cast<double>(narrow) == value) {
                out.push_back(0x22);
                putBigEndian(out, zv_BitCast<uint32_t>(narrow), 4);
            } else {
                out.push_back(0x23);
                putBigEndian(out, numbers_[o.first], 8);
            }
            break;
        }
        case Kind::String: {
            const std::string& s = texts_[o.first];
            // ASCII text is counted in bytes and other text in UTF-16 units, so a surrogate pair
            // counts as two.
            if (isAscii(s)) {
                putMarker(out, 0x5, s.size());
                out.insert(out.end(), s.begin(), s.end());
            } else {
                const std::vector<uint16_t> units = utf16Of(s);
                putMarker(out, 0x6, units.size());
                for (uint16_t u : units) putBigEndian(out, u, 2);
            }
            break;
        }
        case Kind::Uid: {
            const unsigned w = widthFor(numbers_[o.first]);
            // A UID marker holds its byte length minus one, so widths 1, 2, 4 and 8 give markers
            // 0x80, 0x81, 0x83 and 0x87.
            out.push_back(static_cast<uint8_t>(0x80 | (w - 1)));
            putBigEndian(out, numbers_[o.first], w);
            break;
        }
        case Kind::Array:
            putMarker(out, 0xA, o.count);
            for (uint32_t k = 0; k < o.count; ++k) putBigEndian(out, number[children_[o.first + k]], refWidth);
            break;
        case Kind::Dictionary:
            // The marker counts entries, not references; every key reference, taken from the even
            // positions, is written before every value reference, taken from the odd ones.
            putMarker(out, 0xD, o.count / 2);
            for (uint32_t k = 0; k < o.count; k += 2) putBigEndian(out, number[children_[o.first + k]], refWidth);
            for (uint32_t k = 1; k < o.count; k += 2) putBigEndian(out, number[children_[o.first + k]], refWidth);
            break;
        }
    }

    const uint64_t tableAt = out.size();
    // Each offset is below tableAt, so a width chosen for tableAt holds the whole table.
    const unsigned offsetWidth = bytesFor(tableAt);
    out.reserve(out.size() + offsets.size() * offsetWidth + 32);
    for (uint64_t offset : offsets) putBigEndian(out, offset, offsetWidth);
    // The trailer: six unused bytes, the two widths, the number of objects, the top object
    // (the first written) and where the offset table starts.
    out.insert(out.end(), 6, 0);
    out.push_back(static_cast<uint8_t>(offsetWidth));
    out.push_back(static_cast<uint8_t>(refWidth));
    putBigEndian(out, order.size(), 8);
    // The top object is number 0 because the walk numbered it first.
    putBigEndian(out, 0, 8);
    putBigEndian(out, tableAt, 8);
    return out;
}
