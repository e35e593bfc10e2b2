/*
 * Reads a zip of hand-ins into zv_ToolSubmissions with libzip. It refuses the whole archive when
 * the entry count, or the summed size of the entries it reads, passes the class limits.
 * zv_SubmissionEntryVerdict decides per entry whether to read it; skipped entries may leave a
 * note. Each read entry is named after the matched student's file, or after its own leaf name. The
 * archive is opened read-only and closed with zip_discard.
 */
#include "zv_ToolSubmissions.h"

#include "format/zv_KeyedUnarchiver.h"
#include "records/zv_Format.h"
#include "records/zv_VisibleText.h"

#include <zip.h>

#include <memory>

namespace {

struct ArchiveCloser {
    // zip_discard closes the archive without writing any change back.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::string leafOf(const std::string& path)
{
    // Both separators are looked for, so "class/a\\b.zvb_mac" gives "b.zvb_mac".
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool zv_ToolReadSubmissions(const std::string& path, const zv_ClassKeyIndex& key, zv_ToolSubmissions& read,
                            std::string& error)
{
    // Anything left from an earlier call is dropped before reading starts.
    read = {};
    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        zip_error_t why;
        zip_error_init_with_code(&why, code);
        error = "cannot be read as a zip: " + std::string(zip_error_strerror(&why));
        zip_error_fini(&why);
        return false;
    }
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    // The count is checked before any entry is read, so an oversized archive costs nothing beyond
    // opening it.
    if (entries < 0 || static_cast<uint64_t>(entries) > zv_SubmissionsMostEntries) {
        error = zv_Format("holds more than %llu entries, more than a class hands in",
                          {static_cast<unsigned long long>(zv_SubmissionsMostEntries)});
        return false;
    }
    // Entries are bounded by the unarchiver's default byte limit, the same bound its decoding
    // applies.
    const uint64_t largest = zv_KeyedUnarchiver::Limits{}.maxBytes;
    uint64_t total = 0;
    for (zip_int64_t k = 0; k < entries; ++k) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Name, size and compressed size are all needed by the verdict; an entry missing any of
        // them ends the whole read.
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(k), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE)) {
            error = zv_Format("its entry %lld cannot be read", {static_cast<long long>(k + 1)});
            return false;
        }
        const std::string name = stat.name;
        const zv_EntryVerdict verdict = zv_SubmissionEntryVerdict(name, stat.size, stat.comp_size, largest);
        if (verdict != zv_EntryVerdict::Read) {
            if (const std::string note = zv_SubmissionEntryNote(name, verdict); !note.empty())
                read.notes.push_back(note);
            continue;
        }
        // Only entries that will be read count toward the total, by their uncompressed size; the
        // limit in the message is shown in MB, the bytes shifted right by 20.
        total += stat.size;
        if (total > zv_SubmissionsMostBytes) {
            error = zv_Format("holds more than %llu MB of session files, more than a class hands in",
                              {static_cast<unsigned long long>(zv_SubmissionsMostBytes >> 20)});
            return false;
        }
        // Read no more than the entry says it holds, and one byte more to catch an entry that
        // holds more than it says.
        zv_HandedInFile file;
        file.bytes.resize(static_cast<size_t>(stat.size) + 1);
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(k), 0));
        // An entry that claims 100 bytes is read into 101. Getting 101 means it holds more than it
        // says, and getting fewer means less; either way it is noted and skipped.
        zip_int64_t got = entry ? zip_fread(entry.get(), file.bytes.data(), file.bytes.size()) : -1;
        if (got < 0 || static_cast<uint64_t>(got) != stat.size) {
            read.notes.push_back(
                zv_Format("%@: its contents are not what the archive says; not read.", {zv_VisibleText(name)}));
            continue;
        }
        // Drops the spare byte, which is unused once the sizes agree.
        file.bytes.resize(static_cast<size_t>(got));
        // A matched file takes the name the key gives the student's file. An unmatched one keeps
        // its leaf name, and its full path is listed in unmatched.
        const zv_SubmissionMatch match = zv_MatchSubmission(name, key);
        if (match.student) {
            file.name = match.student->file;
        } else {
            file.name = leafOf(name);
            read.unmatched.push_back(name);
        }
        read.files.push_back(std::move(file));
    }
    return true;
}
