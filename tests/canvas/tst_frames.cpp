/*
 * Checks the frames drawn around content items: which class ids the catalog can build, the style
 * each one starts from, the paths and rectangles they compute and the pixels they paint. Tests
 * with a _data twin run once per row of its table. Shapes are compared through the raw elements of
 * their paths, painting through an off-screen image read back pixel by pixel. The catalog's
 * default class is shared by the whole process, so the slot that reads its initial value has to
 * stay first; Qt Test runs slots in declaration order.
 */
#include "clippathframe.h"
#include "framecatalog.h"
#include "heartframe.h"
#include "homeframe.h"
#include "pentacleframe.h"
#include "roundframe.h"
#include "roundrectangleframe.h"
#include "standardframe.h"
#include "testcontent.h"
#include "testmain.h"

#include <QGraphicsScene>
#include <QtTest>

#include <memory>

namespace {

// A cubic curve takes three elements in a QPainterPath, two control points and then its end point,
// so the list holds control points as well as points on the outline.
QList<QPointF> elementPoints(const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i).x, path.elementAt(i).y);
    return points;
}

// The frame rectangle is given apart from the image size, so a test can move it off the top edge
// or give it no height. The start pen stands for whatever earlier drawing left in the painter.
QImage paintedFrame(
    const Frame &frame, const QSize &imageSize, const QRect &frameRect, bool selected, const QPen &startPen = QPen())
{
    QImage image(imageSize, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels. Without the fill, untouched pixels would be random
    // and whole images could not be compared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(startPen);
    frame.paintFrame(&painter, frameRect, selected, false);
    return image;
}

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    // First: it relies on nothing having set a frame in this process yet.
    void defaultClassFollowsEveryFrameSet();
    void createFrame_data();
    void createFrame();
    void defaultStyle_data();
    void defaultStyle();
    void offeredClasses();
    void setColorUsesAlphaField();
    void star_data();
    void star();
    void heart();
    void outerRectGrowsByMargin();
    void gradientEndsAtAbsoluteMiddle();
    void previews_data();
    void previews();
    void unselectedShapeOutlineIsBlack();
    void homeFrameIgnoresSelection();
};

void TestFrames::defaultClassFollowsEveryFrameSet()
{
    QCOMPARE(FrameCatalog::defaultClass(), 1);
    // Creating frames alone leaves the default alone.
    delete FrameCatalog::createFrame(2);
    QCOMPARE(FrameCatalog::defaultClass(), 1);

    // Declared before the items so that it is destroyed after them: a QGraphicsScene deletes the
    // items it still holds, and these live on the stack.
    QGraphicsScene scene;
    TestContent framed(&scene, 5);
    QCOMPARE(FrameCatalog::defaultClass(), 5);
    // An item without a frame moves the default too, to 0.
    TestContent plain(&scene, 0);
    QCOMPARE(FrameCatalog::defaultClass(), 0);
    // HomeFrame reports class 4, so 4 is recorded and not the 7 it is created by.
    framed.setFrame(new HomeFrame);
    QCOMPARE(FrameCatalog::defaultClass(), 4);
    // The catalog returns null for 3. Setting a null frame records 0, not the id that was asked
    // for.
    plain.setFrame(FrameCatalog::createFrame(3));
    QCOMPARE(FrameCatalog::defaultClass(), 0);

    // Nothing puts the default back afterwards, so later slots cannot count on the initial 1.
    FrameCatalog::setDefaultClass(6);
    std::unique_ptr<Frame> frame(FrameCatalog::createDefaultFrame());
    QVERIFY(dynamic_cast<PentacleFrame *>(frame.get()));
}

// The id asked for and the classId reported differ for 7 alone among the ids that give a frame.
// Ids 3, 8 and uint(-1) cover a gap, the first id past 7 and the largest value; they must give
// null, not some fallback frame.
void TestFrames::createFrame_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("classId"); // -1: no frame
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("clips");

    QTest::newRow("0 none") << 0u << -1 << QString() << false;
    QTest::newRow("1 standard") << 1u << 1 << "StandardFrame" << false;
    QTest::newRow("2 heart") << 2u << 2 << "HeartFrame" << true;
    QTest::newRow("3 none") << 3u << -1 << QString() << false;
    QTest::newRow("4 rounded rectangle") << 4u << 4 << "RoundRectangleFrame" << true;
    QTest::newRow("5 ellipse") << 5u << 5 << "RoundFrame" << true;
    QTest::newRow("6 star") << 6u << 6 << "PentacleFrame" << true;
    QTest::newRow("7 home reports 4") << 7u << 4 << "HomeFrame" << false;
    QTest::newRow("8 none") << 8u << -1 << QString() << false;
    QTest::newRow("-1 none") << uint(-1) << -1 << QString() << false;
}

void TestFrames::createFrame()
{
    QFETCH(uint, id);
    QFETCH(int, classId);
    QFETCH(QString, kind);
    QFETCH(bool, clips);

    const std::unique_ptr<Frame> frame(FrameCatalog::createFrame(id));
    // Rows without a frame end here; their empty kind would make isKind.at() throw.
    if (classId < 0) {
        QVERIFY(!frame);
        return;
    }
    QVERIFY(frame);
    QCOMPARE(frame->classId(), classId);
    // typeid compares the exact class, where a dynamic_cast would also accept a subclass.
    const std::map<QString, bool> isKind {
        { "StandardFrame", typeid(*frame) == typeid(StandardFrame) },
        { "HeartFrame", typeid(*frame) == typeid(HeartFrame) },
        { "RoundRectangleFrame", typeid(*frame) == typeid(RoundRectangleFrame) },
        { "RoundFrame", typeid(*frame) == typeid(RoundFrame) },
        { "PentacleFrame", typeid(*frame) == typeid(PentacleFrame) },
        { "HomeFrame", typeid(*frame) == typeid(HomeFrame) },
    };
    QVERIFY2(isKind.at(kind), qPrintable(kind));
    // These three answers go together: a frame that clips is a shaped one and has a path to clip
    // by, while the others return an empty path.
    QCOMPARE(frame->clipsContents(), clips);
    QCOMPARE(frame->isShapedFrame(), clips);
    QCOMPARE(frame->clipPath(QRect(0, 0, 50, 50)).isEmpty(), !clips);
}

void TestFrames::defaultStyle_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QColor>("color1");
    QTest::addColumn<QColor>("color2");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("margin");

    const QColor light(240, 240, 240, 200);
    QTest::newRow("0") << 0u << QColor() << QColor() << 255 << 0;
    QTest::newRow("1") << 1u << light << light << 200 << 10;
    QTest::newRow("2") << 2u << QColor(255, 0, 0, 200) << QColor(196, 0, 0, 200) << 200 << 10;
    QTest::newRow("3") << 3u << QColor() << QColor() << 255 << 0;
    QTest::newRow("4") << 4u << light << light << 200 << 10;
    QTest::newRow("5") << 5u << light << light << 200 << 10;
    QTest::newRow("6") << 6u << QColor(240, 240, 0, 200) << QColor(240, 240, 0, 200) << 200 << 10;
    // The alpha field and the alpha inside the colours are separate values, here 0 against 200.
    // The painted pixel in homeFrameIgnoresSelection() shows the 200.
    QTest::newRow("7") << 7u << QColor(34, 34, 34, 200) << QColor(34, 34, 34, 200) << 0 << 10;
    QTest::newRow("9") << 9u << QColor() << QColor() << 255 << 0;
}

void TestFrames::defaultStyle()
{
    QFETCH(uint, id);
    QFETCH(QColor, color1);
    QFETCH(QColor, color2);
    QFETCH(int, alpha);
    QFETCH(int, margin);

    const FrameStyle style = FrameCatalog::defaultStyle(id);
    QCOMPARE(style.color1, color1);
    QCOMPARE(style.color2, color2);
    QCOMPARE(style.alpha, alpha);
    QCOMPARE(style.margin, margin);

    // Frames of the class start from the same style.
    const std::unique_ptr<Frame> frame(FrameCatalog::createFrame(id));
    // The cast gives null for ids without a frame, so those rows check the catalog's style alone.
    if (auto *standard = dynamic_cast<StandardFrame *>(frame.get())) {
        QCOMPARE(standard->color1, color1);
        QCOMPARE(standard->color2, color2);
        QCOMPARE(standard->alpha, alpha);
        QCOMPARE(standard->margin, margin);
        QCOMPARE(standard->selectionColor, QColor(67, 156, 243));
    }
}

void TestFrames::offeredClasses()
{
    // The order counts as well: the chooser's buttons are expected in the same one. 7 is not
    // offered although it can be created.
    QCOMPARE(FrameCatalog::offeredClasses(), QList<uint>({ 0, 1, 4, 5, 6, 2 }));
}

// setColorAlpha(50) changes the alpha inside color2 and leaves the alpha field at 200. setColor()
// then ignores the 17 it is given and puts the field's 200 into both colours, which also replaces
// the 50.
void TestFrames::setColorUsesAlphaField()
{
    StandardFrame frame;
    frame.setColorAlpha(50);
    QCOMPARE(frame.colorAlpha(), 50);
    QCOMPARE(frame.color2.alpha(), 50);
    QCOMPARE(frame.alpha, 200);
    frame.setColor(QColor(0, 0, 255, 17));
    QCOMPARE(frame.color1, QColor(0, 0, 255, 200));
    QCOMPARE(frame.color2, QColor(0, 0, 255, 200));
}

void TestFrames::star_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QList<QPointF>>("points");

    // The points fit a star centred on (50, 50) with radii 50 and 25, coordinates truncated: 50 +
    // 50 cos(-18°) = 97.55 gives 97, and 50 + 25 cos(-54°) = 64.69 gives 64.
    QTest::newRow("101 x 101 at the origin")
        << QRect(0, 0, 101, 101)
        << QList<QPointF> { { 50, 0 }, { 64, 29 }, { 97, 34 }, { 73, 57 }, { 79, 90 }, { 50, 75 }, { 20, 90 },
               { 26, 57 }, { 2, 34 }, { 35, 29 }, { 50, 0 }, { 64, 29 } };
    // cos(-pi/2) x 59 - 41 is a hair above -41 in double; single precision
    // rounds it onto -41 before the truncation.
    QTest::newRow("118 x 118 left of the origin") << QRect(-100, -75, 118, 118) << QList<QPointF> { { -41, -75 } };
}

void TestFrames::star()
{
    QFETCH(QRect, rect);
    QFETCH(QList<QPointF>, points);

    const QList<QPointF> star = elementPoints(PentacleFrame().clipPath(rect));
    // Ten corners, then the first two again. A row may list fewer points; only the leading ones it
    // gives are compared.
    QCOMPARE(star.size(), 12);
    QCOMPARE(star.mid(0, points.size()), points);
}

void TestFrames::heart()
{
    const QPainterPath heart = HeartFrame().clipPath(QRect(-100, -75, 200, 150));
    const QList<QPointF> points = elementPoints(heart);
    // One move and four cubic curves of three elements each.
    QCOMPARE(points.size(), 13);
    // The start and the end points of the four curves.
    QCOMPARE(points.at(0), QPointF(0, -32.5));
    // The right end is left + width = 100, one more than QRect::right() returns; the bottom at 75
    // likewise.
    QCOMPARE(points.at(3), QPointF(100, -25));
    QCOMPARE(points.at(6), QPointF(0, 75));
    QCOMPARE(points.at(9), QPointF(-100, -25));
    QCOMPARE(points.at(12), QPointF(0, -32.5));
    QCOMPARE(HeartFrame().outlinePath(QRect(-100, -75, 200, 150)), heart);
}

// The margin is added on every side: -100 - 10 = -110, and 200 + 2 x 10 = 220.
void TestFrames::outerRectGrowsByMargin()
{
    const QRect content(-100, -75, 200, 150);
    QCOMPARE(HeartFrame().outerRect(content), QRect(-110, -85, 220, 170));
    QCOMPARE(HomeFrame().outerRect(content), QRect(-110, -85, 220, 170));
    StandardFrame frame;
    frame.setMargin(3);
    QCOMPARE(frame.outerRect(content), QRect(-103, -78, 206, 156));
}

void TestFrames::gradientEndsAtAbsoluteMiddle()
{
    // The gradient runs from the top edge to y = height / 2, not to
    // top + height / 2: below that the end colour is flat.
    StandardFrame frame(FrameStyle { Qt::white, Qt::black, 255, 0 });
    // The rectangle spans y = 20 to 120, so the gradient ends at 100 / 2 = 50. If it ended at the
    // rectangle's own middle, 70, the pixel at y = 60 would still be grey.
    const QImage image = paintedFrame(frame, QSize(100, 120), QRect(0, 20, 100, 100), false);
    QCOMPARE(image.pixelColor(50, 60), QColor(Qt::black));
    QVERIFY(image.pixelColor(50, 20).lightness() > 240);
}

// Id 0 has to stay out: it gives no frame, and previews() uses the pointer unchecked.
void TestFrames::previews_data()
{
    QTest::addColumn<uint>("id");
    for (uint id : { 1u, 2u, 4u, 5u, 6u })
        QTest::addRow("%u", id) << id;
}

void TestFrames::previews()
{
    QFETCH(uint, id);
    const std::unique_ptr<Frame> frame(FrameCatalog::createFrame(id));
    const QImage preview = frame->previewPixmap(96, 96).toImage();
    QCOMPARE(preview.size(), QSize(96, 96));
    QVERIFY(preview.pixelColor(48, 48).alpha() > 0);
}

void TestFrames::unselectedShapeOutlineIsBlack()
{
    // Whatever pen the painter carried before, the outline is a thin black one.
    const QImage image = paintedFrame(RoundFrame(), QSize(100, 100), QRect(0, 0, 100, 100), false, QPen(Qt::green, 6));
    // The ellipse touches the left edge at half height, so this pixel lies on the outline.
    QCOMPARE(image.pixelColor(0, 50), QColor(Qt::black));
    QVERIFY(image.pixelColor(3, 50) != QColor(Qt::green));

    const QImage selected = paintedFrame(RoundFrame(), QSize(100, 100), QRect(0, 0, 100, 100), true);
    QCOMPARE(selected.pixelColor(0, 50), QColor(67, 156, 243));
}

void TestFrames::homeFrameIgnoresSelection()
{
    const HomeFrame frame;
    // Comparing whole images catches a selection outline or tint anywhere, not just at one sampled
    // point.
    const QImage plain = paintedFrame(frame, QSize(60, 40), QRect(0, 0, 60, 40), false);
    QCOMPARE(paintedFrame(frame, QSize(60, 40), QRect(0, 0, 60, 40), true), plain);
    QCOMPARE(plain.pixelColor(30, 20), QColor(34, 34, 34, 200));
    // No height, nothing painted.
    QCOMPARE(paintedFrame(frame, QSize(60, 40), QRect(0, 10, 60, 0), false).pixelColor(30, 10).alpha(), 0);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
ZT_TEST_MAIN(TestFrames)
#include "tst_frames.moc"
