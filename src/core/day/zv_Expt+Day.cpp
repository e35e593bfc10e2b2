// The start of each working day.
#include "session/zv_Expt.h"

// Placeholder until working days land: the session start stops after the enzyme.
void zv_Expt::NewDay() {}
