#pragma once
// The absorbance trace of the bench window's graph area.

class zv_Layer {
public:
    float delay = 0.0f;   // trace mode: above 0 new plot, below 0 repeat plot, 0 settled
};
