/*
 * Checks a class's handed-in session files: it names each file's student from a key of handed-out
 * files, and finds files with the same or nearly the same work. zv_ClassKeyIndex is filled row by
 * row and answers lookups by file name and by enzyme reference, which zv_IdentifyFile uses to give
 * each file a status. zv_CheckClass first groups files whose whole run lists match bit for bit,
 * then checks and identifies each file. After that nearCopies adds pairs that share enough
 * measured runs, and each file's list is sorted into hand-in order.
 */
#include "classcheck/zv_ClassCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// A reference added twice maps to kAmbiguous in byReference_, so forReference refuses it, while
// allByReference_ keeps every row; for a repeated file name byFile_ keeps the first row.
void zv_ClassKeyIndex::add(const zv_ClassKeyRow& row)
{
    rows_.push_back(row);
    byFile_.emplace(row.file, rows_.size() - 1);
    auto [at, fresh] = byReference_.emplace(row.reference, rows_.size() - 1);
    if (!fresh) at->second = kAmbiguous;
    allByReference_[row.reference].push_back(rows_.size() - 1);
}

// The pointers point into rows_, so they hold only until a later add grows it.
std::vector<const zv_ClassKeyRow*> zv_ClassKeyIndex::allForReference(const std::string& ref) const
{
    std::vector<const zv_ClassKeyRow*> all;
    if (const auto at = allByReference_.find(ref); at != allByReference_.end())
        for (size_t k : at->second) all.push_back(&rows_[k]);
    return all;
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
    // A leading dot keeps the name whole rather than leaving it empty: "ann.zv" gives "ann",
    // "a.b.zv" gives "a.b", ".zv" stays ".zv".
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

} // namespace

zv_FileIdentity zv_IdentifyFile(const std::string& fileName, const zv_SessionContent* content, bool hasEnzyme,
                                const zv_ClassKeyIndex* key)
{
    zv_FileIdentity id;
    id.student = stemOf(fileName);
    // A file listed in the key takes that row's student and assigned reference, whatever enzyme it
    // holds.
    const zv_ClassKeyRow* row = key ? key->forFile(fileName) : nullptr;
    if (row) {
        id.student = row->student;
        id.assigned = row->reference;
    }
    auto set = [&](zv_EnzymeStatus kind, std::string status) {
        id.kind = kind;
        id.status = std::move(status);
    };
    // The checks run in order: unreadable, no enzyme, no key, then a listed file's enzyme against
    // its row; an unlisted file is traced through its enzyme.
    if (!content)
        set(zv_EnzymeStatus::Unreadable, "unreadable");
    else if (!hasEnzyme)
        set(zv_EnzymeStatus::NoEnzyme, "no enzyme");
    else if (!key)
        set(zv_EnzymeStatus::NoKey, "no key");
    else if (row) {
        if (row->reference == content->enzyme.ref) {
            set(zv_EnzymeStatus::AsAssigned, "as assigned");
        } else {
            set(zv_EnzymeStatus::Reselected, "reselected");
            // enzymeOf names the other students who were handed the enzyme this file holds.
            for (const zv_ClassKeyRow* owner : key->allForReference(content->enzyme.ref))
                if (owner != row) id.enzymeOf.push_back(owner->student);
        }
    } else if (const zv_ClassKeyRow* owner = key->forReference(content->enzyme.ref)) {
        // An unlisted file whose enzyme belongs to exactly one row is credited to that row's
        // student and handed-out file.
        id.student = owner->student;
        id.assigned = owner->reference;
        id.handedOutAs = owner->file;
        set(zv_EnzymeStatus::RenamedFile, "renamed file (handed out as " + owner->file + ")");
    } else if (const auto owners = key->allForReference(content->enzyme.ref); owners.size() > 1) {
        // Whose it is cannot be told: it stands under its own name and hands in for no one.
        for (const zv_ClassKeyRow* o : owners) id.enzymeOf.push_back(o->student);
        set(zv_EnzymeStatus::RenamedOfSeveral, "renamed file of several students");
    } else
        set(zv_EnzymeStatus::NotInKey, "not in the key");
    return id;
}

std::string zv_SameWorkKey(const zv_SessionContent& content)
{
    // Each run becomes its number and the raw bits of its five values, so two keys match only when
    // every run agrees bit for bit and in the same order; 0.0 and -0.0 differ.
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

namespace {

// A measured run as the comparison of work sees it: its conditions bit for bit and its rate in
// units of the last of its four decimals.
struct RunKey {
    // Conditions are compared as raw bits; the rate is rounded, so 0.25 becomes 2500.
    uint32_t vol = 0, pH = 0, s = 0, i = 0;
    int64_t rate = 0;
    bool operator==(const RunKey&) const = default;
};

struct RunKeyHash {
    size_t operator()(const RunKey& k) const
    {
        // Mixes the five fields in turn; equal keys hash alike, which is all the map needs.
        uint64_t h = 1469598103934665603ull;
        for (uint64_t x : {uint64_t{k.vol}, uint64_t{k.pH}, uint64_t{k.s}, uint64_t{k.i}, static_cast<uint64_t>(k.rate)}) {
            h ^= x;
            h *= 1099511628211ull;
            h ^= h >> 29;
        }
        return static_cast<size_t>(h);
    }
};

uint32_t bitsOf(float x)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

std::optional<RunKey> keyOf(const zv_ExptRun& r)
{
    // Only rates above 0 and up to 1e6 count; failed runs and NaN give no key and count toward
    // nothing.
    if (!(r.v > 0.0f) || !(r.v <= 1e6f)) return std::nullopt;
    return RunKey{bitsOf(r.vol), bitsOf(r.pH), bitsOf(r.s), bitsOf(r.i), std::llround(static_cast<double>(r.v) * 1e4)};
}

// Files beyond this many that hold one run are not compared on it: the work stays linear in
// the runs of the class.
constexpr size_t kMostFilesPerRun = 32;

// For each file, the other files that hold a share of its measured runs.
void nearCopies(std::vector<zv_CheckedFile>& files)
{
    // Files are visited in rising index order, so comparing against h.back() is enough to list
    // each file once per run key.
    std::unordered_map<RunKey, std::vector<size_t>, RunKeyHash> holders;
    std::vector<int64_t> measured(files.size(), 0);
    for (size_t f = 0; f < files.size(); ++f) {
        if (!files[f].content) continue;
        for (const zv_ExptRun& r : files[f].content->runs) {
            const std::optional<RunKey> k = keyOf(r);
            if (!k) continue;
            measured[f] += 1;
            std::vector<size_t>& h = holders[*k];
            if ((h.empty() || h.back() != f) && h.size() < kMostFilesPerRun) h.push_back(f);
        }
    }
    // shared[{f, g}]: f's measured runs that g holds too, the same or all but the same.
    std::unordered_map<uint64_t, int64_t> shared;
    std::vector<size_t> others;
    for (size_t f = 0; f < files.size(); ++f) {
        if (!files[f].content) continue;
        for (const zv_ExptRun& r : files[f].content->runs) {
            std::optional<RunKey> k = keyOf(r);
            if (!k) continue;
            others.clear();
            // A rate one unit away in the fourth decimal, such as 2501 against 2500, counts as the
            // same run.
            for (int64_t step : {-1, 0, 1}) {
                RunKey near = *k;
                near.rate += step;
                const auto at = holders.find(near);
                if (at == holders.end()) continue;
                for (size_t g : at->second)
                    if (g != f && std::find(others.begin(), others.end(), g) == others.end()) others.push_back(g);
            }
            // The pair is packed with f in the high 32 bits and g in the low, so file indices must
            // stay below 2^32.
            for (size_t g : others) shared[static_cast<uint64_t>(f) << 32 | g] += 1;
        }
    }
    for (const auto& [pair, count] : shared) {
        const auto f = static_cast<size_t>(pair >> 32), g = static_cast<size_t>(pair & 0xFFFFFFFFu);
        const auto back = shared.find(static_cast<uint64_t>(g) << 32 | f);
        const int64_t countBack = back == shared.end() ? 0 : back->second;
        auto enough = [](int64_t n, int64_t of) {
            return n >= zv_SameWorkFewestRuns && static_cast<double>(n) >= zv_SameWorkShare * static_cast<double>(of);
        };
        // A pair is reported on f's side when either direction shares enough, judged by f's count
        // against f's measured runs or by g's count against g's.
        if (!enough(count, measured[f]) && !enough(countBack, measured[g])) continue;
        bool listed = false;
        for (const zv_SameWork& w : files[f].sameWork) listed |= w.file == files[g].fileName && w.identical;
        if (listed) continue;
        // A near copy carries f's shared count and f's measured runs.
        files[f].sameWork.push_back({files[g].fileName, false, count, measured[f]});
    }
}

} // namespace

void zv_CheckClass(std::vector<zv_CheckedFile>& files, const zv_ClassKeyIndex* key, const zv_CheckOptions& options)
{
    // Files without runs get no key, so empty sessions never count as identical.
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
        if (!runs[k].empty()) {
            int64_t measured = 0;
            // An identical copy shares every measured run, so the count and the total are equal.
            for (const zv_ExptRun& r : f.content->runs) measured += r.v > 0.0f ? 1 : 0;
            for (size_t other : byRuns.at(runs[k]))
                if (other != k) f.sameWork.push_back({files[other].fileName, true, measured, measured});
        }
        if (f.content) {
            // The session is checked first because identification needs its hasEnzyme result.
            f.check = zv_CheckSession(*f.content, options);
            f.identity = zv_IdentifyFile(f.fileName, &*f.content, f.check.hasEnzyme, key);
        } else {
            f.check = zv_SessionCheck{};
            f.identity = zv_IdentifyFile(f.fileName, nullptr, false, key);
        }
    }
    // Runs after the identical entries are in place, so it can skip pairs already listed as
    // identical.
    nearCopies(files);
    // The other files in the order they were handed in.
    std::unordered_map<std::string, size_t> order;
    for (size_t k = 0; k < files.size(); ++k) order.emplace(files[k].fileName, k);
    // The sort is stable, so entries for the same file keep their order, identical before near.
    for (zv_CheckedFile& f : files)
        std::stable_sort(f.sameWork.begin(), f.sameWork.end(),
                         [&](const zv_SameWork& a, const zv_SameWork& b) { return order[a.file] < order[b.file]; });
}
