#include "bench/zv_EnzController.h"

#include "bench/zv_Layer.h"
#include "session/zv_AppDelegate.h"

zv_EnzController::zv_EnzController() : graphLayer_(std::make_unique<zv_Layer>()) {}
zv_EnzController::~zv_EnzController() = default;

void zv_EnzController::controlTextDidChange() {}
void zv_EnzController::GoButtonClicked() {}
void zv_EnzController::RepeatButtonClicked() {}

void zv_EnzController::PaintEnzGraph(float mode)
{
    graphLayer_->delay = mode;
    if (app->platform.graph) app->platform.graph->setNeedsDisplay();
}
