/*
 * Covers the colour chooser and the small widgets around it: the saturation and value field, the
 * hue strip, the swatch button, the clickable label and the popup. The chooser tests change one
 * part and check that the others follow while the chooser sends a single colorChanged; loading a
 * colour from code must send none. The popup tests check where it lands relative to the cursor and
 * the screen, and that a selection is reported on an outside press but not on hide(). Painting is
 * checked by sampling single pixels.
 */
#include "testmain.h"

#include "logicalpixel.h"

#include "clickablelabel.h"
#include "qcolorselectorbutton.h"
#include "qcolorsquare.h"
#include "qcolorwidget.h"
#include "qgradientslider.h"
#include "qpopupcolorwidget.h"

#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QSpinBox>

#include <cmath>
#include <limits>

class TestColorWidgets : public QObject
{
    Q_OBJECT

private slots:
    void setColorLoadsSilently_data();
    void setColorLoadsSilently();
    void pickInFieldReportsOnce_data();
    void pickInFieldReportsOnce();
    void channelEditMovesTheField();
    void hueStripChangesTheHue();
    void squareSettersClamp_data();
    void squareSettersClamp();
    void selectorButtonReportsOnlyChanges();
    void selectorButtonPaintsHalfWhenDisabled();
    void clickableLabelReportsAnyButton();
    void popupStaysOnScreen_data();
    void popupStaysOnScreen();
    void popupReportsSelectionOnlyWhenClosed();
    void gradientSliderHandleAndColours();

private:
    // Borrowed pointers to children of a QColorWidget, valid while that widget lives.
    struct Parts
    {
        QSpinBox *r, *g, *b;
        QColorSquare *square;
        QGradientSlider *hue;
    };
    // Finds the children by object name; a name that is not found gives null, which the tests do
    // not check for.
    static Parts parts(QColorWidget &w)
    {
        return { w.findChild<QSpinBox *>("rSpinBox"), w.findChild<QSpinBox *>("gSpinBox"),
            w.findChild<QSpinBox *>("bSpinBox"), w.findChild<QColorSquare *>("colorSquareWidget"),
            w.findChild<QGradientSlider *>("hueSlider") };
    }
};

void TestColorWidgets::setColorLoadsSilently_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("hueStrip");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("value");

    QTest::newRow("pure red") << QColor(255, 0, 0) << 0 << 1.0 << 1.0;
    QTest::newRow("blue") << QColor(0, 0, 255) << 240 << 1.0 << 1.0;
    // A grey has no hue: the strip and the field both take 0.
    QTest::newRow("grey") << QColor(128, 128, 128) << 0 << 0.0 << 128 / 255.0;
    // 51 / 255 is the value 0.2; red at 0 gives full saturation, and equal green and blue give hue
    // 180.
    QTest::newRow("dark teal") << QColor(0, 51, 51) << 180 << 1.0 << 0.2;
}

void TestColorWidgets::setColorLoadsSilently()
{
    QFETCH(QColor, color);
    QFETCH(int, hueStrip);
    QFETCH(double, saturation);
    QFETCH(double, value);

    QColorWidget widget;
    const Parts p = parts(widget);
    QSignalSpy panel(&widget, &QColorWidget::colorChanged);
    widget.setColor(color);

    QCOMPARE(panel.count(), 0);
    QCOMPARE(p.r->value(), color.red());
    QCOMPARE(p.g->value(), color.green());
    QCOMPARE(p.b->value(), color.blue());
    QCOMPARE(p.hue->value(), hueStrip);
    // The strip counts degrees and the field a fraction of the circle, so 240 becomes about 0.667.
    QVERIFY(std::abs(p.square->hue() - hueStrip / 360.0) < 1e-3);
    QVERIFY(std::abs(p.square->saturation() - saturation) < 1e-4);
    QVERIFY(std::abs(p.square->value() - value) < 1e-4);
    // The marker sits at (saturation, value): pure red is the bottom-right corner.
    QCOMPARE(p.square->markerX(), p.square->saturation());
    QCOMPARE(p.square->markerY(), p.square->value());
    QCOMPARE(widget.color().rgb(), color.rgb());
    // Signals blocked during a load must be released again, or the next user edit would be lost.
    QVERIFY(!widget.signalsBlocked() && !p.r->signalsBlocked() && !p.square->signalsBlocked());
}

void TestColorWidgets::pickInFieldReportsOnce_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("top-left corner") << QPoint(0, 0);
    QTest::newRow("inside") << QPoint(37, 21);
    // (-1, -1) is only a marker. The field's size is settled once the widget is shown, and the
    // test then puts in (w - 1, h - 1).
    QTest::newRow("bottom-right edge") << QPoint(-1, -1);
}

void TestColorWidgets::pickInFieldReportsOnce()
{
    QFETCH(QPoint, at);
    QColorWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.setColor(QColor(255, 0, 0));
    const Parts p = parts(widget);
    const int w = p.square->width();
    const int h = p.square->height();
    QVERIFY(w > 10 && h > 10);
    if (at.x() < 0)
        at = QPoint(w - 1, h - 1);

    QSignalSpy panel(&widget, &QColorWidget::colorChanged);
    QSignalSpy selected(p.square, &QColorSquare::colorSelected);
    QSignalSpy changed(p.square, &QColorSquare::colorChanged);
    // Sent by hand: QTest takes the point (0, 0) for "the centre".
    QMouseEvent press(
        QEvent::MouseButtonPress, at, p.square->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(
        QEvent::MouseButtonRelease, at, p.square->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.square, &press);
    // colorChanged waits for the release, so the press alone must not send it.
    QCOMPARE(changed.count(), 0);
    QApplication::sendEvent(p.square, &release);

    // Hue 0 is fixed; x is the saturation, y the value (black at the top).
    const double sx = std::clamp(double(at.x() - w / 2) / w + 0.5, 0.0, 1.0);
    // The half is a whole number. With h = 100, y = 0 gives 0 and y = 99 gives 0.99, so the last
    // row is just short of full value; with h = 101, y = 0 gives -50 / 101 + 0.5, about 0.005.
    const double vy = std::clamp(double(at.y() - h / 2) / h + 0.5, 0.0, 1.0);
    const QColor expected = QColor::fromHsvF(0, float(sx), float(vy));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(changed.count(), 1);
    // Bringing the three spin boxes up to date after the pick must not add reports of its own.
    QCOMPARE(panel.count(), 1);
    QCOMPARE(panel.at(0).at(0).value<QColor>().rgb(), expected.rgb());
    QCOMPARE(p.r->value(), expected.red());
    QCOMPARE(p.g->value(), expected.green());
    QCOMPARE(p.b->value(), expected.blue());
    QCOMPARE(p.hue->value(), 0);
}

void TestColorWidgets::channelEditMovesTheField()
{
    QColorWidget widget;
    widget.setColor(QColor(255, 0, 0));
    const Parts p = parts(widget);
    QSignalSpy panel(&widget, &QColorWidget::colorChanged);

    p.g->setValue(255);
    QCOMPARE(panel.count(), 1);
    QCOMPARE(panel.at(0).at(0).value<QColor>().rgb(), QColor(255, 255, 0).rgb());
    // Red with full green is yellow, hue 60. The field follows to 60 / 360, while the strip keeps
    // its 0 after a channel edit.
    QVERIFY(std::abs(p.square->hue() - 60 / 360.0) < 1e-4);
    QCOMPARE(p.hue->value(), 0);
    QCOMPARE(p.r->value(), 255);
    QCOMPARE(p.b->value(), 0);
}

void TestColorWidgets::hueStripChangesTheHue()
{
    QColorWidget widget;
    widget.setColor(QColor(255, 0, 0));
    const Parts p = parts(widget);
    QSignalSpy panel(&widget, &QColorWidget::colorChanged);

    p.hue->setValue(120);
    QCOMPARE(panel.count(), 1);
    // Saturation and value stay at full from the red, so hue 120 gives pure green.
    QCOMPARE(panel.at(0).at(0).value<QColor>().rgb(), QColor::fromHsv(120, 255, 255).rgb());
    QCOMPARE(p.g->value(), 255);
    QCOMPARE(p.r->value(), 0);
}

void TestColorWidgets::squareSettersClamp_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("stored");
    QTest::newRow("above") << 1.5 << 1.0;
    QTest::newRow("below") << -0.2 << 0.0;
    // Ordering comparisons with NaN are false, so a plain range check would let it through; it has
    // to end as 0.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    QTest::newRow("inside") << 0.25 << 0.25;
}

void TestColorWidgets::squareSettersClamp()
{
    QFETCH(double, input);
    QFETCH(double, stored);
    QColorSquare square;
    // Starts each component at about 0.5, which differs from the stored result in every row, so
    // each of the three setters makes a real change and sends one signal.
    square.setColor(QColor::fromHsvF(0.5f, 0.5f, 0.5f));
    QSignalSpy changed(&square, &QColorSquare::colorChanged);

    square.setHue(input);
    square.setSaturation(input);
    square.setValue(input);
    QCOMPARE(square.hue(), stored);
    QCOMPARE(square.saturation(), stored);
    QCOMPARE(square.value(), stored);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).value<QColor>(), square.color());
    // The marker stays where the last pick or setColor put it.
    QVERIFY(std::abs(square.markerX() - 0.5) < 1e-3);
    QVERIFY(std::abs(square.markerY() - 0.5) < 1e-3);
}

void TestColorWidgets::selectorButtonReportsOnlyChanges()
{
    QColorSelectorButton button;
    QVERIFY(!button.color().isValid());
    QSignalSpy changed(&button, &QColorSelectorButton::colorChanged);

    button.setColor(Qt::blue, true);
    QCOMPARE(button.color(), QColor(Qt::blue));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!button.signalsBlocked());

    // Not silent this time, but the colour is already blue, so there is nothing to report.
    button.setColor(Qt::blue, false);
    QCOMPARE(changed.count(), 0);
    button.setColor(Qt::green, false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(Qt::green));

    // A click reports clicked() and leaves the colour alone.
    QSignalSpy clicked(&button, &ClickableLabel::clicked);
    button.resize(20, 20);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(button.color(), QColor(Qt::green));
}

void TestColorWidgets::selectorButtonPaintsHalfWhenDisabled()
{
    QColorSelectorButton button;
    button.resize(20, 20);
    button.setColor(QColor(255, 0, 0), true);
    auto innerRed = [&button] {
        QImage image(button.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        // Empty flags leave out the window background, so the black fill shows through whatever
        // the button paints with partial opacity. Red at half opacity then reads about 128.
        button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return qRed(image.pixel(10, 10));
    };
    QCOMPARE(innerRed(), 255);
    button.setEnabled(false);
    const int half = innerRed();
    QVERIFY2(half > 100 && half < 155, qPrintable(QString::number(half)));
}

void TestColorWidgets::clickableLabelReportsAnyButton()
{
    ClickableLabel label(QStringLiteral("swatch"));
    label.resize(40, 20);
    QSignalSpy clicked(&label, &ClickableLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    // The release counts wherever the pointer ends up.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // (200, 200) lies outside the 40 x 20 label; with the two clicks above this makes three
    // reports.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(clicked.count(), 3);
}

void TestColorWidgets::popupStaysOnScreen_data()
{
    QTest::addColumn<QPoint>("fromBottomRight");
    QTest::addColumn<bool>("offScreen");
    QTest::newRow("room below and right") << QPoint(600, 500) << false;
    QTest::newRow("near bottom-right corner") << QPoint(10, 10) << false;
    QTest::newRow("cursor on no screen") << QPoint(0, 0) << true;
}

void TestColorWidgets::popupStaysOnScreen()
{
    QFETCH(QPoint, fromBottomRight);
    QFETCH(bool, offScreen);

    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect area = screen->geometry();
    const QPoint cursor = offScreen ? area.bottomRight() + QPoint(5000, 5000) : area.bottomRight() - fromBottomRight;
    QCursor::setPos(cursor);
    // A platform that ignores or limits the cursor move fails here, before the popup's placement
    // is judged.
    QCOMPARE(QCursor::pos(), cursor);

    QPopupColorWidget popup;
    popup.showAt(QCursor::pos());
    QVERIFY(popup.isVisible());
    const QRect placed = popup.frameGeometry();
    QVERIFY2(placed.height() > 34, "the popup was placed before its layout gave it its real size");

    if (offScreen) {
        QVERIFY(area.contains(placed));
    } else if (cursor.x() + placed.width() - 1 <= area.right() && cursor.y() + placed.height() - 1 <= area.bottom()) {
        // Enough room: the popup opens with its corner at the cursor. The condition subtracts 1
        // because QRect's right() is the last column inside: 200 wide at x = 1000 ends at 1199.
        QCOMPARE(placed.topLeft(), cursor);
    } else {
        // Too little room: the popup goes above the cursor and against the right edge. With
        // area.right() = 1919, a popup 200 wide starts at 1720.
        QCOMPARE(placed.bottom(), cursor.y());
        QCOMPARE(placed.right(), area.right());
    }
    popup.hide();
}

void TestColorWidgets::popupReportsSelectionOnlyWhenClosed()
{
    QPopupColorWidget popup;
    QSignalSpy changed(&popup, &QPopupColorWidget::colorChanged);
    QSignalSpy selected(&popup, &QPopupColorWidget::colorSelected);
    popup.setColor(QColor(10, 20, 30));
    QCOMPARE(changed.count(), 0);

    popup.showAt(QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // A change in the chooser is forwarded at once.
    popup.findChild<QSpinBox *>("rSpinBox")->setValue(200);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>().red(), 200);

    // Hiding (the owner's toggle) reports nothing.
    popup.hide();
    QCOMPARE(selected.count(), 0);

    // A press outside closes it and reports the chooser's colour.
    popup.showAt(QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // The point is in popup coordinates, so negative values lie outside it. The reported red 200
    // comes from the edit, green 20 and blue 30 from the first setColor, which shows that hiding
    // and reopening keeps the colour.
    QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(!popup.isVisible());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<QColor>().rgb(), QColor(200, 20, 30).rgb());
}

void TestColorWidgets::gradientSliderHandleAndColours()
{
    QGradientSlider slider;
    QCOMPARE(slider.firstColor(), QColor(Qt::black));
    QCOMPARE(slider.lastColor(), QColor(Qt::white));
    slider.setOrientation(Qt::Vertical);
    slider.resize(60, 120);
    // One solid blue makes the white handle stand out at the sampled pixel.
    slider.setColors({ Qt::blue, Qt::blue });

    // Painting fixes a vertical strip to 24 px; the maximum sits at the top.
    auto handleAtTop = [&slider] {
        // grab() paints the slider, and that is what brings the width from 60 down to 24, so the
        // width check has to come after the first call.
        const QImage image = slider.grab().toImage();
        return zt::test::logicalPixel(image, 12, 5) == QColor(Qt::white);
    };
    slider.setValue(99);
    QVERIFY(handleAtTop());
    QCOMPARE(slider.width(), 24);
    slider.setValue(0);
    QVERIFY(!handleAtTop());

    // Stops are spread evenly, whatever positions the gradient had.
    QLinearGradient source;
    source.setColorAt(0, Qt::red);
    source.setColorAt(0.9, Qt::green);
    source.setColorAt(1, Qt::blue);
    slider.setGradient(source);
    const QGradientStops stops = slider.gradient().stops();
    QCOMPARE(stops.size(), 3);
    // Three stops sit at i / 2, so green moves from 0.9 to 0.5 and the order of the colours is
    // kept.
    QCOMPARE(stops.at(1), QGradientStop(0.5, QColor(Qt::green)));
    QCOMPARE(slider.gradient().finalStop(), QPointF(0, 1));

    // Drops the colours set before and leaves yellow as the only entry; setLastColor then adds the
    // second one.
    slider.setFirstColor(Qt::yellow);
    QCOMPARE(slider.colors(), QList<QColor> { QColor(Qt::yellow) });
    slider.setLastColor(Qt::cyan);
    QCOMPARE(slider.colors(), (QList<QColor> { QColor(Qt::yellow), QColor(Qt::cyan) }));
}

ZT_TEST_MAIN(TestColorWidgets)
#include "tst_colorwidgets.moc"
