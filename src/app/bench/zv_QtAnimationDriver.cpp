/*
 * Runs each requested animation as a QVariantAnimation going linearly from 0 to 1 over the given
 * seconds, passing each value to the frame callback. A shared Running entry in running_ tracks
 * each animation; finish and removeAll both take the entry out and mark it stopped before calling
 * onStop, so no stop callback runs twice.
 */
#include "bench/zv_QtAnimationDriver.h"

#include <QEasingCurve>

zv_QtAnimationDriver::~zv_QtAnimationDriver()
{
    for (auto& r : running_)
        if (r->animation) r->animation->disconnect(this);
}

void zv_QtAnimationDriver::start(double seconds, std::function<void(double)> onFrame, std::function<void()> onStop)
{
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // The duration is in milliseconds and truncated, so 0.75 s gives 750.
    animation->setDuration(static_cast<int>(seconds * 1000.0));
    animation->setEasingCurve(QEasingCurve::Linear);
    auto entry = std::make_shared<Running>();
    entry->animation = animation;
    entry->onStop = std::move(onStop);
    running_.push_back(entry);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [onFrame](const QVariant& v) { onFrame(v.toDouble()); });
    connect(animation, &QVariantAnimation::finished, this, [this, animation] { finish(animation); });
    // The caller gets the 0 frame before the animation starts.
    onFrame(0.0);
    animation->start();
}

void zv_QtAnimationDriver::finish(QVariantAnimation* animation)
{
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if ((*it)->animation == animation) {
            auto entry = *it;
            running_.erase(it);
            animation->disconnect(this);
            animation->deleteLater();
            if (!entry->stopped) {
                entry->stopped = true;
                entry->onStop();
            }
            return;
        }
    }
}

void zv_QtAnimationDriver::removeAll()
{
    // running_ is moved out first, so an onStop that starts a new animation adds it to an empty
    // running_ and not to the list being walked.
    auto ending = std::move(running_);
    running_.clear();
    for (auto& entry : ending) {
        if (entry->animation) {
            entry->animation->disconnect(this);
            entry->animation->stop();
            entry->animation->deleteLater();
        }
        if (!entry->stopped) {
            entry->stopped = true;
            entry->onStop();
        }
    }
}
