#pragma once
// Enzymes with known constants, for tests that compute rates by hand.

#include "records/zv_EnzChar.h"
#include "session/zv_Expt.h"

#include <string>

// An enzyme drawn with these table indices: group g, Kn index a, Vn index b, Ka index c,
// Kb index d, and m, n, p.
inline zv_EnzChar zv_TestEnzyme(int g, int a, int b, int c, int d, int64_t m, int64_t n, int64_t p)
{
    zv_EnzChar e;
    e.ID = zv_FirstGroup + g;
    e.mod = zv_EnzTables::modvals[static_cast<size_t>(g)];
    e.Kn = zv_EnzTables::knvals[static_cast<size_t>(a)];
    e.Vn = zv_EnzTables::vnvals[static_cast<size_t>(b)];
    e.Ka = zv_EnzTables::kavals[static_cast<size_t>(c)];
    e.Kb = zv_EnzTables::kbvals[static_cast<size_t>(d)];
    e.m = m;
    e.n = n;
    e.p = p;
    e.ref = zv_EnzRef(g, a, b, c, d, m, n, p);
    return e;
}

// The enzyme a well-formed reference number names ("DH/37-141-102": group code, Kn and Vn
// indices, Ka and Kb indices and group, m, n, p).
inline zv_EnzChar zv_TestEnzyme(const std::string& ref)
{
    auto digit = [&](size_t at) { return ref.at(at) - '0'; };
    return zv_TestEnzyme(digit(8), digit(3), digit(4), digit(6), digit(7), digit(10), digit(11), digit(12));
}

// The first normal deviates of the program's life (seed -1), worked out by hand.
inline constexpr float zv_FirstDeviates[] = {-1.14752734f, -0.383696586f, 0.904026806f,
                                             0.348971397f, 0.525292456f,  -0.894966185f};
