/*
 * Tests overlays that float over a container widget: where they are placed, how they fade and
 * hide, whether they let mouse presses through, and the zoom indicator built on them. Most tests
 * create a container first and an overlay on it second, then compare geometry, label text or the
 * opacity property. Waiting is done in two ways: runTimersDueWithin() gives a timer the chance to
 * do something it should not, while the QTRY macros poll for a change that must come. The last
 * test drives the indicator through a holder that creates it on demand.
 */
#include "testmain.h"

#include "floatingwidgetcontainer.h"
#include "overlaywidget.h"
#include "pendingtimers.h"
#include "zoomindicatorholder.h"
#include "zoomindicatoroverlay.h"

#include <QLabel>
#include <QLocale>
#include <QMouseEvent>

namespace {

// An overlay with a fixed size hint, so placements can be worked out by hand.
class FixedOverlay : public OverlayWidget
{
public:
    using OverlayWidget::OverlayWidget;
    // An overlay takes this size when it is placed, so the expected rectangles are 120 x 30
    // throughout.
    QSize sizeHint() const override { return { 120, 30 }; }
};

// Counts the presses that reach it.
class PressCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    // The base class isn't called, so the press stays accepted and goes no further up to the
    // container.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

class TestOverlays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zoomText_data();
    void zoomText();
    void zoomLabelSize_data();
    void zoomLabelSize();
    void placement_data();
    void placement();
    void followsContainerResize();
    void showForKeepsIndicatorUpThenFades();
    void hideAnimated();
    void mouseTransparency_data();
    void mouseTransparency();
    void holderCreatesLazilyAndSurvivesContainer();
};

void TestOverlays::initTestCase()
{
    // Numbers as an English interface writes them, whatever the system's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestOverlays::zoomText_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounds down") << 1.2345 << "123%";
    // 0.125 is exact in binary, so this is a true tie at 12.5. Rounding halves to even would give
    // 12%.
    QTest::newRow("halves go up") << 0.125 << "13%";
    QTest::newRow("tiny") << 0.004 << "0%";
    QTest::newRow("actual size") << 1.0 << "100%";
    QTest::newRow("large") << 32.0 << "3,200%";
}

void TestOverlays::zoomText()
{
    QFETCH(double, scale);
    QFETCH(QString, text);
    FloatingWidgetContainer container;
    // The overlay is a child of the container but lives on the stack, so it must be declared after
    // it. It is then destroyed first and leaves its parent; the other way round the container
    // would delete a stack object.
    ZoomIndicatorOverlay overlay(&container);
    overlay.setScale(scale);
    QCOMPARE(overlay.label()->text(), text);
}

void TestOverlays::zoomLabelSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("narrow");
    QTest::newRow("short text keeps 80 px") << 0.05 << true;
    QTest::newRow("wide text grows") << 1234567.0 << false;
}

void TestOverlays::zoomLabelSize()
{
    QFETCH(double, scale);
    QFETCH(bool, narrow);
    FloatingWidgetContainer container;
    ZoomIndicatorOverlay overlay(&container);
    overlay.setScale(scale);

    const QFontMetrics metrics(QApplication::font());
    const int advance = metrics.horizontalAdvance(ZoomIndicatorOverlay::scaleText(scale));
    QLabel *label = overlay.label();
    if (narrow) {
        // The label is as wide as its text plus 24, but at least 80, so the turning point is a 56
        // px text. Since the advance depends on the font, this guard makes the row fail openly if
        // it no longer tests the narrow case.
        QVERIFY2(advance + 24 < 80, "the row needs a text narrower than 56 px");
        QCOMPARE(label->minimumWidth(), 80);
        QCOMPARE(label->maximumWidth(), 80);
    } else {
        QVERIFY2(advance + 24 > 80, "the row needs a text wider than 56 px");
        // Equal minimum and maximum fix the width. A 90 px text, for example, gives 114.
        QCOMPARE(label->minimumWidth(), advance + 24);
        QCOMPARE(label->maximumWidth(), advance + 24);
    }
    QCOMPARE(label->minimumHeight(), metrics.height() + 12);
    QCOMPARE(label->maximumHeight(), metrics.height() + 12);
}

void TestOverlays::placement_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("topLeft");
    // A 120 x 30 overlay in a 1000 x 600 container, margins 5 and 35.
    QTest::newRow("Left") << int(Left) << QPoint(5, 285);
    // x = 1000 - 120 - 5 = 875; at the bottom, likewise, y = 600 - 30 - 35 = 535.
    QTest::newRow("Right") << int(Right) << QPoint(875, 285);
    QTest::newRow("Bottom") << int(Bottom) << QPoint(440, 535);
    QTest::newRow("Top") << int(Top) << QPoint(440, 35);
    QTest::newRow("TopLeft") << int(TopLeft) << QPoint(5, 35);
    QTest::newRow("TopRight") << int(TopRight) << QPoint(875, 35);
    QTest::newRow("BottomLeft") << int(BottomLeft) << QPoint(5, 535);
    QTest::newRow("BottomRight") << int(BottomRight) << QPoint(875, 535);
    QTest::newRow("Center ignores margins") << int(Center) << QPoint(440, 285);
    // 42 matches none of the positions above. The overlay still gets its size but stays at the
    // origin.
    QTest::newRow("unknown value") << 42 << QPoint(0, 0);
}

void TestOverlays::placement()
{
    QFETCH(int, position);
    QFETCH(QPoint, topLeft);
    FloatingWidgetContainer container;
    container.resize(1000, 600);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    FixedOverlay overlay(&container);
    // The size is handed over by hand, as the container doesn't resize once the overlay exists.
    // followsContainerResize() covers the automatic route.
    overlay.setContainerSize(container.size());
    overlay.setHorizontalMargin(5);
    overlay.setVerticalMargin(35);
    overlay.setPosition(OverlayPosition(position));
    QCOMPARE(overlay.geometry(), QRect(topLeft, QSize(120, 30)));
}

void TestOverlays::followsContainerResize()
{
    FloatingWidgetContainer container;
    container.resize(1000, 600);
    FixedOverlay overlay(&container);
    // No margins are set here, so the expected points also pin the defaults to 5 and 35: 1000 -
    // 120 - 5 = 875 and 600 - 30 - 35 = 535.
    overlay.setPosition(BottomRight);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QCOMPARE(overlay.containerSize(), QSize(1000, 600));
    QCOMPARE(overlay.pos(), QPoint(875, 535));

    container.resize(800, 400);
    // A shown window may be resized asynchronously, so the new size is polled. The position must
    // be right as soon as the size is: 800 - 120 - 5 = 675 and 400 - 30 - 35 = 335.
    QTRY_COMPARE(overlay.containerSize(), QSize(800, 400));
    QCOMPARE(overlay.pos(), QPoint(675, 335));
}

void TestOverlays::showForKeepsIndicatorUpThenFades()
{
    FloatingWidgetContainer container;
    container.resize(600, 400);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    ZoomIndicatorOverlay overlay(&container);

    // Three zoom steps 150 ms apart: the indicator stays up at full opacity.
    // Running every timer due within 150 ms stands for the time between
    // them; a late loop that lets the 600 ms timer fall due too fires it
    // only after these, and its fade has not changed the opacity yet.
    for (double scale : { 1.0, 1.25, 1.5 }) {
        overlay.setScale(scale);
        overlay.showFor(600);
        QVERIFY(overlay.isVisible());
        QVERIFY(zt::test::runTimersDueWithin(150));
        QVERIFY(overlay.isVisible());
        QCOMPARE(overlay.property("opacity").toDouble(), 1.0);
    }
    QCOMPARE(overlay.label()->text(), QStringLiteral("150%"));
    // No position was set, so this also checks that the indicator is centred by default.
    QCOMPARE(overlay.geometry().center(), container.rect().center());

    // After the last step it fades, then hides.
    QTRY_VERIFY_WITH_TIMEOUT(overlay.property("opacity").toDouble() < 1.0 && overlay.isVisible(), 20000);
    // Showing during the fade restores full opacity at once, and the fade
    // (300 ms) does not go on to hide it.
    overlay.show();
    QCOMPARE(overlay.property("opacity").toDouble(), 1.0);
    // 400 ms is longer than the whole fade, so a fade left running would have finished and hidden
    // the overlay by now.
    QVERIFY(zt::test::runTimersDueWithin(400));
    QVERIFY(overlay.isVisible());
    QCOMPARE(overlay.property("opacity").toDouble(), 1.0);

    overlay.showFor(100);
    QTRY_VERIFY_WITH_TIMEOUT(overlay.isHidden(), 20000);
}

// Covers the two cases in which hideAnimated() starts no fade: fading switched off, and an overlay
// that is already hidden. The opacity property is the evidence, since a running fade would pull it
// below 1.
void TestOverlays::hideAnimated()
{
    FloatingWidgetContainer container;
    container.resize(300, 200);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    FixedOverlay overlay(&container);
    overlay.show();
    QVERIFY(overlay.isVisible());
    overlay.hideAnimated(); // fading is off: gone at once
    QVERIFY(overlay.isHidden());

    overlay.setFadeEnabled(true);
    overlay.hideAnimated(); // already hidden: no fade starts
    QCOMPARE(overlay.property("opacity").toDouble(), 1.0);
    // A fade (120 ms) would have lowered it by now.
    QVERIFY(zt::test::runTimersDueWithin(200));
    QCOMPARE(overlay.property("opacity").toDouble(), 1.0);
    QVERIFY(overlay.isHidden());
}

void TestOverlays::mouseTransparency_data()
{
    QTest::addColumn<bool>("zoomIndicator");
    QTest::addColumn<int>("pressesBelow");
    QTest::newRow("zoom indicator lets presses through") << true << 1;
    QTest::newRow("other overlays consume them") << false << 0;
}

void TestOverlays::mouseTransparency()
{
    QFETCH(bool, zoomIndicator);
    QFETCH(int, pressesBelow);
    FloatingWidgetContainer container;
    container.resize(400, 300);
    // The canvas and the overlay are on the heap because the container, their parent, deletes
    // them.
    auto *canvas = new PressCounter(&container);
    canvas->setGeometry(container.rect());
    OverlayWidget *overlay = nullptr;
    if (zoomIndicator) {
        auto *zoom = new ZoomIndicatorOverlay(&container);
        zoom->setScale(1.0);
        overlay = zoom;
    } else {
        overlay = new FixedOverlay(&container);
    }
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    overlay->setPosition(Center);
    overlay->show();
    overlay->raise();

    // The click goes to the window, not to a widget, so Qt itself picks the receiver and mouse
    // transparency counts. Sent straight to the overlay, it would skip that choice. The container
    // is the top-level widget, so the overlay's geometry is already in window coordinates.
    QTest::mouseClick(container.windowHandle(), Qt::LeftButton, {}, overlay->geometry().center());
    QCOMPARE(canvas->presses, pressesBelow);
}

void TestOverlays::holderCreatesLazilyAndSurvivesContainer()
{
    auto *container = new FloatingWidgetContainer;
    container->resize(400, 300);
    container->show();
    QVERIFY(QTest::qWaitForWindowExposed(container));

    ZoomIndicatorHolder holder(container);
    // With no overlay yet, the scale is only remembered. The overlay that showFor() creates must
    // pick it up, hence "150%" below.
    holder.setScale(1.5);
    holder.hide();
    QVERIFY(holder.overlay.isNull());
    holder.showFor(600);
    QVERIFY(!holder.overlay.isNull());
    QCOMPARE(holder.overlay->parentWidget(), container);
    QCOMPARE(holder.overlay->label()->text(), QStringLiteral("150%"));
    QVERIFY(holder.overlay->isVisible());
    holder.setScale(0.5);
    QCOMPARE(holder.overlay->label()->text(), QStringLiteral("50%"));

    // The overlay goes with its container; the holder must not touch it or
    // make a new one on a container that no longer exists.
    delete container;
    // Deleting the container deletes its child overlay, and both of the holder's pointers must
    // notice. The calls that follow then have to do nothing.
    QVERIFY(holder.overlay.isNull());
    QVERIFY(holder.container.isNull());
    holder.setScale(2.0);
    holder.showFor(600);
    holder.show();
    holder.hide();
    QVERIFY(holder.overlay.isNull());
}

ZT_TEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
