// The commands of the Results menu.
#include "commands/zv_AnListController.h"
#include "commands/zv_ClipboardText.h"
#include "commands/zv_Commands.h"
#include "commands/zv_ResListController.h"
#include "session/zv_AppDelegate.h"

void zv_Commands::ResList() { zv_ResListController().showDialog(); }

void zv_Commands::AnList() { zv_AnListController().showDialog(); }

// Nothing confirms the copy: the student sees it when pasting.
void zv_Commands::Clipboard() { app->platform.dialogs->setClipboardText(zv_ClipboardText()); }
