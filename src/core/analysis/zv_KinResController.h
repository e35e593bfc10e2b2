#pragma once
// The kinetic result dialog: the kinetics plot with the fitted figures, which can be printed.

#include "analysis/zv_PlotDialogController.h"

class zv_KinResController : public zv_PlotDialogController {
public:
    zv_KinResController();
    zv_DisplayList drawPlot(float width, float height, bool printing) const override;
    std::string plotDescription() const override;
};
