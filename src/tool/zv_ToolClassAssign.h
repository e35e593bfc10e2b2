#pragma once
// A class's unknowns in memory: one session file per student of a class list, each holding a
// fresh enzyme of the group, ready for work, and the class's answer key. The assign command
// writes them to a folder; the teacher's page puts the same bytes in a zip.

#include "classcheck/zv_ClassList.h"

#include <cstdint>
#include <string>
#include <vector>

class zv_UniformSource;

inline constexpr const char* zv_SessionFileExtension = ".zvb_mac";

struct zv_AssignedFile {
    std::string name; // the file's name, without a folder
    std::vector<uint8_t> bytes;
};

struct zv_AssignedClass {
    std::vector<zv_AssignedFile> files; // in the list's order
    std::string key;                    // the text of key.csv
};

// Draws an enzyme of group g (0 to 4) for each student of the list, in order, from `uniform`,
// so that no two students get enzymes that behave alike until the group's such enzymes are used
// up, and makes each student's session: day 1 begun with one sample thawed and the planning
// hour spent. Files are named after the students (zv_ClassFileNames); the key carries the
// students' identifiers when the list has them. Only one may run at a time (it runs the
// program's session object).
zv_AssignedClass zv_AssignClass(int g, const zv_ClassList& list, zv_UniformSource& uniform);
