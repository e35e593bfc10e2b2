// The same inputs through the two C libraries the program is built on: glibc in the desktop
// program and musl (emscripten's) in the web page. Built natively and with em++ (run under
// node), it writes one line per result; benchmarks/compare_math_libraries.py builds both, runs
// both and compares the lines (counts of results that differ, and by how many units in the last
// place).
//
// Two parts:
//  - the library's functions the core calls, over inputs in the ranges the laboratory uses:
//    pow(10, -x) of the hydrogen-ion terms (pH and pKa) and the float made of it, log and sqrt of the normal deviates,
//    log of the apparent order, sqrt of the confidence limits and of the precision analysis,
//    hypot of the trace's overlay, the printf conversions of the texts and files; and, used
//    nowhere in the core, exp, expf, logf, powf, sin, cos and strtod, for comparison;
//  - whole outcomes: for many seeds of the noise, an enzyme drawn from the tables, a day of
//    runs (each rate as the assay forms it, noise and four decimals), a kinetic fit of them,
//    and the saved session file's bytes.
//
// Every line is "<name> <input> <result>", numbers as the hexadecimal bits of the IEEE value.
//
// Usage: zv_MathLibraryStudy [samples per function, default 200000] [seeds, default 2000]
#include "commands/zv_SessionFile.h"
#include "lab/zv_KineticFit.h"
#include "records/zv_EnzChar.h"
#include "records/zv_Format.h"
#include "records/zv_Rand.h"
#include "session/zv_Expt.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A generator of our own (splitmix64), so both builds draw the same inputs.
struct Inputs {
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi).
    double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1p-53; }
    // Spread evenly over the binary magnitudes 2^lo to 2^hi, made with exact operations only.
    double logUniform(int lo, int hi)
    {
        const int e = lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo));
        return std::ldexp(uniform(1.0, 2.0), e);
    }
};

uint64_t bits(double x)
{
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

uint32_t bits(float x)
{
    uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

void line(const char* name, double in, double out)
{
    std::printf("%s %016" PRIx64 " %016" PRIx64 "\n", name, bits(in), bits(out));
}

void linef(const char* name, float in, float out)
{
    std::printf("%s %08" PRIx32 " %08" PRIx32 "\n", name, bits(in), bits(out));
}

// The hydrogen-ion term as the assay forms it (zv_Expt+Assay.cpp): the float the rate law uses.
float tenth(float x) { return static_cast<float>(std::pow(10.0, -static_cast<double>(x)) / 1000.0); }

void functions(int samples)
{
    Inputs in{1};
    // Exact: IEEE square root, rounding up, truncation, scaling and rounding to integer.
    for (int k = 0; k < samples; ++k) {
        const double x = in.logUniform(-40, 20);
        line("sqrt", x, std::sqrt(x));
        line("ceil", x, std::ceil(x));
        line("trunc", x, std::trunc(x));
        line("llround", x, static_cast<double>(std::llround(x)));
    }
    // The hydrogen-ion terms: 10^-x for pH entries and pKa values, every pH of two decimals
    // from 0 to 14, then floats drawn anywhere in 0..14.
    for (int h = 0; h <= 1400; ++h) {
        const float x = static_cast<float>(h) / 100.0f;
        line("pow10neg", static_cast<double>(x), std::pow(10.0, -static_cast<double>(x)));
        linef("tenth", x, tenth(x));
    }
    for (int k = 0; k < samples; ++k) {
        const auto x = static_cast<float>(in.uniform(0.0, 14.0));
        line("pow10neg", static_cast<double>(x), std::pow(10.0, -static_cast<double>(x)));
        linef("tenth", x, tenth(x));
    }
    // The normal deviates: log and sqrt of a float square radius in (0, 1).
    for (int k = 0; k < samples; ++k) {
        const auto rsq = static_cast<float>(in.uniform(0.0, 1.0));
        if (rsq == 0.0f) continue;
        const double l = std::log(static_cast<double>(rsq));
        line("log_rsq", static_cast<double>(rsq), l);
        const double fac = std::sqrt(-2.0 * l / static_cast<double>(rsq));
        line("gasdev_fac", static_cast<double>(rsq), static_cast<double>(static_cast<float>(fac)));
    }
    // log of concentrations and rates (the apparent order), hypot of screen distances.
    for (int k = 0; k < samples; ++k) {
        const auto x = static_cast<float>(in.logUniform(-14, 14));
        line("log", static_cast<double>(x), std::log(static_cast<double>(x)));
        const double a = in.uniform(-2000, 2000), b = in.uniform(-2000, 2000);
        std::printf("hypot %016" PRIx64 "%016" PRIx64 " %016" PRIx64 "\n", bits(a), bits(b), bits(std::hypot(a, b)));
    }
    // Not used by the core: for comparison.
    for (int k = 0; k < samples; ++k) {
        const double x = in.uniform(-20.0, 20.0);
        line("exp", x, std::exp(x));
        linef("expf", static_cast<float>(x), std::exp(static_cast<float>(x)));
        const auto y = static_cast<float>(in.logUniform(-20, 20));
        linef("logf", y, std::log(y));
        linef("powf10neg", static_cast<float>(x / 2 + 10), std::pow(10.0f, -static_cast<float>(x / 2 + 10)));
        const double t = in.uniform(-10.0, 10.0);
        line("sin", t, std::sin(t));
        line("cos", t, std::cos(t));
    }
    // printf conversions of the program's texts and files, and strtod reading them back.
    static const char* const conversions[] = {"%0.4f", "%.3f", "%.1f", "%.2f", "%g", "%.3g", "%.4g"};
    for (int k = 0; k < samples; ++k) {
        const auto x = static_cast<float>(in.logUniform(-17, 17));
        for (const char* c : conversions) {
            char text[64];
            std::snprintf(text, sizeof text, c, static_cast<double>(x));
            std::printf("printf%s %08" PRIx32 " %s\n", c, bits(x), text);
        }
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", in.logUniform(-1000, 1000));
        line("strtod", 0.0, std::strtod(text, nullptr));
        std::snprintf(text, sizeof text, "%.25e", in.uniform(0.0, 20.0));
        line("strtod", 0.0, std::strtod(text, nullptr));
    }
}

// One seed: an enzyme from the tables, a day of runs with the program's noise and rate law,
// the kinetic fit of the runs at pH 7 without inhibitor, and the saved file.
void outcome(int seed)
{
    Inputs in{static_cast<uint64_t>(seed) * 7919u + 17u};
    zv_SessionContent c;
    zv_EnzChar& e = c.enzyme;
    const size_t group = in.next() % zv_GroupCount;
    e.ID = zv_FirstGroup + static_cast<int64_t>(group);
    e.ref = "XX/01-234-567";
    e.mod = zv_EnzTables::modvals[group];
    e.Kn = zv_EnzTables::knvals[in.next() % 10];
    e.Vn = zv_EnzTables::vnvals[in.next() % 10];
    e.Ka = zv_EnzTables::kavals[in.next() % 5];
    e.Kb = zv_EnzTables::kbvals[in.next() % 5];
    e.m = static_cast<decltype(e.m)>(in.next() % 2);
    e.n = static_cast<decltype(e.n)>(in.next() % 2);
    e.p = static_cast<decltype(e.p)>(in.next() % 3);
    c.flags.bEnzSel = 1;
    c.flags.todNow = 1;
    c.day = 1;
    c.hour = 9;
    c.nSamples = 5;
    c.nulEnzyme = 500;

    zv_RestoreRandState(zv_RandState{});
    idnum = -seed;
    const float V = 10.0f;
    std::vector<float> S, v;
    for (int k = 0; k < 24; ++k) {
        // A substrate series at pH 7, then runs at other pH values and with inhibitor.
        const float s = e.Kn * 0.2f * static_cast<float>(1 + k % 12);
        const float pH = k < 12 ? 7.0f : static_cast<float>(4.0 + 0.5 * (k - 12));
        const float inhibitor = k >= 18 ? e.Kn : 0.0f;
        const float rate = zv_Expt::RateLaw(e, V, pH, s, inhibitor, gasdev(&idnum));
        std::printf("rate %d.%d %08" PRIx32 "\n", seed, k, bits(rate));
        zv_ExptRun r;
        r.n = k + 1;
        r.vol = V;
        r.pH = pH;
        r.s = s;
        r.i = inhibitor;
        r.v = rate;
        c.runs.push_back(r);
        if (k < 12) {
            S.push_back(s);
            v.push_back(rate);
        }
    }
    c.flags.nResults = static_cast<decltype(c.flags.nResults)>(c.runs.size()) + 1;
    zv_KineticFit fit(static_cast<int64_t>(S.size()));
    for (size_t k = 0; k < S.size(); ++k) fit.addPoint(S[k], v[k]);
    float Km = 0, Vmax = 0, cKm = 0, cVmax = 0;
    const auto failure = fit.fit(&Km, &Vmax, &cKm, &cVmax);
    std::printf("fit %d %d %08" PRIx32 " %08" PRIx32 " %08" PRIx32 " %08" PRIx32 "\n", seed, static_cast<int>(failure),
                bits(Km), bits(Vmax), bits(cKm), bits(cVmax));
    if (failure == zv_KinFitFailure::None) {
        zv_AnList a;
        a.n = 1;
        a.Km = Km;
        a.cKm = cKm;
        a.Vmax = Vmax;
        a.cVmax = cVmax;
        a.pH = 7.0f;
        a.nResults = static_cast<int64_t>(S.size());
        c.analyses.push_back(a);
        c.flags.nKinetics = 1;
        // The texts the student reads.
        std::printf("text %d %s\n", seed,
                    zv_Format("Km %.3g±%.3g Vmax %.3g±%.3g", {Km, cKm, Vmax, cVmax}).c_str());
    }
    // The saved file, as a checksum of its bytes (FNV-1a).
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const uint8_t byte : zv_EncodeSession(c)) h = (h ^ byte) * 0x100000001b3ULL;
    std::printf("file %d %016" PRIx64 "\n", seed, h);
}

}  // namespace

int main(int argc, char** argv)
{
    const int samples = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int seeds = argc > 2 ? std::atoi(argv[2]) : 2000;
    // Written in large blocks: under node every write is a call out to JavaScript.
    static char buffer[1 << 20];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    functions(samples);
    for (int seed = 1; seed <= seeds; ++seed) outcome(seed);
    // emscripten's program ends without flushing the C library's buffers.
    std::fflush(stdout);
    return 0;
}
