/*
 * Drives the frame chooser through its real child controls and counts the signals it emits. A
 * helper struct owns the widget, finds the controls and attaches a spy to each signal, so one list
 * of four counts shows what a test's actions reported. The tests hold the chooser to one rule:
 * values loaded through its setters emit nothing, while a change made through a control emits its
 * own signal. Choosing a class resets colour, alpha and margin too, yet reports frameSelected
 * alone.
 */
#include "framewidget.h"
#include "pixmapbutton.h"
#include "qcolorselectorbutton.h"
#include "qcontinuesslider.h"
#include "qpopupcolorwidget.h"
#include "testmain.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The chooser with its controls found by name and a spy on every signal.
struct Chooser
{
    // The names have to match the object names set inside the widget. findChild() returns null for
    // a name it does not find, which would show only when the pointer is first used.
    Chooser()
        : group(widget.findChild<QButtonGroup *>())
        , swatch(widget.findChild<QColorSelectorButton *>("frameColorButn"))
        , alphaSlider(widget.findChild<QContinuesSlider *>("alphaSlider"))
        , marginSlider(widget.findChild<QContinuesSlider *>("marginSlider"))
        , alphaLabel(widget.findChild<QLabel *>("opacityValueLabel"))
        , marginLabel(widget.findChild<QLabel *>("marginValueLabel"))
        , frameSelected(&widget, &FrameWidget::frameSelected)
        , colorChanged(&widget, &FrameWidget::shapeColorChanged)
        , alphaChanged(&widget, &FrameWidget::shapeAlphaChanged)
        , marginChanged(&widget, &FrameWidget::shapeMarginChanged)
    {
    }

    // Loaded as a panel loads it for an item with a frame of that class.
    void load(uint frameClass, int alpha, int margin, const QColor &color)
    {
        widget.setFrameClass(frameClass);
        widget.setShapeAlpha(alpha);
        widget.setShapeMargin(margin);
        widget.setShapeColor(color);
    }

    // Button ids in the group are the frame class ids. button() returns null for an id the group
    // does not hold, so pass only a class the chooser offers.
    void click(uint frameClass) { QTest::mouseClick(group->button(int(frameClass)), Qt::LeftButton); }

    // Ordered as in the counts column of choosingAClass_data(). The spies are not cleared, so the
    // numbers run from construction.
    QList<int> counts() const
    {
        return { int(frameSelected.count()), int(colorChanged.count()), int(alphaChanged.count()),
            int(marginChanged.count()) };
    }

    // True only if all three are enabled. False means that at least one is disabled, not that all
    // of them are.
    bool styleControlsEnabled() const
    {
        return swatch->isEnabled() && alphaSlider->isEnabled() && marginSlider->isEnabled();
    }

    // Has to stay the first member: members are initialised in declaration order, and the lookups
    // and spies below need a finished widget. They are also destroyed before it.
    FrameWidget widget;
    // This pointer and the control pointers below belong to the widget's object tree; do not
    // delete them here.
    QButtonGroup *group;
    QColorSelectorButton *swatch;
    QContinuesSlider *alphaSlider;
    QContinuesSlider *marginSlider;
    QLabel *alphaLabel;
    QLabel *marginLabel;
    QSignalSpy frameSelected;
    QSignalSpy colorChanged;
    QSignalSpy alphaChanged;
    QSignalSpy marginChanged;
};

} // namespace

// Each test builds its own Chooser, so no checked button or signal count carries over from one to
// the next.
class TestFrameWidget : public QObject
{
    Q_OBJECT

private slots:
    void buttons();
    void choosingAClass_data();
    void choosingAClass();
    void loadersAreSilent();
    void unknownClassChangesNothing();
    void slidersReportEachValue();
    void colorPopup();
};

void TestFrameWidget::buttons()
{
    Chooser chooser;
    QCOMPARE(chooser.widget.objectName(), QStringLiteral("FrameWidget"));
    auto *grid = chooser.widget.findChild<QGridLayout *>("gridLayout");
    QCOMPARE(grid->spacing(), 2);
    const QList<uint> order { 0, 1, 4, 5, 6, 2 };
    for (int n = 0; n < order.size(); ++n) {
        auto *button = qobject_cast<PixmapButton *>(chooser.group->button(int(order.at(n))));
        // The cast gives null for a missing button as well as for one of another type; the check
        // stops the test before either is used.
        QVERIFY(button);
        QVERIFY(button->isCheckable());
        QCOMPARE(button->size(), QSize(56, 56));
        // deviceIndependentSize() divides the pixel size by the pixmap's device pixel ratio;
        // multiplying by the button's ratio has to bring it back to 96.
        QCOMPARE(button->pixmap().deviceIndependentSize() * button->pixmapRatio(), QSizeF(96, 96));
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        // Three buttons to a row, filled in order: class 6 is at n = 4, so column 4 % 3 = 1 and
        // row 4 / 3 = 1.
        QCOMPARE(QPoint(column, row), QPoint(n % 3, n / 3));
    }
    QVERIFY(chooser.group->exclusive());
    // Even an exclusive group starts with nothing checked, until a class is loaded or clicked.
    QCOMPARE(chooser.group->checkedId(), -1);
    QCOMPARE(chooser.group->button(0)->toolTip(), QStringLiteral("No Shape"));
    QCOMPARE(chooser.alphaSlider->maximum(), 255);
    QCOMPARE(chooser.marginSlider->maximum(), 15);
    QCOMPARE(chooser.swatch->size(), QSize(16, 16));

    // "No Shape" is a light-grey cross.
    const QImage cross = qobject_cast<PixmapButton *>(chooser.group->button(0))->pixmap().toImage();
    // The first two points lie on the two strokes of the cross, the third in the gap between its
    // upper arms. rgb() leaves alpha out of the comparison.
    QCOMPARE(cross.pixelColor(30, 30).rgb(), QColor(Qt::lightGray).rgb());
    QCOMPARE(cross.pixelColor(30, 67).rgb(), QColor(Qt::lightGray).rgb());
    QCOMPARE(cross.pixelColor(48, 20).alpha(), 0);
}

// The test loads "from" with alpha 77, margin 3 and blue, which match no expected default here. A
// row therefore shows whether the click replaced the loaded style or kept it.
void TestFrameWidget::choosingAClass_data()
{
    QTest::addColumn<uint>("from");
    QTest::addColumn<uint>("to");
    QTest::addColumn<QList<int>>("counts"); // frameSelected, colour, alpha, margin
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("enabled");

    // No Shape takes the style of an id without a frame: alpha 255, margin 0 and an invalid
    // colour, with the style controls disabled.
    QTest::newRow("No Shape") << 1u << 0u << QList<int> { 1, 0, 0, 0 } << 255 << 0 << QColor() << false;
    // Three style values change but one signal is counted, so a receiver learns of the new style
    // through frameSelected.
    QTest::newRow("heart") << 1u << 2u << QList<int> { 1, 0, 0, 0 } << 200 << 10 << QColor(255, 0, 0, 200) << true;
    QTest::newRow("from none to standard")
        << 0u << 1u << QList<int> { 1, 0, 0, 0 } << 200 << 10 << QColor(240, 240, 240, 200) << true;
    // Clicking the checked button changes nothing: the loaded style stays.
    QTest::newRow("checked again") << 5u << 5u << QList<int> { 0, 0, 0, 0 } << 77 << 3 << QColor(Qt::blue) << true;
}

void TestFrameWidget::choosingAClass()
{
    QFETCH(uint, from);
    QFETCH(uint, to);
    QFETCH(QList<int>, counts);
    QFETCH(int, alpha);
    QFETCH(int, margin);
    QFETCH(QColor, color);
    QFETCH(bool, enabled);

    Chooser chooser;
    chooser.load(from, 77, 3, Qt::blue);
    chooser.click(to);

    QCOMPARE(chooser.counts(), counts);
    // Reading the argument needs a recorded signal; first() on an empty spy is not allowed.
    if (counts.first())
        QCOMPARE(chooser.frameSelected.first().first().toUInt(), to);
    QCOMPARE(chooser.group->checkedId(), int(to));
    QCOMPARE(chooser.alphaSlider->value(), alpha);
    QCOMPARE(chooser.alphaLabel->text(), QString::number(alpha));
    QCOMPARE(chooser.marginSlider->value(), margin);
    QCOMPARE(chooser.marginLabel->text(), QString::number(margin));
    QCOMPARE(chooser.swatch->color(), color);
    QCOMPARE(chooser.styleControlsEnabled(), enabled);
}

void TestFrameWidget::loadersAreSilent()
{
    Chooser chooser;
    chooser.load(4, 128, 6, QColor(1, 2, 3));
    QCOMPARE(chooser.counts(), QList<int>({ 0, 0, 0, 0 }));
    QCOMPARE(chooser.group->checkedId(), 4);
    QCOMPARE(chooser.alphaSlider->value(), 128);
    QCOMPARE(chooser.alphaLabel->text(), QStringLiteral("128"));
    QCOMPARE(chooser.marginSlider->value(), 6);
    QCOMPARE(chooser.marginLabel->text(), QStringLiteral("6"));
    QCOMPARE(chooser.swatch->color(), QColor(1, 2, 3));
    QVERIFY(chooser.styleControlsEnabled());

    // Loading class 0 disables the style controls just as clicking No Shape does, but without a
    // signal.
    chooser.widget.setFrameClass(0);
    QCOMPARE(chooser.counts(), QList<int>({ 0, 0, 0, 0 }));
    QVERIFY(!chooser.styleControlsEnabled());
}

// Class 3 has no button, and whatever state was there has to stay. Two choosers are needed: one
// with nothing checked and the controls enabled, one with No Shape checked and the controls
// disabled. A single start could not tell keeping the state from resetting it.
void TestFrameWidget::unknownClassChangesNothing()
{
    Chooser fresh;
    fresh.widget.setFrameClass(3);
    QCOMPARE(fresh.group->checkedId(), -1);
    QVERIFY(fresh.styleControlsEnabled());

    Chooser loaded;
    loaded.widget.setFrameClass(0);
    loaded.widget.setFrameClass(3);
    QCOMPARE(loaded.group->checkedId(), 0);
    QVERIFY(!loaded.styleControlsEnabled());
    QCOMPARE(loaded.counts(), QList<int>({ 0, 0, 0, 0 }));
}

void TestFrameWidget::slidersReportEachValue()
{
    Chooser chooser;
    // Loading is silent, so the counts below start from zero.
    chooser.load(1, 200, 10, Qt::white);
    // What the slider reports while dragged from 200 down to 100.
    QList<int> reported;
    // Runs from 199 to 100, a hundred changes; the loaded 200 is not set again.
    for (int value = 199; value >= 100; --value) {
        chooser.alphaSlider->setValue(value);
        reported << value;
        QCOMPARE(chooser.alphaLabel->text(), QString::number(value));
    }
    // The count and then the values in order are compared, so a dropped, merged or repeated signal
    // would show.
    QCOMPARE(chooser.alphaChanged.count(), reported.size());
    QList<int> emitted;
    // as_const makes the loop use const iterators, which cannot detach the spy's list.
    for (const QList<QVariant> &arguments : std::as_const(chooser.alphaChanged))
        emitted << arguments.first().toInt();
    QCOMPARE(emitted, reported);

    chooser.marginSlider->setValue(4);
    QCOMPARE(chooser.marginChanged.count(), 1);
    QCOMPARE(chooser.marginChanged.first().first().toInt(), 4);
    QCOMPARE(chooser.marginLabel->text(), QStringLiteral("4"));
    QCOMPARE(chooser.frameSelected.count() + chooser.colorChanged.count(), 0);
}

void TestFrameWidget::colorPopup()
{
    Chooser chooser;
    chooser.load(1, 200, 10, QColor(10, 20, 30));
    // The popup is created by the first click on the swatch, not along with the widget.
    QVERIFY(!chooser.widget.findChild<QPopupColorWidget *>());

    // Emitting the signal directly leaves the button's own mouse handling out of this test.
    emit chooser.swatch->clicked();
    auto *popup = chooser.widget.findChild<QPopupColorWidget *>();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // Only red, green and blue are compared, since rgb() leaves out the alpha.
    QCOMPARE(popup->color().rgb(), QColor(10, 20, 30).rgb());

    emit popup->colorChanged(QColor(Qt::blue));
    QCOMPARE(chooser.swatch->color(), QColor(Qt::blue));
    QCOMPARE(chooser.colorChanged.count(), 1);
    QCOMPARE(chooser.colorChanged.first().first().value<QColor>(), QColor(Qt::blue));

    // A second click on the swatch closes the popup; the next opens the same.
    emit chooser.swatch->clicked();
    QVERIFY(!popup->isVisible());
    emit chooser.swatch->clicked();
    // The same pointer shows that the popup was reused and not created anew.
    QCOMPARE(chooser.widget.findChild<QPopupColorWidget *>(), popup);
    QVERIFY(popup->isVisible());
    popup->hide();
}

ZT_TEST_MAIN(TestFrameWidget)
#include "tst_framewidget.moc"
