#include "session/zv_HelpKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* anchorProperty = "zvHelpAnchor";

bool isHelpKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The window's Help button, whichever way the window's layout names it.
QAbstractButton* helpButtonOf(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() != window) continue;
        if (button->objectName().compare(QLatin1String("helpButton"), Qt::CaseInsensitive) == 0 &&
            button->isVisible() && button->isEnabled())
            return button;
    }
    return nullptr;
}
} // namespace

zv_HelpKey::zv_HelpKey(std::function<void(const QString&)> openAnchor, QObject* parent)
    : QObject(parent), openAnchor_(std::move(openAnchor))
{
    qApp->installEventFilter(this);
}

void zv_HelpKey::setAnchor(QWidget* widget, const char* anchor)
{
    widget->setProperty(anchorProperty, QString::fromLatin1(anchor));
}

zv_HelpKey::Target zv_HelpKey::targetFor(QWidget* focus)
{
    Target target;
    // Outwards from the focus: a named page first, then the Help button of each window met,
    // so that an alert leads to the page of the panel beneath it.
    for (QWidget* widget = focus; widget; widget = widget->parentWidget()) {
        const QVariant named = widget->property(anchorProperty);
        if (named.isValid()) {
            target.anchor = named.toString();
            return target;
        }
        if (widget->isWindow()) {
            if (QAbstractButton* help = helpButtonOf(widget)) {
                target.helpButton = help;
                return target;
            }
        }
    }
    target.anchor = QStringLiteral("index");
    return target;
}

bool zv_HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (!isHelpKey(event) || !watched->isWidgetType()) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed here so that no shortcut takes F1, then handled as the key arrives.
        event->accept();
        return true;
    }
    helpRequested(static_cast<QWidget*>(watched));
    return true;
}

void zv_HelpKey::helpRequested(QWidget* focus)
{
    const Target target = targetFor(focus);
    if (target.helpButton)
        target.helpButton->click();
    else
        openAnchor_(target.anchor);
}
