#pragma once
// The page seen from the core's side. Every call into the page goes through here; the page's
// answers and the student's actions come back as events, one at a time, which the one thread
// of the program waits for (through ASYNCIFY) wherever it waits: at the top of the program,
// in a modal panel or in an alert. Nothing is ever called into the core while it waits, so the
// core runs exactly as it does on the desktop: a question is asked and answered in place.
//
// An event is a line of fields separated by tabs: its kind, then its arguments.

#include "records/zv_Escaping.h"

#include <functional>
#include <string>
#include <vector>

struct zv_WebEvent {
    std::string kind;
    std::vector<std::string> args;
    std::string arg(size_t k) const { return k < args.size() ? args[k] : std::string(); }
};

// Runs the work posted for after the current handler, then waits for the page's next event.
zv_WebEvent zv_WebNextEvent();

// Work run each time before the program waits for an event (files to hand to the browser).
void zv_WebSetBeforeWait(std::function<void()> work);

// Handles an event that any waiting loop must handle (a frame of the screen refresh); false
// for the others, which belong to whoever waits.
bool zv_WebHandleBackground(const zv_WebEvent& event);

// Work to run after the current handler has returned (the deferred-call seam).
void zv_WebPost(std::function<void()> work);

// A call to the page's host object: host[name](args...) with text arguments; the text it
// returns (empty for none).
std::string zv_WebCall(const std::string& name, const std::vector<std::string>& args = {});
// The same with bytes for the page (a file to download, a session to keep).
void zv_WebCallWithBytes(const std::string& name, const std::string& text, const std::vector<uint8_t>& bytes);

