// Experimental runs: the checks, the rate law, the noise and the outcome of one run.
#include "session/zv_AppDelegate.h"
#include "session/zv_Expt.h"

// Placeholder until the assay lands: every run is refused and nothing changes.
bool zv_Expt::DoEnzRun() { return false; }
