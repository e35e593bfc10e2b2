#pragma once
// The pH-profile dialog: the plot of rate against pH, which can be printed.

#include "analysis/zv_PlotDialogController.h"

class zv_PHPResController : public zv_PlotDialogController {
public:
    zv_PHPResController();
    zv_DisplayList drawPlot(float width, float height, bool printing) const override;
    std::string plotDescription() const override;
};
