#pragma once
// A session for the benchmarks: the workers on the scripted platform, and a long list of
// runs of every outcome, alternating in blocks between two volumes, with analyses.

#include "support/zv_FakePlatform.h"

#include "commands/zv_SessionFile.h"
#include "session/zv_AppDelegate.h"

#include <memory>

class zv_BenchSession {
public:
    zv_BenchSession();
    ~zv_BenchSession();
    // Replaces the runs by `runs` runs (and `runs / 100` analyses), every successful one marked.
    void fill(int runs);

    zv_FakePlatform fakes;
    std::unique_ptr<zv_AppDelegate> session;
};

// The content of a session of `runs` runs, as saved.
zv_SessionContent zv_BenchContent(int runs);
