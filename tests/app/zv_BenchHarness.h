#pragma once
// A bench on the real Qt pieces (graph area, animation driver, font metrics, queued calls)
// with scripted dialogs and bench controls, for tests that let the event loop run.

#include "bench/zv_EnzController.h"
#include "bench/zv_GraphView.h"
#include "bench/zv_Layer.h"
#include "bench/zv_QtAnimationDriver.h"
#include "bench/zv_QtFontMetrics.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_QtDeferredCalls.h"
#include "session/zv_Reslist.h"
#include "support/zv_FakePlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <functional>
#include <memory>

// The program's queued calls, counting what is posted.
class zv_QueuedCalls : public zv_QtDeferredCalls {
public:
    void post(std::function<void()> call) override
    {
        ++posted;
        zv_QtDeferredCalls::post(std::move(call));
    }
    int posted = 0;
};

// The Qt animation driver, counting the animations started and ended.
class zv_CountingAnimation : public zv_AnimationDriver {
public:
    void start(double seconds, std::function<void(double)> onFrame, std::function<void()> onStop) override
    {
        ++started;
        lastSeconds = seconds;
        qt.start(seconds, std::move(onFrame), [this, onStop = std::move(onStop)] {
            ++stopped;
            onStop();
        });
    }
    void removeAll() override { qt.removeAll(); }
    zv_QtAnimationDriver qt;
    int started = 0;
    int stopped = 0;
    double lastSeconds = 0;
};

// Lets the event loop run until the condition holds or the time (in ms) is up.
inline bool zv_PumpUntil(const std::function<bool()>& done, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

inline void zv_PumpFor(int ms)
{
    zv_PumpUntil([] { return false; }, ms);
}

struct zv_BenchHarness {
    zv_BenchHarness(int width = 700, int height = 400)
    {
        zv_Platform p;
        p.dialogs = &dialogs;
        p.bench = &bench;
        p.deferred = &deferred;
        p.graph = &view;
        p.animation = &animation;
        p.fonts = &fonts;
        p.uniform = &uniform;
        session = std::make_unique<zv_AppDelegate>(p);
        session->createWorkers();
        session->Events = std::make_shared<zv_SFlags>();
        session->Events->bEnzSel = 1;
        session->Events->nResults = 1;
        session->Events->todNow = 1;
        session->lists = std::make_shared<zv_Reslist>();
        session->lists->InitResList();
        session->lists->InitAnList();
        view.resize(width, height);
        view.show();
    }
    ~zv_BenchHarness() { session.reset(); }

    zv_EnzController& ec() { return *session->ec; }
    zv_Layer& layer() { return *session->ec->graphLayer(); }

    // What the experiment engine does once it has recorded a run.
    void recordRun(float v, const std::string& rateText, float vol = 20, float pH = 7, float s = 1, float i = 0)
    {
        session->lists->AddToList(vol, pH, s, i, v);
        session->Events->nResults += 1;
        ec().setVelocityString(rateText);
        ec().PaintEnzGraph(bench.isRepeatEnabled() ? -2.0f : 2.0f);
    }

    zv_FakeDialogs dialogs;
    zv_FakeBench bench;
    zv_QueuedCalls deferred;
    zv_CountingAnimation animation;
    zv_QtFontMetrics fonts;
    zv_FakeUniform uniform;
    zv_GraphView view;
    std::unique_ptr<zv_AppDelegate> session;
};

// Pixels that are clearly red / clearly dark in an image.
inline int zv_CountPixels(const QImage& image, const std::function<bool(QColor)>& test, QRect area = {})
{
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixelColor(x, y));
    return n;
}
inline bool zv_IsRed(QColor c)
{
    return c.red() > 180 && c.green() < 120 && c.blue() < 120;
}
inline bool zv_IsDark(QColor c)
{
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}
// Any mark at all, such as a thin line smoothed over two rows of pixels.
inline bool zv_IsInk(QColor c)
{
    return c.lightness() < 200;
}
