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
    const std::vector<zv_ClassKeyRow>& rows() const { return rows_; }

private:
    static constexpr size_t kAmbiguous = static_cast<size_t>(-1);
    std::vector<zv_ClassKeyRow> rows_;
    std::unordered_map<std::string, size_t> byFile_;
    std::unordered_map<std::string, size_t> byReference_;
};

// What a file's enzyme is, measured against the key.
enum class zv_EnzymeStatus { AsAssigned, Reselected, RenamedFile, NotInKey, NoKey, NoEnzyme, Unreadable };

struct zv_FileIdentity {
    std::string student;     // from the key, or the file's name without its extension
    std::string assigned;    // the reference the key assigned; empty when the key does not say
    std::string handedOutAs; // a renamed file: the name it was handed out under
    zv_EnzymeStatus kind = zv_EnzymeStatus::NoKey;
    // The status in the gradebook's words: "as assigned", "reselected", "renamed file (handed out
    // as X)", "not in the key", "no key", "no enzyme", "unreadable".
    std::string status;
};

// `content` is nothing for a file that cannot be read.
zv_FileIdentity zv_IdentifyFile(const std::string& fileName, const zv_SessionContent* content, bool hasEnzyme,
                                const zv_ClassKeyIndex* key);

// The runs of a session (conditions and rates, bit for bit, in order) as one text: two files
// with the same text hold the same work.
std::string zv_SameWorkKey(const zv_SessionContent& content);

struct zv_CheckedFile {
    std::string fileName;                     // without a folder
    std::optional<zv_SessionContent> content; // nothing when the file cannot be read
    std::string message;                      // then why, in the program's words
    zv_SessionCheck check;
    zv_FileIdentity identity;
    std::vector<std::string> sameWork; // the other files that hold the very same runs
};

// Checks every file (fileName, content and message filled in by the caller), in their order.
// Files with no runs are never the same work.
void zv_CheckClass(std::vector<zv_CheckedFile>& files, const zv_ClassKeyIndex* key);
