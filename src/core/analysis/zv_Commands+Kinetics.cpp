// The kinetic analysis command.
#include "commands/zv_Commands.h"

void zv_Commands::Kinetics() {}
void zv_Commands::KinRes() {}
void zv_Commands::KinExam() {}
