#pragma once
// Writes a keyed archive: the object graph layout of the standard Cocoa keyed archiver,
// stored as a binary property list. It knows objects, class names, keys and references,
// nothing of what the objects mean.
//
// Layout of the top dictionary:
//   "$version"  integer 100000
//   "$archiver" "NSKeyedArchiver"
//   "$top"      { "root": UID of the root object }
//   "$objects"  array; element 0 is the string "$null" (the nil object), every other element
//               is a number, a string, or a dictionary for an object of a class: its keyed
//               fields, and under "$class" the UID of a class dictionary
//               { "$classname": name, "$classes": [name, superclass, ..., "NSObject"] }.
// References between objects are UIDs, indices into "$objects". An array object has the
// class NSArray and its elements, as UIDs, under "NS.objects".

#include "format/zv_BinaryPlistWriter.h"

#include <cstdint>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

class zv_KeyedArchiver {
public:
    using Uid = uint64_t;
    using Fields = std::vector<std::pair<std::string, Uid>>;

    zv_KeyedArchiver();
    ~zv_KeyedArchiver();
    zv_KeyedArchiver(const zv_KeyedArchiver&) = delete;
    zv_KeyedArchiver& operator=(const zv_KeyedArchiver&) = delete;

    // Number and string objects. Equal values share one object, as the platform's archiver
    // does for its cached numbers. Integers are signed: a negative one is written as its
    // 64-bit two's complement, 8 bytes wide; a float is written as a 4-byte real.
    Uid addInteger(int64_t value);
    Uid addFloat(float value);
    Uid addString(const std::string& value);

    // A place in "$objects" for an object whose contents are written later, so that a
    // container comes before what it holds, as the platform's archiver orders them.
    Uid reserve();
    // An array object (class NSArray) at a reserved place.
    void setArray(Uid place, const std::vector<Uid>& elements);
    // An object of a class at a reserved place: its fields in order, then "$class".
    // The class dictionary is written once per class name.
    void setObject(Uid place, const std::string& className, const Fields& fields);

    // The bytes of the finished archive. Every reserved place must have been set.
    std::vector<uint8_t> finish(Uid root);

private:
    using Ref = zv_BinaryPlistWriter::Ref;
    static constexpr Ref kUnset = UINT32_MAX;

    Uid addNode(Ref object);
    Uid classUid(const std::string& className);

    zv_BinaryPlistWriter plist_;
    std::vector<Ref> objects_;   // the entries of "$objects"; kUnset where reserved and not yet set
    std::unordered_map<std::string, Uid> classes_;
    std::unordered_map<int64_t, Uid> integers_;
    std::unordered_map<uint32_t, Uid> floats_;   // by bit pattern, so that 0.0 and -0.0 stay apart
    std::unordered_map<std::string, Uid> strings_;
};
