#include "session/zv_QtAnnouncer.h"

#include "session/zv_QtText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

// A notice takes no room and paints nothing: only the accessibility bus sees it.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("zv_Notice"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        // Orca reads a notification's name and then its description: the text is its name only.
        if (t == QAccessible::Name) return widget()->accessibleName();
        return {};
    }
};

QAccessibleInterface* noticeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && object && object->objectName() == QLatin1String("zv_Notice"))
        return new NoticeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

zv_QtAnnouncer::zv_QtAnnouncer(QWidget* mainWindow) : mainWindow_(mainWindow)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    (void)installed;
}

zv_QtAnnouncer::~zv_QtAnnouncer()
{
    delete notice_.data();
}

void zv_QtAnnouncer::announce(const std::string& text)
{
    pending_ << zv_QStr(text);
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { deliver(); });
}

void zv_QtAnnouncer::deliver()
{
    scheduled_ = false;
    if (pending_.isEmpty()) return;
    // A panel that has just opened is announced by the screen reader first (its title and the
    // focused control): the notice waits until the panel is the active window, so that it comes
    // after them rather than before, where they would cut it off. Never for long.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !modal->isActiveWindow() && waits_ < kMostWaits) {
        ++waits_;
        scheduled_ = true;
        QTimer::singleShot(kWaitMilliseconds, this, [this] { deliver(); });
        return;
    }
    waits_ = 0;
    const QString text = pending_.join(QLatin1Char(' '));
    pending_.clear();
    delivered_ << text;

    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    if (!window) window = mainWindow_;
    if (!window) return;
    if (!notice_ || notice_->window() != window) {
        delete notice_.data();
        notice_ = new Notice(window);
    }
    // Hidden and shown again, so that a screen reader hears it as a new notification even
    // when the text is the same as last time.
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->raise();
    notice_->show();
}
