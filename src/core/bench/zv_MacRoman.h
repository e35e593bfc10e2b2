#pragma once
// The plots draw their texts in the Mac OS Roman 8-bit character set. Characters it lacks
// are replaced, not refused.

#include <string>

// The UTF-8 text as it reads after conversion to Mac OS Roman and back.
std::string zv_MacRomanReplace(const std::string& utf8);
