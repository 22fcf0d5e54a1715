/*
 * Checks collapsible sections and pixmap buttons, partly through their state and partly through
 * the pixels they paint. The painting cases put a solid icon or a bare button on a known
 * background, render it to a pixmap at the run's device pixel ratio, and measure the result with
 * the helpers redArea, near and pixelAt, which turn device pixels into logical positions or back.
 * Hover is simulated by sending enter and leave events directly, since the real cursor cannot be
 * relied on. The data functions hold the expected values, mostly in logical pixels.
 */
#include "testmain.h"

#include "pixmapbutton.h"
#include "pixmaptextbutton.h"
#include "qtoolboxwidget.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>

// Run at several device pixel ratios through QT_SCALE_FACTOR (see CMakeLists.txt):
// every expected position is worked out for the ratio the run has.

namespace {

// The sizes are device pixels, because the pixmap keeps a ratio of 1. The default red is the
// colour redArea searches for.
QPixmap solid(int w, int h, const QColor &colour = Qt::red)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

// The logical rectangle covered by mostly red pixels of a grab.
QRectF redArea(const QPixmap &grab)
{
    const QImage image = grab.toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = grab.devicePixelRatio();
    // The bounds start inside out, so the first hit sets all four of them, and a right edge still
    // at -1 afterwards means that no red was found.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Edge pixels blended half and half with a black background have a red value near 128
            // and are not counted, so the area may come out up to a pixel smaller.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // The empty rectangle is also what the row without an icon expects.
    if (right < 0)
        return {};
    // Both ends are inclusive, hence the + 1. At ratio 2, red in columns 20 to 99 gives a left
    // edge of 10 and a width of 40.
    return QRectF(left / ratio, top / ratio, (right - left + 1) / ratio, (bottom - top + 1) / ratio);
}

// Position and size are compared separately, so an icon of the right size in the wrong place still
// fails.
bool near(const QRectF &a, const QRectF &b, qreal tolerance)
{
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance
        && qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

// Takes a logical position: at ratio 1.5, (16, 16) reads device pixel (24, 24). Fractions are cut
// off.
QColor pixelAt(const QPixmap &grab, qreal x, qreal y)
{
    const qreal ratio = grab.devicePixelRatio();
    return grab.toImage().pixelColor(int(x * ratio), int(y * ratio));
}

// The offscreen cursor may rest over a new window: start every case unhovered.
void unhover(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// The local and the window position are both (2, 2), which holds only while the button sits at its
// window's origin, as it does in these cases. sendEvent delivers at once, so the hover state can
// be checked on the next line.
void hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &enter);
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// Both names have to change together.
class TestButtons : public QObject
{
    Q_OBJECT

private slots:
    void sectionToggles_data();
    void sectionToggles();
    void sectionIndent_data();
    void sectionIndent();
    void collapsedArrowFollowsTheLines_data();
    void collapsedArrowFollowsTheLines();
    void arrowFollowsScreenRatio();
    void pixmapPlacement_data();
    void pixmapPlacement();
    void fadeInactive_data();
    void fadeInactive();
    void backgrounds_data();
    void backgrounds();
    void textButton_data();
    void textButton();
};

void TestButtons::sectionToggles_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::newRow("starts collapsed") << false;
    QTest::newRow("starts expanded") << true;
}

// Two clicks on the header must bring the section back to where it started, so each row covers
// opening as well as closing.
void TestButtons::sectionToggles()
{
    QFETCH(bool, expanded);
    QToolBoxWidget section;
    auto *content = new QLabel(QStringLiteral("body"));
    section.setContent(QStringLiteral("Title"), content, expanded);
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));

    // The parts are found by object name; renaming them in the widget makes the lookup return
    // null.
    auto *arrow = section.findChild<QLabel *>(QStringLiteral("arrowLabel"));
    auto *header = section.findChild<QPushButton *>(QStringLiteral("closureButn"));
    QVERIFY(arrow && header);
    // A failing QCOMPARE returns from this lambda only, not from the test: the failure is recorded
    // and the next click still happens. The visibility check needs the section on screen, because
    // a child of a hidden parent is never visible.
    auto check = [&](bool open) {
        QCOMPARE(section.isExpanded(), open);
        QCOMPARE(content->isVisible(), open);
        const QString icon = open ? QStringLiteral(":/data/Icon_ex.png") : QStringLiteral(":/data/Icon_ret.png");
        const QImage expected = section.loadArrowPixmap(icon).toImage();
        // Two null images compare equal, so a missing icon would otherwise go unnoticed.
        QVERIFY(!expected.isNull());
        QCOMPARE(arrow->pixmap().toImage(), expected);
    };
    check(expanded);
    QTest::mouseClick(header, Qt::LeftButton);
    check(!expanded);
    QTest::mouseClick(header, Qt::LeftButton);
    check(expanded);
    QCOMPARE(section.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("Title"));
}

void TestButtons::sectionIndent_data()
{
    QTest::addColumn<bool>("indented");
    QTest::addColumn<int>("arrowX");
    QTest::addColumn<int>("contentX");
    // Indenting moves the arrow by 8 px, from 2 to 10, but the content by 6 px, from 0 to 6.
    QTest::newRow("indented") << true << 10 << 6;
    QTest::newRow("plain") << false << 2 << 0;
}

void TestButtons::sectionIndent()
{
    QFETCH(bool, indented);
    QFETCH(int, arrowX);
    QFETCH(int, contentX);
    QToolBoxWidget section(nullptr, indented);
    auto *content = new QLabel(QStringLiteral("body"));
    section.setContent(QStringLiteral("Title"), content, true);
    section.resize(240, 120);
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    auto *arrow = section.findChild<QLabel *>(QStringLiteral("arrowLabel"));
    // Positions are mapped to the section, so they hold however deeply the widgets are nested in
    // it.
    QCOMPARE(arrow->mapTo(&section, QPoint(0, 0)).x(), arrowX);
    QCOMPARE(content->mapTo(&section, QPoint(0, 0)).x(), contentX);
}

void TestButtons::collapsedArrowFollowsTheLines_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("turnedAfterwards");

    QTest::newRow("left to right") << Qt::LeftToRight << false;
    QTest::newRow("right to left") << Qt::RightToLeft << false;
    // Same direction as the row above, but set after the content: the arrow already on the label
    // has to be turned, not just built the right way.
    QTest::newRow("turned right to left once built") << Qt::RightToLeft << true;
}

// A collapsed section's arrow points where its lines run; the open one points
// down either way.
void TestButtons::collapsedArrowFollowsTheLines()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, turnedAfterwards);
    QToolBoxWidget section;
    if (!turnedAfterwards)
        section.setLayoutDirection(direction);
    section.setContent(QStringLiteral("Title"), new QLabel(QStringLiteral("body")), false);
    if (turnedAfterwards)
        section.setLayoutDirection(direction);
    auto *arrow = section.findChild<QLabel *>(QStringLiteral("arrowLabel"));
    QVERIFY(arrow);

    // loadArrowPixmap is expected to give the unturned icon in both directions; the mirroring
    // shows only in what the label holds.
    QImage collapsed = section.loadArrowPixmap(QStringLiteral(":/data/Icon_ret.png")).toImage();
    if (direction == Qt::RightToLeft)
        collapsed = collapsed.mirrored(true, false);
    QCOMPARE(arrow->pixmap().toImage(), collapsed);
    // An icon that equals its own mirror image would pass in either direction and prove nothing.
    QVERIFY(collapsed != collapsed.mirrored(true, false));
    section.expand();
    QCOMPARE(arrow->pixmap().toImage(), section.loadArrowPixmap(QStringLiteral(":/data/Icon_ex.png")).toImage());
}

// On a scaled screen the arrow keeps all its source pixels and only carries the screen's ratio; on
// a plain one it is scaled down to 9 px wide.
void TestButtons::arrowFollowsScreenRatio()
{
    QToolBoxWidget section;
    const qreal ratio = section.devicePixelRatioF();
    const QPixmap arrow = section.loadArrowPixmap(QStringLiteral(":/data/Icon_ret.png"));
    const QPixmap source(QStringLiteral(":/data/Icon_ret.png"));
    QVERIFY(!source.isNull());
    if (ratio >= 1.001) {
        QCOMPARE(arrow.size(), source.size());
        QCOMPARE(arrow.devicePixelRatio(), ratio);
    } else {
        QCOMPARE(arrow.width(), 9);
    }
}

void TestButtons::pixmapPlacement_data()
{
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("32 px button, 64 px icon") << QSize(32, 32) << QSize(64, 64) << false;
    QTest::newRow("pressed shifts by one") << QSize(32, 32) << QSize(64, 64) << true;
    // The icon is not square, so mixing up width and height would show. At ratio 2 it is 40x30 and
    // centred at x 28 - 20 = 8, y 28 - 15 = 13.
    QTest::newRow("frame button") << QSize(56, 56) << QSize(80, 60) << false;
}

void TestButtons::pixmapPlacement()
{
    QFETCH(QSize, buttonSize);
    QFETCH(QSize, iconSize);
    QFETCH(bool, pressed);
    PixmapButton button;
    button.setFixedSize(buttonSize);
    button.setPixmap(solid(iconSize.width(), iconSize.height()));
    button.setDown(pressed);

    // The icon copy's ratio: 2 on fractional screens below 2, the screen's
    // own ratio from 2 up, none (drawn at half size) on plain screens.
    const qreal screen = button.devicePixelRatioF();
    const bool hiDpi = screen >= 1.001;
    // A screen at 1.5 gives 2, one at 3 gives 3 and one at 1 stays 1. The limits sit just below
    // the round numbers to absorb floating-point error.
    const qreal ratio = hiDpi ? (screen >= 1.999 ? screen : 2.0) : screen;
    QCOMPARE(button.pixmapRatio(), ratio);
    QCOMPARE(button.pixmap().devicePixelRatio(), hiDpi ? ratio : 1.0);

    const int d = pressed ? 1 : 0;
    const int w = buttonSize.width();
    const int h = buttonSize.height();
    const int pw = iconSize.width();
    const int ph = iconSize.height();
    // The plain branch divides whole numbers, so odd sizes would round down there; the sizes in
    // the rows divide evenly.
    const QRectF expected = hiDpi
        ? QRectF(d + w / 2 - pw / (2 * ratio), h / 2 + d - ph / (2 * ratio), pw / ratio, ph / ratio)
        : QRectF(d + w / 2 - pw / 4, h / 2 + d - ph / 4, pw / 2, ph / 2);
    const QRectF painted = redArea(button.grab());
    // A grab cannot show what lies outside the button, so the expectation is clipped first: at
    // ratio 2 the pressed 32 px icon starts at 1,1 and only 31x31 of it is left. The tolerance is
    // one device pixel plus a little for rounding.
    QVERIFY2(near(painted, expected & QRectF(0, 0, w, h), 1.0 / screen + 0.01),
        qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                       .arg(painted.x())
                       .arg(painted.y())
                       .arg(painted.width())
                       .arg(painted.height())));
}

void TestButtons::fadeInactive_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("faded");
    QTest::newRow("idle") << "idle" << true;
    QTest::newRow("hovered") << "hovered" << false;
    QTest::newRow("pressed") << "pressed" << false;
    QTest::newRow("focused") << "focused" << false;
}

// White on black makes the opacity readable from a single colour channel. Only the idle state is
// expected to fade.
void TestButtons::fadeInactive()
{
    QFETCH(QString, state);
    QFETCH(bool, faded);
    QWidget window;
    window.setPalette(QPalette(Qt::black));
    window.setAutoFillBackground(true);
    auto *button = new PixmapButton(&window);
    button->setCheckable(true); // a rounded hover fill leaves the corner free
    button->setPixmap(solid(64, 64, Qt::white));
    button->setFadeInactive(true);
    window.show();
    // Waiting for exposure would not be enough here, since a widget gets the keyboard focus only
    // in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    unhover(button);
    // Activation focused the only button; losing the focus would also
    // release a pressed button, so the focus is settled first.
    if (state == QLatin1String("focused"))
        button->setFocus();
    else
        button->clearFocus();
    if (state == QLatin1String("hovered"))
        hover(button);
    if (state == QLatin1String("pressed"))
        button->setDown(true);

    // The pixmap has the window's size in device pixels and carries its ratio, so render paints at
    // full resolution and pixelAt can still be asked in logical positions.
    QPixmap grab(window.size() * window.devicePixelRatioF());
    grab.setDevicePixelRatio(window.devicePixelRatioF());
    window.render(&grab);
    const QColor centre = pixelAt(grab, 16, 16);
    // White at 40% over black is 102 (of 255); unfaded it stays white.
    const int expected = faded ? 102 : 255;
    QVERIFY2(qAbs(centre.red() - expected) <= 3, qPrintable(centre.name()));
}

void TestButtons::backgrounds_data()
{
    QTest::addColumn<bool>("textButton");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("fill"); // dark hover fill in the middle
    QTest::addColumn<bool>("squareFill"); // ... reaching into the corner
    QTest::addColumn<bool>("outline"); // light outline showing on the left
    QTest::newRow("idle") << false << false << false << true << false << false << false << false;
    // A button that cannot be checked gets a square hover fill, which reaches the corner; a
    // checkable one gets a rounded fill that leaves it free.
    QTest::newRow("hovered") << false << false << false << true << true << true << true << false;
    QTest::newRow("checkable hovered") << false << true << false << true << true << true << false << false;
    QTest::newRow("checked") << false << true << true << true << false << false << false << true;
    QTest::newRow("checked hovered") << false << true << true << true << true << true << false << false;
    QTest::newRow("disabled hovered") << false << false << false << false << true << false << false << false;
    // Unlike the plain disabled button in the row above, the text button is expected to show its
    // hover fill even when disabled.
    QTest::newRow("text button disabled hovered") << true << false << false << false << true << true << true << false;
}

// No icon is set, so the sampled pixels show the button's background and nothing else.
void TestButtons::backgrounds()
{
    QFETCH(bool, textButton);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(bool, hovered);
    QFETCH(bool, fill);
    QFETCH(bool, squareFill);
    QFETCH(bool, outline);

    QWidget window;
    window.setPalette(QPalette(Qt::black));
    window.setAutoFillBackground(true);
    PixmapButton *button = textButton ? new PixmapTextButton(&window) : new PixmapButton(&window);
    button->setCheckable(checkable);
    button->setChecked(checked);
    button->setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    unhover(button);
    if (hovered)
        hover(button);
    // This holds for disabled buttons too, so a missing fill in those rows comes from the painting
    // and not from a lost event.
    QCOMPARE(button->isHovered(), hovered);

    QPixmap grab(window.size() * window.devicePixelRatioF());
    grab.setDevicePixelRatio(window.devicePixelRatioF());
    window.render(&grab);
    const QColor dark(Qt::darkGray);
    const QColor light(Qt::lightGray);
    // The colours must match exactly, so a blended edge pixel does not count as fill.
    QCOMPARE(pixelAt(grab, 16, 16) == dark, fill);
    QCOMPARE(pixelAt(grab, 0, 0) == dark, squareFill);
    // The 1-px outline at x 1 covers some device column left of x 2.
    const QImage image = grab.toImage();
    // The scan covers two logical pixels at mid-height: columns 0 and 1 at ratio 1, columns 0 to 3
    // at ratio 2.
    bool outlined = false;
    for (int x = 0; x < int(2 * grab.devicePixelRatio()); ++x)
        outlined = outlined || image.pixelColor(x, int(16 * grab.devicePixelRatio())) == light;
    QCOMPARE(outlined, outline);
}

void TestButtons::textButton_data()
{
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QRectF>("iconRect");
    QTest::addColumn<int>("textLeft");
    // On a button 40 high the icon is drawn at half its size from x 10, and the text follows 12 px
    // after it: 10 + 40 + 12 = 62. For the 24 px icon it is 10 + 12 + 12 = 34, with the icon's top
    // at (40 - 12) / 2 = 14.
    QTest::newRow("icon twice the height") << QSize(80, 80) << QRectF(10, 0, 40, 40) << 62;
    // An icon shorter than the button must not divide by zero: the text keeps
    // the same 12 px gap after the icon.
    QTest::newRow("icon shorter than the button") << QSize(24, 24) << QRectF(10, 14, 12, 12) << 34;
    // A default QSize is invalid, which makes the test skip setPixmap; the text then starts at the
    // left margin.
    QTest::newRow("no icon") << QSize() << QRectF() << 10;
}

void TestButtons::textButton()
{
    QFETCH(QSize, iconSize);
    QFETCH(QRectF, iconRect);
    QFETCH(int, textLeft);
    // The calculation is checked alone first, so a wrong formula can be told from wrong painting
    // below.
    QCOMPARE(PixmapTextButton::textLeft(iconSize, 40), textLeft);

    QWidget window;
    window.setPalette(QPalette(Qt::black));
    window.setAutoFillBackground(true);
    auto *button = new PixmapTextButton(&window);
    button->setFixedSize(212, 40);
    if (iconSize.isValid())
        button->setPixmap(solid(iconSize.width(), iconSize.height()));
    button->setText(QStringLiteral("Horizontal"));
    window.resize(212, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPixmap grab(window.size() * window.devicePixelRatioF());
    grab.setDevicePixelRatio(window.devicePixelRatioF());
    window.render(&grab);
    const qreal tolerance = 1.0 / window.devicePixelRatioF() + 0.01;
    const QRectF painted = redArea(grab);
    QVERIFY2(near(painted, iconRect, tolerance),
        qPrintable(QStringLiteral("icon at %1,%2 %3x%4")
                       .arg(painted.x())
                       .arg(painted.y())
                       .arg(painted.width())
                       .arg(painted.height())));

    // The white text starts at its left edge (glyphs may sit a pixel or two in).
    const QImage image = grab.toImage();
    // Goes column by column from the left and stops at the first light pixel. Without any text it
    // stays -1, which lies left of each expected start and fails the final check.
    int firstWhite = -1;
    for (int x = 0; x < image.width() && firstWhite < 0; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // All three channels must be high, so the red icon, which has no green or blue, is not
            // taken for text.
            if (c.red() > 150 && c.green() > 150 && c.blue() > 150) {
                firstWhite = x;
                break;
            }
        }
    }
    const qreal textAt = firstWhite / window.devicePixelRatioF();
    QVERIFY2(textAt >= textLeft - tolerance && textAt <= textLeft + 3, qPrintable(QString::number(textAt)));
}

// The class is declared in a .cpp file, so its generated moc code has to be included at the end
// for Q_OBJECT to link.
ZT_TEST_MAIN(TestButtons)
#include "tst_buttons.moc"
