#pragma once
// A class of students, assigned by "assign" and worked through the program's own commands
// (runs at the bench, analyses chosen in the selection dialogs, the file saved), as the
// teacher collects it: ordinary students, one who reselects, one who hands in a classmate's
// file under their own name, one whose file is damaged, one with no analysis, one whose file
// was edited by hand. The class report's tests check it; the browser's tests read the same
// files (tests/tool/make-class.sh writes them into a folder).

#include <string>
#include <vector>

struct zv_ClassStudent {
    std::string name;
    std::string file;      // the file handed in, without a folder
    float volume = 0;      // the volume of every run of their kinetic series, µL
    float inhibitor = 0;   // the inhibitor of their second series; 0 when they did none
};

struct zv_Class {
    std::string dir; // the files handed in and key.csv
    std::vector<zv_ClassStudent> students;
    // The roles, by name.
    std::string reselects, handsInACopy, copied, damaged, noAnalysis, altered;
    // Students who tamper with their files, each in one way, and what the check must say:
    // a classmate's runs and analysis in one's own file with the limits widened, one's own
    // limits multiplied by ten, a classmate's file with one rate moved by one float step, an
    // analysis invented without runs, a run's rate edited to one the enzyme cannot give.
    std::string widens, tenfold, nudgedCopy, nudgedFrom, invents, editsARate;
    int64_t editedRun = 0;
    // Honest students beside them, who must stay clean: one whose series is planned poorly
    // (wide limits), two who follow one worksheet on their own enzymes, two who hand in their
    // files untouched (no runs), one at several pH values whose name sorts in lower case.
    std::string poorSeries, worksheet1, worksheet2, untouched1, untouched2, lowerCase;
    // The enzyme the reselecting student chose instead.
    std::string reselectedRef;
};

// Assigns a class of `ordinary` ordinary students and the students of the roles above into `dir`
// (which must not hold a class yet) and works it. Fails the running test on a step that
// does not go as a student's would.
zv_Class zv_MakeClass(const std::string& dir, int ordinary);
