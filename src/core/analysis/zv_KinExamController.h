#pragma once
// The kinetic examination dialog: the kinetics plot with the notice about the runs done above
// 50 Km and a dashed line there. It offers no printing.

#include "analysis/zv_PlotDialogController.h"

class zv_KinExamController : public zv_PlotDialogController {
public:
    zv_KinExamController();
    zv_DisplayList drawPlot(float width, float height, bool printing) const override;
    std::string plotDescription() const override;
};
