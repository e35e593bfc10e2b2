#include "session/zv_StartTiming.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {
class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            // The window is painted in one pass: end once the pass is over, whatever loop runs.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    bool seen_ = false;
};
}  // namespace

void zv_ExitWhenFirstWindowPainted()
{
    if (!qEnvironmentVariableIsSet("ZV_EXIT_WHEN_SHOWN") || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}
