#pragma once
// The nonlinear least-squares engine behind the kinetic fit: 1-based vectors and matrices,
// the Levenberg-Marquardt minimiser with its evaluation routine, Gauss-Jordan elimination,
// the re-ordering of the covariance matrix and the Michaelis-Menten model.
//
// Numbers are single precision throughout, except the Marquardt parameter lambda, which the
// caller holds in double precision. Nothing here aborts: the routines that can fail return 1
// on success and 0 on failure and leave it to the caller to tell the student.
//
// Every vector and matrix is indexed from its first index (1 for all of ours): v[1] is the
// first element of a vector made by vector(1, n), m[1][1] the first of a matrix made by
// matrix(1, r, 1, c). Index 0 exists in the block but is never used, so no pointer ever
// points outside the memory it belongs to.

namespace nrc {

// Allocation. Each returns null when the memory cannot be had (or the index range is not one
// of first >= 0 and last >= first - 1); the caller checks.
float* vector(long first, long last);
int* ivector(long first, long last);
// Null if the row-pointer array or any row cannot be allocated (what was taken is given back).
float** matrix(long firstRow, long lastRow, long firstCol, long lastCol);
// Each accepts null. The last indices are not needed and are there for symmetry.
void free_vector(float* v, long first, long last);
void free_ivector(int* v, long first, long last);
// Releases the rows from the last down to the first, then the row-pointer array.
void free_matrix(float** m, long firstRow, long lastRow, long firstCol, long lastCol);

// A model: value at x for the parameters a[1..na], and the derivatives of the value with
// respect to each parameter into dyda[1..na].
using Model = void (*)(float x, float a[], float* y, float dyda[], int na);

// One call of the Levenberg-Marquardt protocol. lambda < 0 starts a fit (allocates the working
// state, completes lista, sets lambda to 0.001 and makes the first step); lambda > 0 tries one
// step and moves lambda down (accepted) or up (rejected); lambda == 0 finishes the fit: the
// covariance matrix replaces the work matrix and the working state is released. Returns 1, or
// 0 when the working state cannot be had, lista is not a valid parameter list, the curvature
// matrix is singular, or no fit is in progress. After a 0 the fit is over (its working state
// is released) and the arrays passed in must not be trusted.
// The working state is static: one fit at a time.
int mrqmin(float x[], float y[], float sigma[], int npoints, float params[], int nparams, int lista[], int nfit,
           float** covariance, float** curvature, float* chisquare, Model model, double* lambda);

// Releases the working state of a fit abandoned before its finishing call; harmless when none
// is in progress.
void mrqmin_abandon();

// Curvature matrix (1..nfit square), gradient (1..nfit) and chi-square of the model at params.
// Returns 0 (and leaves the outputs unset) only when its scratch vector cannot be had.
int mrqcof(float x[], float y[], float sigma[], int npoints, float params[], int nparams, int lista[], int nfit,
           float** curvature, float beta[], float* chisquare, Model model);

// Gauss-Jordan elimination with full pivoting: a (1..size square) is replaced by its inverse,
// b (1..size x 1..columns) by the solutions. Returns 0 when the matrix is singular (or when
// every remaining candidate pivot is not a number, or scratch memory cannot be had).
int gaussj(float** a, int size, float** b, int columns);

// Spreads the covariance of the nfit fitted parameters over all nparams, in parameter order,
// with zeros for the parameters held fixed.
void covsrt(float** covariance, int nparams, int lista[], int nfit);

// v = Vmax * S / (Km + S) with a[1] = Vmax (µmol/min) and a[2] = Km (mM); S in mM.
void MMkin(float S, float a[], float* v, float dyda[], int na);

}  // namespace nrc
