#pragma once
// The kinetic examination dialog (plot with the notice about runs above 50 Km).

class zv_KinExamController {
public:
    void showDialog();
};
