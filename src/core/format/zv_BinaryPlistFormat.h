#pragma once
// The frame of a binary property list ("bplist00"), as both the shape check and the reader
// read it: the trailer, the offset table, and the count an object's marker gives. The layout
// is described in zv_BinaryPlistShape.h. Nothing here trusts the file: every function says
// whether what it read lies inside it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

constexpr size_t zv_PlistHeaderSize = 8;
constexpr size_t zv_PlistTrailerSize = 32;

inline uint64_t zv_PlistBigEndian(const uint8_t* p, size_t width)
{
    uint64_t v = 0;
    for (size_t k = 0; k < width; ++k) v = (v << 8) | p[k];
    return v;
}

// Whether the bytes start with the header and are long enough for a trailer.
inline bool zv_IsBinaryPlist(const std::vector<uint8_t>& bytes)
{
    return bytes.size() >= zv_PlistHeaderSize + zv_PlistTrailerSize &&
           std::memcmp(bytes.data(), "bplist00", zv_PlistHeaderSize) == 0;
}

struct zv_PlistTrailer {
    unsigned offsetSize = 0;   // bytes of each offset
    unsigned refSize = 0;      // bytes of each reference held by a container
    uint64_t count = 0;        // objects
    uint64_t top = 0;          // the top object
    uint64_t tableAt = 0;      // where the offset table starts, which is where the objects end
};

// The trailer of a binary property list (zv_IsBinaryPlist holds); false unless its widths are
// 1 to 8 bytes (offsets and references take as many bytes as their largest value needs, three
// included), the top object is one of at least one, and the offset table lies in the file.
inline bool zv_ReadPlistTrailer(const std::vector<uint8_t>& bytes, zv_PlistTrailer& t)
{
    const uint8_t* p = bytes.data() + bytes.size() - zv_PlistTrailerSize;
    t.offsetSize = p[6];
    t.refSize = p[7];
    t.count = zv_PlistBigEndian(p + 8, 8);
    t.top = zv_PlistBigEndian(p + 16, 8);
    t.tableAt = zv_PlistBigEndian(p + 24, 8);
    const uint64_t end = bytes.size() - zv_PlistTrailerSize;
    if (t.offsetSize < 1 || t.offsetSize > 8 || t.refSize < 1 || t.refSize > 8 || t.count == 0 || t.top >= t.count)
        return false;
    // The offset table must fit in the file before its length means anything.
    return t.tableAt >= zv_PlistHeaderSize && t.tableAt <= end && (end - t.tableAt) / t.offsetSize >= t.count;
}

// Every object's offset; false if one lies outside the objects.
inline bool zv_ReadPlistOffsets(const std::vector<uint8_t>& bytes, const zv_PlistTrailer& t,
                                std::vector<uint64_t>& offsets)
{
    offsets.resize(t.count);
    for (uint64_t k = 0; k < t.count; ++k) {
        offsets[k] = zv_PlistBigEndian(bytes.data() + t.tableAt + k * t.offsetSize, t.offsetSize);
        if (offsets[k] < zv_PlistHeaderSize || offsets[k] >= t.tableAt) return false;
    }
    return true;
}

// The count of a counted object (data, text, container) at `at`: the marker's low half, or,
// where that is 0xF, the integer object that follows (marker 0x1n, 2^n bytes, n at most 3).
// `start` is where the object's contents begin. False if that integer is malformed or does
// not end before `end`.
inline bool zv_ReadPlistCount(const std::vector<uint8_t>& bytes, uint64_t at, uint64_t end, uint64_t& count,
                              uint64_t& start)
{
    count = bytes[at] & 0x0F;
    start = at + 1;
    if (count != 0x0F) return true;
    if (start >= end) return false;
    const uint8_t intMarker = bytes[start];
    if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3) return false;
    const uint64_t width = uint64_t{1} << (intMarker & 0x0F);
    if (end - start - 1 < width) return false;
    count = zv_PlistBigEndian(bytes.data() + start + 1, static_cast<size_t>(width));
    start += 1 + width;
    return true;
}

// Whether the bytes are a property list in XML form (the other form a keyed archive may be
// stored in): an XML declaration or a document type, and a "<plist" element, near the start.
inline bool zv_IsXmlPropertyList(const std::vector<uint8_t>& bytes)
{
    std::string_view head(reinterpret_cast<const char*>(bytes.data()), std::min<size_t>(bytes.size(), 1024));
    if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
    while (!head.empty() && (head[0] == ' ' || head[0] == '\t' || head[0] == '\r' || head[0] == '\n'))
        head.remove_prefix(1);
    if (head.substr(0, 1) != "<") return false;
    return head.find("<plist") != std::string_view::npos;
}
