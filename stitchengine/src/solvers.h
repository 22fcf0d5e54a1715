#pragma once

// Small dense solvers on caller-owned, row-major arrays: single-precision LU
// with implicit scaling (least-squares fits), double-precision Cholesky (the
// planar pair model), and the singular value decomposition (rotation fits).
// Non-finite input makes a decomposition fail instead of spreading.

// Decomposes the n x n matrix a in place with partial pivoting through the
// permutation p (rows are never moved); scale is work space of n floats.
// False when a row is entirely zero (before any elimination), a pivot column
// is zero, or the last pivot is zero.
bool LUDecompose(float *a, int *p, float *scale, int n);
// Solves a x = b with a and p from LUDecompose.
void LUBackSubstitute(const float *a, const int *p, float *x, const float *b, int n);
// x minimising |A x - b|² for the m x n matrix A, through the normal
// equations in single precision. Returns false and leaves x untouched when
// AᵀA is singular; A and b are not changed.
bool SolveLeastSquares(float *x, const float *A, const float *b, int m, int n);

// L (n x n, lower triangular) with L Lᵀ = A for a symmetric A; false when A is
// not positive definite.
bool CholeskyDecompose(const double *A, int n, double *L);
// Solves L Lᵀ x = b; y is work space of n doubles.
bool CholeskySubstitute(const double *b, double *x, int n, const double *L, double *y);
bool CholeskySolve(const double *A, const double *b, double *x, double *L, double *y, int n);

// a = U diag(w) Vᵀ (Golub–Reinsch). a and v are 1-based row pointers (row 0
// and column 0 unused): a (m x n) is overwritten by U, v (n x n) receives V,
// w[1..n] the singular values, non-negative and not sorted. False when m < n,
// when the input is not finite, or when a singular value does not converge in
// 30 sweeps.
bool SingularValueDecompose(double **a, int m, int n, double **v, double *w);

// out (n x m) = Aᵀ for A (m x n).
void TransposeMatrix(const double *A, double *out, int m, int n);
// out (m x p) = A (m x k) B (k x p).
void MultiplyMatrices(const double *A, const double *B, double *out, int m, int k, int p);
