#include "classcheck/zv_ClassCheck.h"

#include <cstdint>
#include <cstring>

void zv_ClassKeyIndex::add(const zv_ClassKeyRow& row)
{
    rows_.push_back(row);
    byFile_.emplace(row.file, rows_.size() - 1);
    auto [at, fresh] = byReference_.emplace(row.reference, rows_.size() - 1);
    if (!fresh) at->second = kAmbiguous;
}

const zv_ClassKeyRow* zv_ClassKeyIndex::forFile(const std::string& file) const
{
    const auto at = byFile_.find(file);
    return at == byFile_.end() ? nullptr : &rows_[at->second];
}

const zv_ClassKeyRow* zv_ClassKeyIndex::forReference(const std::string& ref) const
{
    const auto at = byReference_.find(ref);
    return at == byReference_.end() || at->second == kAmbiguous ? nullptr : &rows_[at->second];
}

namespace {

// A file's name without its extension.
std::string stemOf(const std::string& fileName)
{
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

} // namespace

zv_FileIdentity zv_IdentifyFile(const std::string& fileName, const zv_SessionContent* content, bool hasEnzyme,
                                const zv_ClassKeyIndex* key)
{
    zv_FileIdentity id;
    id.student = stemOf(fileName);
    const zv_ClassKeyRow* row = key ? key->forFile(fileName) : nullptr;
    if (row) {
        id.student = row->student;
        id.assigned = row->reference;
    }
    auto set = [&](zv_EnzymeStatus kind, std::string status) {
        id.kind = kind;
        id.status = std::move(status);
    };
    if (!content)
        set(zv_EnzymeStatus::Unreadable, "unreadable");
    else if (!hasEnzyme)
        set(zv_EnzymeStatus::NoEnzyme, "no enzyme");
    else if (!key)
        set(zv_EnzymeStatus::NoKey, "no key");
    else if (row)
        row->reference == content->enzyme.ref ? set(zv_EnzymeStatus::AsAssigned, "as assigned")
                                              : set(zv_EnzymeStatus::Reselected, "reselected");
    else if (const zv_ClassKeyRow* owner = key->forReference(content->enzyme.ref)) {
        id.student = owner->student;
        id.assigned = owner->reference;
        id.handedOutAs = owner->file;
        set(zv_EnzymeStatus::RenamedFile, "renamed file (handed out as " + owner->file + ")");
    } else
        set(zv_EnzymeStatus::NotInKey, "not in the key");
    return id;
}

std::string zv_SameWorkKey(const zv_SessionContent& content)
{
    std::string key;
    for (const zv_ExptRun& r : content.runs) {
        key += std::to_string(r.n);
        for (float x : {r.vol, r.pH, r.s, r.i, r.v}) {
            uint32_t bits = 0;
            std::memcpy(&bits, &x, sizeof bits);
            key += ',' + std::to_string(bits);
        }
        key += ';';
    }
    return key;
}

void zv_CheckClass(std::vector<zv_CheckedFile>& files, const zv_ClassKeyIndex* key)
{
    std::unordered_map<std::string, std::vector<size_t>> byRuns;
    std::vector<std::string> runs(files.size());
    for (size_t k = 0; k < files.size(); ++k) {
        const auto& content = files[k].content;
        if (content && !content->runs.empty()) {
            runs[k] = zv_SameWorkKey(*content);
            byRuns[runs[k]].push_back(k);
        }
    }
    for (size_t k = 0; k < files.size(); ++k) {
        zv_CheckedFile& f = files[k];
        f.sameWork.clear();
        if (!runs[k].empty())
            for (size_t other : byRuns.at(runs[k]))
                if (other != k) f.sameWork.push_back(files[other].fileName);
        if (f.content) {
            f.check = zv_CheckSession(*f.content);
            f.identity = zv_IdentifyFile(f.fileName, &*f.content, f.check.hasEnzyme, key);
        } else {
            f.check = zv_SessionCheck{};
            f.identity = zv_IdentifyFile(f.fileName, nullptr, false, key);
        }
    }
}
