/*
 * Checks the vector and matrix arithmetic and the dense solvers behind the stitching geometry.
 * Most solver tests build a right-hand side or matrix from a known answer, run the solver and
 * compare within a tolerance suited to float or double. The solvers take flat row-major arrays,
 * except the singular value decomposition, which takes 1-based row pointers. Singular or
 * non-finite input must be reported by a false return, and several tests also pin down what
 * happens to the caller's arrays in that case.
 */
#include "testmain.h"

#include "matrix3.h"
#include "solvers.h"

#include <cmath>
#include <limits>
#include <random>
#include <vector>

// Makes the type known to Qt's meta-type system, through which test data columns such as the one
// in mapPoint_data are stored and fetched.
Q_DECLARE_METATYPE(CMatrix3)

namespace {

// Values are given row by row: index 5 goes to row 5 / 3 = 1, column 5 % 3 = 2. Pass nine values;
// a tenth would land in a fourth row that does not exist.
CMatrix3 fromRows(std::initializer_list<double> values)
{
    CMatrix3 m;
    int i = 0;
    for (double v : values) {
        m.m[i / 3][i % 3] = v;
        ++i;
    }
    return m;
}

double maxDifference(const CMatrix3 &a, const CMatrix3 &b)
{
    double worst = 0.0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::fabs(a.m[r][c] - b.m[r][c]));
    return worst;
}

CMatrix3 identity()
{
    CMatrix3 m;
    m.SetIdentity();
    return m;
}

// 1-based row pointers over a dense block, as the decomposition takes them.
struct OneBased
{
    // Row 0 and column 0 are allocated but serve as padding, so indices run from 1 to rows and 1
    // to cols. For 3 x 3 that is 16 doubles, with element (2, 3) at 2 * 4 + 3 = 11.
    OneBased(int rows, int cols)
        : data(std::size_t(rows + 1) * (cols + 1), 0.0)
        , pointers(rows + 1)
    {
        for (int r = 0; r <= rows; ++r)
            pointers[r] = data.data() + std::size_t(r) * (cols + 1);
    }
    double **rows() { return pointers.data(); }
    std::vector<double> data;
    // These point into the buffer of `data`. Copy the contents of `data` between equally sized
    // blocks, as svdReconstructs does; a copied struct would keep pointing at the source's buffer.
    std::vector<double *> pointers;
};

} // namespace

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void vectors();
    void rotationAndProducts();
    void orthonormalize();
    void mapPoint_data();
    void mapPoint();
    void luSolve();
    void luFailures_data();
    void luFailures();
    void leastSquares();
    void cholesky();
    void svdReconstructs_data();
    void svdReconstructs();
    void svdRefuses();
    void denseHelpers();
};

void TestGeometry::vectors()
{
    CVector3 v { 3.0, 0.0, 4.0 };
    // Normalize returns the length from before scaling, here the 5 of a 3-4-5 triangle, and
    // changes the vector in place.
    QCOMPARE(v.Normalize(), 5.0);
    QCOMPARE(v.x, 0.6);
    QCOMPARE(v.z, 0.8);
    CVector3 cross;
    CVector3 { 1, 0, 0 }.Cross(CVector3 { 0, 1, 0 }, cross);
    // x cross y giving +z fixes the right-handed convention that the orthonormalize test depends
    // on.
    QCOMPARE(cross.z, 1.0);
    QCOMPARE(cross.x, 0.0);
    cross.Negate();
    QCOMPARE(cross.z, -1.0);
}

void TestGeometry::rotationAndProducts()
{
    CMatrix3 m;
    m.SetRotation(CVector3 { 0.0, 0.0, 1.0 }, 0.0);
    // QCOMPARE on doubles allows a relative error, which shrinks to nothing against 0.0. A zero
    // angle therefore has to give the exact identity.
    QCOMPARE(maxDifference(m, identity()), 0.0);

    const double a = 0.3;
    m.SetRotation(CVector3 { 0.0, 1.0, 0.0 }, a);
    QCOMPARE(m.m[0][0], std::cos(a));
    QCOMPARE(m.m[0][2], std::sin(a));
    QCOMPARE(m.m[2][0], -std::sin(a));
    QCOMPARE(m.m[2][2], std::cos(a));
    QCOMPARE(m.m[1][1], 1.0);

    // A rotation times its transpose is the identity, also when the product
    // is written over one of its factors.
    CMatrix3 t;
    m.TransposeTo(t);
    CMatrix3 p = m;
    p.Product(p, t);
    QVERIFY(maxDifference(p, identity()) < 1e-15);

    CMatrix3 sum;
    // The sine terms of a rotation about y have opposite signs across the diagonal, so adding the
    // transpose cancels them and doubles the cosines.
    sum.Sum(m, t);
    QCOMPARE(sum.m[0][2], 0.0);
    QCOMPARE(sum.m[0][0], 2 * std::cos(a));

    CVector3 out;
    // The vector is treated as a column on the right of the matrix, so the z axis picks out the
    // third column: (sin a, 0, cos a).
    m.Transform(CVector3 { 0, 0, 1 }, out);
    QCOMPARE(out.x, std::sin(a));
    QCOMPARE(out.z, std::cos(a));

    CMatrix3 columns;
    columns.SetColumns(CVector3 { 1, 2, 3 }, CVector3 { 4, 5, 6 }, CVector3 { 7, 8, 9 });
    QCOMPARE(maxDifference(columns, fromRows({ 1, 4, 7, 2, 5, 8, 3, 6, 9 })), 0.0);
    CMatrix3 back;
    back.SetTransposeOf(columns);
    QCOMPARE(maxDifference(back, fromRows({ 1, 2, 3, 4, 5, 6, 7, 8, 9 })), 0.0);
}

void TestGeometry::orthonormalize()
{
    // The axis has length 3 and is normalized before it is handed to SetRotation.
    CVector3 axis { 1.0, 2.0, 2.0 };
    axis.Normalize();
    CMatrix3 rotation;
    rotation.SetRotation(axis, 0.7);
    CMatrix3 m = rotation;
    // A matrix that is already a rotation must pass through unchanged apart from rounding.
    m.Orthonormalize();
    QVERIFY(maxDifference(m, rotation) < 1e-12);

    // A disturbed rotation comes back orthogonal and right-handed, with its
    // first column along the (smoothed) first input column.
    CMatrix3 disturbed = rotation;
    disturbed.m[0][1] += 0.05;
    disturbed.m[2][2] -= 0.04;
    disturbed.m[1][0] += 0.03;
    disturbed.Orthonormalize();
    CMatrix3 t;
    disturbed.TransposeTo(t);
    CMatrix3 gram;
    gram.Product(t, disturbed);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != c)
                QVERIFY2(std::fabs(gram.m[r][c]) < 1e-12, "columns are orthogonal");
    QVERIFY(std::fabs(gram.m[0][0] - 1.0) < 1e-12);
    // The second column's length is held to 1e-3 only, against 1e-12 for the first. Code that
    // needs unit columns to rounding accuracy can count on the first one alone.
    QVERIFY(std::fabs(gram.m[1][1] - 1.0) < 1e-3);
    CVector3 c0, c1, c2, cross;
    disturbed.Column(0, c0);
    disturbed.Column(1, c1);
    disturbed.Column(2, c2);
    c0.Cross(c1, cross);
    // The third column must equal the first cross the second, which is what makes the result
    // right-handed and not a mirror image.
    QVERIFY(std::fabs(cross.x - c2.x) + std::fabs(cross.y - c2.y) + std::fabs(cross.z - c2.z) < 1e-14);
    QVERIFY(maxDifference(disturbed, rotation) < 0.05);
}

void TestGeometry::mapPoint_data()
{
    QTest::addColumn<CMatrix3>("matrix");
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("point");
    // The source centre is subtracted from the point before the ray is turned, and the target
    // centre is added after projection. In the truncation row y is 0 - 0 + 1.6 + 0.5 = 2.1, which
    // becomes 2.
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPointF>("source");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("identity, equal centres")
        << identity() << 0 << QPoint(17, 4) << QPointF(50, 40) << QPointF(50, 40) << QPoint(17, 4);
    // x = trunc(0 - 0 - 3.2 + 0.5) = trunc(-2.7) = -2 (toward zero, not to nearest)
    QTest::newRow("truncation toward zero")
        << identity() << 0 << QPoint(0, 0) << QPointF(-3.2, 1.6) << QPointF(0, 0) << QPoint(-2, 2);
    CMatrix3 quarter;
    quarter.SetRotation(CVector3 { 0, 0, 1 }, M_PI / 2);
    QTest::newRow("quarter turn in the image plane")
        << quarter << 1 << QPoint(10, 0) << QPointF(0, 0) << QPointF(0, 0) << QPoint(0, 10);
    CMatrix3 sideways;
    // The sign is part of the contract: a negative angle about y moves the point towards larger x,
    // by 500 * 0.1 = 50.
    sideways.SetRotation(CVector3 { 0, 1, 0 }, -std::atan(0.1));
    // focal 1000 at level 1 is 500: a centre ray turned by atan(0.1) lands 50 px over.
    QTest::newRow("pan at level 1") << sideways << 1 << QPoint(0, 0) << QPointF(0, 0) << QPointF(0, 0) << QPoint(50, 0);
    // A ray without depth cannot be projected, so both coordinates get the far marker instead of
    // the result of a division by zero.
    QTest::newRow("ray parallel to the plane") << CMatrix3 {} << 0 << QPoint(3, 3) << QPointF(0, 0) << QPointF(0, 0)
                                               << QPoint(PanoFarCoordinate, PanoFarCoordinate);
}

void TestGeometry::mapPoint()
{
    QFETCH(CMatrix3, matrix);
    QFETCH(int, level);
    QFETCH(QPoint, point);
    QFETCH(QPointF, target);
    QFETCH(QPointF, source);
    QFETCH(QPoint, expected);
    const POINT mapped = matrix.MapPoint(1000.0, level, POINT { point.x(), point.y() },
        CPoint2D { target.x(), target.y() }, CPoint2D { source.x(), source.y() });
    QCOMPARE(QPoint(mapped.x, mapped.y), expected);
}

void TestGeometry::luSolve()
{
    // Rows of very different scale; the pivot is chosen relative to each row.
    float a[9] = { 1e-3f, 2e-3f, 1e-3f, 4.0f, 1.0f, -2.0f, 1.0f, 3.0f, 5.0f };
    const float x0[3] = { 1.0f, -2.0f, 3.0f };
    float b[3];
    // b has to be computed before LUDecompose, which replaces the matrix with its factors.
    for (int r = 0; r < 3; ++r)
        b[r] = a[3 * r] * x0[0] + a[3 * r + 1] * x0[1] + a[3 * r + 2] * x0[2];
    int p[3];
    float scale[3];
    QVERIFY(LUDecompose(a, p, scale, 3));
    float x[3];
    // Back substitution needs the overwritten matrix together with the row order in p, both from
    // the same decomposition.
    LUBackSubstitute(a, p, x, b, 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::fabs(x[i] - x0[i]) < 1e-4f, qPrintable(QString::number(x[i])));
}

void TestGeometry::luFailures_data()
{
    QTest::addColumn<QList<float>>("matrix");
    // True where the failure must be found while the rows are still being scanned, before the
    // matrix is modified. In the other cases its contents after a failure are not checked, so a
    // caller needing the original must keep a copy.
    QTest::addColumn<bool>("untouched");
    QTest::newRow("zero row: fails before eliminating") << QList<float> { 2, 1, 1, 4, 3, 3, 0, 0, 0 } << true;
    QTest::newRow("zero pivot column") << QList<float> { 0, 1, 2, 0, 3, 4, 0, 5, 7 } << false;
    // The third row is the sum of the first two (1 + 2, 2 + 4, 3 + 7), so the rank is below 3.
    QTest::newRow("dependent rows: last pivot zero") << QList<float> { 1, 2, 3, 2, 4, 7, 3, 6, 10 } << false;
    QTest::newRow("not finite") << QList<float> { 1, 2, 3, 4, std::numeric_limits<float>::quiet_NaN(), 6, 7, 8, 10 }
                                << true;
}

void TestGeometry::luFailures()
{
    QFETCH(QList<float>, matrix);
    QFETCH(bool, untouched);
    QList<float> a = matrix;
    int p[3];
    float scale[3];
    QVERIFY(!LUDecompose(a.data(), p, scale, 3));
    if (untouched) {
        // NaN never equals itself, so an element that was NaN before and after is accepted
        // separately.
        for (int i = 0; i < 9; ++i)
            QVERIFY(a[i] == matrix[i] || (std::isnan(a[i]) && std::isnan(matrix[i])));
    }
}

void TestGeometry::leastSquares()
{
    // y = 2 t + 1 sampled at five points: columns t and 1.
    const float A[10] = { 0, 1, 1, 1, 2, 1, 3, 1, 4, 1 };
    const float b[5] = { 1, 3, 5, 7, 9 };
    float x[2] = { 0, 0 };
    QVERIFY(SolveLeastSquares(x, A, b, 5, 2));
    QVERIFY(std::fabs(x[0] - 2.0f) < 1e-4f);
    QVERIFY(std::fabs(x[1] - 1.0f) < 1e-4f);
    QCOMPARE(A[2], 1.0f); // inputs untouched
    QCOMPARE(b[4], 9.0f);

    // Two equal columns make AᵀA singular: x stays as it was.
    const float twin[6] = { 1, 1, 2, 2, 3, 3 };
    float kept[2] = { 42.0f, -7.0f };
    // Here AᵀA has 1 + 4 + 9 = 14 in all four places, so its determinant is 0.
    QVERIFY(!SolveLeastSquares(kept, twin, b, 3, 2));
    QCOMPARE(kept[0], 42.0f);
    QCOMPARE(kept[1], -7.0f);
}

void TestGeometry::cholesky()
{
    const double A[9] = { 4, 2, 2, 2, 5, 3, 2, 3, 6 };
    const double x0[3] = { 1, -1, 2 };
    double b[3];
    for (int r = 0; r < 3; ++r)
        b[r] = A[3 * r] * x0[0] + A[3 * r + 1] * x0[1] + A[3 * r + 2] * x0[2];
    double L[9], x[3], y[3];
    // L and y are storage supplied by the caller: n * n values for the factor and n for the
    // intermediate solution.
    QVERIFY(CholeskySolve(A, b, x, L, y, 3));
    for (int i = 0; i < 3; ++i)
        QVERIFY(std::fabs(x[i] - x0[i]) < 1e-12);
    // The first element of the factor is the square root of A's first element, here 4.
    QCOMPARE(L[0], 2.0);
    QCOMPARE(L[1], 0.0); // lower triangular

    const double zeros[9] = {};
    QVERIFY(!CholeskyDecompose(zeros, 3, L));
    const double indefinite[4] = { 1, 2, 2, 1 };
    // The first pivot is 1, but the second is 1 - 2 * 2 = -3, which has no real root. A symmetric
    // matrix must be positive definite to pass.
    QVERIFY(!CholeskyDecompose(indefinite, 2, L));
    const double notFinite[4] = { std::numeric_limits<double>::quiet_NaN(), 0, 0, 1 };
    QVERIFY(!CholeskySolve(notFinite, b, x, L, y, 2));
}

void TestGeometry::svdReconstructs_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<bool>("rankDeficient");
    for (unsigned seed = 1; seed <= 6; ++seed)
        QTest::addRow("3 x 3, seed %u", seed) << 3 << 3 << seed << false;
    QTest::newRow("3 x 3 of rank 2") << 3 << 3 << 11u << true;
    QTest::newRow("5 x 3") << 5 << 3 << 12u << false;
    QTest::newRow("1 x 1") << 1 << 1 << 13u << false;
}

void TestGeometry::svdReconstructs()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(unsigned, seed);
    QFETCH(bool, rankDeficient);
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    OneBased a(rows, cols), original(rows, cols), v(cols, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            a.rows()[r][c] = value(generator);
    if (rankDeficient)
        for (int c = 1; c <= cols; ++c)
            a.rows()[3][c] = a.rows()[1][c] - 2.0 * a.rows()[2][c];
    // The decomposition overwrites its input with U, so the original values are kept here for the
    // comparison.
    original.data = a.data;
    // One spare slot, because w is indexed from 1 like the matrices.
    std::vector<double> w(std::size_t(cols) + 1);

    QVERIFY(SingularValueDecompose(a.rows(), rows, cols, v.rows(), w.data()));
    double smallest = 1e300;
    for (int k = 1; k <= cols; ++k) {
        QVERIFY(w[k] >= 0.0);
        // The minimum is searched for, so the test does not assume that the singular values come
        // sorted.
        smallest = std::min(smallest, w[k]);
    }
    if (rankDeficient)
        QVERIFY(smallest < 1e-12);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            double sum = 0.0;
            // Rebuilds U * W * Vᵀ. V is returned untransposed, hence the index order [c][k].
            for (int k = 1; k <= cols; ++k)
                sum += a.rows()[r][k] * w[k] * v.rows()[c][k];
            QVERIFY2(std::fabs(sum - original.data[std::size_t(r) * (cols + 1) + c]) < 1e-12,
                qPrintable(QStringLiteral("element %1,%2").arg(r).arg(c)));
        }
    }
    // V is orthogonal; U has orthonormal columns.
    for (int i = 1; i <= cols; ++i) {
        for (int j = 1; j <= cols; ++j) {
            double vv = 0.0, uu = 0.0;
            for (int k = 1; k <= cols; ++k)
                vv += v.rows()[k][i] * v.rows()[k][j];
            for (int k = 1; k <= rows; ++k)
                uu += a.rows()[k][i] * a.rows()[k][j];
            QVERIFY(std::fabs(vv - (i == j ? 1.0 : 0.0)) < 1e-12);
            // A column of U that belongs to a zero singular value is not determined by the input,
            // so the check is left out for the rank 2 case.
            if (!rankDeficient)
                QVERIFY(std::fabs(uu - (i == j ? 1.0 : 0.0)) < 1e-12);
        }
    }
}

void TestGeometry::svdRefuses()
{
    OneBased wide(2, 3), v(3, 3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            wide.rows()[r][c] = r + c;
    const std::vector<double> before = wide.data;
    double w[4] = {};
    // More columns than rows is not accepted; the 5 x 3 case above shows that the reverse is.
    QVERIFY(!SingularValueDecompose(wide.rows(), 2, 3, v.rows(), w));
    QVERIFY(wide.data == before); // refused at once

    OneBased broken(3, 3);
    broken.rows()[2][2] = std::numeric_limits<double>::infinity();
    QVERIFY(!SingularValueDecompose(broken.rows(), 3, 3, v.rows(), w));
}

void TestGeometry::denseHelpers()
{
    const double A[6] = { 1, 2, 3, 4, 5, 6 }; // 2 x 3
    double t[6];
    TransposeMatrix(A, t, 2, 3);
    QCOMPARE(QList<double>(t, t + 6), (QList<double> { 1, 4, 2, 5, 3, 6 }));
    double p[4];
    // The sizes are the rows of A, the shared dimension and the columns of t. The result is A *
    // Aᵀ, for example 1 * 4 + 2 * 5 + 3 * 6 = 32 off the diagonal.
    MultiplyMatrices(A, t, p, 2, 3, 2);
    QCOMPARE(QList<double>(p, p + 4), (QList<double> { 14, 32, 32, 77 }));
}

ZT_TEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
