#include "commands/zv_MenuBar.h"

#include "commands/zv_Commands.h"
#include "commands/zv_MenuTable.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_QtText.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace {
// The session can answer for its menus once its workers and flags exist.
bool sessionReady()
{
    return app && app->commands && app->Events;
}
} // namespace

zv_MenuBar::zv_MenuBar(QMenuBar* bar, std::function<void()> quit) : QObject(bar), bar_(bar), quit_(std::move(quit))
{
    // The menus, items, keys and separators are the core's table, which the page shows too.
    QList<QMenu*> menus;
    for (const zv_Menu& table : zv_MenuTable(zv_MenuKeys::Desktop)) {
        QMenu* menu = bar->addMenu(zv_Tr(table.title));
        menu->setObjectName(QLatin1String(table.objectName));
        // The Experiment menu's own title item: not a command, never routed.
        if (std::string(table.objectName) == "experimentMenu")
            actions_[static_cast<size_t>(zv_MenuItem::itemExperiment)] = menu->menuAction();
        for (const zv_MenuEntry& entry : table.entries) {
            if (entry.separatorBefore) menu->addSeparator();
            QKeySequence key;
            if (!entry.key.empty())
                key = QKeySequence(QString::fromStdString(entry.key.shown()), QKeySequence::PortableText);
            add(menu, entry.item, entry.title, key);
        }
        menus << menu;
    }
    for (QMenu* menu : menus) {
        // Home and End go to the first and last item a student can choose, as in the page.
        menu->installEventFilter(this);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateMenu(menu); });
        connect(menu, &QMenu::aboutToHide, this, [this, menu] { armShortcuts(menu); });
        armShortcuts(menu);
    }
}

QAction* zv_MenuBar::add(QMenu* menu, zv_MenuItem item, const char* title, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(zv_Tr(title));
    action->setObjectName(QLatin1String(title));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    if (item == zv_MenuItem::itemQuit)
        action->setMenuRole(QAction::QuitRole);
    else if (item == zv_MenuItem::itemAbout)
        action->setMenuRole(QAction::AboutRole);
    else
        action->setMenuRole(QAction::NoRole);
    connect(action, &QAction::triggered, this, [this, item] { trigger(item); });
    actions_[static_cast<size_t>(item)] = action;
    return action;
}

bool zv_MenuBar::eventFilter(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Home && key != Qt::Key_End) return QObject::eventFilter(watched, event);
    QList<QAction*> items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isEnabled() && a->isVisible()) items << a;
    if (!items.isEmpty()) menu->setActiveAction(key == Qt::Key_Home ? items.first() : items.last());
    return true;
}

QMenu* zv_MenuBar::menuOf(zv_MenuItem item) const
{
    QAction* a = action(item);
    if (!a) return nullptr;
    for (QObject* widget : a->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(widget)) return menu;
    return nullptr;
}

void zv_MenuBar::updateMenu(QMenu* menu)
{
    const bool ready = sessionReady();
    const zv_MenuState state = ready ? app->menuNeedsUpdate() : zv_MenuState{};
    for (int i = 0; i < zv_MenuItemCount; ++i) {
        const auto item = static_cast<zv_MenuItem>(i);
        QAction* a = actions_[static_cast<size_t>(i)];
        // The Experiment menu's title item carries no rule of its own.
        if (!a || item == zv_MenuItem::itemExperiment || !a->associatedObjects().contains(menu)) continue;
        if (item == zv_MenuItem::itemQuit) {
            a->setEnabled(true);
            continue;
        }
        a->setEnabled(ready && state.isEnabled(item));
        if (item == zv_MenuItem::itemSelect && ready) a->setText(zv_QStr(state.selectTitle));
    }
}

void zv_MenuBar::armShortcuts(QMenu* menu)
{
    for (int i = 0; i < zv_MenuItemCount; ++i) {
        const auto item = static_cast<zv_MenuItem>(i);
        QAction* a = actions_[static_cast<size_t>(i)];
        if (!a || item == zv_MenuItem::itemExperiment || !a->associatedObjects().contains(menu)) continue;
        a->setEnabled(zv_Commands::isAvailable(item));
    }
}

void zv_MenuBar::trigger(zv_MenuItem item)
{
    // Quit goes through the session's dispatcher, which asks about unsaved work; before the
    // session is up there is nothing to lose.
    if (item == zv_MenuItem::itemQuit && !sessionReady()) {
        if (quit_) quit_();
        return;
    }
    // A keyboard equivalent can fire without its menu having opened: check afresh.
    if (!sessionReady() || (bar_->isHidden() && item != zv_MenuItem::itemQuit) ||
        !app->menuNeedsUpdate().isEnabled(item))
        return;
    app->dispatch(item);
}
