/*
 * Drives the slider, spin box, combo and list widgets with synthesised mouse, key and wheel
 * events, then compares their state and the signals they sent. A typical test takes a row from its
 * _data slot, sets the widget up silently with setValue(value, true), shows it, and attaches its
 * spies only afterwards, so setup stays out of the counts. Handle positions come from SliderProbe
 * instead of fixed pixels. The wheel test runs one body over seven controls, which reach it as
 * factory and reader functions in the test data.
 */
#include "testmain.h"

#include "qcontinuesslider.h"
#include "qdoubleslider.h"
#include "qnomousewheelcombo.h"
#include "qnomousewheelfontcombo.h"
#include "qnomousewheellistwidget.h"
#include "qnomousewheelslider.h"
#include "qnomousewheelspinbox.h"
#include "qsliderwidget.h"
#include "sliderprobe.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <functional>

// QTest::addColumn and QFETCH pass these function types through the metatype system, so both are
// declared at namespace scope, ahead of their use.
Q_DECLARE_METATYPE(std::function<QWidget *(QWidget *)>)
Q_DECLARE_METATYPE(std::function<int(QWidget *)>)

class TestSliders : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with its table by name: the _data slot fills the rows, then its partner
    // runs once for each. Rename them together.
    void pressOffHandleJumps_data();
    void pressOffHandleJumps();
    void pressOnHandleEdgeStartsDrag();
    void drag_data();
    void drag();
    void clickOnHandleReportsUnchangedValue();
    void continuesSetValue_data();
    void continuesSetValue();
    void doublePressOffHandle_data();
    void doublePressOffHandle();
    void doubleSetValue();
    void doubleRange();
    void sliderWidgetLoadsSilently();
    void sliderWidgetReportsEdits();
    void wheelGoesToThePanel_data();
    void wheelGoesToThePanel();
};

namespace {

// Drags the handle of a shown slider by dx pixels in steps of 10, returning the
// number of moves made.
int dragHandle(QSlider *slider, int dx)
{
    const QPoint start = SliderProbe::handle(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    int moves = 0;
    // A dx of 120 gives moves at 10, 20 and so on up to 120, 12 in all. Keep dx a multiple of 10:
    // the release then lands where the last move did, which the callers' moves + 1 counts rely on.
    for (int step = 10; step <= dx; step += 10) {
        QTest::mouseMove(slider, start + QPoint(step, 0));
        ++moves;
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(dx, 0));
    return moves;
}

void showSlider(QSlider *slider)
{
    // The expected values in the tables are worked out for a width of 400, and the presses at y =
    // 12 for a height of 24.
    slider->resize(400, 24);
    slider->show();
    QVERIFY(QTest::qWaitForWindowExposed(slider));
}

} // namespace

void TestSliders::pressOffHandleJumps_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("x");
    // n = trunc(x / width x (max - min) + min) over the 400-px widget.
    QTest::addColumn<int>("expected");

    // 300 / 400 x 100 + 0 = 75.
    QTest::newRow("0..100 at 300") << 0 << 100 << false << 300 << 75;
    QTest::newRow("-100..100 at 100") << -100 << 100 << false << 100 << -50;
    // The last column still falls short of the maximum: 399 / 400 x 10000 + 2000 = 11975.
    QTest::newRow("2000..12000 at 399") << 2000 << 12000 << false << 399 << 11975;
    // 101 / 400 x 300 - 150 = -74.25, which must become -74; rounding down would give -75.
    QTest::newRow("negative truncates toward zero") << -150 << 150 << false << 101 << -74;
    // Mirrored, the minimum is at the right: a press at 300 is a quarter up.
    QTest::newRow("right to left at 300") << 0 << 100 << true << 300 << 25;
}

void TestSliders::pressOffHandleJumps()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, rightToLeft);
    QFETCH(int, x);
    QFETCH(int, expected);

    QContinuesSlider slider;
    slider.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    slider.setRange(minimum, maximum);
    slider.setValue(minimum, true);
    showSlider(&slider);
    // A press on the handle would start a drag instead of a jump, so a row tests something only if
    // its x misses the handle parked at the minimum.
    QVERIFY(!SliderProbe::handle(&slider).contains(QPoint(x, 12)));

    QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
    QSignalSpy changing(&slider, &QContinuesSlider::valueChanging);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(x, 12));
    QCOMPARE(slider.value(), expected);
    QVERIFY(slider.jumped);
    // On the 0..100 rows 20 px would be worth 5 units, so a jump that went on as a drag would show
    // in the value and in the counts.
    QTest::mouseMove(&slider, QPoint(x + 20, 12));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(x + 20, 12));

    // One report for the jump; neither the move nor the release adds one.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), expected);
    QCOMPARE(changing.count(), 0);
    QCOMPARE(slider.value(), expected);
    QVERIFY(!slider.jumped);
}

void TestSliders::pressOnHandleEdgeStartsDrag()
{
    QContinuesSlider slider;
    slider.setRange(0, 100);
    slider.setValue(50, true);
    showSlider(&slider);
    const QRect handle = SliderProbe::handle(&slider);
    QSignalSpy pressed(&slider, &QAbstractSlider::sliderPressed);
    // left() is the handle's outermost column, the tightest point that must still count as a hit.
    // A hit test off by one would treat this press as a jump and set jumped.
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(handle.left(), handle.center().y()));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!slider.jumped);
    QVERIFY(slider.isSliderDown());
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(handle.left(), handle.center().y()));
}

void TestSliders::drag_data()
{
    QTest::addColumn<bool>("tracking");
    QTest::newRow("tracking on") << true;
    QTest::newRow("tracking off") << false;
}

void TestSliders::drag()
{
    QFETCH(bool, tracking);
    QContinuesSlider slider;
    slider.setRange(0, 100);
    slider.setValue(10, true);
    // Assigned as a plain member, not through QAbstractSlider::setTracking(); it decides whether
    // the moves report or the release alone does.
    slider.tracking = tracking;
    showSlider(&slider);

    QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
    QSignalSpy changing(&slider, &QContinuesSlider::valueChanging);
    // Over 400 px a 10-px step is worth at least 2.5 of the 100 units, so each of the 12 moves
    // reaches a new value and can be counted.
    const int moves = dragHandle(&slider, 120);
    const int final = slider.value();
    QVERIFY(final > 10);

    if (tracking) {
        // Each move reports both ways, and the release repeats the final value.
        QCOMPARE(changing.count(), moves);
        QCOMPARE(changed.count(), moves + 1);
        // The entry before the last belongs to the last move. It must already hold the final
        // value, so that the release repeats it and does not correct it.
        QCOMPARE(changed.at(changed.count() - 2).at(0).toInt(), final);
    } else {
        QCOMPARE(changing.count(), 0);
        QCOMPARE(changed.count(), 1);
    }
    QCOMPARE(changed.last().at(0).toInt(), final);
    QVERIFY(!slider.signalsBlocked());
}

void TestSliders::clickOnHandleReportsUnchangedValue()
{
    // Press and release without a move leave the value at 40, yet both modes must report it once.
    // QAbstractSlider by itself emits valueChanged only when the value differs.
    for (bool tracking : { true, false }) {
        QContinuesSlider slider;
        slider.setRange(0, 100);
        slider.setValue(40, true);
        slider.tracking = tracking;
        showSlider(&slider);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        QTest::mouseClick(&slider, Qt::LeftButton, {}, SliderProbe::handle(&slider).center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 40);
    }
}

void TestSliders::continuesSetValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("block");
    QTest::addColumn<bool>("callerBlocked");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("emissions");

    QTest::newRow("silent") << 30 << true << false << 30 << 0;
    QTest::newRow("reported") << 30 << false << false << 30 << 1;
    // A new slider already stands at 0, where QAbstractSlider would emit nothing, so this report
    // has to come from the two-argument setValue() itself.
    QTest::newRow("unchanged value still reported") << 0 << false << false << 0 << 1;
    QTest::newRow("reported through a caller's block") << 30 << false << true << 30 << 1;
    // The slider holds 100 but the signal says 500, so a listener cannot take the argument for the
    // slider's position.
    QTest::newRow("clamped, reported as passed") << 500 << false << false << 100 << 1;
}

void TestSliders::continuesSetValue()
{
    QFETCH(int, value);
    QFETCH(bool, block);
    QFETCH(bool, callerBlocked);
    QFETCH(int, shown);
    QFETCH(int, emissions);

    QContinuesSlider slider;
    slider.setRange(0, 100);
    QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
    // Blocking before the call shows that setValue() restores the state it found; in the unblocked
    // rows, simply switching signals back on would look the same.
    slider.blockSignals(callerBlocked);
    slider.setValue(value, block);
    QCOMPARE(slider.signalsBlocked(), callerBlocked);
    slider.blockSignals(false);
    QCOMPARE(slider.value(), shown);
    QCOMPARE(changed.count(), emissions);
    if (emissions)
        QCOMPARE(changed.at(0).at(0).toInt(), value);
}

void TestSliders::doublePressOffHandle_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expectedInt");
    // Range 0.05 to 4 is 500 to 40000 inside; n = trunc(x / 400 x 39500 + 500).
    QTest::newRow("far left") << 0 << 500;
    // 200 / 400 x 39500 + 500 = 20250.
    QTest::newRow("middle") << 200 << 20250;
    // 1783 / 10000 x 10000 is 1782.999... in doubles: the slider must still
    // hold 1783 and report 0.1783.
    QTest::newRow("no floating-point step loss") << 13 << 1783;
}

void TestSliders::doublePressOffHandle()
{
    QFETCH(int, x);
    QFETCH(int, expectedInt);

    QDoubleSlider slider;
    slider.setRange(0.05, 4.0);
    slider.setValue(4.0, true);
    showSlider(&slider);
    QVERIFY(!SliderProbe::handle(&slider).contains(QPoint(x, 12)));

    QSignalSpy changed(&slider, &QDoubleSlider::valueChanged);
    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(x, 12));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(x, 12));

    // The qualified call reads the inner integer, 1783 in the last row, while plain value()
    // returns the double, 0.1783.
    QCOMPARE(slider.QAbstractSlider::value(), expectedInt);
    QVERIFY(!changed.isEmpty());
    // Every report, the relayed one and the direct one, is the exact value.
    for (const QList<QVariant> &args : std::as_const(changed))
        QCOMPARE(args.at(0).toDouble(), expectedInt / 10000.0);
    QCOMPARE(slider.value(), expectedInt / 10000.0);
}

void TestSliders::doubleSetValue()
{
    QDoubleSlider slider;
    slider.setRange(0.0, 1.0);
    QSignalSpy changed(&slider, &QDoubleSlider::valueChanged);

    slider.setValue(0.5, true);
    QCOMPARE(slider.QAbstractSlider::value(), 5000);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!slider.signalsBlocked());

    // The inner integer is truncated; the direct report carries the value passed.
    slider.setValue(0.57, false);
    // 0.57 x 10000 comes out just under 5700 in doubles, so truncation leaves 5699. The relayed
    // report comes first, turned back from that integer into 0.5699; the direct one follows with
    // 0.57, which a listener that keeps the latest value ends up with.
    QCOMPARE(slider.QAbstractSlider::value(), 5699);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toDouble(), 0.5699);
    QCOMPARE(changed.at(1).at(0).toDouble(), 0.57);

    // The one-argument integer slot only relays; the slider stays put.
    changed.clear();
    slider.setValue(1234);
    QCOMPARE(slider.QAbstractSlider::value(), 5699);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 0.1234);
}

void TestSliders::doubleRange()
{
    QDoubleSlider slider;
    QSignalSpy range(&slider, &QDoubleSlider::rangeChanged);
    slider.setRange(0.05, 4.0);
    QCOMPARE(slider.QAbstractSlider::minimum(), 500);
    QCOMPARE(slider.QAbstractSlider::maximum(), 40000);
    QCOMPARE(slider.minimum(), 0.05);
    QCOMPARE(slider.maximum(), 4.0);
    // Setting one bound still reports the pair, with the kept minimum of 0.05 first.
    slider.setMaximum(2.5);
    QCOMPARE(range.count(), 2);
    QCOMPARE(range.at(0), (QList<QVariant> { 0.05, 4.0 }));
    QCOMPARE(range.at(1), (QList<QVariant> { 0.05, 2.5 }));
}

void TestSliders::sliderWidgetLoadsSilently()
{
    QSliderWidget widget;
    widget.propertyName = QStringLiteral("Tile Size");
    QSignalSpy changed(&widget, &QSliderWidget::propertyValueChanged);
    QSignalSpy changing(&widget, &QSliderWidget::propertyValueChanging);
    widget.setRange(10, 60);
    widget.setValue(30);

    // Both children are looked up by object name, so renaming them in the widget breaks these
    // tests. The check below stops the test before a null pointer is used.
    auto *spinBox = widget.findChild<QSpinBox *>(QStringLiteral("valueSpinBox"));
    auto *slider = widget.findChild<QContinuesSlider *>(QStringLiteral("valueSlider"));
    QVERIFY(spinBox && slider);
    QCOMPARE(spinBox->value(), 30);
    QCOMPARE(slider->value(), 30);
    QCOMPARE(spinBox->minimum(), 10);
    QCOMPARE(slider->maximum(), 60);
    QCOMPARE(changed.count() + changing.count(), 0);
    // A block left on after loading would swallow the user's later edits.
    QVERIFY(!widget.signalsBlocked() && !spinBox->signalsBlocked() && !slider->signalsBlocked());

    QCOMPARE(spinBox->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(slider->focusPolicy(), Qt::NoFocus);
    QCOMPARE(slider->singleStep(), 0);
    QCOMPARE(slider->pageStep(), 0);
}

void TestSliders::sliderWidgetReportsEdits()
{
    QSliderWidget widget;
    widget.propertyName = QStringLiteral("Column Count");
    widget.resize(400, 60);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *spinBox = widget.findChild<QSpinBox *>(QStringLiteral("valueSpinBox"));
    auto *slider = widget.findChild<QContinuesSlider *>(QStringLiteral("valueSlider"));
    QSignalSpy changed(&widget, &QSliderWidget::propertyValueChanged);
    QSignalSpy changing(&widget, &QSliderWidget::propertyValueChanging);

    // Keyboard tracking is off: nothing until Enter, then the value twice.
    spinBox->selectAll();
    QTest::keyClicks(spinBox, QStringLiteral("30"));
    QCOMPARE(changed.count(), 0);
    QTest::keyClick(spinBox, Qt::Key_Return);
    QCOMPARE(changed.count(), 2);
    for (const QList<QVariant> &args : std::as_const(changed))
        QCOMPARE(args, (QList<QVariant> { QStringLiteral("Column Count"), 30 }));
    QCOMPARE(slider->value(), 30);

    changed.clear();
    const int moves = dragHandle(slider, 60);
    // This spy has not been cleared since the start, so a count equal to the 6 moves also proves
    // that the typed edit sent no propertyValueChanging.
    QCOMPARE(changing.count(), moves);
    QCOMPARE(changed.count(), moves + 1);
    QCOMPARE(changed.last().at(1).toInt(), slider->value());
    QCOMPARE(spinBox->value(), slider->value());
}

void TestSliders::wheelGoesToThePanel_data()
{
    using Make = std::function<QWidget *(QWidget *)>;
    // make builds a control as a child of the given parent, which then owns it; read returns the
    // int that a wheel turn must leave alone. Most controls start away from the ends of their
    // range, so that a step either way would be seen.
    QTest::addColumn<Make>("make");
    QTest::addColumn<std::function<int(QWidget *)>>("read");

    // Called through QAbstractSlider, value() gives the inner integer for QDoubleSlider too, 5000
    // for 0.5, so one reader serves all three slider rows.
    auto sliderValue = [](QWidget *w) { return static_cast<QAbstractSlider *>(w)->value(); };
    QTest::newRow("QContinuesSlider") << Make([](QWidget *p) {
        auto *s = new QContinuesSlider(p);
        s->setRange(0, 100);
        s->setValue(50, true);
        return s;
    }) << std::function<int(QWidget *)>(sliderValue);
    QTest::newRow("QDoubleSlider") << Make([](QWidget *p) {
        auto *s = new QDoubleSlider(p);
        s->setRange(0.0, 1.0);
        s->setValue(0.5, true);
        return s;
    }) << std::function<int(QWidget *)>(sliderValue);
    QTest::newRow("QNoMouseWheelSlider") << Make([](QWidget *p) {
        auto *s = new QNoMouseWheelSlider(p);
        s->setOrientation(Qt::Horizontal);
        s->setRange(0, 100);
        s->setValue(50);
        return s;
    }) << std::function<int(QWidget *)>(sliderValue);
    QTest::newRow("QNoMouseWheelSpinbox") << Make([](QWidget *p) {
        auto *s = new QNoMouseWheelSpinbox(p);
        s->setValue(50);
        return s;
    }) << std::function<int(QWidget *)>([](QWidget *w) { return static_cast<QSpinBox *>(w)->value(); });
    QTest::newRow("QNoMouseWheelCombo") << Make([](QWidget *p) {
        auto *c = new QNoMouseWheelCombo(p);
        c->addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        c->setCurrentIndex(1);
        return c;
    }) << std::function<int(QWidget *)>([](QWidget *w) { return static_cast<QComboBox *>(w)->currentIndex(); });
    QTest::newRow("QNoMouseWheelFontCombo") << Make([](QWidget *p) {
        auto *c = new QNoMouseWheelFontCombo(p);
        // Installed fonts differ between machines. Index 1 is picked only when it has an entry on
        // either side; otherwise the combo keeps the index it started with.
        if (c->count() > 2)
            c->setCurrentIndex(1);
        return c;
    }) << std::function<int(QWidget *)>([](QWidget *w) { return static_cast<QComboBox *>(w)->currentIndex(); });
    QTest::newRow("QNoMouseWheelListWidget") << Make([](QWidget *p) {
        auto *l = new QNoMouseWheelListWidget(p);
        // 100 rows in 60 px give the list a scroll range of its own, without which its unmoved
        // scroll bar would prove nothing.
        for (int i = 0; i < 100; ++i)
            l->addItem(QString::number(i));
        l->setFixedHeight(60);
        return l;
    }) << std::function<int(QWidget *)>([](QWidget *w) {
        return static_cast<QListWidget *>(w)->verticalScrollBar()->value();
    });
}

void TestSliders::wheelGoesToThePanel()
{
    using Make = std::function<QWidget *(QWidget *)>;
    QFETCH(Make, make);
    QFETCH(std::function<int(QWidget *)>, read);

    QScrollArea area;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // The control sits at the top, and the 2000 px of spacing below it overfill the 200-px area,
    // so the panel has somewhere to scroll.
    QWidget *control = make(content);
    layout->addWidget(control);
    layout->addSpacing(2000);
    // setWidget() takes ownership and sizes the content from its size hint, so the layout has to
    // be filled before this call.
    area.setWidget(content);
    area.resize(300, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    const int before = read(control);
    QScrollBar *bar = area.verticalScrollBar();
    // From the top only a downward turn can move the panel, hence the -120 below.
    QCOMPARE(bar->value(), 0);
    QWidget *receiver = control;
    // A list gets its wheel events on the viewport, not on the outer widget.
    if (auto *list = qobject_cast<QAbstractScrollArea *>(control))
        receiver = list->viewport();
    const QPoint pos = receiver->rect().center();
    QWheelEvent wheel(pos, receiver->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    // Only wheel events that come from the window system travel up to the
    // parents, and sendEvent would mark this one synthesised.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(receiver, &wheel);

    // Both checks are needed: a control that swallowed the event without changing would pass this
    // one and fail the next.
    QCOMPARE(read(control), before);
    QVERIFY2(bar->value() > 0, "the panel around the control did not scroll");
}

ZT_TEST_MAIN(TestSliders)
#include "tst_sliders.moc"
