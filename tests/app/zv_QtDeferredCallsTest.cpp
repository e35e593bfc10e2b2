/*
 * Checks the deferred-call service: posted calls wait for the Qt event loop, run in the order
 * posted, and are dropped if the service is destroyed first.
 */
#include "session/zv_QtDeferredCalls.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(DeferredCalls, RunAfterTheCurrentHandlerInTheOrderPosted)
{
    zv_QtDeferredCalls deferred;
    std::vector<int> order;
    deferred.post([&] {
        order.push_back(1);
        deferred.post([&] { order.push_back(3); }); // queued behind what is already waiting
    });
    deferred.post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    // Two passes of the event loop are run, so the call posted during the first pass is reached
    // too.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(DeferredCalls, CallsStillQueuedWhenTheServiceGoesAreDropped)
{
    bool ran = false;
    {
        auto deferred = std::make_unique<zv_QtDeferredCalls>();
        deferred->post([&] { ran = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}
