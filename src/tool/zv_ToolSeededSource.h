#pragma once
// A uniform source that a teacher can seed: the same seed gives the same numbers on every
// machine and with every compiler (a 32-bit Mersenne Twister, whose output and seeding the
// C++ standard fixes to the bit). The program itself never uses one; the tool does when asked
// to repeat a demonstration or a class.

#include "records/zv_Platform.h"

#include <cstdint>
#include <random>

class zv_SeededSource : public zv_UniformSource {
public:
    explicit zv_SeededSource(uint64_t seed);
    uint32_t next() override;

private:
    std::mt19937 engine_;
};
