// Singular value decomposition a = U diag(w) Vᵀ by the Golub–Reinsch method:
//
//  1. Householder reflections from the left (zeroing a column below the
//     diagonal) and from the right (zeroing a row beyond the superdiagonal)
//     reduce a to an upper bidiagonal matrix B with diagonal w[1..n] and
//     superdiagonal e[2..n] (e[i] joins columns i - 1 and i; e[1] is zero).
//  2. The right reflections are multiplied out into V, the left ones into the
//     storage of a, which becomes U.
//  3. Implicitly shifted QR sweeps (Givens rotations chasing a bulge down the
//     bidiagonal) drive e to zero from the bottom up; each sweep's shift is the
//     eigenvalue of the trailing 2 x 2 block of BᵀB nearer its last entry. An
//     element counts as zero once adding it to the matrix norm does not change
//     that norm, the norm being held in single precision.

#include "solvers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int maxSweeps = 30;

// sqrt(a² + b²) scaled by the larger magnitude, so neither square overflows.
double hypotenuse(double a, double b)
{
    const double absA = std::fabs(a);
    const double absB = std::fabs(b);
    if (absA > absB) {
        const double ratio = absB / absA;
        return absA * std::sqrt(1.0 + ratio * ratio);
    }
    if (absB == 0.0)
        return 0.0;
    const double ratio = absA / absB;
    return absB * std::sqrt(1.0 + ratio * ratio);
}

// |magnitude| with the sign of sign (zero counts as positive).
double signOf(double magnitude, double sign)
{
    return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude);
}

class Bidiagonal
{
public:
    Bidiagonal(double **a, int m, int n, double **v, double *w)
        : m_a(a)
        , m_m(m)
        , m_n(n)
        , m_v(v)
        , m_w(w)
        , m_e(std::size_t(n) + 1, 0.0)
    {
    }

    void reduce();
    void accumulateRight();
    void accumulateLeft();
    bool diagonalize();

private:
    bool negligible(double value) const { return std::fabs(value) + m_norm == m_norm; }
    void rotateColumns(double **matrix, int rows, int p, int q, double c, double s);
    void cancelSuperdiagonal(int l, int k);
    void sweep(int l, int k);

    double **m_a;
    int m_m;
    int m_n;
    double **m_v;
    double *m_w;
    std::vector<double> m_e; // superdiagonal, and scratch for the right reflections
    double m_norm = 0.0; // largest |w[i]| + |e[i]|, kept in single precision
    double m_lastRightG = 0.0; // the last right reflection's g, for accumulateRight
};

void Bidiagonal::reduce()
{
    double **a = m_a;
    double g = 0.0;
    double scale = 0.0;
    for (int i = 1; i <= m_n; ++i) {
        const int next = i + 1;
        m_e[i] = scale * g;

        // Left reflection: column i, rows i..m, onto its first element. The
        // column is divided by the sum of its magnitudes first, so the sum of
        // squares neither overflows nor underflows.
        g = 0.0;
        scale = 0.0;
        if (i <= m_m) {
            for (int k = i; k <= m_m; ++k)
                scale += std::fabs(a[k][i]);
            if (scale != 0.0) {
                double s = 0.0;
                for (int k = i; k <= m_m; ++k) {
                    a[k][i] /= scale;
                    s += a[k][i] * a[k][i];
                }
                const double f = a[i][i];
                g = -signOf(std::sqrt(s), f);
                const double h = f * g - s; // -|u|²/2 for u = column - g e_i
                a[i][i] = f - g;
                for (int j = next; j <= m_n; ++j) {
                    double dot = 0.0;
                    for (int k = i; k <= m_m; ++k)
                        dot += a[k][i] * a[k][j];
                    const double factor = dot / h;
                    for (int k = i; k <= m_m; ++k)
                        a[k][j] += factor * a[k][i];
                }
                for (int k = i; k <= m_m; ++k)
                    a[k][i] *= scale;
            }
        }
        m_w[i] = scale * g;

        // Right reflection: row i, columns i+1..n, onto its first element.
        g = 0.0;
        scale = 0.0;
        if (i <= m_m && i != m_n) {
            for (int k = next; k <= m_n; ++k)
                scale += std::fabs(a[i][k]);
            if (scale != 0.0) {
                double s = 0.0;
                for (int k = next; k <= m_n; ++k) {
                    a[i][k] /= scale;
                    s += a[i][k] * a[i][k];
                }
                const double f = a[i][next];
                g = -signOf(std::sqrt(s), f);
                const double h = f * g - s;
                a[i][next] = f - g;
                for (int k = next; k <= m_n; ++k)
                    m_e[k] = a[i][k] / h;
                for (int j = next; j <= m_m; ++j) {
                    double dot = 0.0;
                    for (int k = next; k <= m_n; ++k)
                        dot += a[j][k] * a[i][k];
                    for (int k = next; k <= m_n; ++k)
                        a[j][k] += dot * m_e[k];
                }
                for (int k = next; k <= m_n; ++k)
                    a[i][k] *= scale;
            }
        }
        const float bound = static_cast<float>(std::fabs(m_w[i]) + std::fabs(m_e[i]));
        m_norm = std::max(static_cast<float>(m_norm), bound);
    }
    m_lastRightG = g;
}

void Bidiagonal::accumulateRight()
{
    double **a = m_a;
    double **v = m_v;
    double g = m_lastRightG;
    for (int i = m_n; i >= 1; --i) {
        const int next = i + 1;
        if (i < m_n) {
            if (g != 0.0) {
                // The reflection's vector is row i beyond the diagonal; dividing
                // twice keeps a tiny product from underflowing.
                for (int j = next; j <= m_n; ++j)
                    v[j][i] = (a[i][j] / a[i][next]) / g;
                for (int j = next; j <= m_n; ++j) {
                    double dot = 0.0;
                    for (int k = next; k <= m_n; ++k)
                        dot += a[i][k] * v[k][j];
                    for (int k = next; k <= m_n; ++k)
                        v[k][j] += dot * v[k][i];
                }
            }
            for (int j = next; j <= m_n; ++j)
                v[i][j] = v[j][i] = 0.0;
        }
        v[i][i] = 1.0;
        g = m_e[i];
    }
}

void Bidiagonal::accumulateLeft()
{
    double **a = m_a;
    for (int i = std::min(m_m, m_n); i >= 1; --i) {
        const int next = i + 1;
        double g = m_w[i];
        for (int j = next; j <= m_n; ++j)
            a[i][j] = 0.0;
        if (g != 0.0) {
            g = 1.0 / g;
            for (int j = next; j <= m_n; ++j) {
                double dot = 0.0;
                for (int k = next; k <= m_m; ++k)
                    dot += a[k][i] * a[k][j];
                const double factor = (dot / a[i][i]) * g;
                for (int k = i; k <= m_m; ++k)
                    a[k][j] += factor * a[k][i];
            }
            for (int j = i; j <= m_m; ++j)
                a[j][i] *= g;
        } else {
            for (int j = i; j <= m_m; ++j)
                a[j][i] = 0.0;
        }
        a[i][i] += 1.0;
    }
}

// Columns p and q of matrix (rows 1..rows) become c p + s q and c q - s p.
void Bidiagonal::rotateColumns(double **matrix, int rows, int p, int q, double c, double s)
{
    for (int r = 1; r <= rows; ++r) {
        const double x = matrix[r][p];
        const double y = matrix[r][q];
        matrix[r][p] = x * c + y * s;
        matrix[r][q] = y * c - x * s;
    }
}

// w[l - 1] is negligible: rotations from the left chase e[l] off the
// bidiagonal, so the block l..k splits from the rows above it.
void Bidiagonal::cancelSuperdiagonal(int l, int k)
{
    const int above = l - 1;
    double c = 0.0;
    double s = 1.0;
    for (int i = l; i <= k; ++i) {
        const double f = s * m_e[i];
        m_e[i] = c * m_e[i];
        if (negligible(f))
            break;
        const double g = m_w[i];
        const double h = hypotenuse(f, g);
        m_w[i] = h;
        c = g / h;
        s = -f / h;
        rotateColumns(m_a, m_m, above, i, c, s);
    }
}

// One implicitly shifted QR sweep over the block l..k.
void Bidiagonal::sweep(int l, int k)
{
    double x = m_w[l];
    const double z = m_w[k];
    double y = m_w[k - 1];
    double g = m_e[k - 1];
    double h = m_e[k];
    // Shift: the eigenvalue of the trailing 2 x 2 block of BᵀB nearer z².
    double f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
    g = hypotenuse(f, 1.0);
    f = ((x - z) * (x + z) + h * ((y / (f + signOf(g, f))) - h)) / x;

    double c = 1.0;
    double s = 1.0;
    for (int j = l; j < k; ++j) {
        const int i = j + 1;
        g = m_e[i];
        y = m_w[i];
        h = s * g;
        g = c * g;
        double r = hypotenuse(f, h);
        m_e[j] = r;
        c = f / r;
        s = h / r;
        f = x * c + g * s;
        g = g * c - x * s;
        h = y * s;
        y *= c;
        rotateColumns(m_v, m_n, j, i, c, s);

        r = hypotenuse(f, h);
        m_w[j] = r;
        if (r != 0.0) {
            c = f / r;
            s = h / r;
        }
        f = c * g + s * y;
        x = c * y - s * g;
        rotateColumns(m_a, m_m, j, i, c, s);
    }
    m_e[l] = 0.0;
    m_e[k] = f;
    m_w[k] = x;
}

bool Bidiagonal::diagonalize()
{
    for (int k = m_n; k >= 1; --k) {
        for (int sweeps = 0;; ++sweeps) {
            // Find the top l of the unreduced block ending at k: e[l] is
            // negligible (the block splits there), or w[l - 1] is, which needs
            // a cancellation first. e[1] is zero, so l = 1 always splits.
            int l = k;
            bool splits = true;
            for (; l > 1; --l) {
                if (negligible(m_e[l]))
                    break;
                if (negligible(m_w[l - 1])) {
                    splits = false;
                    break;
                }
            }
            if (!splits)
                cancelSuperdiagonal(l, k);

            if (l == k) {
                // w[k] has converged; make it non-negative.
                if (m_w[k] < 0.0) {
                    m_w[k] = -m_w[k];
                    for (int j = 1; j <= m_n; ++j)
                        m_v[j][k] = -m_v[j][k];
                }
                break;
            }
            if (sweeps == maxSweeps - 1)
                return false;
            sweep(l, k);
        }
    }
    return true;
}

} // namespace

bool SingularValueDecompose(double **a, int m, int n, double **v, double *w)
{
    if (m < n || n < 1)
        return false;
    for (int r = 1; r <= m; ++r)
        for (int c = 1; c <= n; ++c)
            if (!std::isfinite(a[r][c]))
                return false;

    Bidiagonal bidiagonal(a, m, n, v, w);
    bidiagonal.reduce();
    bidiagonal.accumulateRight();
    bidiagonal.accumulateLeft();
    return bidiagonal.diagonalize();
}
