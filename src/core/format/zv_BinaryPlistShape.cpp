#include "format/zv_BinaryPlistShape.h"

#include "format/zv_BinaryPlistFormat.h"

#include <algorithm>
#include <cstring>

namespace {
struct Container {
    uint64_t firstRef = 0;   // position of the first reference
    uint64_t refs = 0;       // number of references
};

class Walker {
public:
    Walker(const std::vector<uint8_t>& b, const zv_PlistShapeLimits& l) : bytes_(b), limits_(l) {}

    zv_PlistShape run()
    {
        if (!zv_IsBinaryPlist(bytes_)) return zv_PlistShape::NotBinaryPlist;
        zv_PlistTrailer t;
        if (!zv_ReadPlistTrailer(bytes_, t)) return garbled();
        refSize_ = t.refSize;
        count_ = t.count;
        tableAt_ = t.tableAt;
        // Checked before the table is read: a trailer may claim billions of objects.
        if (count_ > limits_.maxObjects) return zv_PlistShape::TooLarge;
        if (!zv_ReadPlistOffsets(bytes_, t, offsets_)) return garbled();
        return walk(t.top);
    }

private:
    zv_PlistShape garbled() const { return zv_PlistShape::Garbled; }

    // The references of the object, if it is a container; false if they leave the objects.
    bool container(uint64_t object, bool& isContainer, Container& c) const
    {
        const uint8_t type = bytes_[offsets_[object]] >> 4;
        isContainer = type == 0xA || type == 0xB || type == 0xC || type == 0xD;
        if (!isContainer) return true;
        uint64_t n = 0, pos = 0;
        if (!zv_ReadPlistCount(bytes_, offsets_[object], tableAt_, n, pos)) return false;
        const uint64_t refs = type == 0xD ? n * 2 : n;
        if (n > tableAt_ || refs > (tableAt_ - pos) / refSize_) return false;
        c.firstRef = pos;
        c.refs = refs;
        return true;
    }

    // What is wrong with the object if it is a string: a NUL character in it (the library
    // cuts such a string short where it reads it as text, and stops the program where it reads
    // a key; no keyed archive holds one), or characters running past the objects.
    enum class TextFault { None, Garbled, Nul };
    TextFault textFault(uint64_t object) const
    {
        const uint8_t type = bytes_[offsets_[object]] >> 4;
        if (type != 0x5 && type != 0x6 && type != 0x7) return TextFault::None;
        uint64_t n = 0, pos = 0;
        if (!zv_ReadPlistCount(bytes_, offsets_[object], tableAt_, n, pos)) return TextFault::Garbled;
        const uint64_t unit = type == 0x6 ? 2 : 1;
        if (n > (tableAt_ - pos) / unit) return TextFault::Garbled;
        for (uint64_t k = 0; k < n; ++k) {
            const uint8_t* c = bytes_.data() + pos + k * unit;
            if (c[0] == 0 && (unit == 1 || c[1] == 0)) return TextFault::Nul;
        }
        return TextFault::None;
    }

    // Depth-first from the top object without recursion. Every object is finished once;
    // an object met again while it is still open is a container inside itself.
    zv_PlistShape walk(uint64_t top)
    {
        enum : uint8_t { Unseen, Open, Done };
        std::vector<uint8_t> state(count_, Unseen);
        std::vector<uint32_t> depth(count_, 0);
        std::vector<uint64_t> expanded(count_, 0);
        struct Frame {
            uint64_t object;
            Container c;
            uint64_t next;
        };
        std::vector<Frame> stack;

        bool nul = false;
        auto open = [&](uint64_t object) -> bool {
            bool isContainer = false;
            Container c;
            if (!container(object, isContainer, c)) return false;
            if (!isContainer) {
                if (const TextFault fault = textFault(object); fault != TextFault::None) {
                    nul = fault == TextFault::Nul;
                    return false;
                }
                state[object] = Done;
                depth[object] = 0;
                expanded[object] = 1;
                return true;
            }
            state[object] = Open;
            stack.push_back({object, c, 0});
            return true;
        };
        // A string with a NUL is a fault of its own; anything else that stops the walk is garbled.
        auto refused = [&] { return nul ? zv_PlistShape::TextWithNul : garbled(); };
        if (!open(top)) return refused();

        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next < f.c.refs) {
                const uint64_t child = zv_PlistBigEndian(bytes_.data() + f.c.firstRef + f.next * refSize_, refSize_);
                ++f.next;
                if (child >= count_) return garbled();
                if (state[child] == Open) return garbled();
                if (state[child] == Unseen) {
                    if (stack.size() >= limits_.maxDepth) return zv_PlistShape::TooDeep;
                    if (!open(child)) return refused();
                }
                continue;
            }
            // All children are done: this container's depth and expanded size follow.
            uint32_t d = 0;
            uint64_t nodes = 1;
            for (uint64_t k = 0; k < f.c.refs; ++k) {
                const uint64_t child = zv_PlistBigEndian(bytes_.data() + f.c.firstRef + k * refSize_, refSize_);
                d = std::max(d, depth[child] + 1);
                nodes += expanded[child];
                if (nodes > limits_.maxExpandedNodes) return zv_PlistShape::TooLarge;
            }
            if (d > limits_.maxDepth) return zv_PlistShape::TooDeep;
            depth[f.object] = d;
            expanded[f.object] = nodes;
            state[f.object] = Done;
            stack.pop_back();
        }
        return zv_PlistShape::Sound;
    }

    const std::vector<uint8_t>& bytes_;
    const zv_PlistShapeLimits& limits_;
    size_t refSize_ = 0;
    uint64_t count_ = 0;
    uint64_t tableAt_ = 0;
    std::vector<uint64_t> offsets_;
};
}  // namespace

zv_PlistShape zv_CheckBinaryPlistShape(const std::vector<uint8_t>& bytes, const zv_PlistShapeLimits& limits)
{
    return Walker(bytes, limits).run();
}
