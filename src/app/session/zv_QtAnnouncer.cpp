#include "session/zv_QtAnnouncer.h"

#include "session/zv_QtText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

namespace {

const QLatin1String kNoticeName("zv_Notice");
const QLatin1String kNoticeTextName("zv_NoticeText");

// Takes no room and paints nothing: only the accessibility bus sees it.
class Invisible : public QWidget {
public:
    Invisible(QWidget* parent, QLatin1String name) : QWidget(parent)
    {
        setObjectName(name);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The notice is a notification holding one label with the text. Orca speaks a notification as
// "notification", its name, then the labels inside it, and keeps the labels' text in its list
// of notifications (and shows it in braille): so the text is the label's, and the notice itself
// has no name, which would be spoken twice.
class NoticeAccessible : public QAccessibleWidget {
public:
    NoticeAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && role() == QAccessible::StaticText) return widget()->accessibleName();
        return {};
    }
};

QAccessibleInterface* noticeFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget") || !object) return nullptr;
    if (object->objectName() == kNoticeName)
        return new NoticeAccessible(static_cast<QWidget*>(object), QAccessible::Notification);
    if (object->objectName() == kNoticeTextName)
        return new NoticeAccessible(static_cast<QWidget*>(object), QAccessible::StaticText);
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
    // In a main window, inside its central widget: a child of the main window itself would be
    // taken into the main window's own layout.
    QWidget* parent = window;
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) parent = main->centralWidget();
    if (!notice_ || notice_->parentWidget() != parent) {
        delete notice_.data();
        notice_ = new Invisible(parent, kNoticeName);
        new Invisible(notice_, kNoticeTextName);
    }
    // Hidden and shown again, so that a screen reader hears it as a new notification even
    // when the text is the same as last time.
    notice_->hide();
    notice_->findChild<QWidget*>(kNoticeTextName)->setAccessibleName(text);
    notice_->raise();
    notice_->show();
}
