#include "lab/Nrc.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace nrc {

namespace {

// A block for indices 0..last, of which first..last are used. Sizes that no allocator could
// satisfy are refused here rather than handed to it. The blocks hold plain numbers and
// pointers, so they come from the C allocator: in the web page, where exceptions are caught
// by JavaScript, the C++ operator new (even its nothrow form) is entered through a JavaScript
// wrapper, and a fit takes a few dozen blocks.
template <class T>
T* allocateBlock(long first, long last)
{
    static_assert(std::is_trivial_v<T>);
    if (first < 0 || last < first - 1) return nullptr;
    const auto count = static_cast<unsigned long long>(last) + 1;
    if (count > static_cast<unsigned long long>(PTRDIFF_MAX) / sizeof(T) / 2) return nullptr;
    // An empty block (last = first - 1) is a real one, never a null that would read as a failure.
    return static_cast<T*>(std::malloc(static_cast<std::size_t>(count > 0 ? count : 1) * sizeof(T)));
}

}  // namespace

float* vector(long first, long last) { return allocateBlock<float>(first, last); }

int* ivector(long first, long last) { return allocateBlock<int>(first, last); }

float** matrix(long firstRow, long lastRow, long firstCol, long lastCol)
{
    float** m = allocateBlock<float*>(firstRow, lastRow);
    if (!m) return nullptr;
    for (long r = firstRow; r <= lastRow; ++r) {
        m[r] = vector(firstCol, lastCol);
        if (!m[r]) {
            // Give back the rows already taken, so a failed allocation costs nothing.
            for (long k = r - 1; k >= firstRow; --k) free_vector(m[k], firstCol, lastCol);
            std::free(m);
            return nullptr;
        }
    }
    return m;
}

void free_vector(float* v, long, long) { std::free(v); }

void free_ivector(int* v, long, long) { std::free(v); }

void free_matrix(float** m, long firstRow, long lastRow, long firstCol, long lastCol)
{
    if (!m) return;
    for (long r = lastRow; r >= firstRow; --r) free_vector(m[r], firstCol, lastCol);
    std::free(m);
}

// ---------------------------------------------------------------------------------------------
// The Levenberg-Marquardt protocol.

namespace {

// Working state of the fit in progress, from its starting call to its finishing call.
struct WorkingState {
    float* da = nullptr;       // parameter increments of the current step
    float* atry = nullptr;     // trial parameters
    float* beta = nullptr;     // gradient at the best parameters so far
    float** oneda = nullptr;   // right-hand side for gaussj, then its solution
    float ochisq = 0.0f;       // chi-square of the best parameters so far
    int nparams = 0;
    int nfit = 0;
};

WorkingState work;

bool fitInProgress() { return work.oneda != nullptr; }

void releaseWorkingState()
{
    free_vector(work.beta, 1, work.nparams);
    free_vector(work.da, 1, work.nparams);
    free_vector(work.atry, 1, work.nparams);
    free_matrix(work.oneda, 1, work.nfit, 1, 1);
    work = WorkingState{};
}

// The working state of a new fit, in the order oneda, atry, da, beta.
bool allocateWorkingState(int nparams, int nfit)
{
    work.nparams = nparams;
    work.nfit = nfit;
    work.oneda = matrix(1, nfit, 1, 1);
    if (work.oneda) work.atry = vector(1, nparams);
    if (work.atry) work.da = vector(1, nparams);
    if (work.da) work.beta = vector(1, nparams);
    if (!work.beta) {
        releaseWorkingState();
        return false;
    }
    return true;
}

// Appends the parameters that are not fitted, in ascending order, after entries 1..nfit.
// False when an entry names a parameter twice, or names one outside 1..nparams (it is then
// not counted, so the list cannot reach nparams entries).
bool completeParameterList(int lista[], int nparams, int nfit)
{
    int filled = nfit;
    for (int j = 1; j <= nparams; ++j) {
        int uses = 0;
        for (int k = 1; k <= nfit; ++k)
            if (lista[k] == j) ++uses;
        if (uses > 1) return false;
        if (uses == 0) {
            if (filled >= nparams) return false;
            lista[++filled] = j;
        }
    }
    return filled == nparams;
}

}  // namespace

void mrqmin_abandon() { releaseWorkingState(); }

int mrqmin(float x[], float y[], float sigma[], int npoints, float params[], int nparams, int lista[], int nfit,
           float** covariance, float** curvature, float* chisquare, Model model, double* lambda)
{
    if (*lambda < 0.0) {
        // A fit left without its finishing call must not keep its memory.
        releaseWorkingState();
        if (nfit < 1 || nfit > nparams) return 0;
        if (!allocateWorkingState(nparams, nfit)) return 0;
        if (!completeParameterList(lista, nparams, nfit)) {
            releaseWorkingState();
            return 0;
        }
        *lambda = static_cast<double>(0.001f);
        if (!mrqcof(x, y, sigma, npoints, params, nparams, lista, nfit, curvature, work.beta, chisquare, model)) {
            releaseWorkingState();
            return 0;
        }
        work.ochisq = *chisquare;
    } else if (!fitInProgress()) {
        return 0;
    }

    // The normal equations with the diagonal raised by the factor 1 + lambda.
    for (int j = 1; j <= nfit; ++j) {
        for (int k = 1; k <= nfit; ++k) covariance[j][k] = curvature[j][k];
        covariance[j][j] = static_cast<float>(static_cast<double>(curvature[j][j]) * (1.0 + *lambda));
        work.oneda[j][1] = work.beta[j];
    }
    if (!gaussj(covariance, nfit, work.oneda, 1)) {
        releaseWorkingState();
        return 0;
    }
    for (int j = 1; j <= nfit; ++j) work.da[j] = work.oneda[j][1];

    if (*lambda == 0.0) {
        covsrt(covariance, nparams, lista, nfit);
        releaseWorkingState();
        return 1;
    }

    for (int j = 1; j <= nparams; ++j) work.atry[j] = params[j];
    for (int j = 1; j <= nfit; ++j) work.atry[lista[j]] += work.da[j];
    if (!mrqcof(x, y, sigma, npoints, work.atry, nparams, lista, nfit, covariance, work.da, chisquare, model)) {
        releaseWorkingState();
        return 0;
    }

    if (*chisquare < work.ochisq) {
        *lambda *= static_cast<double>(0.1f);
        work.ochisq = *chisquare;
        for (int j = 1; j <= nfit; ++j) {
            for (int k = 1; k <= nfit; ++k) curvature[j][k] = covariance[j][k];
            work.beta[j] = work.da[j];
            params[lista[j]] = work.atry[lista[j]];
        }
    } else {
        *lambda *= 10.0;
        *chisquare = work.ochisq;
    }
    return 1;
}

int mrqcof(float x[], float y[], float sigma[], int npoints, float params[], int nparams, int lista[], int nfit,
           float** curvature, float beta[], float* chisquare, Model model)
{
    float* dyda = vector(1, nparams);
    if (!dyda) return 0;
    for (int j = 1; j <= nfit; ++j) {
        for (int k = 1; k <= j; ++k) curvature[j][k] = 0.0f;
        beta[j] = 0.0f;
    }
    *chisquare = 0.0f;
    for (int i = 1; i <= npoints; ++i) {
        float ymod = 0.0f;
        model(x[i], params, &ymod, dyda, nparams);
        const float w = 1.0f / (sigma[i] * sigma[i]);
        const float d = y[i] - ymod;
        for (int j = 1; j <= nfit; ++j) {
            const float t = dyda[lista[j]] * w;
            for (int k = 1; k <= j; ++k) curvature[j][k] += dyda[lista[k]] * t;
            beta[j] += t * d;
        }
        *chisquare += d * d * w;
    }
    for (int j = 2; j <= nfit; ++j)
        for (int k = 1; k < j; ++k) curvature[k][j] = curvature[j][k];
    free_vector(dyda, 1, nparams);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Gauss-Jordan elimination.

namespace {

// The biggest element (in magnitude) of the rows and columns not yet used as pivots; on equal
// magnitudes the later one in row-major order. A comparison with a NaN is false, so a NaN
// never becomes the pivot. Returns false when the matrix is singular (a column used twice) or
// when there is no candidate at all (every one of them NaN).
bool findPivot(float** a, int size, const int* uses, int* pivotRow, int* pivotCol)
{
    bool found = false;
    float biggest = 0.0f;
    for (int j = 1; j <= size; ++j) {
        if (uses[j] == 1) continue;
        for (int k = 1; k <= size; ++k) {
            if (uses[k] == 0) {
                if (std::fabs(a[j][k]) >= biggest) {
                    biggest = std::fabs(a[j][k]);
                    *pivotRow = j;
                    *pivotCol = k;
                    found = true;
                }
            } else if (uses[k] > 1) {
                return false;
            }
        }
    }
    return found;
}

}  // namespace

int gaussj(float** a, int size, float** b, int columns)
{
    int* uses = ivector(1, size);
    int* rowOf = ivector(1, size);
    int* colOf = ivector(1, size);
    auto finish = [&](int result) {
        free_ivector(colOf, 1, size);
        free_ivector(rowOf, 1, size);
        free_ivector(uses, 1, size);
        return result;
    };
    if (!uses || !rowOf || !colOf) return finish(0);

    for (int j = 1; j <= size; ++j) uses[j] = 0;
    for (int pass = 1; pass <= size; ++pass) {
        int row = 0;
        int col = 0;
        if (!findPivot(a, size, uses, &row, &col)) return finish(0);
        ++uses[col];
        if (row != col) {
            for (int l = 1; l <= size; ++l) std::swap(a[row][l], a[col][l]);
            for (int l = 1; l <= columns; ++l) std::swap(b[row][l], b[col][l]);
        }
        rowOf[pass] = row;
        colOf[pass] = col;
        if (a[col][col] == 0.0f) return finish(0);

        const float p = 1.0f / a[col][col];
        a[col][col] = 1.0f;
        for (int l = 1; l <= size; ++l) a[col][l] *= p;
        for (int l = 1; l <= columns; ++l) b[col][l] *= p;

        for (int r = 1; r <= size; ++r) {
            if (r == col) continue;
            const float f = a[r][col];
            a[r][col] = 0.0f;
            for (int l = 1; l <= size; ++l) a[r][l] -= a[col][l] * f;
            for (int l = 1; l <= columns; ++l) b[r][l] -= b[col][l] * f;
        }
    }
    // The row swaps turned the inverse's columns about; put them back, the last pass first.
    for (int pass = size; pass >= 1; --pass) {
        if (rowOf[pass] == colOf[pass]) continue;
        for (int r = 1; r <= size; ++r) std::swap(a[r][rowOf[pass]], a[r][colOf[pass]]);
    }
    return finish(1);
}

void covsrt(float** covariance, int nparams, int lista[], int nfit)
{
    for (int j = 1; j < nparams; ++j)
        for (int i = j + 1; i <= nparams; ++i) covariance[i][j] = 0.0f;
    for (int i = 1; i < nfit; ++i) {
        for (int j = i + 1; j <= nfit; ++j) {
            if (lista[j] > lista[i])
                covariance[lista[j]][lista[i]] = covariance[i][j];
            else
                covariance[lista[i]][lista[j]] = covariance[i][j];
        }
    }
    const float first = covariance[1][1];
    for (int j = 1; j <= nparams; ++j) {
        covariance[1][j] = covariance[j][j];
        covariance[j][j] = 0.0f;
    }
    covariance[lista[1]][lista[1]] = first;
    for (int j = 2; j <= nfit; ++j) covariance[lista[j]][lista[j]] = covariance[1][j];
    for (int j = 2; j <= nparams; ++j)
        for (int i = 1; i < j; ++i) covariance[i][j] = covariance[j][i];
}

void MMkin(float S, float a[], float* v, float dyda[], int)
{
    const float Vmax = a[1];
    const float Km = a[2];
    *v = Vmax * S / (Km + S);
    dyda[1] = S / (Km + S);
    dyda[2] = -(Vmax * S) / (S * S + (2.0f * Km * S + Km * Km));
}

}  // namespace nrc
