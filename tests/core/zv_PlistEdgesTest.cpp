// Hand-built property lists at and just inside the edges of their frame: the header before
// the objects, the offset table after them, the trailer after the table. What crosses an edge
// by a single byte is refused by each layer that reads it: the shape check, the reader and
// the session decoder.

#include "commands/zv_SessionFile.h"
#include "format/zv_BinaryPlistReader.h"
#include "format/zv_BinaryPlistShape.h"

#include "support/zv_FakePlatform.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Frame {
    std::vector<std::vector<uint8_t>> objects;
    // Changes made to the finished file: an object's offset, the trailer's counts.
    std::optional<uint64_t> firstOffset;   // the first object's offset as the table gives it
    int64_t countDelta = 0;                 // added to the trailer's object count
    int64_t topDelta = 0;                   // added to the top object's number
};

// The file: header, objects, a table of 1-byte offsets, trailer (1-byte references).
std::vector<uint8_t> build(const Frame& f)
{
    std::vector<uint8_t> data = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    std::vector<uint64_t> offsets;
    for (const auto& o : f.objects) {
        offsets.push_back(data.size());
        data.insert(data.end(), o.begin(), o.end());
    }
    if (f.firstOffset) offsets[0] = *f.firstOffset;
    const uint64_t table = data.size();
    for (uint64_t off : offsets) data.push_back(static_cast<uint8_t>(off));
    data.insert(data.end(), 6, 0);
    data.push_back(1);
    data.push_back(1);
    auto put = [&](uint64_t v) {
        for (int k = 7; k >= 0; --k) data.push_back(static_cast<uint8_t>(v >> (8 * k)));
    };
    put(static_cast<uint64_t>(static_cast<int64_t>(f.objects.size()) + f.countDelta));
    put(static_cast<uint64_t>(f.topDelta));
    put(table);
    return data;
}

bool readerRefuses(const std::vector<uint8_t>& bytes)
{
    const zv_BinaryPlistReader reader(bytes);
    // Reading every object must stay inside the file; the reader refuses on the way.
    for (uint64_t o = 0; o < reader.count(); ++o)
        if (reader.kind(o) == zv_BinaryPlistReader::Kind::Integer) reader.integer(o);
    return reader.damaged();
}

}  // namespace

TEST(PlistEdges, WhatCrossesAnEdgeByOneByteIsRefusedByEveryLayer)
{
    const std::vector<uint8_t> t = {0x09};   // true: one byte
    // The offset table begins where the objects end, at 8 + the objects' bytes; each object
    // below is one byte short, so that its last byte would be the table's first.
    const struct {
        const char* what;
        Frame frame;
        bool shapeRefuses;   // the shape check sees containers and texts, not numbers
    } cases[] = {
        {"an object at the offset table's start", {{t, t}, 10, 0, 0}, true},
        // The table's first byte is this offset, 9: read as an object it would be "true".
        {"an object at the offset table's start that reads as one", {{t}, 9, 0, 0}, true},
        {"an object inside the header", {{t, t}, 7, 0, 0}, true},
        {"an integer whose last byte is the table's first", {{{0x11, 0x00}}, {}, 0, 0}, false},
        {"a text whose last byte is the table's first", {{{0x53, 'a', 'b'}}, {}, 0, 0}, true},
        {"an array whose last reference is the table's first", {{t, {0xA2, 0x00}}, {}, 0, 1}, true},
        {"a dictionary whose value is the table's first byte", {{{0x51, 'k'}, {0xD1, 0x00}}, {}, 0, 1}, true},
        {"a count whose byte is the table's first", {{{0x5F, 0x10}}, {}, 0, 0}, true},
        {"one object more than the table holds", {{t}, {}, 1, 0}, true},
        {"the top object one past the last", {{t}, {}, 0, 1}, true},
    };
    zv_FakeDialogs dialogs;
    for (const auto& c : cases) {
        const auto bytes = build(c.frame);
        if (c.shapeRefuses) {
            EXPECT_EQ(zv_CheckBinaryPlistShape(bytes, zv_PlistShapeLimits{}), zv_PlistShape::Garbled) << c.what;
        }
        EXPECT_TRUE(readerRefuses(bytes)) << c.what;
        std::string message;
        EXPECT_FALSE(zv_DecodeSession(bytes, "edge.zvb_mac", dialogs, message)) << c.what;
        EXPECT_EQ(message, "edge.zvb_mac is damaged: it is cut short or garbled.") << c.what;
    }
}

TEST(PlistEdges, WhatEndsExactlyAtAnEdgeIsRead)
{
    const std::vector<uint8_t> t = {0x09};
    // The same objects whole: each ends on the last byte before the offset table.
    const Frame frames[] = {
        {{t, t}, 9, 0, 0},
        {{{0x11, 0x00, 0x01}}, {}, 0, 0},
        {{{0x53, 'a', 'b', 'c'}}, {}, 0, 0},
        {{t, {0xA2, 0x00, 0x00}}, {}, 0, 1},
        {{{0x51, 'k'}, {0xD1, 0x00, 0x00}}, {}, 0, 1},
        {{{0x5F, 0x10, 0x01, 'a'}}, {}, 0, 0},
    };
    for (const Frame& f : frames) {
        const auto bytes = build(f);
        EXPECT_EQ(zv_CheckBinaryPlistShape(bytes, zv_PlistShapeLimits{}), zv_PlistShape::Sound) << bytes.size();
        EXPECT_FALSE(readerRefuses(bytes)) << bytes.size();
    }
}
