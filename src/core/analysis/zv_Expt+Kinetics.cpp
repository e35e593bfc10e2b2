// The Michaelis-Menten fit of the marked runs.
#include "session/zv_Expt.h"

bool zv_Expt::MMKinetics(int64_t, zv_RunList&, float*, float*, float*, float*) { return false; }
