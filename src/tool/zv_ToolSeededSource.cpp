#include "zv_ToolSeededSource.h"

namespace {
std::mt19937 seeded(uint64_t seed)
{
    // Both halves of the seed count, so seeds that differ only above 32 bits still differ.
    std::seed_seq sequence{static_cast<uint32_t>(seed & 0xffffffffu), static_cast<uint32_t>(seed >> 32)};
    return std::mt19937(sequence);
}
} // namespace

zv_SeededSource::zv_SeededSource(uint64_t seed) : engine_(seeded(seed)) {}

uint32_t zv_SeededSource::next()
{
    return static_cast<uint32_t>(engine_());
}
