#pragma once
// The answer key of a class (key.csv): in the core, shared with the class report.
#include "classcheck/zv_ClassKey.h"
