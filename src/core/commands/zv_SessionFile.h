#pragma once
// Session files (extension "zvb_mac"): the whole state of a session as a keyed archive in a
// binary property list. The root is an array of nine elements: the enzyme record, the flags
// record, the clock's day, hour and minute, the frozen samples left, the thawed solution in
// µL, the runs and the kinetic analyses.
//
// Reading is all or nothing: a file is decoded completely and checked before anything of
// the session changes. Writing is all or nothing too: the bytes go to a temporary file in the
// target's folder, which replaces the target only once it is complete on disk.

#include "records/zv_AnList.h"
#include "records/zv_DialogServices.h"
#include "records/zv_EnzChar.h"
#include "records/zv_ExptRun.h"
#include "records/zv_SFlags.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The most runs and kinetic analyses a session file may hold together: far beyond a real
// session, and few enough that whatever is loaded, with the widest values, saves to a file
// that loads again.
constexpr size_t zv_MaxSessionRecords = 120000;

struct zv_SessionContent {
    zv_EnzChar enzyme;
    zv_SFlags flags;
    int64_t day = 0;
    int64_t hour = 0;
    int64_t minute = 0;
    int64_t nSamples = 0;
    int64_t nulEnzyme = 0;
    std::vector<zv_ExptRun> runs;
    std::vector<zv_AnList> analyses;

    bool operator==(const zv_SessionContent&) const = default;
};

// The session held by the session object, as Save stores it.
zv_SessionContent zv_CurrentSessionContent();

// Puts a decoded session in place of the current one, in the order of loading, and
// refreshes the bench window (cleared entry boxes, clock, solution, run number, and the
// latest run drawn at once).
void zv_InstallSessionContent(const zv_SessionContent& content);

// The bytes of a session file.
std::vector<uint8_t> zv_EncodeSession(const zv_SessionContent& content);

// Decodes a session file's bytes. On failure returns nothing and sets `message` to the whole
// text shown to the student, looked up through `dialogs` and naming `fileName`. Where `work`
// is given, it receives the work the keyed archive's reading took (zv_KeyedUnarchiver::work),
// for tests of its bound.
std::optional<zv_SessionContent> zv_DecodeSession(const std::vector<uint8_t>& bytes, const std::string& fileName,
                                                  zv_DialogServices& dialogs, std::string& message,
                                                  uint64_t* work = nullptr);

// Reads and decodes a file; the same failures as zv_DecodeSession, and a file that cannot
// be read at all.
std::optional<zv_SessionContent> zv_ReadSessionFile(const std::string& path, zv_DialogServices& dialogs,
                                                    std::string& message);

// Writes a session file atomically. On failure returns false with the system's reason in
// `reason`, and the file at `path` is as it was.
bool zv_WriteSessionFile(const std::string& path, const zv_SessionContent& content, std::string& reason);

// The name a session file is shown by: the last component of its path, with its extension,
// its control characters written out and a long one cut short (zv_VisibleText).
std::string zv_SessionFileName(const std::string& path);
