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
// (zv_BinaryPlistReader.h). Every failure is thrown as a zv_ArchiveError.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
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
};

class zv_ArchiveError : public std::runtime_error {
public:
    zv_ArchiveError(zv_ArchiveFault fault, std::string found = {}, std::string expected = {});
    zv_ArchiveFault fault;
    std::string found;      // the class name or kind found, where there is one
    std::string expected;   // the class name or kind expected
};

class zv_KeyedUnarchiver {
public:
    using Uid = uint64_t;

    struct Limits {
        // Far beyond any real session: 100,000 runs take about 8 MB and 300,000 objects.
        size_t maxBytes = 32u << 20;
        uint64_t maxObjects = 500000;
        // Values reached from the top, an object shared by several containers counted at
        // every place it is reached from (also bounded by the file's size).
        uint64_t maxExpandedNodes = 8000000;
    };

    // A field value or an array element, resolved: nil, a number, a string, or an object
    // of a class (by its place in "$objects").
    struct Null {};
    struct ObjectRef {
        Uid uid;
    };
    using Value = std::variant<Null, int64_t, double, std::string, ObjectRef>;

    // Parses the bytes and checks the top of the archive. Throws zv_ArchiveError.
    explicit zv_KeyedUnarchiver(const std::vector<uint8_t>& bytes, Limits limits);
    explicit zv_KeyedUnarchiver(const std::vector<uint8_t>& bytes) : zv_KeyedUnarchiver(bytes, Limits{}) {}
    ~zv_KeyedUnarchiver();
    zv_KeyedUnarchiver(const zv_KeyedUnarchiver&) = delete;
    zv_KeyedUnarchiver& operator=(const zv_KeyedUnarchiver&) = delete;

    // The object under "root" of "$top".
    Value root() const;

    // The class name of an object, checked against the names accepted at this place: an
    // object is accepted when its "$classname", or any name of its "$classes", is one of them.
    std::string className(Uid object) const;
    bool isOfClass(Uid object, const std::vector<std::string>& accepted) const;

    // The elements of an array object (NSArray or NSMutableArray), resolved.
    std::vector<Value> arrayElements(Uid array) const;

    // The keyed fields of an object, resolved; "$class" is left out.
    std::map<std::string, Value> fields(Uid object) const;

    // Marks an object as being decoded until the guard goes; a reference to it from
    // anything decoded meanwhile is a reference cycle.
    class Visit {
    public:
        Visit(const zv_KeyedUnarchiver& archive, Uid object);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        const zv_KeyedUnarchiver& archive_;
        Uid object_;
    };

    // How many entries "$objects" holds.
    uint64_t objectCount() const;

    // The name of a value's kind, for messages ("number", "text", "object", "nothing").
    static const char* kindName(const Value& value);

private:
    struct Plist;
    // Objects of the file, by their number in it.
    uint64_t objectNode(Uid uid) const;
    uint64_t classDictionary(Uid object) const;
    Value resolve(uint64_t node) const;

    std::unique_ptr<Plist> plist_;
    mutable std::vector<bool> visiting_;
};
