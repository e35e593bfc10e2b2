/*
 * Records each call into the platform fakes and answers from queues the test fills in advance.
 * Deferred calls and animations run only when the test drains or finishes them, which lets a test
 * inspect the state between those steps.
 */
#include "support/zv_FakePlatform.h"

std::string zv_FakeDialogs::lookup(const std::string& key)
{
    auto it = translations.find(key);
    // A key without a translation comes back unchanged, so texts read as their keys.
    return it == translations.end() ? key : it->second;
}

int zv_FakeDialogs::runAlert(const std::string& title, const std::string& text,
                             const std::vector<std::string>& buttons, zv_AlertStyle style, int escapeButton)
{
    // Recorded before `onAlert` runs, so the callback can read the alert through `alerts`.
    alerts.push_back({title, text, buttons, style, escapeButton});
    if (onAlert) onAlert(alerts.back());
    // With no answer queued, every alert is answered with its first button.
    if (answers.empty()) return zv_AlertFirstButton;
    int a = answers.front();
    answers.pop_front();
    return a;
}

void zv_FakeDeferred::drain()
{
    while (!queue.empty()) {
        // The call is taken out of the queue before it runs, so it can post more calls without
        // disturbing the one it came from; the loop then runs those as well.
        auto call = std::move(queue.front());
        queue.pop_front();
        call();
    }
}

void zv_FakeAnimation::start(double seconds, std::function<void(double)> onFrame, std::function<void()> onStop)
{
    ++started;
    running.push_back({seconds, std::move(onFrame), std::move(onStop)});
    // Every animation shows its first frame at progress 0 as soon as it starts.
    running.back().onFrame(0.0);
}

void zv_FakeAnimation::removeAll()
{
    // The list is emptied before any onStop runs, so an animation started from onStop lands in a
    // fresh list and is not stopped here.
    auto ending = std::move(running);
    running.clear();
    for (auto& r : ending) {
        ++stopped;
        r.onStop();
    }
}

void zv_FakeAnimation::finishAll()
{
    auto ending = std::move(running);
    running.clear();
    for (auto& r : ending) {
        // Unlike removeAll, each animation first gets its last frame at progress 1.
        r.onFrame(1.0);
        ++stopped;
        r.onStop();
    }
}

zv_Size zv_FakeFonts::measure(const std::string& utf8)
{
    // Count characters, not bytes.
    size_t chars = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted; "é" is two bytes
    // but one character, so it measures 8 points wide.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++chars;
    return {charWidth * static_cast<double>(chars), lineHeight};
}

uint32_t zv_FakeUniform::next()
{
    ++draws;
    // A draw from the fallback still counts in `draws`.
    if (values.empty()) return fallback;
    uint32_t v = values.front();
    values.pop_front();
    return v;
}

zv_Platform zv_FakePlatform::platform()
{
    // The platform points into this struct, so the struct must outlive every use of the platform.
    zv_Platform p;
    p.dialogs = &dialogs;
    p.bench = &bench;
    p.deferred = &deferred;
    p.graph = &graph;
    p.animation = &animation;
    p.fonts = &fonts;
    p.uniform = &uniform;
    p.announcer = &announcer;
    return p;
}
