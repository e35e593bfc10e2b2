#pragma once
// A learning platform's download of all the submissions of an assignment, as one zip: which
// entry is whose. Moodle puts each student's files in a folder of their own,
// "Full Name_12345_assignsubmission_file_/<file>"; Canvas names each file
// "lastnamefirstname_12345_67890_<file>" ("_late_" after the name when handed in late), where
// 12345 is the student's Canvas ID. Each session file is matched to a student of the class's
// key by that identifier (Canvas's ID, when the key's identifiers are Canvas's), then by the
// name; an entry matched to no one is listed, never guessed.
//
// The reading of the archive itself is the caller's (the tool with libzip, the page with
// fflate), within the bounds below, and the caller skips and lists what they refuse: names that
// climb out of the archive ("..") or start at the root, zips inside it (never opened), entries
// larger than a session file can be or compressed beyond zv_SubmissionsMostRatio, and more
// entries or more bytes in all than a class's hand-ins can hold.

#include "classcheck/zv_ClassCheck.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint64_t zv_SubmissionsMostEntries = 10000;
inline constexpr uint64_t zv_SubmissionsMostBytes = uint64_t{1} << 30; // uncompressed, in all
inline constexpr uint64_t zv_SubmissionsMostRatio = 200;               // uncompressed over compressed

enum class zv_EntryVerdict {
    Read,        // a session file to read
    Folder,      // a folder: nothing to read
    NotASession, // another kind of file: skipped
    Climbs,      // ".." in its path, or a path from the root: skipped and listed
    NestedZip,   // a zip inside the zip: never opened, listed
    TooLarge,    // larger than any session file: listed
    TooPacked,   // compressed beyond zv_SubmissionsMostRatio: never inflated, listed
};

// What the reader does with an entry, from its name and its sizes as the archive states them
// (`largest`: the largest session file the program reads).
zv_EntryVerdict zv_SubmissionEntryVerdict(const std::string& name, uint64_t size, uint64_t compressed,
                                          uint64_t largest);

// Whose a session file of the download is: the row of the key (null when no one's) and how it
// was told.
struct zv_SubmissionMatch {
    const zv_ClassKeyRow* student = nullptr;
    bool byId = false; // by the platform's identifier; otherwise by the name
};
zv_SubmissionMatch zv_MatchSubmission(const std::string& path, const zv_ClassKeyIndex& key);

// A name as the platforms compare them: accented letters written in ASCII, in lower case,
// letters and digits only ("Núñez, José" and "nunezjose" alike).
std::string zv_SubmissionNameKey(const std::string& name);

// The entries of a download that the check cannot take, in the program's words: one line per
// entry, its path shown visibly and why.
std::string zv_SubmissionEntryNote(const std::string& path, zv_EntryVerdict verdict);
