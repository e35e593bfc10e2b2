/*
 * Builds the shared fixtures for session tests: a rich session content, temporary folders,
 * byte-level file reading and writing, and the location of the test data. A zv_TempFolder removes
 * itself with everything in it when it goes out of scope.
 */
#include "support/zv_SessionFixtures.h"

#include "support/zv_TestEnzyme.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

zv_SessionContent zv_RichSessionContent()
{
    zv_SessionContent c;
    c.enzyme = zv_TestEnzyme(1, 3, 7, 1, 4, 1, 0, 2);
    c.enzyme.name = "dehydrogenase";
    c.flags = zv_SFlags{1, 0, 9, 2, 3, 1, 2};
    c.day = 2;
    c.hour = 14;
    c.minute = 30;
    c.nSamples = 3;
    c.nulEnzyme = 350;
    // The runs cover the edge cases a file must keep bit for bit: the special result markers, a
    // subnormal (FLT_MIN / 4), FLT_MAX, -0, a value that has no exact decimal form, and the
    // smallest float above 7.
    c.runs = {
        {1, 10.0f, 7.0f, 0.0f, 1.0f, 0.1234f, 1},
        {2, 12.5f, 7.0f, 0.0f, 2.0f, zv_TooFast, 1},
        {3, 0.1f, 6.5f, 0.25f, 0.5f, zv_TooSlow, 0},
        {4, 20.0f, 8.25f, 1.5f, 100.0f, zv_Accident, 1},
        {5, 5.0f, 4.0f, 0.0f, 99.5f, zv_NotApplicable, 0},
        {6, 1.0f / 3.0f, 10.0f, FLT_MIN / 4, 3.0e-3f, FLT_MAX, 0},
        {7, 7.0f, 7.0f, 0.0f, 1.0f, -0.0f, 1},
        {8, 30.0f, std::nextafter(7.0f, 8.0f), 2.0f, 50.0f, 0.9876543f, 0},
    };
    c.analyses = {
        {1, 0.5f, 0.05f, 1.25f, 0.1f, 7.0f, 0.0f, 6},
        {2, 0.75f, 0.125f, 0.8f, 0.0625f, 7.0f, 1.5f, 5},
        {3, 1.0f / 7.0f, 1e-7f, 123.456f, 0.001f, 6.5f, 0.25f, 7},
    };
    return c;
}

zv_TempFolder::zv_TempFolder()
{
    // The process id separates test processes that run in parallel, and the counter separates the
    // folders within one process.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zymvera-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears a folder that an earlier process with the same id may have left behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

zv_TempFolder::~zv_TempFolder()
{
    std::error_code ignored;
    // A test may have taken the write permission away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> zv_TempFolder::entries() const
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
    // Sorted, because directory iteration order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> zv_ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void zv_WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // A new file rather than a truncated one: some file systems flush a truncated file to
    // the disk when it is closed, which makes a test that rewrites a file often crawl.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path zv_TestDataFolder()
{
    // The environment variable takes precedence; otherwise the folder is found from this source
    // file's compile-time path, going from tests/support up to tests and then into data.
    if (const char* top = std::getenv("ZV_SOURCE_DIR")) return std::filesystem::path(top) / "tests" / "data";
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
}
