#pragma once
// The plots draw their texts in the Mac OS Roman 8-bit character set. Characters it lacks
// are replaced, not refused.

#include <string>

// The byte that stands for a character Mac OS Roman lacks (and for malformed UTF-8).
constexpr char zv_MacRomanReplacement = '?';

// The UTF-8 text as Mac OS Roman bytes. The drawn string is zero-terminated, so the
// conversion stops at a NUL character.
std::string zv_MacRomanEncode(const std::string& utf8);

// Mac OS Roman bytes as UTF-8.
std::string zv_MacRomanDecode(const std::string& bytes);

// The UTF-8 text as it reads after conversion to Mac OS Roman and back.
std::string zv_MacRomanReplace(const std::string& utf8);
