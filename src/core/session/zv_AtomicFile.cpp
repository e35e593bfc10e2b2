/*
 * Writes the bytes to a hidden partial file in the target's folder and then renames it onto the
 * target, so a failed write leaves any earlier file untouched.
 */
#include "session/zv_AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

bool zv_WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    // A path with no file name, or one that names a directory, cannot be written.
    if (target.filename().empty()) return false;
    std::error_code error;
    if (fs::is_directory(target, error)) return false;

    // The fresh file sits in the target's folder so that the final rename never crosses disks.
    std::random_device seed;
    // The random suffix makes a clash with a partial file left by another write unlikely.
    const fs::path partial =
        target.parent_path() / ("." + target.filename().string() + "." + std::to_string(seed() % 1000000) + ".part");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // If the write or flush fails, the partial file is removed so no fragment is left beside
        // the target.
        if (!out) {
            out.close();
            fs::remove(partial, error);
            return false;
        }
    }
    fs::rename(partial, target, error);
    // If the rename fails, the target keeps its old content and the partial file is deleted.
    if (error) {
        fs::remove(partial, error);
        return false;
    }
    return true;
}
