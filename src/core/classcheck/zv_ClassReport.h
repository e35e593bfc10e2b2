#pragma once
// The class report: one self-contained HTML page (inline SVG and CSS, no script, nothing
// fetched) that shows a teacher a class at a glance. A class picture of every kinetic analysis
// (the student's Km over the true apparent Km, and Vmax where the volume is known, on a
// logarithmic axis with the 95 % limits as a bar), a table of the work and the flags, and for
// each student a small kinetics plot of their runs with their fitted curve and the true one,
// drawn by the program's own plot geometry. Both the command-line check and the browser's
// teacher's page build it here, from the files' bytes.

#include "classcheck/zv_ClassCheck.h"

#include <cstdint>
#include <string>
#include <vector>

struct zv_HandedInFile {
    std::string name; // without a folder
    std::vector<uint8_t> bytes;
};

struct zv_ClassReportInput {
    std::vector<zv_HandedInFile> files;
    std::string keyName; // the key's file name as shown in the report
    std::string keyText; // the contents of key.csv; with keyName empty too, the class has no key
    std::string date;    // the date shown, e.g. "2026-12-17"
    zv_CheckOptions options;
};

struct zv_ClassReportResult {
    bool ok = false;
    std::string html;
    std::string error; // why the key cannot be read, in the program's words
};

zv_ClassReportResult zv_BuildClassReport(const zv_ClassReportInput& input);

// The report of files already read and checked together (zv_CheckClass), for a caller that
// reads the files itself. `key` may be null (no key); `keyName` is shown as it stands.
std::string zv_ClassReportHtml(const std::vector<zv_CheckedFile>& files, const zv_ClassKeyIndex* key,
                               const std::string& keyName, const std::string& date, const zv_CheckOptions& options = {});

// The flags a file's work raises beyond its enzyme's status, in the report's words: analyses
// that their runs do not bear out, rates the enzyme cannot give, a share of another file's runs,
// a classmate's enzyme. Texts of the file written out visibly; not escaped.
std::vector<std::string> zv_WorkFlags(const zv_CheckedFile& f);

// What the check can and cannot know, in the report's words.
std::string zv_WhatTheCheckKnows();

// Decodes a handed-in file's bytes as the program would load them; nothing, with the program's
// message naming the file, when it is not a session file it can read.
std::optional<zv_SessionContent> zv_DecodeHandedInFile(const zv_HandedInFile& file, std::string& message);

// The key's text as an index; false with the program's words when it cannot be read.
bool zv_ReadClassKeyText(const std::string& keyName, const std::string& keyText, zv_ClassKeyIndex& key,
                         std::string& error);

// Where a ratio lies on the class picture's logarithmic axis: the axis runs from `low` at x0 to
// `high` at x1; a ratio outside it (or not above 0) stands at the nearer end.
double zv_ClassPictureX(double ratio, double low, double high, double x0, double x1);
