#pragma once
// Sessions and folders for the session-file tests.

#include "commands/zv_SessionFile.h"

#include <filesystem>
#include <string>
#include <vector>

// The session of the round-trip tests: runs of every outcome code, with and without their
// selection marks, three kinetic analyses, day 2 at 14:30, 3 samples and 350 µL left, and
// floats that only survive a file bit for bit (a denormal, the largest float, -0).
zv_SessionContent zv_RichSessionContent();

// A folder of its own under the system's temporary folder, removed with everything in it.
class zv_TempFolder {
public:
    zv_TempFolder();
    ~zv_TempFolder();
    zv_TempFolder(const zv_TempFolder&) = delete;
    zv_TempFolder& operator=(const zv_TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> entries() const;

private:
    std::filesystem::path path_;
};

std::vector<uint8_t> zv_ReadBytes(const std::string& path);
void zv_WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// The folder of the test data in the source tree.
std::filesystem::path zv_TestDataFolder();
