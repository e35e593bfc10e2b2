#pragma once
// The experiment engine: the unknown enzyme, experimental runs, the start of each working
// day and the kinetic fit. It keeps no session state of its own.

#include "records/zv_EnzChar.h"
#include "records/zv_ExptRun.h"

#include <array>
#include <cstdint>
#include <string>

class zv_Expt {
public:
    zv_Expt();   // looks up the five group names into enztypes

    // Stock.
    void InitExptVar();

    // The unknown enzyme.
    void InitEnz();
    bool EnzSel();
    void EnzGen();
    void EnzInfo();

    // Experimental runs.
    bool DoEnzRun();
    // The apparent Michaelis constant (mM) and maximal rate (µmol/min) of enzyme e with V µL
    // of its solution at pH P and I mM inhibitor: what a run's rate follows before noise.
    struct Apparent {
        float Km = 0.0f;
        float Vmax = 0.0f;
    };
    static Apparent ApparentConstants(const zv_EnzChar& e, float V, float P, float I);
    // The rate a run would measure with enzyme e under these conditions, for the normal
    // deviate g of its measurement noise, rounded to four decimals (before any outcome code).
    static float RateLaw(const zv_EnzChar& e, float V, float P, float S, float I, float g);
    void UpdateRunNo();
    void UpdateEnzSoln();
    void EmptyEnzRunControls();
    void ClearGraph();

    // Working days.
    void NewDay();

    // Kinetic fit of the marked runs; false (after telling the student why) on failure.
    bool MMKinetics(int64_t nSel, zv_RunList& runs, float* Km, float* Vmax, float* cKm, float* cVmax);
};

// The five looked-up group names, filled when the experiment engine is created.
extern std::array<std::string, 5> enztypes;

// The reference number of an enzyme drawn with these table indices.
std::string zv_EnzRef(int g, int a, int b, int c, int d, int64_t m, int64_t n, int64_t p);
