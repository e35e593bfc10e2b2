#include "analysis/zv_KinExamController.h"

// Placeholder until the kinetics plot lands.
void zv_KinExamController::showDialog() {}
