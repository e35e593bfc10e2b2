#pragma once
// A student at work on a session file, as the program would have them: the file loaded, runs
// made at the bench, analyses chosen in the selection dialogs, the file saved. Everything
// happens in the core; the panels answer as the test says.

#include "support/zv_TestSession.h"

#include "commands/zv_SessionFile.h"
#include "records/zv_Rand.h"

#include <cstdint>
#include <deque>
#include <string>

// The uniform numbers from which the program's generation draws the enzyme with these table
// indices (Kn, Vn, Ka, Kb) and m, n, p.
std::deque<uint32_t> zv_DrawsFor(int a, int b, int c, int d, int m, int n, int p);

class zv_ToolStudent {
public:
    // Loads the file as the program does; the test fails if it cannot be read.
    explicit zv_ToolStudent(const std::string& file);
    ~zv_ToolStudent();
    zv_ToolStudent(const zv_ToolStudent&) = delete;
    zv_ToolStudent& operator=(const zv_ToolStudent&) = delete;

    // One run with Go: true when it was recorded. A measured run costs its half hour, as when
    // the bench's trace has been drawn.
    bool run(float V, float pH, float S, float I);
    // The same run at each substrate concentration.
    void runs(float V, float pH, std::initializer_list<float> S, float I);
    // A kinetic analysis of the successful runs under these conditions (the selection dialog
    // filled from the first of them); true when an analysis was recorded.
    bool kinetics(float V, float pH, float I);
    // A precision analysis of the replicates of the first run, and a pH profile; true when
    // the analysis was done.
    bool precision();
    bool pHProfile(float V, float S, float I);
    // Chooses another group (row of the group dialog) and says Yes to the question; the new
    // enzyme comes from `draws`. With ok false the group dialog is cancelled.
    void reselect(int row, std::deque<uint32_t> draws, bool ok = true);
    void save(const std::string& file);

    zv_TestSession t;

private:
    bool select(zv_MenuItem item, const zv_ExptRun* from);
    zv_RandState savedRand_;
};
