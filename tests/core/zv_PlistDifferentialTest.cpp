// Our reader of binary property lists against the library's, on files changed at random
// from real ones. The library stops the program on some inputs, so it reads each file in a
// child process. Where both read a file, the values agree; where they differ, the difference
// is one of those listed in `Difference`, each a choice of ours or a fault of the library:
//
//   LibraryStopped    the library crashed or hung on the file (we refuse it or read it).
//   TextNotUnicode    a text stored as ASCII with 8-bit bytes, or as UTF-16 with a lone
//                     surrogate: each reader converts it its own way; the session decoder
//                     refuses both as "not a text".
//   WideInteger       a 16-byte integer beyond 64 bits: the library keeps the low 64 bits, we
//                     refuse it.
//   OnlyWeRefuse      a file the library reads and we refuse: a text holding NUL (the library
//                     cuts it short), a container nested deeper than any archive, objects
//                     that overlap, or a key that is not a text.
//   OnlyLibraryRefuses a file we read and the library refuses: a null object or a set (kinds
//                     the library does not know), or a count given with a wider integer.
//   DuplicateKey      a dictionary holding a key twice: the library keeps one entry.

#include "commands/zv_SessionFile.h"
#include "format/zv_BinaryPlistReader.h"
#include "format/zv_BinaryPlistShape.h"

#include "support/zv_SessionFixtures.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kMaxDepth = 40;
constexpr int kMaxNodes = 20000;

std::string hex(std::string_view bytes)
{
    static const char* const digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string realText(double d)
{
    if (std::isnan(d)) return "nan";
    return std::to_string(std::bit_cast<uint64_t>(d));
}

// The values of a tree as one text: "b1", "i7", "r<bits>", "s<hex>", "u3", "d", "x",
// "[...]", "{k:v,...}". Too deep or too large gives "!".
struct Budget {
    int nodes = 0;
};

std::string describeLibrary(plist_t node, int depth, Budget& budget)
{
    if (depth > kMaxDepth || ++budget.nodes > kMaxNodes) return "!";
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return b ? "b1" : "b0";
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        return "i" + std::to_string(v);
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return "r" + realText(d);
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        const std::string text = "s" + hex(s ? s : "");
        free(s);
        return text;
    }
    case PLIST_UID: {
        uint64_t v = 0;
        plist_get_uid_val(node, &v);
        return "u" + std::to_string(v);
    }
    case PLIST_DATE: return "d";
    case PLIST_DATA: return "x";
    case PLIST_ARRAY: {
        std::string out = "[";
        for (uint32_t k = 0; k < plist_array_get_size(node); ++k)
            out += describeLibrary(plist_array_get_item(node, k), depth + 1, budget) + ",";
        return out + "]";
    }
    case PLIST_DICT: {
        std::string out = "{";
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!value) break;
            out += "s" + hex(key ? key : "") + ":" + describeLibrary(value, depth + 1, budget) + ",";
            free(key);
        }
        free(it);
        return out + "}";
    }
    default: return "?";
    }
}

std::string describeOurs(const zv_BinaryPlistReader& r, uint64_t o, int depth, Budget& budget)
{
    using Kind = zv_BinaryPlistReader::Kind;
    if (depth > kMaxDepth || ++budget.nodes > kMaxNodes) return "!";
    switch (r.kind(o)) {
    case Kind::Null: return "n";
    case Kind::Boolean: return r.boolean(o) ? "b1" : "b0";
    case Kind::Integer: return r.integerFits(o) ? "i" + std::to_string(r.integer(o)) : "w" + r.integerDigits(o);
    case Kind::Real: return "r" + realText(r.real(o));
    case Kind::Date: return "d";
    case Kind::Data: return "x";
    case Kind::Text: return "s" + hex(r.text(o));
    case Kind::Uid: return "u" + std::to_string(r.uid(o));
    case Kind::Array:
    case Kind::Set: {
        std::string out = "[";
        for (uint64_t k = 0; k < r.size(o); ++k) out += describeOurs(r, r.element(o, k), depth + 1, budget) + ",";
        return out + "]";
    }
    case Kind::Dictionary: {
        std::string out = "{";
        for (uint64_t k = 0; k < r.size(o); ++k)
            out += describeOurs(r, r.key(o, k), depth + 1, budget) + ":" +
                   describeOurs(r, r.value(o, k), depth + 1, budget) + ",";
        return out + "}";
    }
    }
    return "?";
}

// Ours: refused (nullopt) or the tree's text.
std::optional<std::string> readOurs(const std::vector<uint8_t>& bytes)
{
    if (zv_CheckBinaryPlistShape(bytes, zv_PlistShapeLimits{}) != zv_PlistShape::Sound) return std::nullopt;
    const zv_BinaryPlistReader r(bytes);
    Budget budget;
    std::string tree = describeOurs(r, r.top(), 0, budget);
    if (r.damaged()) return std::nullopt;
    return tree;
}

struct LibraryResult {
    bool stopped = false;
    std::optional<std::string> tree;
};

// The library, in a child process that may crash or hang (two seconds) without harm.
LibraryResult readLibrary(const std::vector<uint8_t>& bytes)
{
    int fds[2];
    if (::pipe(fds) != 0) return {true, {}};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::alarm(2);
        plist_t root = nullptr;
        plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &root);
        std::string text = "-";
        if (root) {
            Budget budget;
            text = "+" + describeLibrary(root, 0, budget);
        }
        for (size_t at = 0; at < text.size();) {
            const ssize_t n = ::write(fds[1], text.data() + at, text.size() - at);
            if (n <= 0) ::_exit(3);
            at += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = ::read(fds[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return {true, {}};
    if (text[0] == '-') return {false, {}};
    return {false, text.substr(1)};
}

enum class Difference { None, LibraryStopped, TextNotUnicode, WideInteger, OnlyWeRefuse, OnlyLibraryRefuses, DuplicateKey, Unexplained };

bool wellFormedUtf8(const std::string& text);

// Why the two trees differ, where both read the file.
Difference explain(const std::vector<uint8_t>& bytes, const std::string& ours, const std::string& library)
{
    if (ours == library) return Difference::None;
    if (ours.find('w') != std::string::npos) return Difference::WideInteger;
    // Texts: any text of ours that is not well-formed UTF-8 explains a difference.
    // A damaged reader reads on as nothing (no text, no dictionary): no difference explained.
    const zv_BinaryPlistReader r(bytes);
    for (uint64_t o = 0; o < r.count(); ++o)
        if (r.kind(o) == zv_BinaryPlistReader::Kind::Text && !wellFormedUtf8(r.text(o)))
            return Difference::TextNotUnicode;
    for (uint64_t o = 0; o < r.count(); ++o) {
        if (r.kind(o) != zv_BinaryPlistReader::Kind::Dictionary) continue;
        std::map<std::string, int> keys;
        for (uint64_t k = 0; k < r.size(o); ++k)
            if (++keys[r.text(r.key(o, k))] > 1) return Difference::DuplicateKey;
    }
    return Difference::Unexplained;
}

bool wellFormedUtf8(const std::string& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p++;
        if (c < 0x80) continue;
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
        if (more < 0 || c > 0xF4 || end - p < more) return false;
        uint32_t code = c & (0x3F >> more);
        for (int k = 0; k < more; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[k] & 0x3F);
        }
        p += more;
        if ((more == 2 && code < 0x800) || (more == 3 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF))
            return false;
    }
    return true;
}

}  // namespace

TEST(PlistDifferential, WhereBothReadAFileTheyAgreeAndEachDifferenceIsAListedOne)
{
    std::vector<std::vector<uint8_t>> seeds = {
        zv_ReadBytes((zv_TestDataFolder() / "sessions" / "well-formed.zvb_mac").string()),
        zv_EncodeSession(zv_RichSessionContent()),
    };
    for (const char* name : {"enzyme-name-not-utf8", "flags-run-counter-2-to-the-64-plus-3", "run-with-a-key-twice",
                             "run-vol-is-a-date", "run-vol-is-data", "run-vol-is-null"})
        seeds.push_back(zv_ReadBytes((zv_TestDataFolder() / "sessions" / "broken" / (std::string(name) + ".zvb_mac")).string()));
    for (const auto& s : seeds) ASSERT_GT(s.size(), 40u);

    // A fixed seed, so that a failure can be repeated; the inputs are printed when one fails.
    std::mt19937 random(20261217);
    std::map<Difference, int> seen;
    int bothRead = 0;
    for (int round = 0; round < 800; ++round) {
        std::vector<uint8_t> bytes = seeds[random() % seeds.size()];
        const int changes = 1 + static_cast<int>(random() % 2);
        for (int k = 0; k < changes; ++k) {
            // A quarter of the changes fall in the last 64 bytes, where the table and the
            // trailer lie.
            const size_t at = random() % 4 == 0 ? bytes.size() - 1 - random() % std::min<size_t>(64, bytes.size() - 9)
                                                : 8 + random() % (bytes.size() - 8);
            bytes[at] = static_cast<uint8_t>(random());
        }
        const auto ours = readOurs(bytes);
        const LibraryResult library = readLibrary(bytes);
        Difference d = Difference::None;
        if (library.stopped)
            d = Difference::LibraryStopped;
        else if (ours && library.tree) {
            ++bothRead;
            d = explain(bytes, *ours, *library.tree);
        } else if (ours && !library.tree)
            d = Difference::OnlyLibraryRefuses;
        else if (!ours && library.tree)
            d = Difference::OnlyWeRefuse;
        ++seen[d];
        EXPECT_NE(d, Difference::Unexplained) << "round " << round << ": ours " << ours->substr(0, 300) << "\nlibrary "
                                              << library.tree->substr(0, 300);
    }
    for (const auto& [d, n] : seen) std::printf("difference %d: %d files\n", static_cast<int>(d), n);
    std::printf("read by both: %d files\n", bothRead);
    EXPECT_GT(bothRead, 200);
}
