/*
 * Qt-backed animation driver: each running animation is held in a shared Running record until it
 * finishes or removeAll ends it.
 */
#pragma once
// Drives the stroke-end fraction of the trace overlay with Qt's animation framework.

#include "records/zv_Platform.h"

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>
#include <vector>

class zv_QtAnimationDriver : public QObject, public zv_AnimationDriver {
    Q_OBJECT
public:
    explicit zv_QtAnimationDriver(QObject* parent = nullptr) : QObject(parent) {}
    ~zv_QtAnimationDriver() override;
    void start(double seconds, std::function<void(double)> onFrame, std::function<void()> onStop) override;
    void removeAll() override;

private:
    struct Running {
        // A QPointer reads null once Qt has deleted the animation, which the destructor and
        // removeAll check.
        QPointer<QVariantAnimation> animation;
        std::function<void()> onStop;
        bool stopped = false;
    };
    void finish(QVariantAnimation* animation);
    std::vector<std::shared_ptr<Running>> running_;
};
