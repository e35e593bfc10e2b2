#pragma once
// Writing a file all or nothing: the bytes go to a temporary file in the target's folder,
// are flushed to the disk and only then renamed over the target, so that a failure at any
// point leaves an existing file exactly as it was. The temporary file never outlives a
// failure.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How bytes reach an open file. Tests put in one that fails part way.
class zv_FileWriter {
public:
    virtual ~zv_FileWriter() = default;
    // Writes every byte, or returns false with errno set.
    virtual bool writeAll(int fd, const uint8_t* data, size_t size);

    // The writer the program uses, and the one session files are written with (the
    // standard writer unless a test has put in another; nullptr restores it).
    static zv_FileWriter& standard();
    static zv_FileWriter& current();
    static void setCurrent(zv_FileWriter* writer);
};

// Replaces the file at `path` by `bytes`. On failure returns false with the system's reason
// in `reason`; the file at `path` is then as it was.
bool zv_WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& reason,
                            zv_FileWriter& writer = zv_FileWriter::current());

// The same for a text (an exported list), when the reason is not wanted.
bool zv_WriteFileAtomically(const std::string& path, const std::string& bytes);
