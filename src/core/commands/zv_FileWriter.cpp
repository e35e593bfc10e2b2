#include "commands/zv_FileWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// The permissions a new file gets, or those of the file being replaced.
mode_t modeFor(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

zv_FileWriter& zv_FileWriter::standard()
{
    static zv_FileWriter writer;
    return writer;
}

zv_FileWriter& zv_FileWriter::current() { return currentWriter ? *currentWriter : standard(); }

void zv_FileWriter::setCurrent(zv_FileWriter* writer) { currentWriter = writer; }

bool zv_WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& reason,
                            zv_FileWriter& writer)
{
    const std::string folder = folderOf(path);
    std::string temp = folder + "/." + leafOf(path) + ".XXXXXX";
    auto fail = [&](int error) {
        reason = std::strerror(error);
        return false;
    };

    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail(errno);
    auto abandon = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(error);
    };
    if (::fchmod(fd, modeFor(path)) != 0) return abandon(errno);
    errno = 0;
    if (!writer.writeAll(fd, bytes.data(), bytes.size())) return abandon(errno ? errno : EIO);
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail(error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail(error);
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool zv_WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    std::string reason;
    return zv_WriteFileAtomically(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), reason);
}
