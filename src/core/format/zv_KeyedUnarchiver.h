#pragma once
// Reads a keyed archive (the layout is described in zv_KeyedArchiver.h) strictly and within
// bounds, while accepting what real archivers write: arrays of class NSArray or
// NSMutableArray, numbers as integers or reals of any width, fields stored inline or as
// references to number and string objects, one object referenced from several places, and
// class chains with superclasses of their own.
//
// Nothing is trusted: every reference is checked to lie inside "$objects", an object met
// again on the way down from the root is a reference cycle, and a file larger than the
// limits, or shaped to make the reading recurse or go on without end, is refused before any
// of it is decoded (see zv_BinaryPlistShape.h). The file is read where it lies
// (zv_BinaryPlistReader.h).
//
// The first failure found is kept (`failed`, `error`) and ends the reading: from then on every
// read answers a safe default (nothing, no fields, no elements, no class) and does no work, so
// a caller reads on without unwinding and asks once it is done. Nothing here throws, so the
// web page builds the decoding without C++ exceptions (src/web/CMakeLists.txt).
//
// The archive's own references are plain numbers to the property list, so that its check
// cannot see an archive share an object: the work here is bounded where the sharing is. An
// object's keys are listed without resolving their values (a value is resolved when it is
// asked for), a dictionary may hold at most `maxKeys` keys and none twice, and a class chain
// at most `maxClassChain` names; the caller decodes a shared object once.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class zv_ArchiveFault {
    NotPropertyList,     // not a binary property list at all
    DamagedPropertyList, // a binary property list cut short or garbled
    NotKeyedArchive,     // a property list, but not laid out as a keyed archive
    TooLarge,            // more bytes or objects than the limits allow
    BadReference,        // a reference that points outside "$objects"
    ReferenceCycle,      // an object that contains itself
    UnexpectedClass,     // an object of another class than the one expected
    UnexpectedKind,      // a value of another kind than the one expected
    DuplicateKey,        // a dictionary holding a key twice (the key is `found`)
    TooManyKeys,         // a dictionary holding more keys than any archived object
    TextWithNul,         // a string holding a NUL character, which no archiver writes
};

struct zv_ArchiveError {
    zv_ArchiveFault fault = zv_ArchiveFault::NotPropertyList;
    std::string found;      // the class name or kind found, where there is one
    std::string expected;   // the class name or kind expected
};

class zv_KeyedUnarchiver {
public:
    using Uid = uint64_t;

    struct Limits {
        // Far beyond any real session: 100,000 runs take about 8 MB and 300,000 objects. The
        // largest session the program loads (zv_MaxSessionRecords runs and analyses, every
        // value of them different) takes 23 MB and 1,700,000 objects.
        size_t maxBytes = 32u << 20;
        uint64_t maxObjects = 2000000;
        // Values reached from the top, an object shared by several containers counted at
        // every place it is reached from (also bounded by the file's size).
        uint64_t maxExpandedNodes = 8000000;
        // Far beyond any archived object of a real archive: its keys, and the names of its
        // class chain.
        uint64_t maxKeys = 64;
        uint64_t maxClassChain = 64;
    };

    // A field value or an array element, resolved: nil, a number, a string, or an object
    // of a class (by its place in "$objects").
    struct Null {};
    struct ObjectRef {
        Uid uid;
    };
    // An integer beyond 64 bits, in decimal: no field holds one, but a message names it.
    struct WideInteger {
        std::string digits;
    };
    using Value = std::variant<Null, int64_t, double, std::string, ObjectRef, WideInteger>;
    // Where a value lies in the file, before it is resolved.
    using Node = uint64_t;

    // Parses the bytes and checks the top of the archive; a failure is kept (`failed`).
    explicit zv_KeyedUnarchiver(const std::vector<uint8_t>& bytes, Limits limits);
    explicit zv_KeyedUnarchiver(const std::vector<uint8_t>& bytes) : zv_KeyedUnarchiver(bytes, Limits{}) {}
    ~zv_KeyedUnarchiver();
    zv_KeyedUnarchiver(const zv_KeyedUnarchiver&) = delete;
    zv_KeyedUnarchiver& operator=(const zv_KeyedUnarchiver&) = delete;

    // Whether a failure was found, by the constructor or by a read since; the first one.
    bool failed() const;
    zv_ArchiveError error() const;
    // Keeps a failure the caller found in what it read, unless one is kept already: the
    // reading ends there as for one found here.
    void fail(zv_ArchiveFault fault, std::string found = {}, std::string expected = {}) const;

    // The object under "root" of "$top".
    Value root() const;

    // The class name of an object, checked against the names accepted at this place: an
    // object is accepted when its "$classname", or any name of its "$classes", is one of them.
    std::string className(Uid object) const;
    bool isOfClass(Uid object, const std::vector<std::string>& accepted) const;

    // The elements of an array object (NSArray or NSMutableArray), resolved.
    std::vector<Value> arrayElements(Uid array) const;
    // The same, each left where it lies, to be resolved by `value`.
    std::vector<Node> arrayNodes(Uid array) const;

    // The keyed fields of an object, each value left where it lies; "$class" is left out.
    // Fails with TooManyKeys or DuplicateKey for a dictionary no archiver writes.
    std::map<std::string, Node> fields(Uid object) const;

    // The object a value refers to, read without resolving it: nothing for a value that is no
    // reference. Two places that name one object give the same answer however the file
    // writes their references, so that a caller can decode each object once.
    std::optional<Uid> referenceAt(Node node) const;

    // A value, resolved: an inline number or text, or what a reference points to. Fails with
    // UnexpectedKind, with the kind found ("date", "data", "null", "reference"), for a value
    // no archived field holds.
    Value value(Node node) const;

    // Marks an object as being decoded until the guard goes; a reference to it from
    // anything decoded meanwhile is a reference cycle (and an object already being decoded,
    // or none, fails at once: the guard then marks nothing).
    class Visit {
    public:
        Visit(const zv_KeyedUnarchiver& archive, Uid object);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        const zv_KeyedUnarchiver& archive_;
        Uid object_;
        bool marked_ = false;
    };

    // How many entries "$objects" holds.
    uint64_t objectCount() const;
    // How many objects the property list holds: every Node is below it.
    uint64_t nodeCount() const;

    // The work done so far: values resolved, keys and elements listed, class names compared.
    // Bounded by a small multiple of the file's size, whatever its shape, when the caller
    // decodes a shared object once.
    uint64_t work() const { return work_; }

    // The name of a value's kind ("number", "text", "object", "nothing").
    static const char* kindName(const Value& value);

private:
    struct Plist;
    void open(const std::vector<uint8_t>& bytes);
    // Objects of the file, by their number in it.
    uint64_t objectNode(Uid uid) const;
    uint64_t classDictionary(Uid object) const;
    // What is wrong with a dictionary's keys, if anything.
    std::optional<zv_ArchiveError> keysFault(uint64_t dictionary) const;

    std::unique_ptr<Plist> plist_;
    Limits limits_;
    mutable std::vector<bool> visiting_;
    mutable std::vector<bool> classChecked_;   // class dictionaries whose keys and chain are checked
    mutable uint64_t work_ = 0;
    mutable std::optional<zv_ArchiveError> error_;
};
