// The binary property-list reader reads what the property-list library writes, value for value,
// and refuses objects that would make it read outside the file or misread a dictionary.

#include "format/zv_BinaryPlistReader.h"

#include <plist/plist.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Kind = zv_BinaryPlistReader::Kind;

// Serializes a tree with libplist's binary writer. It frees the tree, so the caller must not use
// the tree or any item it owns afterwards. It also frees the writer's buffer once the bytes are
// copied.
std::vector<uint8_t> libraryBytes(plist_t tree)
{
    char* out = nullptr;
    uint32_t length = 0;
    plist_to_bin(tree, &out, &length);
    plist_free(tree);
    std::vector<uint8_t> bytes(out, out + length);
    std::free(out);
    return bytes;
}

TEST(BinaryPlistReader, ReadsEveryKindTheLibraryWrites)
{
    plist_t array = plist_new_array();
    plist_array_append_item(array, plist_new_bool(1));
    plist_array_append_item(array, plist_new_bool(0));
    plist_array_append_item(array, plist_new_uint(7));
    plist_array_append_item(array, plist_new_uint(70000));
    // The library keeps the negative number as an unsigned 64-bit value; the reader's uint64 cast
    // back to int64 gives -5 again.
    plist_array_append_item(array, plist_new_uint(static_cast<uint64_t>(-5)));
    plist_array_append_item(array, plist_new_real(0.5));
    plist_array_append_item(array, plist_new_real(0.1));
    plist_array_append_item(array, plist_new_string("plain"));
    plist_array_append_item(array, plist_new_string("pH \xC3\xB3ptimo \xF0\x9F\xA7\xAA"));
    plist_array_append_item(array, plist_new_uid(300));
    plist_array_append_item(array, plist_new_data("\x01\x02", 2));
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "first", plist_new_uint(1));
    plist_dict_set_item(dict, "second", plist_new_string("two"));
    plist_array_append_item(array, dict);

    // The array owns every appended item, the dictionary included, so libraryBytes frees them all.
    const std::vector<uint8_t> bytes = libraryBytes(array);
    const zv_BinaryPlistReader r(bytes);
    const auto top = r.top();
    ASSERT_EQ(r.kind(top), Kind::Array);
    ASSERT_EQ(r.size(top), 12u);
    // element gives an object index, which the typed reads then take.
    auto at = [&](uint64_t k) { return r.element(top, k); };
    EXPECT_EQ(r.kind(at(0)), Kind::Boolean);
    EXPECT_TRUE(r.boolean(at(0)));
    EXPECT_FALSE(r.boolean(at(1)));
    EXPECT_EQ(r.integer(at(2)), 7u);
    EXPECT_EQ(r.integer(at(3)), 70000u);
    EXPECT_EQ(static_cast<int64_t>(r.integer(at(4))), -5);
    EXPECT_EQ(r.real(at(5)), 0.5);
    EXPECT_EQ(r.real(at(6)), 0.1);
    EXPECT_EQ(r.text(at(7)), "plain");
    EXPECT_TRUE(r.textEquals(at(7), "plain"));
    EXPECT_FALSE(r.textEquals(at(7), "plai"));
    EXPECT_EQ(r.text(at(8)), "pH \xC3\xB3ptimo \xF0\x9F\xA7\xAA");
    EXPECT_TRUE(r.textEquals(at(8), "pH \xC3\xB3ptimo \xF0\x9F\xA7\xAA"));
    EXPECT_EQ(r.kind(at(9)), Kind::Uid);
    EXPECT_EQ(r.uid(at(9)), 300u);
    EXPECT_EQ(r.kind(at(10)), Kind::Data);
    const auto d = at(11);
    ASSERT_EQ(r.kind(d), Kind::Dictionary);
    EXPECT_EQ(r.integer(r.lookup(d, "first")), 1u);
    EXPECT_EQ(r.text(r.lookup(d, "second")), "two");
    // A missing key answers count(), an index past every object.
    EXPECT_EQ(r.lookup(d, "third"), r.count());
}

// A one-object file around the given object bytes: header, object, offset table, trailer.
std::vector<uint8_t> oneObject(const std::vector<uint8_t>& object, uint8_t refSize = 1)
{
    // After the eight-character header, the object begins at offset 8, the value pushed as the
    // offset table's only entry.
    std::string b = "bplist00";
    b.append(object.begin(), object.end());
    // Where the offset table starts, kept in one byte, which suits objects of a few bytes.
    const auto table = static_cast<char>(b.size());
    b.push_back(8);
    // Six unused bytes, the offset and reference widths, one object, the top object 0, the table.
    b.append(6, '\0');
    b.push_back(1);
    b.push_back(static_cast<char>(refSize));
    b.append(7, '\0');
    b.push_back(1);
    b.append(8, '\0');
    b.append(7, '\0');
    b.push_back(table);
    return {b.begin(), b.end()};
}

TEST(BinaryPlistReader, RefusesObjectsThatLeaveTheFileOrAreUnknown)
{
    // Each object's first byte promises more than the file holds, or names what cannot stand
    // there; the names say which.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"an integer of 32 bytes", {0x15, 1, 2, 3}},
        {"an integer cut short", {0x13, 0, 0, 0}},
        {"a text longer than the file", {0x5A, 'a', 'b'}},
        {"UTF-16 cut short", {0x62, 0, 'a', 0}},
        {"a real of 2 bytes", {0x21, 0, 0}},
        {"an unknown kind", {0x70}},
        {"a count that is no integer", {0x5F, 0x22, 0, 0, 0, 1}},
        {"a dictionary whose key is a number", {0xD1, 0, 0}},
        {"an array holding an object beyond the last", {0xA1, 5}},
    };
    for (const auto& [name, object] : cases) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = oneObject(object);
        const zv_BinaryPlistReader r(bytes);
        // The array case is wrong only in the reference it holds, so an element is read to follow
        // it before damage is checked.
        if (r.kind(r.top()) == Kind::Array) (void)r.element(r.top(), 0);
        EXPECT_TRUE(r.damaged());
        // Once damaged, every read answers nothing and leaves the bytes alone.
        EXPECT_EQ(r.kind(r.top()), Kind::Null);
        EXPECT_EQ(r.size(r.top()), 0u);
        EXPECT_EQ(r.text(r.top()), "");
        EXPECT_EQ(r.integer(r.top()), 0u);
        EXPECT_EQ(r.lookup(r.top(), "a"), r.count());
    }
    // The frame itself is sound: a one-object file of an empty array reads.
    const std::vector<uint8_t> empty = oneObject({0xA0});
    const zv_BinaryPlistReader r(empty);
    EXPECT_FALSE(r.damaged());
    // An empty array answers size 0 without damage, unlike the 0 answered after damage above.
    EXPECT_EQ(r.size(r.top()), 0u);
}

}  // namespace
