#pragma once
// Work queued to run on the user-interface thread once the current event handler returns.

#include "records/zv_Platform.h"

#include <QObject>

class zv_QtDeferredCalls : public QObject, public zv_DeferredCalls {
    Q_OBJECT
public:
    explicit zv_QtDeferredCalls(QObject* parent = nullptr) : QObject(parent) {}
    // Calls still queued when this object goes are dropped.
    void post(std::function<void()> call) override;
};
