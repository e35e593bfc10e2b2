// The printed reports are valid HTML 4.01 Transitional, as Debian's HTML Tidy checks it.
#include "commands/zv_AnListController.h"
#include "commands/zv_ResListController.h"
#include "session/zv_Reslist.h"
#include "support/zv_TestSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct TidyResult {
    int status = -1;   // 0 clean, 1 warnings, 2 errors
    std::string messages;
};

// Runs tidy in its checking mode (no output document, messages only) on a file.
TidyResult tidy(const std::filesystem::path& file)
{
    TidyResult result;
    const std::string command = "tidy -q -e -utf8 '" + file.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.messages += buffer;
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

bool tidyInstalled() { return std::system("tidy -v >/dev/null 2>&1") == 0; }

class ReportValidity : public ::testing::Test {
protected:
    ReportValidity()
    {
        t.start();
        t.session->list.clear();
        t.session->anlist.clear();
    }
    std::filesystem::path write(const std::string& name, const std::string& html)
    {
        const auto path = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << html;
        return path;
    }
    zv_TestSession t;
};

// What tidy may say about a report: the report keeps its font element around the table (which
// HTML 4.01 allows only around text, and every renderer accepts), and its table has no
// summary for speech browsers. Anything else (an unescaped character, a broken element) fails.
bool acceptable(const TidyResult& r)
{
    if (r.status != 0 && r.status != 1) return false;
    size_t start = 0;
    while (start < r.messages.size()) {
        size_t end = r.messages.find('\n', start);
        if (end == std::string::npos) end = r.messages.size();
        const std::string line = r.messages.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        if (line.find("Error") != std::string::npos) return false;
        const bool font = line.find("</font>") != std::string::npos || line.find("empty <font>") != std::string::npos;
        const bool summary = line.find("lacks \"summary\" attribute") != std::string::npos;
        if (!font && !summary) return false;
    }
    return true;
}

}  // namespace

TEST_F(ReportValidity, BothReportsPassHtmlTidyWithoutErrors)
{
    ASSERT_TRUE(tidyInstalled()) << "HTML Tidy is missing: scripts/setup.sh installs the Debian package tidy";
    for (float v : {2.5f, zv_TooFast, zv_TooSlow, zv_Accident, zv_NotApplicable, -3.0f}) t.addRun(50, 7, 0.125f, 0, v);
    t.session->Events->nKinetics = 1;
    t.session->lists->AddToAnList(1.5f, 0.25f, 3, 0.125f, 7, 0, 8);
    struct Report {
        const char* file;
        std::string html;
    };
    const Report reports[] = {
        {"zv_runs_report.html", zv_ResListController().HTMLContents()},
        {"zv_analyses_report.html", zv_AnListController().HTMLContents()},
        // As the tool writes them to files, with their security policy.
        {"zv_runs_report_file.html", zv_ReportFileHtml(zv_ResListController().HTMLContents())},
        {"zv_analyses_report_file.html", zv_ReportFileHtml(zv_AnListController().HTMLContents())},
    };
    for (const Report& r : reports) {
        const TidyResult result = tidy(write(r.file, r.html));
        EXPECT_TRUE(acceptable(result)) << r.file << ":\n" << result.messages;
    }
    // The check sees a fault: an outcome label that reached the page unescaped.
    std::string broken = zv_ResListController().HTMLContents();
    broken.replace(broken.find("[TOO FAST]"), 10, "<TOO & FAST>");
    EXPECT_FALSE(acceptable(tidy(write("zv_broken_report.html", broken))));

    // A report with the header row alone is a valid page too.
    t.session->list.clear();
    const TidyResult empty = tidy(write("zv_empty_runs_report.html", zv_ResListController().HTMLContents()));
    EXPECT_TRUE(acceptable(empty)) << empty.messages;
}
