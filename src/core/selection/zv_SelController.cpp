#include "selection/zv_SelController.h"

// Placeholder until the selection dialogs land: every selection is cancelled.
void zv_SelController::showDialog() { result = false; }
