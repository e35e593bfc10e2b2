#pragma once
// Names from class lists in ASCII: every accented Latin letter of Latin-1 and Latin Extended-A
// (and Romanian's comma-below letters) written without its accent, upper and lower case kept:
// "José Núñez" gives "Jose Nunez", ß "ss", æ "ae", ø "o", å "a", ł "l", þ "th", œ "oe". Every
// other character (other scripts, signs, bytes that are not UTF-8) stays as it is. The names of
// the students' files and the order of the class report's students both come from it.

#include <string>
#include <string_view>

std::string zv_LatinInAscii(std::string_view name);
