#include "session/zv_StartTiming.h"

#include <QCoreApplication>
#include <QDialog>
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
        // The first panel: the first dialog painted (the program's opening panel, the bare
        // program's message box), not the main window that may be painted with it.
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window())) {
            seen_ = true;
            // The panel is painted in one pass: end once the pass is over, whatever loop runs.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    bool seen_ = false;
};
}  // namespace

void zv_ExitWhenFirstPanelPainted()
{
    if (!qEnvironmentVariableIsSet("ZV_EXIT_WHEN_SHOWN") || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}
