#pragma once
// Writing a file all or nothing: the bytes go to a temporary file in the target's folder,
// are flushed to the disk and only then renamed over the target, so that a failure at any
// point leaves an existing file exactly as it was. The temporary file never outlives a
// failure.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How bytes reach the disk: each step of a save, in the order it is taken. Tests put in one
// that fails at a step, or records the order. Every step returns false with errno set.
class zv_FileWriter {
public:
    virtual ~zv_FileWriter() = default;
    // Writes every byte.
    virtual bool writeAll(int fd, const uint8_t* data, size_t size);
    // Flushes the file's contents to the disk; the rename comes only after.
    virtual bool sync(int fd);
    virtual bool close(int fd);
    virtual bool rename(const std::string& from, const std::string& to);
    // Flushes the folder, so that the rename itself survives a power cut.
    virtual bool syncFolder(const std::string& folder);

    // The writer the program uses, and the one session files are written with (the
    // standard writer unless a test has put in another; nullptr restores it).
    static zv_FileWriter& standard();
    static zv_FileWriter& current();
    static void setCurrent(zv_FileWriter* writer);
};

// Replaces the file at `path` by `bytes`. On failure returns false with the system's reason
// in `reason`; the file at `path` is then as it was, but for a failure to flush the folder
// after the rename (the new file is then in place, yet might not survive a power cut, which
// is reported all the same).
//
// A `path` that is a symbolic link is followed: the file it leads to is replaced, and the
// link stays, as editors do. The new file gets the permissions of the file it replaces, or,
// for a new one, those the process's umask gives; the umask itself is never changed (that
// would affect files other threads create meanwhile).
bool zv_WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& reason,
                            zv_FileWriter& writer = zv_FileWriter::current());

// The same for a text (an exported list), when the reason is not wanted.
bool zv_WriteFileAtomically(const std::string& path, const std::string& bytes);
