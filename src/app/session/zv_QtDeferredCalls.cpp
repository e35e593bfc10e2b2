/*
 * Each posted call becomes a queued invocation on this object, run by the event loop.
 */
#include "session/zv_QtDeferredCalls.h"

#include <QMetaObject>

void zv_QtDeferredCalls::post(std::function<void()> call)
{
    QMetaObject::invokeMethod(
        this, [call = std::move(call)] { call(); }, Qt::QueuedConnection);
}
