#pragma once
// The enzyme that a reference number names: in the core, shared with the class report.
#include "classcheck/zv_EnzymeRef.h"
