#pragma once
// Decimal numbers to 32-bit floats, correctly rounded (to nearest, ties to even), with the same
// result on every platform. The standard library's floating-point from_chars is missing from
// some of the libraries the core is built with (libc++ 14), and strtof follows the user's locale.

#include <string_view>

// The float nearest to (negative ? -1 : 1) × digits × 10^exponent, where digits holds only the
// characters '0' to '9' (any number of them, leading and trailing zeros allowed). Values too
// large for a float give an infinity, values too small a zero of the sign given; an empty
// digits reads as zero.
float zv_DecimalToFloat(bool negative, std::string_view digits, long long exponent);
