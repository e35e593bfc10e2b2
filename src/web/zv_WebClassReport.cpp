// The teacher's page's program: the class report of the core, for the files the teacher drops
// on the page. The page hands over each file's bytes and the key's text, then asks for the
// report; everything the report says is decided by the core's report builder, as for
// "zymvera-tool check --html". Nothing here waits for the page: each call returns its answer.
#include "classcheck/zv_ClassReport.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_DialogServices.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

// The page's string table (Module.zvLookup): the text to show for an English text.
EM_JS(char*, zv_js_lookup, (const char* key), {
    const english = UTF8ToString(key);
    const text = Module["zvLookup"] ? Module["zvLookup"](english) : english;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

namespace {

// The report speaks the page's language: its texts are looked up in the page's table. The page
// asks nothing and opens nothing, so the rest of the seam is never used.
class PageTexts : public zv_UnattendedDialogs {
public:
    std::string lookup(const std::string& key) override
    {
        char* text = zv_js_lookup(key.c_str());
        std::string found = text;
        std::free(text);
        return found;
    }
};

// The program's texts are found through the running session's seams, which here hold only the
// page's table.
zv_AppDelegate& session()
{
    static PageTexts texts;
    static zv_AppDelegate running([] {
        zv_Platform platform;
        platform.dialogs = &texts;
        return platform;
    }());
    return running;
}

zv_ClassReportInput input;
// The last report's HTML, or the reason it could not be made.
std::string answer;
}  // namespace

// Forgets the files handed over so far.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_class_report_clear()
{
    input = {};
    answer.clear();
}

// One handed-in file: its name (without folder) and its bytes.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_class_report_add_file(const char* name, const uint8_t* bytes, size_t size)
{
    zv_HandedInFile file;
    file.name = name;
    if (size > 0) file.bytes.assign(bytes, bytes + size);
    input.files.push_back(std::move(file));
}

// The class's key: its file name as the report shows it, and its text.
extern "C" EMSCRIPTEN_KEEPALIVE void zv_class_report_set_key(const char* name, const char* text, size_t size)
{
    input.keyName = name;
    input.keyText.assign(text, size);
}

// Builds the report dated `date`; 1 when it was made (zv_class_report_text is its HTML), 0 when
// not (zv_class_report_text says why, in the program's words).
extern "C" EMSCRIPTEN_KEEPALIVE int zv_class_report_build(const char* date)
{
    input.date = date;
    session();
    zv_ClassReportResult result = zv_BuildClassReport(input);
    answer = result.ok ? std::move(result.html) : std::move(result.error);
    return result.ok ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* zv_class_report_text() { return answer.data(); }
extern "C" EMSCRIPTEN_KEEPALIVE size_t zv_class_report_text_size() { return answer.size(); }
