#pragma once
// A session object on the fake platform services with the real Qt panels, for testing one
// panel or menu at a time: the workers exist, a fresh flags record and enzyme record are in
// place, and nothing has been shown.

#include "support/zv_FakePlatform.h"

#include "session/zv_AppDelegate.h"

#include <memory>

struct zv_FakeSession {
    zv_FakeSession();
    ~zv_FakeSession();

    zv_FakePlatform fakes;
    std::unique_ptr<zv_AppDelegate> session;
};
