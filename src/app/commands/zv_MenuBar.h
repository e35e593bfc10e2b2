#pragma once
// The program's menus. Every item routes through the session's dispatcher; before a menu
// opens, its items are enabled from the session's progress.

#include "commands/zv_MenuItem.h"

#include <QKeySequence>
#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

class zv_MenuBar : public QObject {
    Q_OBJECT
public:
    // quit ends the program (the Quit item does not pass through the dispatcher).
    zv_MenuBar(QMenuBar* bar, std::function<void()> quit);

    QAction* action(zv_MenuItem item) const { return actions_[static_cast<size_t>(item)]; }
    QMenu* menuOf(zv_MenuItem item) const;

    // Brings the items of one menu up to date, as it does just before the menu opens.
    void updateMenu(QMenu* menu);
    // Enables the items of a closed menu that the program has, so that their keyboard
    // equivalents reach trigger(), which decides from the session as it is at that moment.
    void armShortcuts(QMenu* menu);
    // Runs the command of an item, if the session is far enough on for it.
    void trigger(zv_MenuItem item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* add(QMenu* menu, zv_MenuItem item, const char* title, const QKeySequence& shortcut = {});

    QMenuBar* bar_;
    std::function<void()> quit_;
    std::array<QAction*, zv_MenuItemCount> actions_{};
};
