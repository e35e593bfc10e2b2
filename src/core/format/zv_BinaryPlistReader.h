#pragma once
// Reads a binary property list ("bplist00", the layout is described in zv_BinaryPlistShape.h)
// where it lies, object by object, without building a tree of it: opening a file costs one
// pass over its objects, and memory for their offsets only.
//
// The bytes must have passed zv_CheckBinaryPlistShape (offsets and references inside the file,
// no container inside itself). The constructor then checks every object: a known kind, its
// contents inside the objects, a dictionary's keys all texts. After that no read can leave the
// file.
//
// A fault found marks the reader damaged, for good: the reader then holds no objects (when the
// constructor found it) or reads nothing more, every read answering a safe default (no object,
// zero, an empty text, Kind::Null) without touching the bytes. The caller asks `damaged()`
// once it has read what it needs; it never has to unwind, so the reader is built without C++
// exceptions in the web page (see src/web/CMakeLists.txt).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class zv_BinaryPlistReader {
public:
    using Object = uint64_t;
    enum class Kind { Null, Boolean, Integer, Real, Date, Data, Text, Uid, Array, Set, Dictionary };

    // The bytes are read in place and must outlive the reader.
    explicit zv_BinaryPlistReader(const std::vector<uint8_t>& bytes);

    // Whether a fault was found, on construction or by a read since.
    bool damaged() const { return damaged_; }

    Object top() const { return top_; }
    uint64_t count() const { return offsets_.size(); }

    Kind kind(Object o) const;
    bool boolean(Object o) const;
    // An integer's 64 bits, as stored (1, 2 and 4 bytes unsigned, 8 bytes two's complement).
    // A 16-byte integer (two's complement) is given only when it fits in 64 bits.
    uint64_t integer(Object o) const;
    // Whether an integer fits in 64 bits: always, but for a 16-byte one beyond them.
    bool integerFits(Object o) const;
    // An integer in decimal, whatever its width.
    std::string integerDigits(Object o) const;
    double real(Object o) const;
    uint64_t uid(Object o) const;
    // Text as UTF-8. ASCII text is given byte for byte, as stored (8-bit bytes included, for the
    // caller to judge); UTF-16 is converted, a lone surrogate encoded as it stands, which no
    // check of UTF-8 passes.
    std::string text(Object o) const;
    // Whether the object is a text equal to the given one (ASCII text compared in place).
    bool textEquals(Object o, std::string_view value) const;

    // Containers: an array's or set's elements, a dictionary's entries.
    uint64_t size(Object o) const;
    Object element(Object o, uint64_t k) const;
    Object key(Object o, uint64_t k) const;
    Object value(Object o, uint64_t k) const;
    // The value of the first entry whose key is the text given, or `count()` when there is none.
    Object lookup(Object dictionary, std::string_view keyText) const;

private:
    struct Extent {
        uint64_t start = 0;   // the contents, after the marker and any count
        uint64_t count = 0;   // the low half of the marker, or the count that follows it
    };
    Extent extent(Object o) const;
    uint64_t reference(uint64_t at) const;
    bool sound(Object o) const;
    void damage() const { damaged_ = true; }

    const std::vector<uint8_t>& bytes_;
    std::vector<uint64_t> offsets_;
    uint64_t top_ = 0;
    uint64_t tableAt_ = 0;
    unsigned refSize_ = 1;
    mutable bool damaged_ = false;
};
