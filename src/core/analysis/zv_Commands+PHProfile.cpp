// The pH profile command.
#include "commands/zv_Commands.h"

bool zv_Commands::PHProfile() { return false; }
void zv_Commands::PHPRes() {}
