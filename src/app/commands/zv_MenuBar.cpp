#include "commands/zv_MenuBar.h"

#include "commands/zv_Commands.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_QtText.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
// The session can answer for its menus once its workers and flags exist.
bool sessionReady()
{
    return app && app->commands && app->Events;
}
} // namespace

zv_MenuBar::zv_MenuBar(QMenuBar* bar, std::function<void()> quit) : QObject(bar), bar_(bar), quit_(std::move(quit))
{
    QMenu* file = bar->addMenu(zv_Tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    add(file, zv_MenuItem::itemSave, ZV_TEXT_NOOP("Save..."), QKeySequence::Save);
    add(file, zv_MenuItem::itemLoad, ZV_TEXT_NOOP("Load..."), QKeySequence::Open);
    file->addSeparator();
    add(file, zv_MenuItem::itemRestart, ZV_TEXT_NOOP("Restart..."));
    file->addSeparator();
    // Not QKeySequence::Quit: some desktops give it no key at all.
    add(file, zv_MenuItem::itemQuit, ZV_TEXT_NOOP("Quit Zymvera"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* enzyme = bar->addMenu(zv_Tr("&Enzyme"));
    enzyme->setObjectName(QStringLiteral("enzymeMenu"));
    add(enzyme, zv_MenuItem::itemInformation, ZV_TEXT_NOOP("Information"), QKeySequence(Qt::CTRL | Qt::Key_I));
    add(enzyme, zv_MenuItem::itemSelect, ZV_TEXT_NOOP("Select..."));

    QMenu* results = bar->addMenu(zv_Tr("&Results"));
    results->setObjectName(QStringLiteral("resultsMenu"));
    add(results, zv_MenuItem::itemListExperimental, ZV_TEXT_NOOP("List experimental runs"),
        QKeySequence(Qt::CTRL | Qt::Key_L));
    // The entry boxes keep their own keys: Ctrl+C copies their text, and Unix desktops give
    // Ctrl+K and Ctrl+U to line editing; so the second list and Copy take Ctrl+Shift keys.
    add(results, zv_MenuItem::itemListKinetic, ZV_TEXT_NOOP("List kinetic analyses"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    add(results, zv_MenuItem::itemCopy, ZV_TEXT_NOOP("Copy runs to clipboard"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

    QMenu* analysis = bar->addMenu(zv_Tr("&Analysis"));
    analysis->setObjectName(QStringLiteral("analysisMenu"));
    add(analysis, zv_MenuItem::itemPrecision, ZV_TEXT_NOOP("Precision..."));
    add(analysis, zv_MenuItem::itemKinetics, ZV_TEXT_NOOP("Kinetics..."));
    add(analysis, zv_MenuItem::itemPHProfile, ZV_TEXT_NOOP("pH profile..."));

    QMenu* experiment = bar->addMenu(zv_Tr("E&xperiment"));
    experiment->setObjectName(QStringLiteral("experimentMenu"));
    // The menu's own title item: not a command, never routed.
    actions_[static_cast<size_t>(zv_MenuItem::itemExperiment)] = experiment->menuAction();
    add(experiment, zv_MenuItem::itemGoHome, ZV_TEXT_NOOP("Go home"));

    QMenu* help = bar->addMenu(zv_Tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    // F1 is not this item's: it opens the page of whichever window has focus (zv_HelpKey).
    add(help, zv_MenuItem::itemContents, ZV_TEXT_NOOP("Zymvera Help"));
    add(help, zv_MenuItem::itemHowWorks, ZV_TEXT_NOOP("How it works"));
    add(help, zv_MenuItem::itemWhatNext, ZV_TEXT_NOOP("What next?"));
    help->addSeparator();
    add(help, zv_MenuItem::itemMoreFrom, ZV_TEXT_NOOP("More from the authors..."));
    help->addSeparator();
    add(help, zv_MenuItem::itemAbout, ZV_TEXT_NOOP("About Zymvera"));

    for (QMenu* menu : {file, enzyme, results, analysis, experiment, help}) {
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
    if (item == zv_MenuItem::itemQuit) {
        if (quit_) quit_();
        return;
    }
    // A keyboard equivalent can fire without its menu having opened: check afresh.
    if (!sessionReady() || bar_->isHidden() || !app->menuNeedsUpdate().isEnabled(item)) return;
    app->dispatch(item);
}
