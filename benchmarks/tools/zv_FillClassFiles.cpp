// Turns the files "zymvera-tool assign" wrote for a class into the files the students hand in
// after a few weeks: 50 runs each (a substrate series at two volumes, some failed) and three
// kinetic analyses, for timing "zymvera-tool check" over a whole class.
//
// Usage: zv_FillClassFiles FILE...   (each file is rewritten in place)
#include "support/zv_FakePlatform.h"

#include "commands/zv_SessionFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
std::vector<uint8_t> readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

int main(int argc, char** argv)
{
    zv_FakeDialogs dialogs;
    for (int a = 1; a < argc; ++a) {
        const std::string path = argv[a];
        std::string message;
        auto content = zv_DecodeSession(readBytes(path), std::filesystem::path(path).filename().string(), dialogs,
                                        message);
        if (!content) {
            std::fprintf(stderr, "%s\n", message.c_str());
            return 1;
        }
        content->runs.clear();
        for (int k = 0; k < 50; ++k) {
            zv_ExptRun r;
            r.n = k + 1;
            r.vol = k < 25 ? 20.0f : 30.0f;
            r.pH = 7.0f;
            r.s = 0.05f * static_cast<float>(k % 25 + 1);
            r.v = k % 17 == 3 ? -1.0f : (k < 25 ? 2.0f : 3.0f) * r.s / (0.5f + r.s) * (1.0f + 0.01f * static_cast<float>(k % 7 - 3));
            r.sel = k >= 25 && r.v > 0;
            content->runs.push_back(r);
        }
        content->analyses.clear();
        for (int k = 0; k < 3; ++k) {
            zv_AnList an;
            an.n = k + 1;
            an.Km = 0.5f + 0.01f * static_cast<float>(k);
            an.cKm = 0.04f;
            an.Vmax = 2.0f + static_cast<float>(k % 2);
            an.cVmax = 0.1f;
            an.pH = 7.0f;
            an.nResults = 24;
            content->analyses.push_back(an);
        }
        content->flags.nResults = 51;
        content->flags.nKinetics = 3;
        content->flags.nPrecisions = 1;
        content->day = 4;
        const std::vector<uint8_t> bytes = zv_EncodeSession(*content);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "%s could not be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
