/*
 * Tests a mask that stores one bit per pixel, and the paste of one image onto another that such a
 * mask controls. The tests build small masks and images of their own, change them and compare the
 * set pixels, rectangles or raw bytes with values worked out by hand, so no test depends on
 * another. Bit calls take the row first, as (y, x), while points and lines are written x first.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "image.h"
#include "mask.h"

namespace {

// Collects pixels row by row, left to right, so a literal list to compare with must be in that
// order too.
QList<QPoint> setPixels(const CMask &mask)
{
    QList<QPoint> points;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            if (mask.GetBit(y, x))
                points.append(QPoint(x, y));
    return points;
}

QList<int> rectList(const RECT &r)
{
    return { r.left, r.top, r.right, r.bottom };
}

} // namespace

class TestEngineMask : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void nonPositiveSizeIsEmpty();
    void boundingRect();
    void drawLine_data();
    void drawLine();
    void farLineIsClipped();
    void combineAndCopy();
    void pasteMasked();
    void pasteMaskedClipsToImages();
};

void TestEngineMask::layout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("stride");
    // Rows are padded to whole groups of 32 bits: 32 pixels just fill 4 bytes, and the 33rd takes
    // another 4.
    QTest::newRow("1 wide") << 1 << 4;
    QTest::newRow("32 wide") << 32 << 4;
    QTest::newRow("33 wide") << 33 << 8;
}

void TestEngineMask::layout()
{
    QFETCH(int, width);
    QFETCH(int, stride);
    CMask mask(width, 3);
    QCOMPARE(mask.Stride(), stride);
    QCOMPARE(mask.Size(), std::uint32_t(3 * stride));
    QVERIFY(setPixels(mask).isEmpty());
    // Pixel x of row y is bit x & 7 of byte y x stride + x / 8.
    const int x = width - 1;
    // The last pixel of the last row is the extreme case: at width 33, x is 32, which is bit 0 of
    // byte 2 * 8 + 4 = 20.
    mask.SetBit(2, x, true);
    QCOMPARE(int(mask.Bits()[2 * stride + x / 8]), 1 << (x & 7));
    QVERIFY(mask.TestBit(2, x));
    QVERIFY(!mask.TestBit(2, width)); // outside
    QVERIFY(!mask.TestBit(-1, 0));
    mask.SetBit(2, x, false);
    QCOMPARE(int(mask.Bits()[2 * stride + x / 8]), 0);
}

void TestEngineMask::nonPositiveSizeIsEmpty()
{
    CMask zero(0, 5), negative(-3, -3);
    QVERIFY(zero.IsEmpty());
    QVERIFY(negative.IsEmpty());
    QCOMPARE(zero.Width(), 0);
    CMask mask(4, 4);
    // A failed Create does not keep the old 4 x 4 pixels; the mask ends up empty.
    QVERIFY(!mask.Create(4, 0));
    QVERIFY(mask.IsEmpty());
    QCOMPARE(rectList(mask.BoundingRect()), (QList<int> { 0, 0, 0, 0 }));
}

void TestEngineMask::boundingRect()
{
    CMask mask(40, 20);
    // With no pixel set, left and top hold the width and height and right and bottom hold 0, so
    // left > right tells a clear mask from one with pixels.
    QCOMPARE(rectList(mask.BoundingRect()), (QList<int> { 40, 20, 0, 0 }));
    mask.SetBit(2, 9, true);
    QCOMPARE(int(mask.Bits()[2 * mask.Stride() + 1]), 0x02); // pixel 9 of row 2: bit 1 of byte 2 stride + 1
    mask.Clear();
    mask.SetBit(7, 5, true);
    // Right and bottom are inclusive: a single pixel gives equal edges.
    QCOMPARE(rectList(mask.BoundingRect()), (QList<int> { 5, 7, 5, 7 }));
    QCOMPARE(rectList(mask.Rect()), (QList<int> { 5, 7, 5, 7 }));
    mask.SetBit(19, 39, true);
    mask.SetBit(0, 12, true);
    QCOMPARE(rectList(mask.BoundingRect()), (QList<int> { 5, 0, 39, 19 }));

    // Padding bits beyond the width are not pixels.
    CMask narrow(3, 2);
    // 0xf8 sets bits 3 to 7, while a row 3 wide uses only bits 0 to 2.
    narrow.Bits()[0] = 0xf8;
    QCOMPARE(rectList(narrow.BoundingRect()), (QList<int> { 3, 2, 0, 0 }));
}

void TestEngineMask::drawLine_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::newRow("shallow") << QLine(0, 0, 4, 2)
                             << QList<QPoint> { QPoint(0, 0), QPoint(1, 1), QPoint(3, 2), QPoint(2, 1) };
    // The start is drawn and the end is not, so the reversed line gains (4, 2) and loses (0, 0).
    // Halves round to the larger y both ways: y is 0.5 at x = 1 and becomes 1.
    QTest::newRow("shallow, backwards") << QLine(4, 2, 0, 0)
                                        << QList<QPoint> { QPoint(4, 2), QPoint(3, 2), QPoint(2, 1), QPoint(1, 1) };
    QTest::newRow("steep") << QLine(1, 0, 0, 3) << QList<QPoint> { QPoint(1, 0), QPoint(1, 1), QPoint(0, 2) };
    QTest::newRow("diagonal") << QLine(0, 0, 3, 3) << QList<QPoint> { QPoint(0, 0), QPoint(1, 1), QPoint(2, 2) };
    // The only point is also the end point, so nothing is drawn.
    QTest::newRow("one point") << QLine(2, 2, 2, 2) << QList<QPoint> {};
    QTest::newRow("partly outside") << QLine(-2, 1, 2, 1) << QList<QPoint> { QPoint(0, 1), QPoint(1, 1) };
}

void TestEngineMask::drawLine()
{
    QFETCH(QLine, line);
    QFETCH(QList<QPoint>, expected);
    CMask mask(6, 4);
    mask.DrawLine(line.x1(), line.y1(), line.x2(), line.y2(), 1);
    QList<QPoint> drawn = setPixels(mask);
    // The expected points are listed as the line runs, so both lists are sorted by row, then
    // column.
    const auto order = [](const QPoint &a, const QPoint &b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); };
    std::sort(drawn.begin(), drawn.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    QCOMPARE(drawn, expected);

    // Value 0 clears the same pixels.
    mask.DrawLine(line.x1(), line.y1(), line.x2(), line.y2(), 0);
    QVERIFY(setPixels(mask).isEmpty());
}

void TestEngineMask::farLineIsClipped()
{
    // End points a solver threw far out: the pixels over the mask are drawn
    // (and only the steps over the mask are visited).
    CMask mask(50, 10);
    mask.DrawLine(-2000000000, 3, 2000000000, 3, 1);
    mask.DrawLine(7, -2000000000, 7, 2000000000, 1);
    // The row and the column cross at (7, 3), which counts once.
    QCOMPARE(setPixels(mask).size(), 50 + 10 - 1);
    QVERIFY(mask.GetBit(3, 0) && mask.GetBit(3, 49) && mask.GetBit(0, 7) && mask.GetBit(9, 7));
}

void TestEngineMask::combineAndCopy()
{
    CMask a(10, 4), b(10, 4), other(9, 4);
    a.SetBit(1, 1, true);
    a.SetBit(2, 2, true);
    b.SetBit(2, 2, true);
    b.SetBit(3, 9, true);
    // SetBit leaves the stored rectangle alone; it still holds zeros until it is computed.
    QCOMPARE(rectList(a.Rect()), (QList<int> { 0, 0, 0, 0 }));
    // Widths 9 and 10 both give a stride of 4, so equal byte counts are not enough: the sizes
    // themselves must match.
    QVERIFY(!a.Or(other));
    QVERIFY(!a.AndNot(other));
    CMask both = a;
    QVERIFY(both.Or(b));
    QCOMPARE(setPixels(both), (QList<QPoint> { QPoint(1, 1), QPoint(2, 2), QPoint(9, 3) }));
    // Every pixel of b goes, even (2, 2), which a had set as well.
    QVERIFY(both.AndNot(b));
    QCOMPARE(setPixels(both), (QList<QPoint> { QPoint(1, 1) }));

    // A copy gets the bounding rectangle of the bits, and so does its original.
    const CMask copy(a);
    QCOMPARE(rectList(copy.Rect()), (QList<int> { 1, 1, 2, 2 }));
    QCOMPARE(rectList(a.Rect()), (QList<int> { 1, 1, 2, 2 }));
    QCOMPARE(setPixels(copy), setPixels(a));

    CMask target(10, 4);
    QVERIFY(b.CopyBitsTo(target));
    QCOMPARE(setPixels(target), setPixels(b));
    QVERIFY(!b.CopyBitsTo(other));
}

void TestEngineMask::pasteMasked()
{
    EngineFixture fixture;
    CImage src(4, 3, 24), dst(6, 5, 24);
    QCOMPARE(src.Fill(0x0000FF), 0);
    QCOMPARE(dst.Fill(0xFFFFFF), 0);
    QCOMPARE(src.Lock(), 0);
    QCOMPARE(dst.Lock(), 0);
    CMask srcMask(4, 3), dstMask(6, 5);

    // Canvas: source at (10, 20), destination at (8, 19).
    const RECT region { 10, 20, 14, 23 };
    // The source mask is still clear, so nothing may be pasted although the region covers the
    // whole source.
    PasteMasked(region, POINT { 10, 20 }, POINT { 8, 19 }, src, srcMask, dst, &dstMask);
    for (int y = 0; y < 5; ++y)
        for (int i = 0; i < 18; ++i)
            QCOMPARE(int(dst.Row(y)[i]), 255);
    QVERIFY(setPixels(dstMask).isEmpty());

    srcMask.SetBit(0, 0, true);
    srcMask.SetBit(2, 3, true);
    // Here right and bottom are exclusive, 14 - 10 = 4 pixels wide, unlike in BoundingRect.
    PasteMasked(region, RECT { 10, 20, 14, 23 }, RECT { 8, 19, 14, 24 }, src, srcMask, dst, &dstMask);
    // Source (0, 0) lands on destination (2, 1), source (3, 2) on (5, 3).
    QCOMPARE(setPixels(dstMask), (QList<QPoint> { QPoint(2, 1), QPoint(5, 3) }));
    // Pixel 2 starts at byte 2 * 3 = 6. The low byte of the fill colour 0x0000FF is stored last of
    // the three.
    QCOMPARE((QList<int> { dst.Row(1)[6], dst.Row(1)[7], dst.Row(1)[8] }), (QList<int> { 0, 0, 255 }));
    QCOMPARE((QList<int> { dst.Row(3)[15], dst.Row(3)[16], dst.Row(3)[17] }), (QList<int> { 0, 0, 255 }));
    // Byte 9 begins pixel 3, whose source bit is clear, so it stays white.
    QCOMPARE(int(dst.Row(1)[9]), 255);
    src.Unlock();
    dst.Unlock();
}

void TestEngineMask::pasteMaskedClipsToImages()
{
    EngineFixture fixture;
    CImage src(4, 4, 24), dst(3, 3, 24);
    QCOMPARE(src.Fill(0x000000), 0);
    QCOMPARE(dst.Fill(0xFFFFFF), 0);
    QCOMPARE(src.Lock(), 0);
    QCOMPARE(dst.Lock(), 0);
    CMask srcMask(4, 4);
    // With every source bit set, only the clipping can limit the paste.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            srcMask.SetBit(y, x, true);
    // The region covers more than either image: only the common part is written.
    PasteMasked(RECT { -100, -100, 100, 100 }, POINT { 0, 0 }, POINT { 2, 2 }, src, srcMask, dst, nullptr);
    // Destination pixels (0..1, 0..1) lie over the source; the rest does not.
    QCOMPARE(int(dst.Row(0)[0]), 0);
    // The destination starts at canvas (2, 2) and the source ends at 3, so two columns and two
    // rows overlap. Byte 5 is the last of column 1, byte 6 the first of column 2.
    QCOMPARE(int(dst.Row(1)[5]), 0);
    QCOMPARE(int(dst.Row(0)[6]), 255);
    QCOMPARE(int(dst.Row(2)[0]), 255);
    QCOMPARE(int(dst.Row(2)[6]), 255);
    dst.Unlock();
    src.Unlock();
}

ZT_TEST_GUILESS_MAIN(TestEngineMask)
#include "tst_enginemask.moc"
