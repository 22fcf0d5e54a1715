/*
 * Checks that the border panel and its CanvasBorder record stay in step in both directions.
 * Loading a record with setBorder must fill the controls without a signal, while a finished edit
 * must send one borderChanged that carries the whole record. The edit cases start from one shared
 * record and change a single field, so a lost or reset field shows up in the comparison. Controls
 * are reached by object name, and the tests that send mouse or key input show the panel first.
 */
#include "testmain.h"

#include "colorborderwidget.h"
#include "qcolorsquare.h"
#include "qcolorwidget.h"
#include "qcontinuesslider.h"
#include "qnomousewheelspinbox.h"
#include "sliderprobe.h"

#include <QCheckBox>

#include <functional>

using Edit = std::function<void(ColorBorderWidget &)>;
// QTest keeps column values in QVariant, so the std::function needs a metatype to pass from the
// _data slot to QFETCH.
Q_DECLARE_METATYPE(Edit)

class TestColorBorderWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheDefaultRecord();
    void setBorderLoadsSilently();
    void eachEditSendsTheWholeRecord_data();
    void eachEditSendsTheWholeRecord();
    void typedWidthReportsOnlyWholeValues();
    void opacityDragFollowsEachMove();

private:
    static const CanvasBorder loaded;
    // Returns null when no descendant has both this name and this type, and the callers use the
    // result unchecked. It is static so that the captureless lambdas in the data rows can call it.
    template <typename T> static T *child(ColorBorderWidget &w, const char *name)
    {
        return w.findChild<T *>(QLatin1String(name));
    }
};

// Alpha, width, colour and the top flag differ from a new panel's defaults (128, 25, red, off), so
// a load that skipped one of them would be noticed.
const CanvasBorder TestColorBorderWidget::loaded { 200, 40, QColor(Qt::blue), true, false, false, false };

void TestColorBorderWidget::startsWithTheDefaultRecord()
{
    ColorBorderWidget panel;
    const CanvasBorder expected { 128, 25, QColor(Qt::red), false, false, false, false };
    QVERIFY(panel.border() == expected);
}

void TestColorBorderWidget::setBorderLoadsSilently()
{
    ColorBorderWidget panel;
    QSignalSpy spy(&panel, &ColorBorderWidget::borderChanged);
    panel.setBorder(loaded);

    QCOMPARE(spy.count(), 0);
    QVERIFY(panel.border() == loaded);
    QVERIFY(child<QCheckBox>(panel, "topChck")->isChecked());
    QVERIFY(!child<QCheckBox>(panel, "leftChck")->isChecked());
    QCOMPARE(child<QNoMouseWheelSpinbox>(panel, "borderOpacitySpinBox")->value(), 200);
    QCOMPARE(child<QContinuesSlider>(panel, "transparencySlider")->value(), 200);
    QCOMPARE(child<QNoMouseWheelSpinbox>(panel, "borderWidthSpinBox")->value(), 40);
    QCOMPARE(child<QColorWidget>(panel, "colorWidget")->color().rgb(), QColor(Qt::blue).rgb());
    // Silent loading must not leave a control with its signals blocked, because later edits there
    // would go unreported. findChildren covers descendants at every depth, but not the panel
    // itself.
    const QList<QWidget *> all = panel.findChildren<QWidget *>();
    for (QWidget *w : all)
        QVERIFY2(!w->signalsBlocked(), qPrintable(w->objectName()));
}

void TestColorBorderWidget::eachEditSendsTheWholeRecord_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<CanvasBorder>("expected");

    CanvasBorder left = loaded;
    left.left = true;
    QTest::newRow("tick Left") << Edit([](ColorBorderWidget &w) { child<QCheckBox>(w, "leftChck")->setChecked(true); })
                               << left;

    CanvasBorder untop = loaded;
    untop.top = false;
    QTest::newRow("untick Top") << Edit([](ColorBorderWidget &w) { child<QCheckBox>(w, "topChck")->setChecked(false); })
                                << untop;

    CanvasBorder opacity = loaded;
    opacity.alpha = 90;
    QTest::newRow("opacity spin box") << Edit([](ColorBorderWidget &w) {
        child<QNoMouseWheelSpinbox>(w, "borderOpacitySpinBox")->setValue(90);
    }) << opacity;

    CanvasBorder jump = loaded;
    jump.alpha = 0;
    // x = 0 asks for the slider's minimum, so alpha drops from 200 to 0. Press and release
    // together still have to give one report.
    QTest::newRow("press at the slider's left end") << Edit([](ColorBorderWidget &w) {
        auto *slider = child<QContinuesSlider>(w, "transparencySlider");
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(0, slider->height() / 2));
    }) << jump;

    CanvasBorder width = loaded;
    width.width = 41;
    QTest::newRow("width step button") << Edit([](ColorBorderWidget &w) {
        child<QNoMouseWheelSpinbox>(w, "borderWidthSpinBox")->stepUp();
    }) << width;

    CanvasBorder colour = loaded;
    colour.color = QColor(255, 0, 255);
    // Raising red to 255 on the loaded blue (0, 0, 255) gives (255, 0, 255).
    QTest::newRow("colour channel") << Edit([](ColorBorderWidget &w) {
        child<QColorWidget>(w, "colorWidget")->findChild<QSpinBox *>("rSpinBox")->setValue(255);
    }) << colour;
}

void TestColorBorderWidget::eachEditSendsTheWholeRecord()
{
    QFETCH(Edit, edit);
    QFETCH(CanvasBorder, expected);

    ColorBorderWidget panel;
    panel.setBorder(loaded);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy spy(&panel, &ColorBorderWidget::borderChanged);
    edit(panel);

    // An opacity edit changes two controls, but the partner's update must not send a second
    // record.
    QCOMPARE(spy.count(), 1);
    const CanvasBorder sent = spy.at(0).at(0).value<CanvasBorder>();
    QCOMPARE(sent.alpha, expected.alpha);
    QCOMPARE(sent.width, expected.width);
    QCOMPARE(sent.color.rgb(), expected.color.rgb());
    QCOMPARE(sent.top, expected.top);
    QCOMPARE(sent.left, expected.left);
    QCOMPARE(sent.bottom, expected.bottom);
    QCOMPARE(sent.right, expected.right);
    QVERIFY(panel.border() == sent);
    // The opacity pair always shows one value.
    QCOMPARE(child<QNoMouseWheelSpinbox>(panel, "borderOpacitySpinBox")->value(),
        child<QContinuesSlider>(panel, "transparencySlider")->value());
}

void TestColorBorderWidget::typedWidthReportsOnlyWholeValues()
{
    ColorBorderWidget panel;
    panel.setBorder(loaded);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *spinBox = child<QNoMouseWheelSpinbox>(panel, "borderWidthSpinBox");
    QSignalSpy spy(&panel, &ColorBorderWidget::borderChanged);
    // With the old 40 selected, the keys replace it instead of adding digits to it.
    spinBox->selectAll();
    // "3" alone is below the minimum of 20 and is not a value yet.
    QTest::keyClicks(spinBox, QStringLiteral("30"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<CanvasBorder>().width, 30);
}

void TestColorBorderWidget::opacityDragFollowsEachMove()
{
    ColorBorderWidget panel;
    panel.setBorder(loaded);
    panel.resize(260, 320);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *slider = child<QContinuesSlider>(panel, "transparencySlider");
    auto *spinBox = child<QNoMouseWheelSpinbox>(panel, "borderOpacitySpinBox");
    QSignalSpy spy(&panel, &ColorBorderWidget::borderChanged);

    const QPoint start = SliderProbe::handle(slider).center();
    const int moves = 4;
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    // Offsets count from the press point, so the pointer stands 15, 30, 45 and 60 pixels to its
    // left. spy.last() needs at least one report by the end of the first move.
    for (int i = 1; i <= moves; ++i) {
        QTest::mouseMove(slider, start - QPoint(15 * i, 0));
        QCOMPARE(spinBox->value(), slider->value());
        QCOMPARE(spy.last().at(0).value<CanvasBorder>().alpha, slider->value());
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start - QPoint(15 * moves, 0));

    // Guards against a drag that never moved the handle; the equalities alone would also hold at
    // 200.
    QVERIFY(slider->value() < 200);
    // Four moves give four reports, and the press and release together add one more, which makes
    // five.
    QCOMPARE(spy.count(), moves + 1);
    QCOMPARE(spy.last().at(0).value<CanvasBorder>().alpha, slider->value());
    QCOMPARE(panel.border().alpha, slider->value());
}

ZT_TEST_MAIN(TestColorBorderWidget)
#include "tst_colorborderwidget.moc"
