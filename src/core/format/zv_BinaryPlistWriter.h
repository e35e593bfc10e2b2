#pragma once
// Writes a binary property list ("bplist00", the layout is described in zv_BinaryPlistShape.h)
// in time proportional to its objects.
//
// Objects are made one by one and named by a reference; a container is made from references
// to objects made before it. Equal numbers, strings, dictionary keys and UIDs become one object
// of the file, as in the files of the platform's own writer; containers are never shared.
// bytes() lays the objects out from the top one down, each before what it holds, in the order
// the property-list library lays out the same tree, so that the two write the same bytes.
//
// Dictionary keys are kept apart from string values (a key and a value of the same text are
// two objects), as the library keeps them.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class zv_BinaryPlistWriter {
public:
    using Ref = uint32_t;

    // An integer is written in the fewest of 1, 2, 4 or 8 bytes; a negative one as 8 bytes of
    // two's complement, so that readers take it back as signed.
    Ref integer(int64_t value);
    // A real that a float holds exactly is written in 4 bytes, any other in 8.
    Ref real(double value);
    // Text in UTF-8: written as ASCII when every character is, otherwise as UTF-16 (big-endian);
    // a sequence of bytes that is not a UTF-8 character is written as one U+FFFD.
    Ref string(const std::string& value);
    Ref key(const std::string& value);
    Ref uid(uint64_t value);
    Ref array(std::vector<Ref> elements);
    // Keys made with key(), each with its value.
    Ref dictionary(std::vector<std::pair<Ref, Ref>> entries);

    // The finished file with `top` as its top object. Every object reachable from it is written
    // once; the writer may be used again afterwards.
    std::vector<uint8_t> bytes(Ref top) const;

    size_t objectCount() const { return objects_.size(); }

private:
    enum class Kind : uint8_t { Integer, Real, String, Uid, Array, Dictionary };
    struct Object {
        Kind kind;
        uint32_t first = 0;   // Integer, Real, Uid: index into numbers_; String: into texts_;
                              // Array, Dictionary: into children_ (a dictionary's keys and values
                              // alternate there)
        uint32_t count = 0;   // containers: references held
    };

    Ref add(Object object);
    Ref scalar(Kind kind, uint64_t bits, std::unordered_map<uint64_t, Ref>& seen);
    Ref text(const std::string& value, std::unordered_map<std::string, Ref>& seen);

    std::vector<Object> objects_;
    std::vector<uint64_t> numbers_;   // integers as two's complement, reals as their bits, UIDs
    std::vector<std::string> texts_;
    std::vector<Ref> children_;
    std::unordered_map<uint64_t, Ref> integers_, reals_, uids_;
    std::unordered_map<std::string, Ref> strings_, keys_;
};
