#include "bench/zv_MacRoman.h"

// Placeholder until the 8-bit conversion lands: texts pass unchanged.
std::string zv_MacRomanReplace(const std::string& utf8) { return utf8; }
