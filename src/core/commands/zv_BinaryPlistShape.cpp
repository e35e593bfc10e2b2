#include "commands/zv_BinaryPlistShape.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t kHeader = 8;
constexpr size_t kTrailer = 32;

uint64_t readBigEndian(const uint8_t* p, size_t width)
{
    uint64_t v = 0;
    for (size_t k = 0; k < width; ++k) v = (v << 8) | p[k];
    return v;
}

// Offsets and references take as many bytes as their largest value needs: a file over 64 KiB
// has 3-byte offsets, one of over 65,536 objects 3-byte references.
bool validWidth(size_t w) { return w >= 1 && w <= 8; }

struct Container {
    uint64_t firstRef = 0;   // position of the first reference
    uint64_t refs = 0;       // number of references
};

class Walker {
public:
    Walker(const std::vector<uint8_t>& b, const zv_PlistShapeLimits& l) : bytes_(b), limits_(l) {}

    zv_PlistShape run()
    {
        const size_t size = bytes_.size();
        if (size < kHeader + kTrailer || std::memcmp(bytes_.data(), "bplist00", kHeader) != 0)
            return zv_PlistShape::NotBinaryPlist;
        const uint8_t* t = bytes_.data() + size - kTrailer;
        offsetSize_ = t[6];
        refSize_ = t[7];
        count_ = readBigEndian(t + 8, 8);
        const uint64_t top = readBigEndian(t + 16, 8);
        tableAt_ = readBigEndian(t + 24, 8);
        if (!validWidth(offsetSize_) || !validWidth(refSize_) || count_ == 0 || top >= count_) return garbled();
        end_ = size - kTrailer;
        // The offset table must fit in the file before its length means anything.
        if (tableAt_ < kHeader || tableAt_ > end_ || (end_ - tableAt_) / offsetSize_ < count_) return garbled();
        if (count_ > limits_.maxObjects) return zv_PlistShape::TooLarge;

        offsets_.resize(count_);
        for (uint64_t k = 0; k < count_; ++k) {
            offsets_[k] = readBigEndian(bytes_.data() + tableAt_ + k * offsetSize_, offsetSize_);
            if (offsets_[k] < kHeader || offsets_[k] >= tableAt_) return garbled();
        }
        return walk(top);
    }

private:
    zv_PlistShape garbled() const { return zv_PlistShape::Garbled; }

    // The references of the object, if it is a container; false if they leave the objects.
    bool container(uint64_t object, bool& isContainer, Container& c) const
    {
        uint64_t pos = offsets_[object];
        const uint8_t marker = bytes_[pos];
        const uint8_t type = marker >> 4;
        isContainer = type == 0xA || type == 0xB || type == 0xC || type == 0xD;
        if (!isContainer) return true;
        uint64_t n = marker & 0x0F;
        ++pos;
        if (n == 0x0F) {
            if (pos >= tableAt_) return false;
            const uint8_t intMarker = bytes_[pos];
            if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3) return false;
            const size_t width = size_t{1} << (intMarker & 0x0F);
            if (tableAt_ - pos - 1 < width) return false;
            n = readBigEndian(bytes_.data() + pos + 1, width);
            pos += 1 + width;
        }
        const uint64_t refs = type == 0xD ? n * 2 : n;
        if (n > tableAt_ || refs > (tableAt_ - pos) / refSize_) return false;
        c.firstRef = pos;
        c.refs = refs;
        return true;
    }

    // Whether the object is a string with a NUL character in it: the library cuts such a
    // string short where it reads it as text, and stops the program where it reads a key.
    // No keyed archive holds one.
    bool holdsNul(uint64_t object) const
    {
        uint64_t pos = offsets_[object];
        const uint8_t marker = bytes_[pos];
        const uint8_t type = marker >> 4;
        if (type != 0x5 && type != 0x6 && type != 0x7) return false;
        uint64_t n = marker & 0x0F;
        ++pos;
        if (n == 0x0F) {
            if (pos >= tableAt_) return true;
            const uint8_t intMarker = bytes_[pos];
            if ((intMarker >> 4) != 0x1 || (intMarker & 0x0F) > 3) return true;
            const size_t width = size_t{1} << (intMarker & 0x0F);
            if (tableAt_ - pos - 1 < width) return true;
            n = readBigEndian(bytes_.data() + pos + 1, width);
            pos += 1 + width;
        }
        const uint64_t unit = type == 0x6 ? 2 : 1;
        if (n > (tableAt_ - pos) / unit) return true;   // runs past the objects: garbled anyway
        for (uint64_t k = 0; k < n; ++k) {
            const uint8_t* c = bytes_.data() + pos + k * unit;
            if (c[0] == 0 && (unit == 1 || c[1] == 0)) return true;
        }
        return false;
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

        auto open = [&](uint64_t object) -> bool {
            bool isContainer = false;
            Container c;
            if (!container(object, isContainer, c)) return false;
            if (!isContainer) {
                if (holdsNul(object)) return false;
                state[object] = Done;
                depth[object] = 0;
                expanded[object] = 1;
                return true;
            }
            state[object] = Open;
            stack.push_back({object, c, 0});
            return true;
        };
        if (!open(top)) return garbled();

        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next < f.c.refs) {
                const uint64_t child = readBigEndian(bytes_.data() + f.c.firstRef + f.next * refSize_, refSize_);
                ++f.next;
                if (child >= count_) return garbled();
                if (state[child] == Open) return garbled();
                if (state[child] == Unseen) {
                    if (stack.size() >= limits_.maxDepth) return zv_PlistShape::TooDeep;
                    if (!open(child)) return garbled();
                }
                continue;
            }
            // All children are done: this container's depth and expanded size follow.
            uint32_t d = 0;
            uint64_t nodes = 1;
            for (uint64_t k = 0; k < f.c.refs; ++k) {
                const uint64_t child = readBigEndian(bytes_.data() + f.c.firstRef + k * refSize_, refSize_);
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
    size_t offsetSize_ = 0;
    size_t refSize_ = 0;
    uint64_t count_ = 0;
    uint64_t tableAt_ = 0;
    uint64_t end_ = 0;
    std::vector<uint64_t> offsets_;
};
}  // namespace

zv_PlistShape zv_CheckBinaryPlistShape(const std::vector<uint8_t>& bytes, const zv_PlistShapeLimits& limits)
{
    return Walker(bytes, limits).run();
}
