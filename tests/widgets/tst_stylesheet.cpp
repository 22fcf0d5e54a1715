/*
 * Applies the application style sheet once, then shows real widgets, grabs them as images and
 * compares single pixels with the expected colours. Coordinates are logical and go through
 * logicalPixel(), so the same positions serve at each pixel ratio. The comparisons are exact, so
 * every sampled point has to lie on a flat area, clear of text and smoothed edges.
 */
#include "testmain.h"

#include "applicationstylesheet.h"
#include "logicalpixel.h"
#include "qcontinuesslider.h"

#include <QLineEdit>
#include <QMenu>

using zt::test::logicalPixel;

// The application style sheet drawn on real widgets, at every pixel ratio the
// CTest runs use (see CMakeLists.txt).
class TestStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuDrawsItsOwnRule();
    void disabledWidgetsKeepTheirLook();
    void sliderFillsFromTheMinimum_data();
    void sliderFillsFromTheMinimum();
};

namespace {

const QColor menuBackground(0x48, 0x48, 0x48);
const QColor border(0x24, 0x24, 0x24);
const QColor filled(0x43, 0x9c, 0xf3);
const QColor groove(0x48, 0x48, 0x48);

} // namespace

void TestStyleSheet::initTestCase()
{
    // QtTest runs initTestCase() before the other slots and skips them if it fails, so no pixel is
    // compared without the style sheet.
    QVERIFY(ApplicationStyleSheet::apply());
}

void TestStyleSheet::menuDrawsItsOwnRule()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Online Help"));
    QAction *separator = menu.addSeparator();
    menu.addAction(QStringLiteral("About"));
    // popup() returns at once, whereas exec() would block here until the menu closed.
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage shot = menu.grab().toImage();

    // The panel is #484848 inside a 1-px #242424 border: it must not take the
    // disabled look (#222222 in a #484848 frame).
    const QRect about = menu.actionGeometry(menu.actions().last());
    // Two pixels in from the right end of the entry keeps the sample clear of its text.
    QCOMPARE(logicalPixel(shot, about.right() - 2, about.center().y()), menuBackground);
    bool framed = false;
    // The border may fall on any of the first four columns, so one match is enough.
    for (int x = 0; x < 4; ++x)
        framed = framed || logicalPixel(shot, x, about.center().y()) == border;
    QVERIFY2(framed, "no #242424 border on the menu's left edge");

    // The separator is a #242424 line across the panel colour.
    const QRect line = menu.actionGeometry(separator);
    int lineRows = 0;
    int panelRows = 0;
    // Each comparison adds 0 or 1. Walking down the middle of the separator must meet at least one
    // line row and two rows of panel colour, so a separator filled entirely with the border colour
    // fails.
    for (int y = line.top(); y <= line.bottom(); ++y) {
        const QColor colour = logicalPixel(shot, line.center().x(), y);
        lineRows += colour == border;
        panelRows += colour == menuBackground;
    }
    QVERIFY2(lineRows >= 1 && panelRows >= 2,
        qPrintable(QString("%1 line rows, %2 panel rows").arg(lineRows).arg(panelRows)));
}

void TestStyleSheet::disabledWidgetsKeepTheirLook()
{
    QLineEdit edit;
    edit.resize(120, 30);
    edit.setEnabled(false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // (60, 15) is the middle of the 120 x 30 field, which is left empty so that only background is
    // there.
    QCOMPARE(logicalPixel(edit.grab().toImage(), 60, 15), QColor(0x22, 0x22, 0x22));
}

void TestStyleSheet::sliderFillsFromTheMinimum_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("minimumSideFilled");
    QTest::addColumn<bool>("maximumSideFilled");
    QTest::addColumn<bool>("turnedAfterShow");
    for (const auto direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        const char *name = direction == Qt::LeftToRight ? "left to right" : "right to left";
        QTest::addRow("%s at the minimum", name) << direction << 0 << false << false << false;
        // At 50 the handle is near the middle, so the sample on the minimum side is filled and the
        // one on the maximum side shows bare groove.
        QTest::addRow("%s half way", name) << direction << 50 << true << false << false;
        QTest::addRow("%s at the maximum", name) << direction << 100 << true << true << false;
    }
    // The interface language can turn a panel that is already on screen.
    QTest::newRow("turned right to left, half way") << Qt::RightToLeft << 50 << true << false << true;
    QTest::newRow("turned back left to right, half way") << Qt::LeftToRight << 50 << true << false << true;
}

void TestStyleSheet::sliderFillsFromTheMinimum()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, value);
    QFETCH(bool, minimumSideFilled);
    QFETCH(bool, maximumSideFilled);
    QFETCH(bool, turnedAfterShow);

    QWidget panel;
    const Qt::LayoutDirection other = direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight;
    // The slider has no direction of its own and inherits the panel's. For the turned rows the
    // panel starts the opposite way and is switched only once it is on screen, so a fill side
    // fixed at first show would fail.
    panel.setLayoutDirection(turnedAfterShow ? other : direction);
    auto *slider = new QContinuesSlider(&panel);
    slider->setRange(0, 100);
    slider->setValue(value, true);
    slider->setGeometry(0, 0, 200, 24);
    panel.resize(200, 24);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    if (turnedAfterShow)
        panel.setLayoutDirection(direction);
    const QImage shot = slider->grab().toImage();

    // A quarter of the way in from either end, on the groove's middle row.
    const bool leftToRight = direction == Qt::LeftToRight;
    const int y = slider->height() / 2;
    // The two columns mirror each other in the 200-px width: 199 - 25 = 174. Right to left swaps
    // them, so atMinimum stays on the minimum's side.
    const QColor atMinimum = logicalPixel(shot, leftToRight ? 25 : 174, y);
    const QColor atMaximum = logicalPixel(shot, leftToRight ? 174 : 25, y);
    QCOMPARE(atMinimum, minimumSideFilled ? filled : groove);
    QCOMPARE(atMaximum, maximumSideFilled ? filled : groove);
}

ZT_TEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
