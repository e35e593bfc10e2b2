#pragma once
// The measurement noise of the assay: a portable uniform generator (three linear
// congruential generators feeding a 97-slot shuffle table) and normal deviates made from
// it by the polar Box-Muller method. Their state lives for the whole run of the program:
// neither a restart, nor a reselection, nor loading a session resets it. Each start of the
// program seeds it once from the platform's random source (zv_SeedNoise), so that noise never
// repeats from one start to the next; tests and the tool's demonstrations seed it themselves.

#include <array>
#include <cstdint>

// A uniform deviate in [0, 1] as a 32-bit float. A negative seed (or the first call of the
// program) fills the shuffle table from that seed and sets the seed to 1.
float ran1(int32_t* idum);

// A standard normal deviate. Deviates come in pairs: every other call returns the waiting
// second deviate of the pair made by the call before.
float gasdev(int32_t* idum);

// The assay's own seed: -1 until the program seeds it at start-up.
extern int32_t idnum;

// How many different shuffle tables ran1 can start from: a negative seed s fills the table
// from (54773 - s) mod 259200, so the seeds -1 to -259200 start from every one of them.
inline constexpr int64_t kNoiseSeeds = 259200;

// The seed of one uniform 32-bit draw: a negative seed from -1 (the draw 0) to -259200.
int32_t zv_NoiseSeedFromDraw(uint32_t draw);

// Starts the noise afresh from a negative seed: the next deviate fills the shuffle table from
// it, and no deviate of an earlier pair is left waiting. The program calls it once, at start.
void zv_SeedNoise(int32_t seed);

// The complete state of the two routines and of the assay's seed. The program itself never
// saves or resets it; tests do, so that they don't depend on the order they run in.
struct zv_RandState {
    int64_t ix1 = 0;
    int64_t ix2 = 0;
    int64_t ix3 = 0;
    std::array<float, 98> r{};
    bool iff = false;
    bool iset = false;
    float gset = 0.0f;
    int32_t idnum = -1;
    bool operator==(const zv_RandState&) const = default;
};

zv_RandState zv_SaveRandState();
void zv_RestoreRandState(const zv_RandState& state);
// Puts everything back as it is when the program starts.
inline void zv_ResetRandState() { zv_RestoreRandState(zv_RandState{}); }
