/*
 * Builds the session the benchmarks time. The constructor puts an app delegate on the fake
 * platform, starts its workers and gives it flags and the enzyme of zv_BenchContent(0). fill then
 * installs zv_BenchContent(runs) as if loaded from a file and sets fitted constants and selection
 * counts. zv_BenchContent makes the same content for the same `runs` each time.
 */
#include "zv_BenchSession.h"

#include "session/zv_Expt.h"

zv_BenchSession::zv_BenchSession()
{
    session = std::make_unique<zv_AppDelegate>(fakes.platform());
    session->createWorkers();
    session->Events = std::make_shared<zv_SFlags>();
    session->Events->bEnzSel = 1;
    session->EnzChar = std::make_shared<zv_EnzChar>();
    *session->EnzChar = zv_BenchContent(0).enzyme;
}

// The delegate is released first, while the fake platform it was built on still exists.
zv_BenchSession::~zv_BenchSession() { session.reset(); }

void zv_BenchSession::fill(int runs)
{
    // As a long session comes to exist: loaded from its file.
    zv_InstallSessionContent(zv_BenchContent(runs));
    session->Km = 0.5f;
    session->Vmax = 2.0f;
    session->rpH = 7.0f;
    session->nKinSel = session->nPHPSel = runs;
}

zv_SessionContent zv_BenchContent(int runs)
{
    zv_SessionContent c;
    // The enzyme its reference names, as a session file must hold one.
    c.enzyme.ID = zv_FirstGroup + 1;
    c.enzyme.ref = "DH/37-141-102";
    c.enzyme.mod = zv_EnzTables::modvals[1];
    c.enzyme.Kn = zv_EnzTables::knvals[3];
    c.enzyme.Vn = zv_EnzTables::vnvals[7];
    c.enzyme.Ka = zv_EnzTables::kavals[1];
    c.enzyme.Kb = zv_EnzTables::kbvals[4];
    c.enzyme.m = 1;
    c.enzyme.n = 0;
    c.enzyme.p = 2;
    c.flags.bEnzSel = 1;
    c.flags.nResults = runs + 1;
    // One analysis per hundred runs: 250 runs give 2 analyses and nResults 251.
    c.flags.nKinetics = runs / 100;
    c.flags.todNow = 2;
    // The day advances every 16 runs, so 250 runs give day 16.
    c.day = runs / 16 + 1;
    c.hour = 14;
    c.minute = 30;
    c.nSamples = 3;
    c.nulEnzyme = 350;
    c.runs.reserve(static_cast<size_t>(runs));
    for (int k = 0; k < runs; ++k) {
        zv_ExptRun r;
        r.n = k + 1;
        // Volumes alternate in blocks of seven runs: runs 0 to 6 at 30, 7 to 13 at 20.
        r.vol = (k / 7) % 2 ? 20.0f : 30.0f;
        r.pH = 7.0f;
        r.i = 0.0f;
        // Substrate cycles 0.1 to 4.0 in forty steps.
        r.s = 0.1f * static_cast<float>(k % 40 + 1);
        // Measured rates differ in their last digits, as real ones do; every 13th run failed.
        r.v = k % 13 == 0 ? -1.0f : 2.0f * r.s / (0.5f + r.s) * (1.0f + 0.0001f * static_cast<float>(k % 311));
        // Failed runs, with a rate of -1, stay unmarked.
        r.sel = r.v > 0 ? 1 : 0;
        c.runs.push_back(r);
    }
    for (int k = 0; k < runs / 100; ++k) {
        zv_AnList a;
        a.n = k + 1;
        // Km cycles over 97 values, 0.500 to 0.596.
        a.Km = 0.5f + 0.001f * static_cast<float>(k % 97);
        a.cKm = 0.01f;
        a.Vmax = 2.0f;
        a.cVmax = 0.02f;
        a.pH = 7.0f;
        a.nResults = 20;
        c.analyses.push_back(a);
    }
    return c;
}
