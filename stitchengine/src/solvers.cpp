/*
 * Solves dense linear systems held in row-major arrays. The float half factors a matrix by LU with
 * row pivoting and serves least squares through the normal equations; the double half factors
 * symmetric positive definite matrices by Cholesky and adds plain transpose and product helpers.
 * In both halves a factorisation must succeed before its substitution runs, because the
 * substitution divides by the diagonal it left behind.
 */
#include "solvers.h"

#include <cmath>
#include <cstddef>
#include <vector>

// Factors a in place. Rows never move: p lists them in pivot order, and the later substitution
// must read a through it. A failure can leave a partly reduced.
bool LUDecompose(float *a, int *p, float *scale, int n)
{
    if (n < 1)
        return false;
    // Implicit scaling: each row's pivot candidate is weighed against the
    // row's largest entry, so rows of very different magnitude compete fairly.
    for (int i = 0; i < n; ++i) {
        float big = 0.0f;
        for (int j = 0; j < n; ++j) {
            const float value = std::fabs(a[i * n + j]);
            // A NaN would slip past the comparison below, since comparing with it is false.
            if (!std::isfinite(value)) {
                scale[i] = 0.0f;
                return false;
            }
            if (value > big)
                big = value;
        }
        if (big == 0.0f) {
            scale[i] = 0.0f;
            return false;
        }
        // For rows (1, 1000) and (1, 1) the first weights are 0.001 and 1, so the second row
        // becomes the pivot although both leading entries are equal.
        scale[i] = 1.0f / big;
        p[i] = i;
    }

    for (int k = 0; k < n - 1; ++k) {
        int best = k;
        float bestWeight = 0.0f;
        for (int i = k; i < n; ++i) {
            // The scale belongs to the stored row, not to its place in the pivot order, hence the
            // index through p.
            const float weight = std::fabs(a[p[i] * n + k]) * scale[p[i]];
            if (weight > bestWeight) {
                bestWeight = weight;
                best = i;
            }
        }
        if (bestWeight == 0.0f)
            return false;
        std::swap(p[k], p[best]);

        const float *pivotRow = a + p[k] * n;
        const float pivot = pivotRow[k];
        for (int i = k + 1; i < n; ++i) {
            float *row = a + p[i] * n;
            const float factor = row[k] / pivot;
            // The multiplier takes the place of the entry it eliminates, forming the lower factor,
            // whose diagonal of ones is not stored.
            row[k] = factor;
            if (factor != 0.0f) {
                for (int j = k + 1; j < n; ++j)
                    row[j] -= factor * pivotRow[j];
            }
        }
    }
    // The loop above stops before the last pivot, so it is tested here; for n = 1 this is the only
    // pivot test.
    return a[p[n - 1] * n + n - 1] != 0.0f;
}

// x must not share memory with b: entries of b are read in pivot order after x has begun to fill.
void LUBackSubstitute(const float *a, const int *p, float *x, const float *b, int n)
{
    for (int i = 0; i < n; ++i) {
        const float *row = a + p[i] * n;
        float sum = b[p[i]];
        for (int k = 0; k < i; ++k)
            sum -= row[k] * x[k];
        x[i] = sum;
    }
    for (int i = n - 1; i >= 0; --i) {
        const float *row = a + p[i] * n;
        float sum = x[i];
        for (int j = i + 1; j < n; ++j)
            sum -= row[j] * x[j];
        x[i] = sum / row[i];
    }
}

bool SolveLeastSquares(float *x, const float *A, const float *b, int m, int n)
{
    if (m <= 0 || n <= 0)
        return false;
    // One work block: Aᵀ (n x m), AᵀA (n x n), Aᵀb (n).
    std::vector<float> work(std::size_t(n) * (m + n + 1));
    float *At = work.data();
    float *AtA = At + std::size_t(n) * m;
    float *Atb = AtA + std::size_t(n) * n;
    // Transposing first puts each column of A in consecutive memory for the dot products below.
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < n; ++c)
            At[c * m + r] = A[r * n + c];
    for (int i = 0; i < n; ++i) {
        const float *ri = At + std::size_t(i) * m;
        for (int j = 0; j < n; ++j) {
            const float *rj = At + std::size_t(j) * m;
            float sum = 0.0f;
            for (int k = 0; k < m; ++k)
                sum += ri[k] * rj[k];
            AtA[i * n + j] = sum;
        }
        float sum = 0.0f;
        for (int k = 0; k < m; ++k)
            sum += ri[k] * b[k];
        Atb[i] = sum;
    }
    std::vector<int> p(n);
    std::vector<float> scale(n);
    // From here AtA holds its own factors. On failure x is left untouched.
    if (!LUDecompose(AtA, p.data(), scale.data(), n))
        return false;
    LUBackSubstitute(AtA, p.data(), x, Atb, n);
    return true;
}

// Reads only the diagonal and upper triangle of A, and clears L first, so the two must be separate
// arrays. For rows (4, 2) and (2, 5), L becomes (2, 0) and (1, 2).
bool CholeskyDecompose(const double *A, int n, double *L)
{
    for (int i = 0; i < n * n; ++i)
        L[i] = 0.0;
    for (int i = 0; i < n; ++i) {
        double d = A[i * n + i];
        for (int k = 0; k < i; ++k)
            d -= L[i * n + k] * L[i * n + k];
        for (int j = i + 1; j < n; ++j) {
            double sum = A[i * n + j];
            for (int k = 0; k < i; ++k)
                sum -= L[i * n + k] * L[j * n + k];
            L[j * n + i] = sum;
        }
        if (!(d > 0.0) || !std::isfinite(d)) // also NaN
            return false;
        const double root = std::sqrt(d);
        L[i * n + i] = root;
        for (int j = i + 1; j < n; ++j)
            L[j * n + i] /= root;
    }
    return true;
}

bool CholeskySubstitute(const double *b, double *x, int n, const double *L, double *y)
{
    for (int i = 0; i < n; ++i) {
        double sum = b[i];
        for (int k = 0; k < i; ++k)
            sum -= L[i * n + k] * y[k];
        y[i] = sum / L[i * n + i];
    }
    // The second pass needs the transpose of L, so it walks down column i of L instead of along a
    // row.
    for (int i = n - 1; i >= 0; --i) {
        double sum = y[i];
        for (int j = i + 1; j < n; ++j)
            sum -= L[j * n + i] * x[j];
        x[i] = sum / L[i * n + i];
    }
    return true;
}

// L keeps the factor afterwards, so CholeskySubstitute can solve for further right-hand sides
// without factoring again.
bool CholeskySolve(const double *A, const double *b, double *x, double *L, double *y, int n)
{
    if (!CholeskyDecompose(A, n, L))
        return false;
    return CholeskySubstitute(b, x, n, L, y);
}

void TransposeMatrix(const double *A, double *out, int m, int n)
{
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < n; ++c)
            out[c * m + r] = A[r * n + c];
}

// A is m x k, B is k x p and out is m x p; out must overlap neither input, as their entries are
// read again after the first result is written.
void MultiplyMatrices(const double *A, const double *B, double *out, int m, int k, int p)
{
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < p; ++c) {
            double sum = 0.0;
            for (int i = 0; i < k; ++i)
                sum += A[r * k + i] * B[i * p + c];
            out[r * p + c] = sum;
        }
    }
}
