#pragma once
// A class's grades for its learning platform, from the class check: each student's grade is the
// sum of the points of a rubric for the conclusions of the check that hold for their file, and
// the feedback says each conclusion in words. Every conclusion is drawn from the runs in the
// file (fitted again, measured against the enzyme), never from what the file claims.
//
// The grades CSV imports as it is:
// - Moodle (Grades > Import > CSV file): the identifier column of the class list ("ID number",
//   "Email address" or "Username"), to map to the user field of that name, then "Full name",
//   "Grade" and "Feedback", one row per student of the key.
// - Canvas (Grades > Import): its gradebook's columns Student, ID, SIS User ID, SIS Login ID,
//   Section, then the assignment's column, with the row "Points Possible" under the header
//   giving the rubric's total; Canvas finds each student by the ID.
// Numbers have a decimal point; every text of a file or of the key is a cell (zv_CsvCell), so
// nothing is taken for a formula.

#include "classcheck/zv_ClassCheck.h"

#include <array>
#include <string>
#include <vector>

// The conclusions a grade is made of, in the order the feedback says them.
enum class zv_Conclusion {
    Enzyme,     // the file holds the enzyme assigned to its student (renamed or not)
    Km,         // the fit of the runs of the last kinetic analysis holds the true Km within its 95 % limits
    Vmax,       // the same for Vmax (only where the runs tell the volume)
    Reproduced, // the last kinetic analysis's figures follow from its runs
    Rates,      // measured runs, every one a rate the enzyme can give
    OwnWork,    // no other file of the class holds the same work
    PHProfile,  // a pH profile was made
};
inline constexpr size_t zv_ConclusionCount = 7;

// Points per conclusion that holds. The defaults (1, 3, 2, 1, 1, 1, 1) make 10.
struct zv_Rubric {
    std::array<double, zv_ConclusionCount> points = {1, 3, 2, 1, 1, 1, 1};
    double total() const;
};

// The rubric's name of a conclusion, as the tool's --rubric and the page take it: "enzyme",
// "km", "vmax", "reproduced", "rates", "own-work", "ph-profile".
const char* zv_ConclusionKey(zv_Conclusion c);
// The conclusion in words, in the program's words (looked up): "The enzyme assigned".
std::string zv_ConclusionWords(zv_Conclusion c);

// The largest number of points a conclusion can give.
inline constexpr double zv_RubricMostPoints = 1000.0;

// Reads "km=4 vmax=2.5" (items separated by blanks or semicolons) over the defaults: names of
// zv_ConclusionKey, points from 0 to zv_RubricMostPoints with at most two decimals after a point
// or a comma. False with the reason in the program's words, the rubric unchanged.
bool zv_ParseRubric(const std::string& text, zv_Rubric& rubric, std::string& error);
// The rubric as zv_ParseRubric reads it, every conclusion named.
std::string zv_RubricText(const zv_Rubric& rubric);

// Which conclusions hold for a file checked with the class.
std::array<bool, zv_ConclusionCount> zv_Conclusions(const zv_CheckedFile& f);

enum class zv_GradesFormat { Moodle, Canvas };

struct zv_GradesResult {
    bool ok = false;
    std::string csv;
    std::string error;                 // why no grades could be made, in the program's words
    std::vector<std::string> ungraded; // files that hand in for no student of the key
};

// The grades of the students of the key (in its order) from the files checked with it
// (zv_CheckClass). A student with several files gets the best of their grades; one without a
// file gets 0 and says so. The key must carry identifiers from a class list of the platform
// (its idHeader). `assignment` heads Canvas's grade column.
zv_GradesResult zv_ClassGrades(const std::vector<zv_CheckedFile>& files, const zv_ClassKeyIndex& key,
                               zv_GradesFormat format, const zv_Rubric& rubric,
                               const std::string& assignment = "Zymvera");

// A number of points as the grades write it: a decimal point, at most two decimals, no
// trailing zeros ("7", "7.5", "0.25").
std::string zv_PointsText(double points);
