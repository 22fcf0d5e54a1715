/*
 * Checks a panel of six adjustments, each with a spin box and a slider that have to show the same
 * value. Typing, dragging and setValue must end in valueChanged with the right type and value,
 * unless the caller asks for silence. The tests find a row's two controls by the adjustment's name
 * and turn the spy's raw arguments into typed pairs. They compare the number of reports as well as
 * their content, so a doubled signal between the two controls is caught.
 */
#include "testmain.h"

#include "finetunewidget.h"
#include "qcontinuesslider.h"
#include "qnomousewheelspinbox.h"
#include "sliderprobe.h"

using Type = FinetuneWidget::FinetuneType;

class TestFinetuneWidget : public QObject
{
    Q_OBJECT

private slots:
    void rowsStartAtTheirDefaults_data();
    void rowsStartAtTheirDefaults();
    void typingReportsEachChange_data();
    void typingReportsEachChange();
    void setValueIsSilentOrReportsOnce();
    void dragReportsByTracking_data();
    void dragReportsByTracking();
    void resetRestoresDefaultsSilently();

private:
    // Both pointers belong to the panel and die with it.
    struct Row
    {
        QNoMouseWheelSpinbox *spinBox;
        QContinuesSlider *slider;
    };
    static Row row(FinetuneWidget &panel, const QString &name);
};

namespace {

struct Emission
{
    Type type;
    int value;
};

QList<Emission> emissions(const QSignalSpy &spy)
{
    QList<Emission> out;
    for (const QList<QVariant> &args : spy)
        out.append({ args.at(0).value<Type>(), args.at(1).toInt() });
    return out;
}

} // namespace

TestFinetuneWidget::Row TestFinetuneWidget::row(FinetuneWidget &panel, const QString &name)
{
    // "tint" looks up tintSpinBox and tintSlider; a missing child gives null.
    return { panel.findChild<QNoMouseWheelSpinbox *>(name + QStringLiteral("SpinBox")),
        panel.findChild<QContinuesSlider *>(name + QStringLiteral("Slider")) };
}

void TestFinetuneWidget::rowsStartAtTheirDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("defaultValue");

    QTest::newRow("saturation") << "saturation" << -100 << 100 << 0;
    QTest::newRow("contrast") << "contrast" << -100 << 100 << 0;
    QTest::newRow("brightness") << "brightness" << -100 << 100 << 0;
    QTest::newRow("sharpness") << "sharpness" << 0 << 100 << 0;
    QTest::newRow("temperature") << "temperature" << 2000 << 12000 << 5000;
    QTest::newRow("tint") << "tint" << -150 << 150 << 10;
}

void TestFinetuneWidget::rowsStartAtTheirDefaults()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, defaultValue);

    FinetuneWidget panel;
    const Row r = row(panel, name);
    // Stops on a missing child before the pointers are used.
    QVERIFY(r.spinBox && r.slider);
    QCOMPARE(r.spinBox->value(), defaultValue);
    QCOMPARE(r.slider->value(), defaultValue);
    QCOMPARE(r.spinBox->minimum(), minimum);
    QCOMPARE(r.spinBox->maximum(), maximum);
    QCOMPARE(r.slider->minimum(), minimum);
    QCOMPARE(r.slider->maximum(), maximum);
    QCOMPARE(r.spinBox->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QVERIFY(r.slider->tracking);
    // Five digits of kelvin must fit; the other boxes are a fixed 40 px.
    if (name == QLatin1String("temperature"))
        QVERIFY(r.spinBox->maximumWidth() > 40);
    else
        QCOMPARE(r.spinBox->maximumWidth(), 40);
}

void TestFinetuneWidget::typingReportsEachChange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("enters");
    QTest::addColumn<QList<int>>("reported");

    // Each key that leaves a valid number is reported: 4 first, then 45.
    QTest::newRow("saturation 45") << "saturation" << int(FinetuneWidget::Saturation) << "45" << 0
                                   << QList<int> { 4, 45 };
    QTest::newRow("tint 20") << "tint" << int(FinetuneWidget::Tint) << "20" << 0 << QList<int> { 2, 20 };
    // The sharpness box takes no sign: "-" changes nothing, then 7.
    QTest::newRow("sharpness never negative")
        << "sharpness" << int(FinetuneWidget::Sharpness) << "-7" << 0 << QList<int> { 7 };
    // Enter confirms what typing already reported: nothing more is sent (each
    // report re-renders the picture).
    QTest::newRow("saturation 45, Enter twice")
        << "saturation" << int(FinetuneWidget::Saturation) << "45" << 2 << QList<int> { 4, 45 };
    // No keys are typed here, so Enter meets the untouched default of 5000.
    QTest::newRow("Enter on an unchanged value")
        << "temperature" << int(FinetuneWidget::Temperature) << "" << 1 << QList<int> {};
}

void TestFinetuneWidget::typingReportsEachChange()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, keys);
    QFETCH(int, enters);
    QFETCH(QList<int>, reported);

    FinetuneWidget panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const Row r = row(panel, name);
    QSignalSpy spy(&panel, &FinetuneWidget::valueChanged);
    QSignalSpy sliderSpy(r.slider, &QAbstractSlider::valueChanged);

    // The keys then replace the default: for tint, typing 20 gives 2 and 20 rather than digits
    // added to 10.
    r.spinBox->selectAll();
    QTest::keyClicks(r.spinBox, keys);
    for (int i = 0; i < enters; ++i)
        QTest::keyClick(r.spinBox, Qt::Key_Return);

    const QList<Emission> got = emissions(spy);
    // QCOMPARE leaves the function on failure, so the loop below can index both lists up to the
    // same size.
    QCOMPARE(got.size(), reported.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QCOMPARE(int(got[i].type), type);
        QCOMPARE(got[i].value, reported[i]);
    }
    QCOMPARE(r.slider->value(), r.spinBox->value());
    // last() needs a non-empty list, and the row that only presses Enter reports nothing.
    if (!reported.isEmpty())
        QCOMPARE(r.slider->value(), reported.last());
    // The slider has taken the typed value without its own signal; otherwise it could feed the
    // change back to the spin box and cause a second report.
    QCOMPARE(sliderSpy.count(), 0);
}

void TestFinetuneWidget::setValueIsSilentOrReportsOnce()
{
    FinetuneWidget panel;
    QSignalSpy spy(&panel, &FinetuneWidget::valueChanged);

    // true asks for silence: both controls take 6500 and no signal goes out.
    panel.setValue(FinetuneWidget::Temperature, 6500, true);
    QCOMPARE(row(panel, "temperature").spinBox->value(), 6500);
    QCOMPARE(row(panel, "temperature").slider->value(), 6500);
    QCOMPARE(spy.count(), 0);

    // false lets the change out, but one call gives one report although the row has two controls.
    panel.setValue(FinetuneWidget::Contrast, 30, false);
    QCOMPARE(row(panel, "contrast").spinBox->value(), 30);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(emissions(spy).first().type, FinetuneWidget::Contrast);
    QCOMPARE(emissions(spy).first().value, 30);
}

void TestFinetuneWidget::dragReportsByTracking_data()
{
    QTest::addColumn<bool>("tracking");
    QTest::newRow("small picture, tracking on") << true;
    QTest::newRow("large picture, tracking off") << false;
}

void TestFinetuneWidget::dragReportsByTracking()
{
    QFETCH(bool, tracking);
    FinetuneWidget panel;
    panel.setSliderTracking(tracking);
    panel.resize(300, 320);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const Row r = row(panel, "brightness");
    QSignalSpy spy(&panel, &FinetuneWidget::valueChanged);

    // Pressing the handle's centre starts the drag from the default 0, so moving right must end
    // above 0.
    const QPoint start = SliderProbe::handle(r.slider).center();
    QTest::mousePress(r.slider, Qt::LeftButton, {}, start);
    const int moves = 5;
    for (int i = 1; i <= moves; ++i)
        QTest::mouseMove(r.slider, start + QPoint(8 * i, 0));
    // With tracking off the moves stay silent, and the release alone reports.
    if (!tracking)
        QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(r.slider, Qt::LeftButton, {}, start + QPoint(8 * moves, 0));

    const int final = r.slider->value();
    QVERIFY(final > 0);
    QCOMPARE(r.spinBox->value(), final);
    // Tracking on gives 5 + 1 = 6 reports, one for each move and one more for the rest of the
    // gesture; off gives a single one.
    QCOMPARE(spy.count(), tracking ? moves + 1 : 1);
    for (const Emission &e : emissions(spy))
        QCOMPARE(e.type, FinetuneWidget::Brightness);
    QCOMPARE(emissions(spy).last().value, final);
}

void TestFinetuneWidget::resetRestoresDefaultsSilently()
{
    FinetuneWidget panel;
    // The three lists and Type share one index: position 4 is the temperature, with 8000 as edit
    // and 5000 as default. The enum values must keep this order.
    const QStringList names { "saturation", "contrast", "brightness", "sharpness", "temperature", "tint" };
    const QList<int> defaults { 0, 0, 0, 0, 5000, 10 };
    // Each edit differs from its default, so a row that the reset skips is caught.
    const QList<int> edits { 45, -30, 20, 60, 8000, -40 };
    for (int t = 0; t < 6; ++t)
        panel.setValue(Type(t), edits[t], false);
    // Created after the edits, whose own reports would otherwise be counted.
    QSignalSpy spy(&panel, &FinetuneWidget::valueChanged);
    panel.resetValues();
    QCOMPARE(spy.count(), 0);
    for (int t = 0; t < 6; ++t) {
        QCOMPARE(row(panel, names[t]).spinBox->value(), defaults[t]);
        QCOMPARE(row(panel, names[t]).slider->value(), defaults[t]);
    }
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
ZT_TEST_MAIN(TestFinetuneWidget)
#include "tst_finetunewidget.moc"
