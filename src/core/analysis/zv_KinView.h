#pragma once
// The kinetics plot: initial rate against substrate concentration for the marked runs, the
// fitted Michaelis-Menten curve and, under the plot, the fitted figures or the notice about
// runs above 50 Km with a dashed line there. Everything drawn is read from the session at
// the time of drawing; the view keeps only its frame and whether it is the print copy.

#include "lab/zv_DisplayList.h"

#include <string>
#include <vector>

class zv_FontMetrics;

// What a kinetics plot shows: the runs (substrate concentration, rate), the fitted figures, and
// how many runs lay above 50 Km. The view fills one from the session; the class report fills
// one from a student's file.
struct zv_KineticsFigure {
    std::vector<zv_Point> runs; // (S mM, v µmol/min)
    float Km = 0, cKm = 0, Vmax = 0, cVmax = 0, pH = 0;
    long nOutliers = 0;
    std::string ref; // the enzyme's reference number
    bool printing = false;
    // The title and the figures (or the notice) under the plot; a report that prints them in
    // its own text leaves them out.
    bool texts = true;
    // More Michaelis-Menten curves drawn as the fitted one is, over the same axes (the class
    // report's true curve).
    struct Curve {
        float Km = 0, Vmax = 0;
        zv_Color color = zv_Color::black();
        std::vector<double> dash;
        double lineWidth = 1.0;
    };
    std::vector<Curve> moreCurves;
};

// The kinetics plot of a figure in a frame of this size.
zv_DisplayList zv_DrawKinetics(zv_FontMetrics& fonts, float width, float height, const zv_KineticsFigure& figure);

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
