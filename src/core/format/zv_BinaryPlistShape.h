#pragma once
// Checks the shape of a binary property list before anything is read from it. A reader that
// follows the file's structure recurses once per level of nesting and visits an object shared
// by several containers at every place, so that a file of a few hundred bytes can nest a
// hundred thousand levels deep or stand for billions of values. This check walks the
// structure without recursion and bounds both.
//
// Layout ("bplist00"): the objects, then an offset table (one big-endian offset per object,
// each `offsetSize` bytes), then a 32-byte trailer: 6 unused bytes, the offset size, the
// reference size, the number of objects, the top object and the offset table's position
// (three 8-byte big-endian numbers). An array (marker 0xA), ordered set (0xB), set (0xC) or
// dictionary (0xD) holds references, `referenceSize` bytes each, to other objects; a
// dictionary holds its keys' references, then its values'. A count of 15 in the marker's low
// half means the count follows as an integer object (marker 0x1n, 2^n bytes).

#include <cstdint>
#include <vector>

enum class zv_PlistShape {
    Sound,
    NotBinaryPlist,   // no "bplist00" header, or too short for a trailer
    Garbled,          // offsets or references outside the file, or a container inside itself
    TextWithNul,      // a string holding a NUL character
    TooDeep,          // nested deeper than the limit
    TooLarge,         // more objects, or more nodes once expanded, than the limit
};

struct zv_PlistShapeLimits {
    uint64_t maxObjects = 250000;
    uint64_t maxExpandedNodes = 2000000;
    uint32_t maxDepth = 32;
};

zv_PlistShape zv_CheckBinaryPlistShape(const std::vector<uint8_t>& bytes, const zv_PlistShapeLimits& limits);
