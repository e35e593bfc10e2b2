// The precision analysis command.
#include "commands/zv_Commands.h"

bool zv_Commands::Precision() { return false; }
