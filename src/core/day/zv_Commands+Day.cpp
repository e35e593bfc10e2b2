// Going home.
#include "commands/zv_Commands.h"

void zv_Commands::GoHome() {}
void zv_Commands::GoHomeNow() {}
