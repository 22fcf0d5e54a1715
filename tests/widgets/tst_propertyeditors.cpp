/*
 * Tests small binding objects that tie a control to one property of a QObject, and the two-axis
 * pane that one of them serves. A binding loads the property into the control when constructed,
 * follows the property's notify signal, and writes changes of the control back. It belongs to the
 * panel passed last, so the tests create it with new and keep no pointer. Item supplies the
 * properties and counts writes, which exposes echoes between the two ends. The remaining tests
 * drive the pane directly through mouse events, setters and its mapping from value to point.
 */
#include "testmain.h"

#include "panewidget.h"
#include "pe_abstractbutton.h"
#include "pe_colorselectionbutton.h"
#include "pe_combobox.h"
#include "pe_doubleslider.h"
#include "pe_panewidget.h"
#include "pendingtimers.h"
#include "qcolorselectorbutton.h"
#include "qdoubleslider.h"

#include <QCheckBox>
#include <QComboBox>

#include <functional>
#include <memory>

// Qt Test keeps table columns as metatypes, so these function types must be declared before
// deletedEndsAreIgnored_data() can use them.
Q_DECLARE_METATYPE(std::function<QWidget *(QObject *, QObject *)>)
Q_DECLARE_METATYPE(std::function<void(QWidget *)>)

// An item with the kinds of properties the canvas panels bind.
class Item : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(QColor shadow READ shadow WRITE setShadow NOTIFY shadowChanged)
    Q_PROPERTY(QPointF perspective READ perspective WRITE setPerspective NOTIFY perspectiveChanged)
    Q_PROPERTY(double quiet MEMBER m_quiet)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY labelChanged)

public:
    double opacity() const { return m_opacity; }
    void setOpacity(double v)
    {
        // Counted before the comparison, so a write that changes nothing still shows up in the
        // count.
        ++writes;
        // Notifying only on a real change is what ends the loop between item and control: an
        // echoed value is equal and emits nothing.
        if (v != m_opacity) {
            m_opacity = v;
            emit opacityChanged();
        }
    }
    int level() const { return m_level; }
    void setLevel(int v)
    {
        ++writes;
        if (v != m_level) {
            m_level = v;
            emit levelChanged();
        }
    }
    bool editing() const { return m_editing; }
    void setEditing(bool v)
    {
        ++writes;
        if (v != m_editing) {
            m_editing = v;
            // This signal carries the new value, unlike the others, so a binding must cope with
            // notify signals both with and without an argument.
            emit editingChanged(v);
        }
    }
    QColor shadow() const { return m_shadow; }
    void setShadow(const QColor &c)
    {
        ++writes;
        if (c != m_shadow) {
            m_shadow = c;
            emit shadowChanged();
        }
    }
    QPointF perspective() const { return m_perspective; }
    void setPerspective(const QPointF &p)
    {
        ++writes;
        if (p != m_perspective) {
            m_perspective = p;
            emit perspectiveChanged();
        }
    }

    // Total calls to the setters of this item, whichever property they belong to. Tests reset it
    // to 0 before the step they measure.
    int writes = 0;
    // Its property has no NOTIFY signal, so outside changes can't be seen by a binding.
    double m_quiet = 0.75;
    QString m_label;

signals:
    void opacityChanged();
    void levelChanged();
    void editingChanged(bool on);
    void shadowChanged();
    void perspectiveChanged();
    void labelChanged();

private:
    double m_opacity = 0.35;
    int m_level = 1;
    bool m_editing = false;
    QColor m_shadow = QColor(10, 20, 30);
    QPointF m_perspective { 12, -8 };
};

class TestPropertyEditors : public QObject
{
    Q_OBJECT

private slots:
    void doubleSliderFollowsBothWays();
    void doubleSliderIntPropertyTruncates();
    void propertyWithoutNotifyLoadsOnce();
    void buttonFollowsBoolAndInt_data();
    void buttonFollowsBoolAndInt();
    void colorSwatchFollowsBothWays();
    void comboWritesBackOnce();
    void paneFollowsBothWays();
    void missingOrMistypedPropertyIsInert();
    void deletedEndsAreIgnored_data();
    void deletedEndsAreIgnored();
    void paneEasesTowardsThePointer();
    void paneStoresSetValuesUnclamped();
    void paneMapsItsRange_data();
    void paneMapsItsRange();
};

void TestPropertyEditors::doubleSliderFollowsBothWays()
{
    Item item;
    QObject panel;
    QDoubleSlider slider;
    slider.setRange(0.0, 1.0);
    // The spy is in place before the binding, so it would also catch a signal sent by the first
    // load.
    QSignalSpy sliderSpy(&slider, &QDoubleSlider::valueChanged);
    new PE_DoubleSlider(&slider, &item, "opacity", &panel);

    // Shown at once, without the slider saying anything.
    QCOMPARE(slider.value(), 0.35);
    QCOMPARE(sliderSpy.count(), 0);

    item.setOpacity(0.8);
    QCOMPARE(slider.value(), 0.8);
    QCOMPARE(sliderSpy.count(), 0);
    // Loads reach the slider without a valueChanged signal. If its signals stayed blocked
    // afterwards, the slider could no longer write to the item.
    QVERIFY(!slider.signalsBlocked());

    slider.setValue(0.6, false);
    QCOMPARE(item.opacity(), 0.6);
}

void TestPropertyEditors::doubleSliderIntPropertyTruncates()
{
    Item item;
    QObject panel;
    QDoubleSlider slider;
    slider.setRange(0.0, 10.0);
    new PE_DoubleSlider(&slider, &item, "level", &panel);
    QCOMPARE(slider.value(), 1.0);
    slider.setValue(2.7, true);
    slider.setValue(2.7, false);
    // 2.7 is cut to 2 on its way into an int property; rounding would store 3.
    QCOMPARE(item.level(), 2);
    item.setLevel(7);
    QCOMPARE(slider.value(), 7.0);
}

void TestPropertyEditors::propertyWithoutNotifyLoadsOnce()
{
    Item item;
    QObject panel;
    QDoubleSlider slider;
    slider.setRange(0.0, 1.0);
    new PE_DoubleSlider(&slider, &item, "quiet", &panel);
    QCOMPARE(slider.value(), 0.75);

    // Nothing announces this change, so the slider keeps showing 0.75. Writing from the slider to
    // the item still works, as the next step shows.
    item.setProperty("quiet", 0.25);
    QCOMPARE(slider.value(), 0.75);
    slider.setValue(0.5, false);
    QCOMPARE(item.property("quiet").toDouble(), 0.5);
}

void TestPropertyEditors::buttonFollowsBoolAndInt_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("checkedValue");
    QTest::addColumn<QVariant>("uncheckedValue");
    QTest::newRow("bool") << QByteArray("editing") << QVariant(true) << QVariant(false);
    // For an int property the checked state is stored as 1 and the unchecked state as 0.
    QTest::newRow("int") << QByteArray("level") << QVariant(1) << QVariant(0);
}

void TestPropertyEditors::buttonFollowsBoolAndInt()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, checkedValue);
    QFETCH(QVariant, uncheckedValue);

    Item item;
    // The item starts with level 1, which would load as checked. Setting the unchecked value first
    // gives both rows the same start.
    item.setProperty(property, uncheckedValue);
    QObject panel;
    QCheckBox box;
    QSignalSpy toggled(&box, &QAbstractButton::toggled);
    new PE_AbstractButton(&box, &item, property.constData(), &panel);
    QVERIFY(!box.isChecked());

    box.setChecked(true);
    QCOMPARE(item.property(property), checkedValue);
    box.setChecked(false);
    QCOMPARE(item.property(property), uncheckedValue);

    // Drops the toggles caused by the test itself, so the count below covers only the load from
    // the item.
    toggled.clear();
    item.setProperty(property, checkedValue);
    QVERIFY(box.isChecked());
    QCOMPARE(toggled.count(), 0);
}

void TestPropertyEditors::colorSwatchFollowsBothWays()
{
    Item item;
    QObject panel;
    QColorSelectorButton swatch;
    QSignalSpy swatchSpy(&swatch, &QColorSelectorButton::colorChanged);
    new PE_ColorSelectionButton(&swatch, &item, "shadow", &panel);
    QCOMPARE(swatch.color(), QColor(10, 20, 30));

    item.setShadow(Qt::yellow);
    QCOMPARE(swatch.color(), QColor(Qt::yellow));
    // The swatch must take the item's colour silently, or the load would look like a choice made
    // in the swatch.
    QCOMPARE(swatchSpy.count(), 0);

    swatch.setColor(Qt::magenta, false);
    QCOMPARE(item.shadow(), QColor(Qt::magenta));
}

void TestPropertyEditors::comboWritesBackOnce()
{
    Item item;
    item.setLevel(2);
    QObject panel;
    QComboBox combo;
    combo.addItems({ "a", "b", "c", "d" });
    // Clears the write made by setLevel(2) above, so the count shows whether the first load writes
    // back.
    item.writes = 0;
    new PE_ComboBox(&combo, &item, "level", &panel);
    // The first load comes before the combo box is connected.
    QCOMPARE(combo.currentIndex(), 2);
    QCOMPARE(item.writes, 0);

    item.writes = 0;
    combo.setCurrentIndex(3);
    QCOMPARE(item.level(), 3);
    // The item's signal then loads index 3 again, but that is already current, so the combo box
    // stays quiet and no second write follows.
    QCOMPARE(item.writes, 1);

    // Later loads are not blocked: the changed index is written back once.
    item.writes = 0;
    item.setLevel(0);
    QCOMPARE(combo.currentIndex(), 0);
    // One write is the setLevel(0) call, the other the combo box echoing index 0. The echo changes
    // nothing, so the item emits no signal and the exchange stops.
    QCOMPARE(item.writes, 2);
}

void TestPropertyEditors::paneFollowsBothWays()
{
    Item item;
    QObject panel;
    PaneWidget pane;
    pane.setRange(QRectF(-70, -70, 140, 140));
    new PE_PaneWidget(&pane, &item, "perspective", &panel);
    QCOMPARE(pane.value(), QPointF(12, -8));

    item.setPerspective(QPointF(30, 40));
    // The pane follows the item here; the next lines check the opposite direction with a different
    // point.
    QCOMPARE(pane.value(), QPointF(30, 40));
    pane.setValue(QPointF(-5, 5));
    QCOMPARE(item.perspective(), QPointF(-5, 5));
}

void TestPropertyEditors::missingOrMistypedPropertyIsInert()
{
    Item item;
    item.setProperty("label", QStringLiteral("x"));
    QObject panel;
    QDoubleSlider slider;
    slider.setRange(0.0, 1.0);
    slider.setValue(0.5, true);
    new PE_DoubleSlider(&slider, &item, "noSuchProperty", &panel);
    // The property exists but holds a string. Like the unknown name above, it must leave the
    // slider usable and the item untouched.
    new PE_DoubleSlider(&slider, &item, "label", &panel);
    slider.setValue(0.9, false);
    QCOMPARE(slider.value(), 0.9);
    QCOMPARE(item.property("label").toString(), QStringLiteral("x"));

    QCheckBox box;
    // A check box has no meaningful value for a colour, so checking it must not write anything.
    new PE_AbstractButton(&box, &item, "shadow", &panel);
    box.setChecked(true);
    QCOMPARE(item.shadow(), QColor(10, 20, 30));
}

// Each row supplies two functions. Bind creates a control with its binding and returns the
// control, which has no parent and so belongs to the caller; Poke changes that control as a user
// would. Poke's cast is valid because it only ever receives the widget made by the Bind of its own
// row.
void TestPropertyEditors::deletedEndsAreIgnored_data()
{
    using Bind = std::function<QWidget *(QObject * target, QObject * panel)>;
    using Poke = std::function<void(QWidget *)>;
    QTest::addColumn<Bind>("bind");
    QTest::addColumn<Poke>("poke");

    QTest::newRow("double slider") << Bind([](QObject *t, QObject *p) {
        auto *s = new QDoubleSlider;
        s->setRange(0.0, 1.0);
        new PE_DoubleSlider(s, t, "opacity", p);
        return s;
    }) << Poke([](QWidget *w) { static_cast<QDoubleSlider *>(w)->setValue(0.9, false); });
    QTest::newRow("button") << Bind([](QObject *t, QObject *p) {
        auto *b = new QCheckBox;
        new PE_AbstractButton(b, t, "editing", p);
        return b;
    }) << Poke([](QWidget *w) { static_cast<QCheckBox *>(w)->toggle(); });
    QTest::newRow("swatch") << Bind([](QObject *t, QObject *p) {
        auto *b = new QColorSelectorButton;
        new PE_ColorSelectionButton(b, t, "shadow", p);
        return b;
    }) << Poke([](QWidget *w) { static_cast<QColorSelectorButton *>(w)->setColor(Qt::cyan, false); });
    QTest::newRow("combo") << Bind([](QObject *t, QObject *p) {
        auto *c = new QComboBox;
        c->addItems({ "a", "b", "c" });
        new PE_ComboBox(c, t, "level", p);
        return c;
    }) << Poke([](QWidget *w) { static_cast<QComboBox *>(w)->setCurrentIndex(2); });
    QTest::newRow("pane") << Bind([](QObject *t, QObject *p) {
        auto *pane = new PaneWidget;
        new PE_PaneWidget(pane, t, "perspective", p);
        return pane;
    }) << Poke([](QWidget *w) { static_cast<PaneWidget *>(w)->setValue(QPointF(0.5, 0.5)); });
}

void TestPropertyEditors::deletedEndsAreIgnored()
{
    using Bind = std::function<QWidget *(QObject * target, QObject * panel)>;
    using Poke = std::function<void(QWidget *)>;
    QFETCH(Bind, bind);
    QFETCH(Poke, poke);

    // The target goes first: the control keeps working on its own.
    {
        QObject panel;
        auto *item = new Item;
        std::unique_ptr<QWidget> control(bind(item, &panel));
        delete item;
        // The binding still hears the control but has no target left, so the change must not reach
        // freed memory.
        poke(control.get());
        // The binding outlives its target. It remains a child of the panel, which deletes it at
        // the end of the block.
        QCOMPARE(panel.children().size(), 1);
    }
    // The control goes first: the item keeps changing without it.
    {
        QObject panel;
        Item item;
        // Deletes the control straight after binding, which leaves the binding with a live item
        // and no widget.
        delete bind(&item, &panel);
        // Changes the five properties used by the rows, so whichever one is bound sends its notify
        // signal to a binding without a control.
        item.setOpacity(0.1);
        item.setEditing(true);
        item.setShadow(Qt::red);
        item.setLevel(0);
        item.setPerspective(QPointF(1, 1));
        QCOMPARE(item.opacity(), 0.1);
    }
}

void TestPropertyEditors::paneEasesTowardsThePointer()
{
    PaneWidget pane;
    pane.setRange(QRectF(-70, -70, 140, 140));
    // 141 px have coordinates 0 to 140, so a range 140 wide maps to one unit per pixel.
    pane.resize(141, 141);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QSignalSpy spy(&pane, &PaneWidget::valueChanged);

    // (105, 35) maps to (105 x 140 / 140 - 70, 35 x 140 / 140 - 70).
    QTest::mousePress(&pane, Qt::LeftButton, {}, QPoint(105, 35));
    QTRY_COMPARE_WITH_TIMEOUT(pane.value(), QPointF(35, -35), 20000);
    // Eased: the value passed through points between the start and the end.
    QVERIFY(spy.count() > 2);
    const QPointF first = spy.first().at(0).toPointF();
    // The pane starts at 0, so a first value strictly between 0 and 35 rules out a jump straight
    // to the target.
    QVERIFY(first.x() > 0 && first.x() < 35);

    // Beyond the pad the pointer is clamped to the range.
    QTest::mouseMove(&pane, QPoint(-20, 200));
    // x = -20 lies left of the pad and gives -70, while y = 200 lies below it and gives 70.
    QTRY_COMPARE_WITH_TIMEOUT(pane.value(), QPointF(-70, 70), 20000);
    QTest::mouseRelease(&pane, Qt::LeftButton, {}, QPoint(-20, 200));

    // Moves without a held button do nothing. An eased move would have
    // changed the value on the animation's first steps (every 16 ms).
    QTest::mouseMove(&pane, QPoint(10, 10));
    // 50 ms leaves room for three 16 ms animation steps, enough for a wrongly started move to
    // show.
    QVERIFY(zt::test::runTimersDueWithin(50));
    QCOMPARE(pane.value(), QPointF(-70, 70));

    // The point (10, 10) maps to (-60, -60), so ending at (0, 0) shows that a double click resets
    // the pane and does not follow the pointer.
    QTest::mouseDClick(&pane, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_COMPARE_WITH_TIMEOUT(pane.value(), QPointF(0, 0), 20000);

    // Other buttons are ignored.
    QTest::mousePress(&pane, Qt::RightButton, {}, QPoint(140, 140));
    QVERIFY(zt::test::runTimersDueWithin(50));
    QCOMPARE(pane.value(), QPointF(0, 0));
    QTest::mouseRelease(&pane, Qt::RightButton, {}, QPoint(140, 140));
}

void TestPropertyEditors::paneStoresSetValuesUnclamped()
{
    PaneWidget pane;
    QCOMPARE(pane.range(), QRectF(-1, -1, 2, 2));
    QSignalSpy value(&pane, &PaneWidget::valueChanged);
    QSignalSpy range(&pane, &PaneWidget::rangeChanged);
    // The point lies outside the default range of -1 to 1 and is kept as it is; only pointer input
    // is clamped.
    pane.setValue(QPointF(5, -9));
    // Setting an equal value again must stay silent, which keeps two-way bindings from echoing.
    // The same holds for setRange() below.
    pane.setValue(QPointF(5, -9));
    QCOMPARE(pane.value(), QPointF(5, -9));
    QCOMPARE(value.count(), 1);
    pane.setRange(QRectF(0, 0, 4, 4));
    pane.setRange(QRectF(0, 0, 4, 4));
    QCOMPARE(range.count(), 1);
}

void TestPropertyEditors::paneMapsItsRange_data()
{
    QTest::addColumn<QRectF>("range");
    QTest::addColumn<QPointF>("value");
    QTest::addColumn<QPointF>("point");
    // x = (v.x - r.x) x 140 / r.w and y = 140 x (v.y - r.y) / r.h in a 141-px pad.
    QTest::newRow("origin of a centred range") << QRectF(-70, -70, 140, 140) << QPointF(0, 0) << QPointF(70, 70);
    // x = (1 + 1) x 140 / 2 = 140 and y = 140 x (-1 + 1) / 2 = 0, the top right corner.
    QTest::newRow("unit range corner") << QRectF(-1, -1, 2, 2) << QPointF(1, -1) << QPointF(140, 0);
    // x = 15 x 140 / 10 = 210 and y = 140 x -5 / 20 = -35. The result isn't clamped, so it can lie
    // outside the pad.
    QTest::newRow("outside the range") << QRectF(0, 0, 10, 20) << QPointF(15, -5) << QPointF(210, -35);
    // A width of 0 would mean dividing by zero. The whole point then falls back to (0, 0),
    // although y alone would be 140 x 3 / 10 = 42.
    QTest::newRow("empty range") << QRectF(0, 0, 0, 10) << QPointF(3, 3) << QPointF(0, 0);
}

void TestPropertyEditors::paneMapsItsRange()
{
    QFETCH(QRectF, range);
    QFETCH(QPointF, value);
    QFETCH(QPointF, point);
    PaneWidget pane;
    pane.resize(141, 141);
    pane.setRange(range);
    QCOMPARE(pane.valueToPoint(value), point);
}

// The moc output is included after the classes because they are defined in this source and not in
// a header.
ZT_TEST_MAIN(TestPropertyEditors)
#include "tst_propertyeditors.moc"
