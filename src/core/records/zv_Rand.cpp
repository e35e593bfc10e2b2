#include "records/zv_Rand.h"

#include <cmath>

int32_t idnum = -1;

namespace {

constexpr int64_t M1 = 259200;
constexpr int64_t IA1 = 7141;
constexpr int64_t IC1 = 54773;
constexpr double RM1 = 1.0 / 259200.0;
constexpr int64_t M2 = 134456;
constexpr int64_t IA2 = 8121;
constexpr int64_t IC2 = 28411;
constexpr double RM2 = 1.0 / 134456.0;
constexpr int64_t M3 = 243000;
constexpr int64_t IA3 = 4561;
constexpr int64_t IC3 = 51349;

// Program-wide state of the two routines.
int64_t ix1 = 0;
int64_t ix2 = 0;
int64_t ix3 = 0;
std::array<float, 98> r{};   // slots 1..97 are used
bool iff = false;
bool iset = false;
float gset = 0.0f;

// The fine part of a slot: the first generator's state, refined by the second's.
float slotValue() { return static_cast<float>((static_cast<double>(ix1) + static_cast<double>(ix2) * RM2) * RM1); }

}  // namespace

float ran1(int32_t* idum)
{
    if (*idum < 0 || !iff) {
        iff = true;
        ix1 = (IC1 - *idum) % M1;
        ix1 = (IA1 * ix1 + IC1) % M1;
        ix2 = ix1 % M2;
        ix1 = (IA1 * ix1 + IC1) % M1;
        ix3 = ix1 % M3;
        for (int j = 1; j <= 97; ++j) {
            ix1 = (IA1 * ix1 + IC1) % M1;
            ix2 = (IA2 * ix2 + IC2) % M2;
            r[static_cast<size_t>(j)] = slotValue();
        }
        *idum = 1;
    }
    ix1 = (IA1 * ix1 + IC1) % M1;
    ix2 = (IA2 * ix2 + IC2) % M2;
    ix3 = (IA3 * ix3 + IC3) % M3;
    const int64_t j = 1 + (97 * ix3) / M3;
    if (j > 97 || j < 1) return 0.0f;   // cannot happen with ix3 in [0, M3)
    const float temp = r[static_cast<size_t>(j)];
    r[static_cast<size_t>(j)] = slotValue();
    return temp;
}

float gasdev(int32_t* idum)
{
    if (iset) {
        iset = false;
        return gset;
    }
    float v1 = 0.0f;
    float v2 = 0.0f;
    float rsq = 0.0f;
    // A pair outside the unit circle is drawn again. So is the pair at its very centre,
    // whose factor below would be infinite.
    do {
        v1 = static_cast<float>(2.0 * static_cast<double>(ran1(idum)) - 1.0);
        v2 = static_cast<float>(2.0 * static_cast<double>(ran1(idum)) - 1.0);
        rsq = v1 * v1 + v2 * v2;
    } while (rsq >= 1.0f || rsq == 0.0f);
    const auto fac = static_cast<float>(std::sqrt(-2.0 * std::log(static_cast<double>(rsq)) / static_cast<double>(rsq)));
    gset = v1 * fac;
    iset = true;
    return v2 * fac;
}

int32_t zv_NoiseSeedFromDraw(uint32_t draw)
{
    return static_cast<int32_t>(-1 - static_cast<int64_t>(draw % static_cast<uint32_t>(kNoiseSeeds)));
}

void zv_SeedNoise(int32_t seed)
{
    idnum = seed < 0 ? seed : -1;
    iset = false;
    gset = 0.0f;
}

zv_RandState zv_SaveRandState()
{
    zv_RandState s;
    s.ix1 = ix1;
    s.ix2 = ix2;
    s.ix3 = ix3;
    s.r = r;
    s.iff = iff;
    s.iset = iset;
    s.gset = gset;
    s.idnum = idnum;
    return s;
}

void zv_RestoreRandState(const zv_RandState& s)
{
    ix1 = s.ix1;
    ix2 = s.ix2;
    ix3 = s.ix3;
    r = s.r;
    iff = s.iff;
    iset = s.iset;
    gset = s.gset;
    idnum = s.idnum;
}
