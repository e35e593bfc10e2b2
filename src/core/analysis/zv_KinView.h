#pragma once
// The kinetics plot: initial rate against substrate concentration for the marked runs, the
// fitted Michaelis-Menten curve and, under the plot, the fitted figures or the notice about
// runs above 50 Km with a dashed line there. Everything drawn is read from the session at
// the time of drawing; the view keeps only its frame and whether it is the print copy.

#include "bench/zv_DisplayList.h"

#include <string>

class zv_KinView {
public:
    zv_KinView(float width, float height) : width_(width), height_(height) {}

    // The drawing of the whole frame.
    zv_DisplayList drawRect() const;
    // What the plot shows, in words: its axes, its points and, for the kinetics plot, the fitted
    // values or the notice that stands in their place. Needs no frame.
    static std::string description();

    // Set only on the copy made for printing, which draws its own vertical axis title.
    bool printing = false;

private:
    float width_;
    float height_;
};
