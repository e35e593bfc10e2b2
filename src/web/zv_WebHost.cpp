/*
 * Carries the core's calls to the page's host object and brings the page's events back to the
 * core. Text calls send their arguments as one JSON array and get back a malloc'd UTF-8 string,
 * which take() copies and frees. Byte calls hand the host a slice of the program's heap.
 * zv_WebNextEvent first drains the posted queue, then runs the before-wait work, then suspends on
 * the host's nextEvent until a line arrives. It splits that line at tabs into the event's kind and
 * its arguments.
 */
#include "zv_WebHost.h"

#include <emscripten.h>

#include <cstdlib>
#include <deque>

namespace {

// host[name](...args) with the arguments given as one JSON array; returns a new UTF-8 string.
EM_JS(char*, zv_js_call, (const char* name, const char* argsJson), {
    const host = Module["zvHost"];
    const result = host[UTF8ToString(name)].apply(host, JSON.parse(UTF8ToString(argsJson)));
    const text = (result === undefined || result === null) ? "" : String(result);
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(void, zv_js_call_bytes, (const char* name, const char* text, const uint8_t* bytes, int size), {
    const host = Module["zvHost"];
    host[UTF8ToString(name)](UTF8ToString(text), HEAPU8.slice(bytes, bytes + size));
});

// Awaited in JavaScript: the program's one thread is suspended here until the page's next event
// line is ready.
EM_ASYNC_JS(char*, zv_js_next_event, (), {
    const line = await Module["zvHost"].nextEvent();
    const size = lengthBytesUTF8(line) + 1;
    const copy = _malloc(size);
    stringToUTF8(line, copy, size);
    return copy;
});

std::deque<std::function<void()>>& posted()
{
    static std::deque<std::function<void()>> queue;
    return queue;
}

// Copies the string the host allocated and frees it, so no caller frees it; a null pointer gives
// an empty string.
std::string take(char* utf8)
{
    std::string s = utf8 ? utf8 : "";
    std::free(utf8);
    return s;
}

}  // namespace

std::string zv_WebCall(const std::string& name, const std::vector<std::string>& args)
{
    std::string json = "[";
    // Arguments are joined with commas, each as zv_JsonString writes it; no arguments give "[]".
    for (size_t k = 0; k < args.size(); ++k) json += (k ? "," : "") + zv_JsonString(args[k]);
    json += "]";
    return take(zv_js_call(name.c_str(), json.c_str()));
}

void zv_WebCallWithBytes(const std::string& name, const std::string& text, const std::vector<uint8_t>& bytes)
{
    zv_js_call_bytes(name.c_str(), text.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

namespace {
std::function<void()>& beforeWait()
{
    static std::function<void()> work;
    return work;
}
}  // namespace

void zv_WebSetBeforeWait(std::function<void()> work) { beforeWait() = std::move(work); }

void zv_WebPost(std::function<void()> work) { posted().push_back(std::move(work)); }

zv_WebEvent zv_WebNextEvent()
{
    // Posted work runs in order; work that a posted call posts runs in the same pass.
    while (!posted().empty()) {
        // Each piece of work is moved out and popped before it runs, so work it posts lands behind
        // it and the same loop reaches it.
        std::function<void()> work = std::move(posted().front());
        posted().pop_front();
        work();
    }
    if (beforeWait()) beforeWait()();
    const std::string line = take(zv_js_next_event());
    zv_WebEvent event;
    // A line "panel\t3\tok" gives the kind "panel" and the arguments {"3","ok"}. An empty line
    // gives an empty kind and no arguments. A trailing tab adds one empty last argument.
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        std::string field = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (event.kind.empty() && start == 0)
            event.kind = std::move(field);
        else
            event.args.push_back(std::move(field));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return event;
}
