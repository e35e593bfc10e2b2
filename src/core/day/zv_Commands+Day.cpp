// Going home.
#include "commands/zv_Commands.h"

#include "records/zv_Laboratory.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_Expt.h"

void zv_Commands::GoHome()
{
    const std::string question =
        // Solution up to the dead volume could not have been used anyway.
        app->nulEnzyme > zv_DeadVolume
            ? zv_Text("Are you sure you want to go home now? (The remaining thawed enzyme solution will be wasted.)")
            : zv_Text("Are you sure you want to go home now?");
    // Only Yes goes on to GoHomeNow, which asks its own questions.
    if (zv_AskYes(zv_Text("Zymvera"), question)) GoHomeNow();
}

void zv_Commands::GoHomeNow()
{
    // The program ends only when the first answer is No and the second is Yes. A Yes to the first
    // question, or a No to "Are you sure", starts the next day instead.
    if (!zv_AskYes(zv_Text("Zymvera"),
                   zv_Text("You go home.\nDo you want to go in to work again? (Saying \"No\" will end the program; "
                           "saying \"Yes\" will start the next day.)")) &&
        zv_AskYes(zv_Text("Zymvera"), zv_Text("Are you sure you want to exit Zymvera?"))) {
        // The flag is set before the dialogs are told to terminate; NewDay checks it after its
        // panel.
        app->terminating = true;
        app->platform.dialogs->terminate();
        return;
    }
    app->expt->NewDay();
}
