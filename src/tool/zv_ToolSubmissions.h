#pragma once
// A learning platform's download of all submissions (one zip), read with libzip within the
// bounds of classcheck/zv_Submissions.h: each session file in it, named after the student of
// the key it is matched to, and what was skipped or matched to no one.

#include "classcheck/zv_ClassReport.h"
#include "classcheck/zv_Submissions.h"

#include <string>
#include <vector>

struct zv_ToolSubmissions {
    // The session files read, each named as the key names its student's file (or by its own
    // name when matched to no one), in the archive's order.
    std::vector<zv_HandedInFile> files;
    std::vector<std::string> notes;     // entries skipped, in the program's words
    std::vector<std::string> unmatched; // paths of session files matched to no student
};

// False with the reason when the archive cannot be read at all, or holds more entries or more
// bytes than a class's hand-ins can; nothing is written anywhere.
bool zv_ToolReadSubmissions(const std::string& path, const zv_ClassKeyIndex& key, zv_ToolSubmissions& read,
                            std::string& error);
