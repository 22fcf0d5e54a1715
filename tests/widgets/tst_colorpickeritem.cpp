/*
 * Drives a colour picker item, mostly inside a graphics scene, and checks what it picks, when it
 * signals and how it scales. Presses are built by hand and sent straight to the item, and painting
 * is judged by rendering the scene into a transparent image and looking for pixels with alpha. The
 * animation tests set the collapsed state or a progress value directly, so nothing waits for a
 * time line to run.
 */
#include "testmain.h"

#include "ccolorpickeritem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>

namespace {

// Skips the scene's own hit testing, so a point outside the picking areas still reaches the item.
// pos is in item coordinates, and no release follows.
void press(QGraphicsScene &scene, CColorPickerItem *item, const QPointF &pos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setPos(pos);
    event.setScenePos(item->mapToScene(pos));
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    scene.sendEvent(item, &event);
}

QImage render(QGraphicsScene &scene)
{
    QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    return image;
}

bool anyPainted(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

class TestColorPickerItem : public QObject
{
    Q_OBJECT

private slots:
    void picking_data();
    void picking();
    void samePickEmitsOnce();
    void setColorEmitsNothing();
    void collapsedItemPaintsNothing();
    void anchors_data();
    void anchors();
};

void TestColorPickerItem::picking_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("value");
    // A 200 x 150 item: square (8, 8)-(167, 141), 160 wide and 133 from top
    // to bottom; bar (176, 8)-(191, 141). It starts at hue 0, full
    // saturation and value.
    QTest::newRow("square, top middle") << QPoint(88, 8) << 0.5 << 1.0 << 1.0;
    // Hue runs along x and saturation falls with y: (8 - 8) / 160 = 0 and 1 - (141 - 8) / 133 = 0.
    QTest::newRow("square, bottom left") << QPoint(8, 141) << 0.0 << 0.0 << 1.0;
    QTest::newRow("square, inside") << QPoint(48, 50) << 40.0 / 160 << 1 - 42.0 / 133 << 1.0;
    QTest::newRow("bar bottom") << QPoint(180, 141) << 0.0 << 1.0 << 0.0;
    // The bar changes the value alone: 1 - (74 - 8) / 133 is about 0.504, while hue 0 and
    // saturation 1 stay.
    QTest::newRow("bar middle") << QPoint(180, 74) << 0.0 << 1.0 << 1 - 66.0 / 133;
}

void TestColorPickerItem::picking()
{
    QFETCH(QPoint, pos);
    QFETCH(double, hue);
    QFETCH(double, saturation);
    QFETCH(double, value);
    QGraphicsScene scene;
    auto *item = new CColorPickerItem(200, 150);
    scene.addItem(item);
    QSignalSpy changed(item, &CColorPickerItem::colorChanged);
    press(scene, item, pos);
    QCOMPARE(changed.size(), 1);
    const QColor picked = changed.at(0).at(0).value<QColor>();
    QCOMPARE(picked, item->color());
    // QColor stores its components as 16-bit integers, so the fractions come back slightly
    // rounded.
    QVERIFY(qAbs(picked.hsvHueF() - hue) < 1e-4);
    QVERIFY(qAbs(picked.hsvSaturationF() - saturation) < 1e-4);
    QVERIFY(qAbs(picked.valueF() - value) < 1e-4);

    // Outside both parts nothing is picked.
    press(scene, item, QPoint(2, 2));
    // x = 170 falls in the gap between the square's last column, 167, and the bar's first, 176.
    press(scene, item, QPoint(170, 50));
    QCOMPARE(changed.size(), 1);
}

void TestColorPickerItem::samePickEmitsOnce()
{
    QGraphicsScene scene;
    auto *item = new CColorPickerItem(200, 150);
    scene.addItem(item);
    QSignalSpy changed(item, &CColorPickerItem::colorChanged);
    press(scene, item, QPoint(60, 60));
    press(scene, item, QPoint(60, 60));
    QCOMPARE(changed.size(), 1);
    // The bar press lowers the value from 1 to 1 - 52 / 133, a new colour, so it is reported once
    // more.
    press(scene, item, QPoint(180, 60));
    press(scene, item, QPoint(180, 60));
    QCOMPARE(changed.size(), 2);
}

void TestColorPickerItem::setColorEmitsNothing()
{
    CColorPickerItem item(200, 150);
    QSignalSpy changed(&item, &CColorPickerItem::colorChanged);
    item.setColor(QColor(0, 0, 255));
    QCOMPARE(item.color().rgb(), QColor(0, 0, 255).rgb());
    QVERIFY(qFuzzyCompare(item.color().hsvHueF(), 240.0f / 360.0f));
    item.setColor(QColor(128, 128, 128)); // a grey has no hue: it becomes 0
    QCOMPARE(item.color().hsvHueF(), 0.0f);
    QCOMPARE(item.color().rgb(), QColor(128, 128, 128).rgb());
    QCOMPARE(changed.size(), 0);
}

void TestColorPickerItem::collapsedItemPaintsNothing()
{
    // The fixed scene rectangle keeps the image at 200 x 150 whatever size the item takes.
    QGraphicsScene scene(0, 0, 200, 150);
    auto *item = new CColorPickerItem(200, 150);
    scene.addItem(item);
    QVERIFY(anyPainted(render(scene)));

    item->setAnimated(true); // progress 0: collapsed and invisible
    QVERIFY(item->timeLine());
    QVERIFY(!anyPainted(render(scene)));

    // Plays one frame by hand: 100 gives progress 1.0. The call goes by name, so the slot name and
    // the int argument must match, or the progress stays at 0.
    QMetaObject::invokeMethod(item, "slotAnimateScale", Q_ARG(int, 100));
    QCOMPARE(item->scaleProgress(), 1.0);
    QVERIFY(anyPainted(render(scene)));

    item->setAnimated(false);
    QVERIFY(!item->timeLine());
    QVERIFY(item->transform().isIdentity());
}

void TestColorPickerItem::anchors_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QPointF>("fixedPoint");
    // While collapsed (progress 0, scale 0.2) the anchored edges stay put.
    QTest::newRow("left, top") << 1 + 8 << QPointF(0, 0);
    // On each axis a flag chooses the edge, and no flag means the centre. With scale 0.2 the right
    // edge stays at 200 if the shift is 200 - 0.2 * 200 = 160.
    QTest::newRow("right, bottom") << 2 + 16 << QPointF(200, 150);
    QTest::newRow("centred") << 0 << QPointF(100, 75);
    QTest::newRow("right, centred vertically") << 2 << QPointF(200, 75);
}

void TestColorPickerItem::anchors()
{
    QFETCH(int, flags);
    QFETCH(QPointF, fixedPoint);
    CColorPickerItem item(200, 150);
    item.setAnimated(true);
    // Comes after setAnimated, so the new flags must take effect on an item that is already
    // collapsed.
    item.setAnchorFlags(flags);
    QCOMPARE(item.anchorFlags(), flags);
    const QPointF mapped = item.transform().map(fixedPoint);
    QVERIFY2(qAbs(mapped.x() - fixedPoint.x()) < 1e-9 && qAbs(mapped.y() - fixedPoint.y()) < 1e-9,
        qPrintable(QStringLiteral("%1,%2").arg(mapped.x()).arg(mapped.y())));
    // Without this an identity transform would pass, since it keeps every point fixed.
    QCOMPARE(item.transform().m11(), 0.2);
}

ZT_TEST_MAIN(TestColorPickerItem)
#include "tst_colorpickeritem.moc"
