#include "glyphdensity.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Boxes of size across a rectangle, one every step each way.
QList<QRectF> spread(const QRectF &area, double step, const QSizeF &size)
{
    QList<QRectF> boxes;
    for (double y = area.top(); y + size.height() <= area.bottom(); y += step)
        for (double x = area.left(); x + size.width() <= area.right(); x += step)
            boxes.append(QRectF(QPointF(x, y), size));
    return boxes;
}

} // namespace

class TestGlyphDensity : public QObject
{
    Q_OBJECT

private slots:
    void densestView_data();
    void densestView();
};

void TestGlyphDensity::densestView_data()
{
    QTest::addColumn<QList<QRectF>>("boxes");
    QTest::addColumn<QRectF>("bounds");
    // Where the view found must reach; null for none found.
    QTest::addColumn<QRectF>("crowd");

    const QRectF item(0, 0, 1000, 1000);
    const QSizeF glyph(8, 12);
    QTest::newRow("no glyphs") << QList<QRectF>() << item << QRectF();
    QTest::newRow("the item fits one view")
        << spread(QRectF(0, 0, 90, 90), 10, glyph) << QRectF(0, 0, 90, 90) << QRectF();
    QTest::newRow("glyphs spread evenly") << spread(item, 20, glyph) << item << QRectF();
    QTest::newRow("crowded in the corner")
        << spread(QRectF(0, 0, 100, 100), 4, glyph) + spread(item, 100, glyph) << item << QRectF();
    const QRectF farCorner(900, 900, 100, 100);
    QTest::newRow("crowded in the far corner")
        << spread(farCorner, 4, glyph) + spread(item, 100, glyph) << item << farCorner;
    // Strokes stretched down the whole item, crowded in one column, none
    // near the corner: as a text stretched a thousand times its height.
    QList<QRectF> strokes;
    for (double x = 600; x < 680; x += 2)
        strokes.append(QRectF(x, 150, 1, 850));
    QTest::newRow("tall strokes away from the corner") << strokes << item << QRectF(600, 150, 80, 850);
    // On an item of thousands of views the grid coarsens; the crowd is
    // still found.
    const QRectF vast(0, 0, 100000, 100000);
    const QRectF middle(50000, 50000, 100, 100);
    QTest::newRow("crowded in the middle of a vast item") << spread(middle, 2, glyph) << vast << middle;
}

// The view found holds the crowd of glyphs, is a view's size, and is found
// only where the item's corner clearly holds less.
void TestGlyphDensity::densestView()
{
    QFETCH(QList<QRectF>, boxes);
    QFETCH(QRectF, bounds);
    QFETCH(QRectF, crowd);

    const QSizeF view(100, 100);
    const std::optional<QRectF> found = GlyphDensity::densestView(boxes, bounds, view);
    QCOMPARE(found.has_value(), !crowd.isNull());
    if (!found)
        return;
    QCOMPARE(found->size(), view);
    QVERIFY2(found->intersects(crowd), qPrintable(QStringLiteral("%1,%2").arg(found->x()).arg(found->y())));
}

ZT_TEST_MAIN(TestGlyphDensity)
#include "tst_glyphdensity.moc"
