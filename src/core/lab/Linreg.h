#pragma once
// The straight line through the double-reciprocal points that gives the kinetic fit its
// starting estimates, and the 95 % points of Student's t distribution for its limits.

// Least-squares line from the sums of x, y, x*y and x*x over n points. Returns the address of
// a static pair, slope then intercept, overwritten by the next call.
const double* regress(double sumx, double sumy, double sumxy, double sumxx, int n);

// Two-sided 95 % point of Student's t for df degrees of freedom: the table up to 31, then the
// normal distribution's 1.96. A negative df (fewer than two points) gives the table's 0.
float t95(int df);
