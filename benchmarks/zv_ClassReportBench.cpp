// The class report over a large class: 300 students' files of 50 runs and three kinetic analyses
// each, from their bytes and key.csv to the HTML page (decoding, checking against the truth,
// the class picture, the table and 300 kinetics plots), as "zymvera-tool check --html" and the
// browser's teacher's page both make it. Goal: under 2 s of CPU.
#include "classcheck/zv_ClassReport.h"
#include "classcheck/zv_EnzymeRef.h"
#include "commands/zv_SessionFile.h"
#include "records/zv_Format.h"
#include "session/zv_Expt.h"

#include <benchmark/benchmark.h>

namespace {

// A student's file after a few weeks: a substrate series at two volumes, some runs failed, and
// three analyses near the truth.
zv_SessionContent studentFile(int k, const zv_EnzChar& enzyme)
{
    zv_SessionContent c;
    c.enzyme = enzyme;
    c.flags = zv_SFlags{1, 0, 51, 1, 3, 1, 0};
    c.day = 4;
    c.hour = 15;
    c.nSamples = 2;
    c.nulEnzyme = 300;
    const zv_Expt::Apparent truth = zv_Expt::ApparentConstants(enzyme, 20.0f, 7.0f, 0.0f);
    for (int r = 0; r < 50; ++r) {
        zv_ExptRun run;
        run.n = r + 1;
        run.vol = r < 25 ? 20.0f : 30.0f;
        run.pH = 7.0f;
        run.s = truth.Km * 0.2f * static_cast<float>(r % 25 + 1);
        const float Vmax = truth.Vmax * run.vol / 20.0f;
        run.v = (r + k) % 17 == 3 ? -1.0f
                                  : Vmax * run.s / (truth.Km + run.s) * (1.0f + 0.01f * static_cast<float>((r + k) % 7 - 3));
        run.sel = r >= 25 && run.v > 0;
        c.runs.push_back(run);
    }
    for (int a = 0; a < 3; ++a) {
        zv_AnList an;
        an.n = a + 1;
        an.Km = truth.Km * (0.9f + 0.07f * static_cast<float>((k + a) % 4));
        an.cKm = truth.Km * 0.12f;
        an.Vmax = truth.Vmax * 1.5f * (0.95f + 0.03f * static_cast<float>(a));
        an.cVmax = truth.Vmax * 0.08f;
        an.pH = 7.0f;
        an.nResults = 24;
        c.analyses.push_back(an);
    }
    return c;
}

zv_ClassReportInput classOf(int students)
{
    zv_ClassReportInput input;
    input.keyName = "key.csv";
    input.date = "2026-12-17";
    input.keyText = "student,file,reference,Km (mM),Vmax (umol/min)\r\n";
    for (int k = 0; k < students; ++k) {
        // Enzymes of the dehydrogenase group (its digit is 1), each of its own.
        const std::string ref = zv_Format("DH/%d%d-%d%d1-%d%d%d", {k % 10, (k / 10) % 10, (k / 100) % 5, k % 5,
                                                                    k % 2, (k / 2) % 2, k % 3});
        std::string error;
        const std::optional<zv_EnzChar> enzyme = zv_EnzymeFromRef(ref, error);
        if (!enzyme) throw std::runtime_error(error);
        const std::string name = zv_Format("student-%03d", {k + 1});
        input.keyText += name + "," + name + ".zvb_mac," + ref + ",1,1\r\n";
        input.files.push_back({name + ".zvb_mac", zv_EncodeSession(studentFile(k, *enzyme))});
    }
    return input;
}

void ClassReport(benchmark::State& state)
{
    const zv_ClassReportInput input = classOf(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        const zv_ClassReportResult result = zv_BuildClassReport(input);
        if (!result.ok) state.SkipWithError(result.error.c_str());
        bytes = result.html.size();
        benchmark::DoNotOptimize(result.html.data());
    }
    state.counters["html_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(ClassReport)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
