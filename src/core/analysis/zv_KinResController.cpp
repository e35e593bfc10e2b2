#include "analysis/zv_KinResController.h"

// Placeholder until the kinetics plot lands.
void zv_KinResController::showDialog() {}
