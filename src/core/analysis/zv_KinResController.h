#pragma once
// The kinetic result dialog (plot and figures, with Print).

class zv_KinResController {
public:
    void showDialog();
};
