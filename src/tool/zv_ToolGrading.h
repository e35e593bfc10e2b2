#pragma once
// A session file measured against the truth: in the core, shared with the class report.
#include "classcheck/zv_SessionCheck.h"
