#include "commands/zv_FileWriter.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {
zv_FileWriter* currentWriter = nullptr;

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string leafOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path leads to once its symbolic links (of the last component) are followed;
// false with errno set for a loop of links.
bool followLinks(std::string& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return false;
        target.resize(static_cast<size_t>(n));
        path = !target.empty() && target[0] == '/' ? target : folderOf(path) + "/" + target;
    }
    errno = ELOOP;
    return false;
}

// A new temporary file beside the target, created exclusively with the mode a new file gets
// (0666 less the umask, applied by the system) and closed on exec. Its name is the target's
// with a dot before and a random suffix after, the target's part shortened so that the
// whole stays within the folder's limit on a name.
int createTemporary(const std::string& folder, const std::string& leaf, std::string& temp)
{
    long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = NAME_MAX;
    const size_t room = static_cast<size_t>(nameMax) > 8 ? static_cast<size_t>(nameMax) - 8 : 0;
    const std::string stem = "." + leaf.substr(0, room) + ".";
    static const char* const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix;
        for (int k = 0; k < 6; ++k) suffix += letters[random() % 62];
        temp = folder + "/" + stem + suffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}
}  // namespace

bool zv_FileWriter::writeAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool zv_FileWriter::sync(int fd) { return ::fsync(fd) == 0; }

bool zv_FileWriter::close(int fd) { return ::close(fd) == 0; }

bool zv_FileWriter::rename(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool zv_FileWriter::syncFolder(const std::string& folder)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    // Some file systems cannot flush a folder at all, and say so with EINVAL: nothing is lost.
    const bool synced = ::fsync(dir) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(dir);
    errno = error;
    return synced;
}

zv_FileWriter& zv_FileWriter::standard()
{
    static zv_FileWriter writer;
    return writer;
}

zv_FileWriter& zv_FileWriter::current() { return currentWriter ? *currentWriter : standard(); }

void zv_FileWriter::setCurrent(zv_FileWriter* writer) { currentWriter = writer; }

bool zv_WriteFileAtomically(const std::string& givenPath, const std::vector<uint8_t>& bytes, std::string& reason,
                            zv_FileWriter& writer)
{
    auto fail = [&](int error) {
        reason = std::strerror(error);
        return false;
    };
    std::string path = givenPath;
    if (!followLinks(path)) return fail(errno);
    const std::string folder = folderOf(path);

    std::string temp;
    const int fd = createTemporary(folder, leafOf(path), temp);
    if (fd < 0) return fail(errno);
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(error);
    };
    // A file replaced keeps its permissions.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, st.st_mode & 07777) != 0)
        return abandon(errno);
    errno = 0;
    if (!writer.writeAll(fd, bytes.data(), bytes.size())) return abandon(errno ? errno : EIO);
    errno = 0;
    if (!writer.sync(fd)) return abandon(errno ? errno : EIO);
    errno = 0;
    if (!writer.close(fd)) {
        const int error = errno ? errno : EIO;
        ::unlink(temp.c_str());
        return fail(error);
    }
    errno = 0;
    if (!writer.rename(temp, path)) {
        const int error = errno ? errno : EIO;
        ::unlink(temp.c_str());
        return fail(error);
    }
    errno = 0;
    if (!writer.syncFolder(folder)) return fail(errno ? errno : EIO);
    return true;
}

bool zv_WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    std::string reason;
    return zv_WriteFileAtomically(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), reason);
}
