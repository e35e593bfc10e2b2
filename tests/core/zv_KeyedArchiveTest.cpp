// The keyed-archive layer reads what real archivers write, not only what Zymvera writes.
// Each case takes a file Zymvera wrote, rewrites part of it as another archiver would, and
// checks that the session read back is the one expected.

#include "support/zv_FakePlatform.h"
#include "support/zv_SessionFixtures.h"

#include "format/zv_KeyedUnarchiver.h"

#include <plist/plist.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>

namespace {

// A session file opened for rewriting.
class Rewrite {
public:
    // Reads the bytes as a binary property list; top_ owns the parsed tree and the destructor
    // frees it, which is why copying is deleted: two copies would free one tree twice.
    explicit Rewrite(const std::vector<uint8_t>& bytes)
    {
        plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &top_);
    }
    ~Rewrite() { plist_free(top_); }
    Rewrite(const Rewrite&) = delete;
    Rewrite& operator=(const Rewrite&) = delete;

    plist_t top() const { return top_; }
    // Every object of the archive lives in this "$objects" array, and each UID reference is an
    // index into it.
    plist_t objects() const { return plist_dict_get_item(top_, "$objects"); }
    plist_t object(uint64_t uid) const { return plist_array_get_item(objects(), static_cast<uint32_t>(uid)); }
    static uint64_t uidOf(plist_t node)
    {
        uint64_t v = 0;
        plist_get_uid_val(node, &v);
        return v;
    }
    // Follows "$top" then "root" to the root array; WritesTheStandardLayout checks that it is UID
    // 1, an NSArray of nine elements.
    plist_t rootArray() const { return object(uidOf(plist_dict_get_item(plist_dict_get_item(top_, "$top"), "root"))); }
    plist_t rootElement(uint32_t k) const
    {
        // Returns the k-th entry itself, which is still a UID reference; pass it through uidOf and
        // object to reach the record.
        return plist_array_get_item(plist_dict_get_item(rootArray(), "NS.objects"), k);
    }
    // The dictionary of run k (from 0) of the runs list.
    plist_t run(uint32_t k) const
    {
        // Root element 7 is the runs list, an array object whose "NS.objects" holds one UID per
        // run.
        plist_t list = object(uidOf(rootElement(7)));
        return object(uidOf(plist_array_get_item(plist_dict_get_item(list, "NS.objects"), k)));
    }
    plist_t enzyme() const { return object(uidOf(rootElement(0))); }
    // A record's "$class" is a UID to a class dictionary holding "$classname" and the "$classes"
    // chain.
    plist_t classOf(plist_t dict) const { return object(uidOf(plist_dict_get_item(dict, "$class"))); }
    uint64_t add(plist_t node)
    {
        // The array takes ownership of the appended node, and its index, the array's old size, is
        // the UID that plist_new_uid can then refer to.
        plist_array_append_item(objects(), node);
        return plist_array_get_size(objects()) - 1;
    }

    std::vector<uint8_t> bytes() const
    {
        // libplist allocates the buffer; its bytes are copied into the vector and the buffer is
        // released with plist_to_bin_free.
        char* data = nullptr;
        uint32_t length = 0;
        plist_to_bin(top_, &data, &length);
        std::vector<uint8_t> out(data, data + length);
        plist_to_bin_free(data);
        return out;
    }

private:
    plist_t top_ = nullptr;
};

// One liberal reading: name labels failures, rewrite edits a freshly encoded archive, and expect
// edits a copy of the original content into the session the decoder must return.
struct LiberalCase {
    const char* name;
    std::function<void(Rewrite&)> rewrite;
    std::function<void(zv_SessionContent&)> expect;   // applied to the original session
};

}  // namespace

TEST(KeyedArchive, ReadsWhatOtherArchiversWrite)
{
    const zv_SessionContent original = zv_RichSessionContent();
    const std::vector<LiberalCase> cases = {
        {"NSMutableArray for both lists",
         [](Rewrite& r) {
             // Root elements 7 and 8 are the two lists; renaming their class to NSMutableArray
             // with its full chain leaves the expectation unchanged, so the decoder must accept
             // the mutable name.
             for (uint32_t k : {7u, 8u}) {
                 plist_t cls = r.classOf(r.object(Rewrite::uidOf(r.rootElement(k))));
                 plist_dict_set_item(cls, "$classname", plist_new_string("NSMutableArray"));
                 plist_t chain = plist_new_array();
                 for (const char* n : {"NSMutableArray", "NSArray", "NSObject"})
                     plist_array_append_item(chain, plist_new_string(n));
                 plist_dict_set_item(cls, "$classes", chain);
             }
         },
         [](zv_SessionContent&) {}},
        {"fields stored inline, as encodeInt64:forKey: and encodeFloat:forKey: write them",
         [](Rewrite& r) {
             // Values written straight into the run dictionary instead of as UIDs; since expect
             // changes nothing, they must match what run 0 already holds: n 1, vol 10 and sel
             // true.
             plist_t run = r.run(0);
             plist_dict_set_item(run, "n", plist_new_uint(1));
             plist_dict_set_item(run, "vol", plist_new_real(10.0));
             plist_dict_set_item(run, "sel", plist_new_bool(1));
         },
         [](zv_SessionContent&) {}},
        {"a real where an integer is expected is rounded, an integer where a float is converted",
         [](Rewrite& r) {
             plist_t run = r.run(2);
             // A real 2.6 stored for the integer n must read back as 3, so it is rounded rather
             // than truncated to 2.
             plist_dict_set_item(run, "n", plist_new_uid(r.add(plist_new_real(2.6))));
             plist_dict_set_item(run, "pH", plist_new_uid(r.add(plist_new_uint(6))));
         },
         [](zv_SessionContent& c) {
             c.runs[2].n = 3;
             c.runs[2].pH = 6.0f;
         }},
        {"a double-width real for a float field",
         [](Rewrite& r) { plist_dict_set_item(r.run(1), "s", plist_new_uid(r.add(plist_new_real(0.1)))); },
         [](zv_SessionContent& c) { c.runs[1].s = 0.1f; }},
        {"missing keys read as 0, a missing name as absent and a missing ref as empty",
         [](Rewrite& r) {
             // Run 3 loses sel and v, the enzyme its name and reference, and the flags record
             // (root element 1) its bEnzSel.
             plist_dict_remove_item(r.run(3), "sel");
             plist_dict_remove_item(r.run(3), "v");
             plist_dict_remove_item(r.enzyme(), "name");
             plist_dict_remove_item(r.enzyme(), "ref");
             // A session without a reference number is one where no enzyme was chosen yet.
             plist_dict_remove_item(r.object(Rewrite::uidOf(r.rootElement(1))), "bEnzSel");
         },
         [](zv_SessionContent& c) {
             c.runs[3].sel = 0;
             c.runs[3].v = 0.0f;
             c.enzyme.name.reset();
             c.enzyme.ref.clear();
             c.flags.bEnzSel = 0;
         }},
        {"the nil object for a string",
         [](Rewrite& r) { plist_dict_set_item(r.enzyme(), "name", plist_new_uid(0)); },
         [](zv_SessionContent& c) { c.enzyme.name.reset(); }},
        {"a string archived as an NSString object",
         [](Rewrite& r) {
             // Builds an NSMutableString class with its chain and a string object holding
             // "NS.string", both appended to "$objects", then points the enzyme's name at the
             // string by UID.
             plist_t cls = plist_new_dict();
             plist_t chain = plist_new_array();
             plist_array_append_item(chain, plist_new_string("NSMutableString"));
             plist_array_append_item(chain, plist_new_string("NSString"));
             plist_array_append_item(chain, plist_new_string("NSObject"));
             plist_dict_set_item(cls, "$classes", chain);
             plist_dict_set_item(cls, "$classname", plist_new_string("NSMutableString"));
             const uint64_t clsUid = r.add(cls);
             plist_t text = plist_new_dict();
             plist_dict_set_item(text, "NS.string", plist_new_string("hydratase"));
             plist_dict_set_item(text, "$class", plist_new_uid(clsUid));
             plist_dict_set_item(r.enzyme(), "name", plist_new_uid(r.add(text)));
         },
         [](zv_SessionContent& c) { c.enzyme.name = "hydratase"; }},
        {"one run referenced from two places in the list",
         [](Rewrite& r) {
             plist_t list = plist_dict_get_item(r.object(Rewrite::uidOf(r.rootElement(7))), "NS.objects");
             // The UID at index 0 is copied over index 1, so both list entries refer to one run
             // object and run 1 must read back equal to run 0.
             plist_array_set_item(list, plist_copy(plist_array_get_item(list, 0)), 1);
         },
         [](zv_SessionContent& c) { c.runs[1] = c.runs[0]; }},
        {"a class chain with a superclass of its own",
         [](Rewrite& r) {
             plist_t chain = plist_new_array();
             // A three-class chain with zv_Record between the run's class and NSObject; the
             // reading must be unchanged, so a chain longer than two classes is accepted.
             for (const char* n : {"zv_ExptRun", "zv_Record", "NSObject"})
                 plist_array_append_item(chain, plist_new_string(n));
             plist_dict_set_item(r.classOf(r.run(0)), "$classes", chain);
         },
         [](zv_SessionContent&) {}},
        {"a negative integer in 8 bytes and a small one in 1",
         [](Rewrite& r) {
             // Casting -12 to uint64_t keeps its two's-complement bits, which must read back as a
             // signed -12; 200 must read back as 200, not as a negative signed byte.
             plist_dict_set_item(r.run(4), "n", plist_new_uid(r.add(plist_new_uint(static_cast<uint64_t>(-12)))));
             plist_dict_set_item(r.run(5), "n", plist_new_uid(r.add(plist_new_uint(200))));
         },
         [](zv_SessionContent& c) {
             c.runs[4].n = -12;
             c.runs[5].n = 200;
         }},
        {"keys the program does not know are passed over",
         [](Rewrite& r) { plist_dict_set_item(r.run(0), "colour", plist_new_uid(r.add(plist_new_string("red")))); },
         [](zv_SessionContent&) {}},
    };

    // One fake dialogs object serves every case, and message is printed with the case name when
    // decoding fails.
    zv_FakeDialogs dialogs;
    for (const auto& c : cases) {
        // Each case rewrites a fresh encoding of the same content, so no edit carries over into
        // the next case.
        Rewrite r(zv_EncodeSession(original));
        c.rewrite(r);
        zv_SessionContent expected = original;
        c.expect(expected);
        std::string message;
        const auto read = zv_DecodeSession(r.bytes(), "liberal.zvb_mac", dialogs, message);
        // ASSERT stops the whole test at the first case that fails to decode, before *read is
        // dereferenced.
        ASSERT_TRUE(read) << c.name << ": " << message;
        EXPECT_EQ(*read, expected) << c.name;
    }
}

namespace {
bool contains(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& part)
{
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}
}  // namespace

TEST(KeyedArchive, WritesTheStandardLayout)
{
    zv_SessionContent content = zv_RichSessionContent();
    // A negative run number makes the encoding hold the 8-byte negative integer looked for at the
    // end.
    content.runs[0].n = -3;
    const auto bytes = zv_EncodeSession(content);
    Rewrite r(bytes);

    plist_t top = r.top();
    uint64_t version = 0;
    plist_get_uint_val(plist_dict_get_item(top, "$version"), &version);
    // Header checks: the version, the archiver name, the root at UID 1, and object 0 the "$null"
    // string that UID 0 refers to.
    EXPECT_EQ(version, 100000u);
    EXPECT_EQ(plist_string_val_compare(plist_dict_get_item(top, "$archiver"), "NSKeyedArchiver"), 0);
    EXPECT_EQ(Rewrite::uidOf(plist_dict_get_item(plist_dict_get_item(top, "$top"), "root")), 1u);
    EXPECT_EQ(plist_string_val_compare(r.object(0), "$null"), 0);

    // The root array of nine, then each record under its class, with the class chain.
    plist_t rootClass = r.classOf(r.rootArray());
    EXPECT_EQ(plist_string_val_compare(plist_dict_get_item(rootClass, "$classname"), "NSArray"), 0);
    // Nine root elements; the helpers rely on 0 being the enzyme, 1 the flags and 7 the runs list.
    EXPECT_EQ(plist_array_get_size(plist_dict_get_item(r.rootArray(), "NS.objects")), 9u);
    struct Expected {
        plist_t object;
        const char* className;
    };
    // The enzyme, the flags record and run 0 must each name their own class and a chain of exactly
    // that class followed by NSObject.
    for (const Expected& e : {Expected{r.enzyme(), "zv_EnzChar"}, {r.object(Rewrite::uidOf(r.rootElement(1))), "zv_SFlags"},
                              {r.run(0), "zv_ExptRun"}}) {
        plist_t cls = r.classOf(e.object);
        EXPECT_EQ(plist_string_val_compare(plist_dict_get_item(cls, "$classname"), e.className), 0);
        plist_t chain = plist_dict_get_item(cls, "$classes");
        ASSERT_EQ(plist_array_get_size(chain), 2u);
        EXPECT_EQ(plist_string_val_compare(plist_array_get_item(chain, 0), e.className), 0);
        EXPECT_EQ(plist_string_val_compare(plist_array_get_item(chain, 1), "NSObject"), 0);
    }
    // Fields are references to number objects.
    EXPECT_EQ(plist_get_node_type(plist_dict_get_item(r.run(0), "vol")), PLIST_UID);

    // In the bytes: a negative integer as 8 bytes of two's complement (marker 0x13), a float
    // as a 4-byte real (marker 0x22, here 0.1234f), the day as a 1-byte integer (0x10 02).
    EXPECT_TRUE(contains(bytes, {0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFD}));
    // bit_cast yields the float's IEEE bits, taken out most significant byte first because binary
    // property lists are big-endian.
    const uint32_t bits = std::bit_cast<uint32_t>(0.1234f);
    EXPECT_TRUE(contains(bytes, {0x22, static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
                                 static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)}));
    EXPECT_TRUE(contains(bytes, {0x10, 0x02}));
}
