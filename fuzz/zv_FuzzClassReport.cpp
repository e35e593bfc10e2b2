// Any bytes at all, handed in as a student's file (twice, under two names) with a class key: the
// class report is built, and it is one page of well-formed UTF-8 with no control character but
// line ends, whatever the file holds; within a second (scripts/fuzz.sh runs with -timeout=1).
// Anything else (a crash, a sanitizer report, a leak, a hang) is a fault of the report.
#include "classcheck/zv_ClassReport.h"
#include "records/zv_VisibleText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "class report fault: %s\n", what);
    std::abort();
}

size_t count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zv_ClassReportInput input;
    const std::vector<uint8_t> bytes(data, data + size);
    input.files.push_back({"Ana.zvb_mac", bytes});
    input.files.push_back({"Bea.zvb_mac", bytes});
    input.keyName = "key.csv";
    input.keyText = "student,file,reference\r\nAna,Ana.zvb_mac,DH/37-141-102\r\nBea,Bea.zvb_mac,PR/45-220-000\r\n";
    input.date = "2026-12-17";
    const zv_ClassReportResult result = zv_BuildClassReport(input);
    check(result.ok, "a readable key refused");
    const std::string& html = result.html;
    for (size_t at = 0; at < html.size();) {
        uint32_t code = 0;
        const size_t n = zv_Utf8Sequence(reinterpret_cast<const unsigned char*>(html.data()) + at, html.size() - at, code);
        check(n != 0, "a byte that is not UTF-8");
        check(code >= 0x20 || code == '\n', "a control character");
        at += n;
    }
    check(count(html, "<svg") == count(html, "</svg>"), "an SVG not closed");
    check(count(html, "<section") == count(html, "</section>"), "a section not closed");
    check(html.find("<script") == std::string::npos, "a script");
    return 0;
}
