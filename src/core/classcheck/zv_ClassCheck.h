#pragma once
// A class's handed-in session files checked together against the class's key: who each file
// belongs to, whether its enzyme is still the one assigned, each analysis beside the truth, and
// which files hold the very same work. The check command's text and gradebook and the class
// report are all written from this.

#include "classcheck/zv_ClassKey.h"
#include "classcheck/zv_SessionCheck.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The class's key, found by a file's name and, for a file that was renamed, by its enzyme.
class zv_ClassKeyIndex {
public:
    void add(const zv_ClassKeyRow& row);
    const zv_ClassKeyRow* forFile(const std::string& file) const;
    // The one student assigned this enzyme; nothing when none or several were.
    const zv_ClassKeyRow* forReference(const std::string& ref) const;
    // Every student assigned this enzyme, in the key's order.
    std::vector<const zv_ClassKeyRow*> allForReference(const std::string& ref) const;
    const std::vector<zv_ClassKeyRow>& rows() const { return rows_; }
    // The header of the key's identifier column (zv_ClassKeyIdHeader); empty when it has none.
    std::string idHeader;

private:
    static constexpr size_t kAmbiguous = static_cast<size_t>(-1);
    std::vector<zv_ClassKeyRow> rows_;
    std::unordered_map<std::string, size_t> byFile_;
    std::unordered_map<std::string, size_t> byReference_;
    std::unordered_map<std::string, std::vector<size_t>> allByReference_;
};

// What a file's enzyme is, measured against the key.
// A renamed file whose enzyme the key assigns to several students (a key made by hand) cannot be
// told to be any one of theirs: it is RenamedOfSeveral and hands in for none of them.
enum class zv_EnzymeStatus {
    AsAssigned,
    Reselected,
    RenamedFile,
    RenamedOfSeveral,
    NotInKey,
    NoKey,
    NoEnzyme,
    Unreadable
};

struct zv_FileIdentity {
    std::string student;     // from the key, or the file's name without its extension
    std::string assigned;    // the reference the key assigned; empty when the key does not say
    std::string handedOutAs; // a renamed file: the name it was handed out under
    zv_EnzymeStatus kind = zv_EnzymeStatus::NoKey;
    // The status in the gradebook's words: "as assigned", "reselected", "renamed file (handed out
    // as X)", "renamed file of several students", "not in the key", "no key", "no enzyme",
    // "unreadable".
    std::string status;
    // The other students the key assigns the file's enzyme to: a reselection onto a classmate's
    // enzyme, or the students a renamed file of several may belong to.
    std::vector<std::string> enzymeOf;
};

// `content` is nothing for a file that cannot be read.
zv_FileIdentity zv_IdentifyFile(const std::string& fileName, const zv_SessionContent* content, bool hasEnzyme,
                                const zv_ClassKeyIndex* key);

// The runs of a session (conditions and rates, bit for bit, in order) as one text: two files
// with the same text hold the same work.
std::string zv_SameWorkKey(const zv_SessionContent& content);

// Another file that holds the same work as this one: the very same runs, or a share of runs at
// the same conditions with the same rate or one all but the same (within the last of the four
// decimals a rate is measured to).
struct zv_SameWork {
    std::string file;
    bool identical = false;
    int64_t shared = 0; // this file's measured runs that the other holds too
    int64_t of = 0;     // this file's measured runs
    // The share in whole percent.
    long percent() const { return of > 0 ? static_cast<long>((100 * shared + of / 2) / of) : 0; }
};

// Two files hold the same work when at least this many of the runs of one of them, and at
// least this share, are in the other.
inline constexpr int64_t zv_SameWorkFewestRuns = 5;
inline constexpr double zv_SameWorkShare = 0.5;

struct zv_CheckedFile {
    std::string fileName;                     // without a folder
    std::optional<zv_SessionContent> content; // nothing when the file cannot be read
    std::string message;                      // then why, in the program's words
    zv_SessionCheck check;
    zv_FileIdentity identity;
    std::vector<zv_SameWork> sameWork; // the other files that hold the same work
};

// Checks every file (fileName, content and message filled in by the caller), in their order.
// Files with no runs are never the same work; nor are files whose runs share conditions only
// (a worksheet followed on two enzymes): the rates must be the same too.
void zv_CheckClass(std::vector<zv_CheckedFile>& files, const zv_ClassKeyIndex* key,
                   const zv_CheckOptions& options = {});
