#pragma once
// Reads the number a student typed into one of the bench window's entry boxes.

#include <string_view>

// The decimal number at the start of the text, as a 32-bit float: blanks before it are
// skipped, anything after it is ignored, and a text with no number at its start reads as 0.
// "1,5" reads 1 and "0x10" reads 0 whatever the user's locale. Words that the C library
// would take for numbers ("nan", "inf", "infinity") and numbers too large for a float
// ("1e999") read as NaN or an infinity, so that the checks of a run refuse them instead of
// taking them for 0. A number whose exponent is too large for a float reads as an infinity
// however many zeros come before its first significant digit, and "-0" reads as 0.
float zv_EntryNumber(std::string_view text);

// The part of the text that zv_EntryNumber reads as the number, as typed (empty when it
// reads 0 for want of a number). Messages quote it where the float would show "inf".
std::string_view zv_EntryNumeral(std::string_view text);

// How the text of one of the bench window's entry boxes reads as a run's condition. The whole
// text, blanks around it aside, must be one number: a decimal comma reads as the decimal point
// ("7,5" is 7.5), and an empty box reads as 0. Anything else (letters after the number, two
// separators, no digits at all) is not a number, and the run must be refused for it. Words
// and numbers beyond a float read as zv_EntryNumber reads them, so that the checks of a run
// refuse them as they refuse any number out of range.
struct zv_EntryReading {
    bool isNumber = true;
    float value = 0.0f;
};
zv_EntryReading zv_ReadEntry(std::string_view text);
