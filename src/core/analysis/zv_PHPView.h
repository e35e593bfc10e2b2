#pragma once
// The pH-profile plot: initial rate against pH over pH 4 to 10, one cross per marked run, no
// curve. Built like the kinetics plot, with every item a tenth of the scaled width lower.

#include "lab/zv_DisplayList.h"

#include <string>

class zv_PHPView {
public:
    zv_PHPView(float width, float height) : width_(width), height_(height) {}

    // The drawing of the whole frame, from the session's current values.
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
