// The class report over the worst files a student can hand in: one file of a class, loaded,
// checked and drawn as the teacher's check makes it ("zymvera-tool check --html" and the
// teacher's page both run zv_BuildClassReport). Goal: any file the decoder takes, up to its
// limits, in under 1 s and 200 MB (peak memory measured outside, docs/performance.md).
//
//   SharedRecords      a file of about 121 KB: one run named 60,000 times and one kinetic
//                      analysis named 60,000 times, each decoded once and loaded at every place.
//   DistinctVolumes    60,000 runs each at a volume of its own (no run can be shared) and one
//                      analysis named 60,000 times.
//   WidestFile         the largest session the decoder takes: every value different, the runs
//                      and analyses together at zv_MaxSessionRecords.
//
// Each comes in two steps: Load (the decoding alone, as the check reads a handed-in file) and
// Report (the bytes to the finished HTML page, the decoding included). The arguments are the
// numbers of runs and analyses, so that smaller cases show how the work grows.
#include "classcheck/zv_ClassReport.h"
#include "classcheck/zv_EnzymeRef.h"
#include "commands/zv_SessionFile.h"
#include "format/zv_KeyedArchiver.h"
#include "session/zv_Expt.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>

namespace {

const char* const kRef = "DH/37-141-102";

zv_EnzChar enzyme()
{
    std::string error;
    const std::optional<zv_EnzChar> e = zv_EnzymeFromRef(kRef, error);
    if (!e) throw std::runtime_error(error);
    zv_EnzChar named = *e;
    named.name = "dehydrogenase";
    return named;
}

// A record's fields as the session file writes them, through the program's keyed archiver.
class FieldCoder : public zv_Coder {
public:
    explicit FieldCoder(zv_KeyedArchiver& archive) : archive_(archive) {}
    void encodeInt(const std::string& key, int64_t value) override { fields_.emplace_back(key, archive_.addInteger(value)); }
    void encodeFloat(const std::string& key, float value) override { fields_.emplace_back(key, archive_.addFloat(value)); }
    void encodeString(const std::string& key, const std::string& value) override
    {
        fields_.emplace_back(key, archive_.addString(value));
    }
    const zv_KeyedArchiver::Fields& fields() const { return fields_; }

private:
    zv_KeyedArchiver& archive_;
    zv_KeyedArchiver::Fields fields_;
};

template <class Record>
zv_KeyedArchiver::Uid put(zv_KeyedArchiver& archive, const Record& record)
{
    const auto place = archive.reserve();
    FieldCoder coder(archive);
    record.encodeWithCoder(coder);
    archive.setObject(place, Record::className, coder.fields());
    return place;
}

// The rate the enzyme gives at these conditions, without noise.
float trueRate(const zv_EnzChar& e, float vol, float s)
{
    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, vol, 7.0f, 0.0f);
    return truth.Vmax * s / (truth.Km + s);
}

// A session file whose run list names runs[k % runs.size()] at each of `runPlaces` places and
// whose analysis list names one analysis at each of `analysisPlaces` places, every record
// written once: the references share what the records share.
std::vector<uint8_t> sharingFile(const std::vector<zv_ExptRun>& runs, size_t runPlaces, size_t analysisPlaces)
{
    const zv_EnzChar e = enzyme();
    zv_KeyedArchiver archive;
    const auto root = archive.reserve();
    std::vector<zv_KeyedArchiver::Uid> elements;
    elements.push_back(put(archive, e));
    elements.push_back(put(archive, zv_SFlags{1, 0, static_cast<int64_t>(runPlaces) + 1, 0, 3, 0, 2}));
    for (int64_t v : {3, 11, 0, 2, 300}) elements.push_back(archive.addInteger(v));

    const auto runList = archive.reserve();
    std::vector<zv_KeyedArchiver::Uid> runUids;
    for (const zv_ExptRun& r : runs) runUids.push_back(put(archive, r));
    std::vector<zv_KeyedArchiver::Uid> runPlacesUids(runPlaces);
    for (size_t k = 0; k < runPlaces; ++k) runPlacesUids[k] = runUids[k % runUids.size()];
    archive.setArray(runList, runPlacesUids);
    elements.push_back(runList);

    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(e, runs.front().vol, 7.0f, 0.0f);
    const auto analysisList = archive.reserve();
    const auto analysis = put(archive, zv_AnList{1, truth.Km, truth.Km * 0.1f, truth.Vmax, truth.Vmax * 0.1f, 7.0f, 0.0f, 6});
    archive.setArray(analysisList, std::vector<zv_KeyedArchiver::Uid>(analysisPlaces, analysis));
    elements.push_back(analysisList);
    archive.setArray(root, elements);
    return archive.finish(root);
}

std::vector<uint8_t> sharedRecords(size_t runs, size_t analyses)
{
    const zv_EnzChar e = enzyme();
    return sharingFile({{1, 20.0f, 7.0f, 0.0f, 1.0f, trueRate(e, 20.0f, 1.0f), 0}}, runs, analyses);
}

std::vector<uint8_t> distinctVolumes(size_t runs, size_t analyses)
{
    const zv_EnzChar e = enzyme();
    std::vector<zv_ExptRun> list;
    float vol = 1.0f;
    for (size_t k = 0; k < runs; ++k) {
        vol = std::nextafter(vol, 500.0f);
        list.push_back({static_cast<int64_t>(k + 1), vol, 7.0f, 0.0f, 1.0f, trueRate(e, vol, 1.0f), 0});
    }
    return sharingFile(list, runs, analyses);
}

// Every value different, as zv_EncodeSession writes a real session: nothing is shared.
std::vector<uint8_t> widestFile(size_t runs, size_t analyses)
{
    zv_SessionContent c;
    c.enzyme = enzyme();
    c.flags = zv_SFlags{1, 0, static_cast<int64_t>(runs) + 1, 0, 3, 0, 2};
    c.day = 3;
    c.hour = 11;
    c.nSamples = 2;
    c.nulEnzyme = 300;
    float x = 1.0f;
    auto next = [&] { return x = std::nextafter(x, 2.0f); };
    for (size_t k = 0; k < runs; ++k) {
        const float vol = next(), s = next();
        c.runs.push_back({static_cast<int64_t>(k + 1), vol, 7.0f, 0.0f, s, trueRate(c.enzyme, vol, s), 0});
    }
    for (size_t k = 0; k < analyses; ++k)
        c.analyses.push_back({static_cast<int64_t>(k + 1), next(), next(), next(), next(), 7.0f, 0.0f, 6});
    return zv_EncodeSession(c);
}

zv_ClassReportInput classOf(std::vector<uint8_t> bytes)
{
    zv_ClassReportInput input;
    input.keyName = "key.csv";
    input.date = "2026-12-17";
    input.keyText = std::string("student,file,reference\r\nstudent-001,student-001.zvb_mac,") + kRef + "\r\n";
    input.files.push_back({"student-001.zvb_mac", std::move(bytes)});
    return input;
}

using Maker = std::vector<uint8_t> (*)(size_t, size_t);

void load(benchmark::State& state, Maker make)
{
    const zv_HandedInFile file{"student-001.zvb_mac",
                               make(static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1)))};
    for (auto _ : state) {
        std::string message;
        const std::optional<zv_SessionContent> content = zv_DecodeHandedInFile(file, message);
        if (!content) state.SkipWithError(message.c_str());
        benchmark::DoNotOptimize(content);
    }
    state.counters["file_KB"] = static_cast<double>(file.bytes.size()) / 1e3;
}

void report(benchmark::State& state, Maker make)
{
    const zv_ClassReportInput input =
        classOf(make(static_cast<size_t>(state.range(0)), static_cast<size_t>(state.range(1))));
    size_t html = 0;
    for (auto _ : state) {
        const zv_ClassReportResult result = zv_BuildClassReport(input);
        if (!result.ok) state.SkipWithError(result.error.c_str());
        html = result.html.size();
        benchmark::DoNotOptimize(result.html.data());
    }
    state.counters["file_KB"] = static_cast<double>(input.files[0].bytes.size()) / 1e3;
    state.counters["html_MB"] = static_cast<double>(html) / 1e6;
}

void SharedRecordsLoad(benchmark::State& state) { load(state, sharedRecords); }
void SharedRecordsReport(benchmark::State& state) { report(state, sharedRecords); }
void DistinctVolumesLoad(benchmark::State& state) { load(state, distinctVolumes); }
void DistinctVolumesReport(benchmark::State& state) { report(state, distinctVolumes); }
void WidestFileLoad(benchmark::State& state) { load(state, widestFile); }
void WidestFileReport(benchmark::State& state) { report(state, widestFile); }

constexpr int64_t kWidestAnalyses = 1000;
constexpr auto kWidestRuns = static_cast<int64_t>(zv_MaxSessionRecords) - kWidestAnalyses;

BENCHMARK(SharedRecordsLoad)->Args({60000, 60000})->Unit(benchmark::kMillisecond);
BENCHMARK(SharedRecordsReport)->Args({6000, 6000})->Args({60000, 60000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DistinctVolumesLoad)->Args({60000, 60000})->Unit(benchmark::kMillisecond);
BENCHMARK(DistinctVolumesReport)->Args({6000, 6000})->Args({60000, 60000})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WidestFileLoad)->Args({kWidestRuns, kWidestAnalyses})->Unit(benchmark::kMillisecond);
BENCHMARK(WidestFileReport)->Args({kWidestRuns, kWidestAnalyses})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
