#pragma once
// File names for a class of students. A student's name becomes the name of their session
// file: kept where it is plain ASCII, made safe elsewhere, and never shared with another
// student of the class, not even on a file system that ignores case.

#include <set>
#include <string>

// The part of a student's name that can stand in a file name on every common system: accented
// Latin letters (Latin-1 and Latin Extended-A) are written in ASCII first ("José Núñez" gives
// Jose_Nunez, "Weiß" Weiss, "Łucja" Lucja, "Søren" Soren, "Æsir" AEsir); ASCII letters and
// digits, '-', '_' and '.' are kept; blanks, other characters, and every byte of
// a character outside ASCII become '_' (one for each run of them); dots and hyphens at the
// start, dots and underscores at the ends are dropped; names the Windows file system reserves
// (CON, NUL, COM1...) get a '_'; at most 60 characters. Empty when nothing usable is left.
std::string zv_SafeFileStem(const std::string& name);

class zv_ClassFileNames {
public:
    // A stem no earlier student of the class has (compared without regard to case): the safe
    // stem of the name, or "student-<position>" when that is empty, followed by "-2", "-3"...
    // when it is taken. `position` counts the students from 1.
    std::string take(const std::string& name, size_t position);

private:
    std::set<std::string> taken_; // in lower case
};
