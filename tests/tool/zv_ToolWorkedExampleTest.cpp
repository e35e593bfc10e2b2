// The help book's worked example is made with the laboratory and the fit of this tool: the
// script kept for teachers beside the book (docs/worked-example-runs.md), run again, gives the
// rates and the results the book's pages quote, in both languages.
#include "zv_ToolFit.h"
#include "zv_ToolLab.h"

#include "records/zv_Rand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path sourceDir()
{
    if (const char* top = std::getenv("ZV_SOURCE_DIR")) return top;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The laboratory script: the block of the document that begins "```\nthaw".
std::string scriptOf(const std::string& document)
{
    const size_t begin = document.find("```\nthaw");
    if (begin == std::string::npos) return {};
    const size_t end = document.find("```", begin + 4);
    return document.substr(begin + 4, end - begin - 4);
}

// The "S,v" pairs of the measured runs at one inhibitor concentration, from the lab's CSV
// (n,vol,pH,S,I,v), as the page's awk line picks them.
std::string pairsAt(const std::string& csv, const std::string& inhibitor)
{
    std::istringstream lines(csv);
    std::string line, pairs;
    while (std::getline(lines, line)) {
        std::vector<std::string> field;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) field.push_back(cell);
        if (field.size() == 6 && field[4] == inhibitor && std::strtod(field[5].c_str(), nullptr) > 0)
            pairs += field[3] + "," + field[5] + "\n";
    }
    return pairs;
}

struct Fit {
    double Km, cKm, Vmax, cVmax;
    int runs;
};

Fit fitOf(const std::string& pairs)
{
    std::istringstream in(pairs);
    std::ostringstream out, err;
    EXPECT_EQ(zv_ToolFit({}, in, out, err), 0) << err.str();
    Fit f{};
    std::string word, sign;
    std::istringstream result(out.str());
    result >> word >> sign >> f.Km >> sign >> f.cKm >> word >> sign >> f.Vmax >> sign >> f.cVmax;
    std::istringstream count(pairs);
    f.runs = 0;
    for (std::string line; std::getline(count, line);) ++f.runs;
    return f;
}

}  // namespace

TEST(ToolWorkedExample, ThePagesScriptGivesThePagesResults)
{
    const zv_RandState saved = zv_SaveRandState();
    const std::string script = scriptOf(readFile(sourceDir() / "docs" / "worked-example-runs.md"));
    ASSERT_FALSE(script.empty());
    for (const char* page : {"worked_example.html", "es/worked_example.html"}) {
        SCOPED_TRACE(page);
        const std::string html = readFile(sourceDir() / "resources" / "help" / page);

        zv_ResetRandState();   // a fresh invocation of the tool
        std::istringstream in(script);
        std::ostringstream out, err;
        ASSERT_EQ(zv_ToolLab({"--enzyme", "HY/34-242-110", "--seed", "1"}, in, out, err), 0) << err.str();
        EXPECT_EQ(out.str().find(",-1\n"), std::string::npos) << "no run of the example ends in an accident";

        const Fit none = fitOf(pairsAt(out.str(), "0"));
        EXPECT_EQ(none.runs, 11);
        EXPECT_NEAR(none.Km, 0.4904, 5e-5);
        EXPECT_NEAR(none.cKm, 0.0381, 5e-5);
        EXPECT_NEAR(none.Vmax, 4.442, 5e-4);
        EXPECT_NEAR(none.cVmax, 0.187, 5e-4);
        const Fit with = fitOf(pairsAt(out.str(), "0.75"));
        EXPECT_EQ(with.runs, 9);
        EXPECT_NEAR(with.Km, 0.966, 5e-4);
        EXPECT_NEAR(with.cKm, 0.106, 5e-4);
        EXPECT_NEAR(with.Vmax, 4.517, 5e-4);
        EXPECT_NEAR(with.cVmax, 0.269, 5e-4);

        // The page quotes exactly these figures.
        for (const char* figure : {"0.4904 &plusmn; 0.0381", "4.442 &plusmn; 0.187", "0.966 &plusmn; 0.106",
                                   "4.517 &plusmn; 0.269"}) {
            std::string flat = html, wanted = figure;
            for (std::string* text : {&flat, &wanted})
                for (char& c : *text)
                    if (c == '\n') c = ' ';
            EXPECT_NE(flat.find(wanted), std::string::npos) << figure;
        }
    }
    zv_RestoreRandState(saved);
}
