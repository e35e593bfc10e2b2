#pragma once
// Text from a file, made safe to show on a terminal, in an alert or in a list: every control
// character is written out (\n, \r, \t, \xNN for the other C0 codes and DEL, \u00NN for the
// C1 codes, \uNNNN for the hidden format characters below), a byte that is not
// part of well-formed UTF-8 is written as \xNN, and a text longer than `maxBytes` is cut at a
// character and marked with "…". Used for every text of a file that reaches a message, the
// command-line tool's output and its echo of what a user typed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr size_t zv_VisibleTextLimit = 120;

std::string zv_VisibleText(std::string_view text, size_t maxBytes = zv_VisibleTextLimit);

// Whether a character changes how a text around it reads without being seen itself: the
// controls of a line's direction (U+202A to U+202E, U+2066 to U+2069, U+200E, U+200F, U+061C),
// the line and paragraph separators (U+2028, U+2029), the characters of no width (U+200B to
// U+200D, U+2060, U+FEFF) and the soft hyphen (U+00AD). Every output writes them as escapes.
bool zv_IsHiddenFormatCharacter(uint32_t code);

// The length of the well-formed UTF-8 sequence at `p` (1 to 4; no overlong form, no surrogate,
// nothing beyond the last code point), or 0 where none starts there; its code point in `code`.
size_t zv_Utf8Sequence(const unsigned char* p, size_t left, uint32_t& code);
