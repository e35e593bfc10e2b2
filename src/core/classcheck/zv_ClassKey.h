#pragma once
// The answer key of a class, DIR/key.csv: one line per student with the student's name, the
// session file handed out, the reference number of the enzyme assigned, and the true Km and
// Vmax of that enzyme at pH 7 with no inhibitor and 50 µL of solution.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct zv_ClassKeyRow {
    std::string student;
    std::string file; // the file's name, without a folder
    std::string reference;
    std::string Km;   // as written, mM
    std::string Vmax; // as written, µmol/min per 50 µL
};

// The header line, without its line end.
extern const char* const zv_ClassKeyHeader;

void zv_WriteClassKey(const std::vector<zv_ClassKeyRow>& rows, std::ostream& out);

// Reads a key. Columns are found by the names of the header line (student, file and reference
// are needed; others are ignored), so a key that a teacher has opened and saved again in a
// spreadsheet, with columns added, still reads. False with a message naming the line when it
// cannot be read.
bool zv_ReadClassKey(std::istream& in, std::vector<zv_ClassKeyRow>& rows, std::string& error);
