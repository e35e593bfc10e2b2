// The binary property lists Zymvera writes itself are the ones the property-list library
// writes for the same tree, byte for byte: the library reads each file back and writes it
// again, and the two must agree. The trees cross every width the format switches at: counts
// of 15, references past 256 and 65,536 objects, offsets past 64 KiB, numbers of every size.

#include "format/zv_BinaryPlistWriter.h"

#include <plist/plist.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using Ref = zv_BinaryPlistWriter::Ref;

// Parses the bytes with plist_from_bin and writes the resulting tree again with plist_to_bin, so
// the result is what the library itself writes for that tree. An empty result means the library
// could not parse the input.
std::vector<uint8_t> libraryRewrite(const std::vector<uint8_t>& bytes)
{
    plist_t tree = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &tree);
    if (!tree) return {};
    char* out = nullptr;
    uint32_t length = 0;
    plist_to_bin(tree, &out, &length);
    plist_free(tree);
    // The bytes are copied out before the library's buffer is released with std::free, so the
    // vector owns its data.
    std::vector<uint8_t> again(out, out + length);
    std::free(out);
    return again;
}

struct Shape {
    const char* name;
    std::function<Ref(zv_BinaryPlistWriter&)> build;
};

// Calls item for k = 0 to count-1 in order and then makes one array of the results, so every
// element exists in the writer before the array that holds it.
Ref objectsOf(zv_BinaryPlistWriter& w, int count, const std::function<Ref(zv_BinaryPlistWriter&, int)>& item)
{
    std::vector<Ref> items;
    for (int k = 0; k < count; ++k) items.push_back(item(w, k));
    return w.array(items);
}

TEST(BinaryPlistWriter, WritesWhatTheLibraryWritesForTheSameTree)
{
    const Shape shapes[] = {
        {"one string", [](auto& w) { return w.string("$null"); }},
        {"empty containers", [](auto& w) { return w.array({w.array({}), w.dictionary({})}); }},
        {"integers of every width, negative ones",
         [](auto& w) {
             // 1 << 63 would overflow int64_t, so k = 63 uses INT64_MAX. Each k writes
             // magnitude-1, magnitude and -magnitude: k = 8 gives 255, 256 and -256, one on each
             // side of a byte boundary, and k = 0 gives 0, 1 and -1.
             return objectsOf(w, 64, [](auto& w, int k) {
                 const int64_t magnitude = k < 63 ? (int64_t{1} << k) : INT64_MAX;
                 return w.array({w.integer(magnitude - 1), w.integer(magnitude), w.integer(-magnitude)});
             });
         }},
        {"reals that a float holds and reals it does not",
         [](auto& w) {
             // 0.5 and the float-rounded 0.1 come back unchanged from a float, while the double
             // 0.1 and 1e300 do not. 0.0 and -0.0 differ only in the sign bit.
             return w.array({w.real(0.5), w.real(-0.0), w.real(0.0), w.real(0.1), w.real(static_cast<float>(0.1)),
                             w.real(1e300), w.real(3.4028234663852886e38)});
         }},
        {"texts of every length, some not ASCII",
         [](auto& w) {
             // k runs from 0 to 39, so each kind of text is written at lengths on both sides of
             // 15, where a count stops fitting in the marker byte.
             return objectsOf(w, 40, [](auto& w, int k) {
                 return w.array({w.string(std::string(static_cast<size_t>(k), 'a')),
                                 w.string(std::string(static_cast<size_t>(k), 'b') + "\xC3\xA9t\xE2\x82\xAC"),
                                 w.string("\xF0\x9F\x98\x80 enzyme " + std::to_string(k))});
             });
         }},
        {"keys apart from equal string values, shared values",
         [](auto& w) {
             // The same text is a key and a string value, and uid(7) is made three times next to
             // integer(7), so whatever the writer shares or keeps apart has to give exactly the
             // library's bytes.
             return w.dictionary({{w.key("root"), w.string("root")},
                                  {w.key("a"), w.uid(7)},
                                  {w.key("b"), w.uid(7)},
                                  {w.key("c"), w.array({w.uid(7), w.string("root"), w.integer(7)})}});
         }},
        {"dictionaries of 14, 15 and 16 entries",
         [](auto& w) {
             // k = 0, 1, 2 gives 14, 15 and 16 entries. The uid values j * 300 are 0 for j = 0 and
             // exceed 255 from j = 1 on.
             return objectsOf(w, 3, [](auto& w, int k) {
                 std::vector<std::pair<Ref, Ref>> entries;
                 for (int j = 0; j < 14 + k; ++j)
                     entries.emplace_back(w.key("field" + std::to_string(j)), w.uid(static_cast<uint64_t>(j * 300)));
                 return w.dictionary(entries);
             });
         }},
        {"over 256 objects", [](auto& w) { return objectsOf(w, 300, [](auto& w, int k) { return w.integer(k); }); }},
        {"over 65,536 objects past 64 KiB",
         [](auto& w) {
             // 70,000 elements plus the array make more than 65,536 objects. The 35,000 reals
             // alone, at five bytes or more each, put later objects past 64 KiB.
             return objectsOf(w, 70000, [](auto& w, int k) {
                 return k % 2 ? w.uid(static_cast<uint64_t>(k)) : w.real(1.0 + k / 1024.0);
             });
         }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        zv_BinaryPlistWriter writer;
        const std::vector<uint8_t> ours = writer.bytes(shape.build(writer));
        const std::vector<uint8_t> theirs = libraryRewrite(ours);
        // The size check stops a mismatch early with a short message. Comparing with EXPECT_TRUE
        // rather than EXPECT_EQ keeps gtest from printing every byte of the large files.
        ASSERT_FALSE(theirs.empty()) << "the library could not read the file";
        ASSERT_EQ(ours.size(), theirs.size());
        EXPECT_TRUE(ours == theirs);
    }
}

// What is read back: the values themselves, and UTF-8 that is not quite UTF-8.
TEST(BinaryPlistWriter, TextsAreReadBackAsWritten)
{
    // Each pair is the text given to the writer and the text the library should give back. Valid
    // UTF-8 comes back unchanged. In the cut, stray, overlong and surrogate cases, each bad run
    // comes back as the same fixed three-byte sequence.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"pH \xC3\xB3ptimo \xE2\x80\x94 37 \xC2\xB0" "C", "pH \xC3\xB3ptimo \xE2\x80\x94 37 \xC2\xB0" "C"},
        {"\xF0\x9F\xA7\xAA", "\xF0\x9F\xA7\xAA"},
        {"cut \xC3", "cut \xEF\xBF\xBD"},
        {"stray \x80 byte", "stray \xEF\xBF\xBD byte"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD"},
    };
    for (const auto& [written, expected] : cases) {
        SCOPED_TRACE(written);
        zv_BinaryPlistWriter writer;
        const std::vector<uint8_t> bytes = writer.bytes(writer.string(written));
        plist_t tree = nullptr;
        plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &tree);
        ASSERT_TRUE(tree);
        char* text = nullptr;
        // The text this returns is released with std::free. A null result compares as the empty
        // string instead of being dereferenced.
        plist_get_string_val(tree, &text);
        EXPECT_EQ(std::string(text ? text : ""), expected);
        std::free(text);
        plist_free(tree);
    }
}

// Objects made but not reachable from the top are left out; a writer writes again.
TEST(BinaryPlistWriter, WritesOnlyWhatTheTopReaches)
{
    zv_BinaryPlistWriter writer;
    // Made in the writer but never reached from the top, so its text must not appear in the file.
    writer.string("left out");
    const Ref top = writer.array({writer.integer(1)});
    const std::vector<uint8_t> first = writer.bytes(top);
    // A second call for the same top must give the same file, so writing uses up nothing in the
    // writer.
    EXPECT_EQ(writer.bytes(top), first);
    const std::string file(first.begin(), first.end());
    EXPECT_EQ(file.find("left out"), std::string::npos);
    // The last 32 bytes are the binary plist trailer, which holds the object count big-endian in
    // its bytes 8 to 15; byte 15 is the low byte.
    EXPECT_EQ(first[first.size() - 32 + 15], 2);   // two objects
}

}  // namespace
