/*
 * Checks how an appliance hands its title, central widget, bars and values to a host, keeps them
 * while detached and takes some of them back. The tests attach a TestAppliance to a
 * RecordingContainer, usually after clearing the log of setup lines, and compare what follows with
 * the expected calls, so the expected strings depend on the line format of that host. The last
 * test covers clearLayout on a plain widget instead.
 */
#include "testmain.h"

#include "clearlayout.h"
#include "recordingcontainer.h"
#include "testappliance.h"

#include <QHBoxLayout>

class TestAbstractAppliance : public QObject
{
    Q_OBJECT

private slots:
    void attachSendsEverythingInOrder();
    void insertionIndex_data();
    void insertionIndex();
    void detachEmptiesOnlyTitleCentralTopAndValues();
    void widgetsDeletedWhileDetachedAreSkipped();
    void changesReachOnlyAnAttachedHost();
    void attachingElsewhereDetachesFirst();
    void clearLayoutHidesWithoutDeleting();

private:
    static QWidget *makeWidget(const QString &name, QObject *owner);
};

QWidget *TestAbstractAppliance::makeWidget(const QString &name, QObject *owner)
{
    auto *widget = new QWidget;
    widget->setObjectName(name);
    // The widget has no parent, so it is deleted when its owner emits destroyed, which happens in
    // the QObject destructor, after the appliance part of the owner is gone. With the widget as
    // context, the connection ends if a test deletes the widget first, so it is not deleted twice.
    QObject::connect(owner, &QObject::destroyed, widget, [widget] { delete widget; });
    return widget;
}

void TestAbstractAppliance::attachSendsEverythingInOrder()
{
    // Declared before the appliance, whose destructor still writes "delete:A" to it.
    QStringList log;
    TestAppliance appliance(QStringLiteral("A"), &log);
    QWidget *left = makeWidget("t1", &appliance);
    QWidget *right = makeWidget("t2", &appliance);
    appliance.addTopBarWidget(left, 20, false);
    appliance.addTopBarWidget(right, 20, true);
    appliance.addRightBarWidget(makeWidget("r1", &appliance));
    appliance.addLeftBarWidget(makeWidget("l1", &appliance));
    appliance.addBottomBarWidget(makeWidget("b1", &appliance), 70);
    // A null widget must leave no trace: the expected bottom bar holds b1 alone, without a "-".
    appliance.addBottomBarWidget(nullptr, 70);
    // Keys are set out of order and key 2 is withdrawn with an invalid variant, so the host should
    // see 1, then 3, and nothing for 2.
    appliance.setValue(3, QStringLiteral("c"));
    appliance.setValue(1, QStringLiteral("a"));
    appliance.setValue(2, QStringLiteral("gone"));
    appliance.setValue(2, QVariant());
    log.clear();

    RecordingContainer host(&log);
    QVERIFY(appliance.addToContainer(&host));
    // The heights given when the widgets were added never reach the host.
    const QStringList expected { "title:A", "central+:A", "top:36:t1,t2", "right:r1", "left:l1", "bottom:52:b1",
        "value:1=a", "value:3=c" };
    QCOMPARE(log, expected);

    // The type is checked first because a missing property also converts to false, which would let
    // the left widget pass unmarked.
    for (const QWidget *widget : { left, right }) {
        const QVariant rightBar = widget->property("@rightBar");
        QCOMPARE(rightBar.typeId(), int(QMetaType::Bool));
        QCOMPARE(rightBar.toBool(), widget == right);
    }
}

void TestAbstractAppliance::insertionIndex_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    // Two widgets "a", "b" are there before "x" is inserted.
    const QStringList bars { "top", "bottom", "right", "left" };
    // Two rows for each of the four bars; with the four rows below, insertionIndex runs twelve
    // times.
    for (const QString &bar : bars) {
        QTest::addRow("%s: front", qPrintable(bar)) << bar << 0 << "x,a,b";
        QTest::addRow("%s: middle", qPrintable(bar)) << bar << 1 << "a,x,b";
    }
    // An index outside the existing entries appends: with two widgets present, -3, -1, 2 and 7 all
    // put x last.
    QTest::newRow("negative appends") << "top" << -3 << "a,b,x";
    QTest::newRow("at the size appends") << "right" << 2 << "a,b,x";
    QTest::newRow("beyond the size appends") << "left" << 7 << "a,b,x";
    QTest::newRow("minus one appends") << "bottom" << -1 << "a,b,x";
}

void TestAbstractAppliance::insertionIndex()
{
    QFETCH(QString, bar);
    QFETCH(int, index);
    QFETCH(QString, expected);

    QStringList log;
    TestAppliance appliance(QStringLiteral("A"), &log);
    RecordingContainer host(&log);
    auto add = [&](const QString &name, int at) {
        QWidget *widget = makeWidget(name, &appliance);
        if (bar == QLatin1String("top"))
            appliance.addTopBarWidget(widget, 36, false, at);
        else if (bar == QLatin1String("bottom"))
            appliance.addBottomBarWidget(widget, 52, at);
        else if (bar == QLatin1String("right"))
            appliance.addRightBarWidget(widget, at);
        else
            appliance.addLeftBarWidget(widget, at);
    };
    // No host is attached while the widgets are added, so the bar arrives in one call with its
    // final order.
    add("a", -1);
    add("b", -1);
    add("x", index);
    appliance.addToContainer(&host);

    // The check below matches whole log lines: x inserted at 1 in the top bar needs exactly
    // "top:36:a,x,b", so a lost or extra widget fails too.
    const QString prefix = bar == QLatin1String("top") ? QStringLiteral("top:36:")
        : bar == QLatin1String("bottom")               ? QStringLiteral("bottom:52:")
                                                       : bar + QLatin1Char(':');
    QVERIFY2(log.contains(prefix + expected), qPrintable(log.join(QLatin1Char('\n'))));
}

void TestAbstractAppliance::detachEmptiesOnlyTitleCentralTopAndValues()
{
    QStringList log;
    TestAppliance appliance(QStringLiteral("A"), &log);
    appliance.addTopBarWidget(makeWidget("t", &appliance), 36);
    appliance.addRightBarWidget(makeWidget("r", &appliance));
    appliance.addBottomBarWidget(makeWidget("b", &appliance), 52);
    // The higher key is set first, yet the withdrawals are expected in key order, 4 before 5.
    appliance.setValue(5, 1);
    appliance.setValue(4, 2);
    RecordingContainer host(&log);
    appliance.addToContainer(&host);
    log.clear();

    appliance.removeFromContainer();
    // The side panels and the bottom bar stay until the next appliance
    // replaces them.
    const QStringList expected { "title:", "central-:A", "top:0:", "value:4=invalid", "value:5=invalid" };
    QCOMPARE(log, expected);

    // Detaching an appliance that no longer has a host must send nothing.
    log.clear();
    appliance.removeFromContainer();
    QVERIFY(log.isEmpty());
}

void TestAbstractAppliance::widgetsDeletedWhileDetachedAreSkipped()
{
    QStringList log;
    TestAppliance appliance(QStringLiteral("A"), &log);
    QWidget *doomed = makeWidget("t2", &appliance);
    appliance.addTopBarWidget(makeWidget("t1", &appliance), 36);
    appliance.addTopBarWidget(doomed, 36);
    appliance.addTopBarWidget(makeWidget("t3", &appliance), 36);
    QWidget *doomedPanel = makeWidget("r1", &appliance);
    appliance.addRightBarWidget(doomedPanel);
    RecordingContainer host(&log);
    appliance.addToContainer(&host);
    appliance.removeFromContainer();

    // These widgets go while the appliance is detached, and no call tells it so; it must drop them
    // itself and keep t1 before t3.
    delete doomed;
    delete doomedPanel;
    // The unique_ptr owns the central widget, so reset() deletes it and leaves nothing to delete
    // again in the destructor.
    appliance.central.reset();
    log.clear();
    appliance.addToContainer(&host);
    QVERIFY2(log.contains("top:36:t1,t3"), qPrintable(log.join(QLatin1Char('\n'))));
    // A bar whose only widget is gone is still sent, as an empty list, and the central widget is
    // sent as null.
    QVERIFY2(log.contains("right:"), qPrintable(log.join(QLatin1Char('\n'))));
    QVERIFY2(log.contains("central+:-"), qPrintable(log.join(QLatin1Char('\n'))));
}

void TestAbstractAppliance::changesReachOnlyAnAttachedHost()
{
    QStringList log;
    TestAppliance appliance(QStringLiteral("A"), &log);
    RecordingContainer host(&log);
    appliance.addToContainer(&host);
    log.clear();

    auto *other = makeWidget("c2", &appliance);
    appliance.setTitle(QStringLiteral("B"));
    appliance.clearTitle();
    appliance.setCentralWidget(other);
    appliance.addTopBarWidget(makeWidget("t", &appliance), 20, true);
    appliance.addBottomBarWidget(makeWidget("b", &appliance), 44);
    appliance.addLeftBarWidget(makeWidget("l", &appliance));
    // A null panel widget causes no call, while withdrawing key 9, which was never set, is still
    // passed on.
    appliance.addRightBarWidget(nullptr);
    appliance.setValue(9, QVariant());
    appliance.setValue(8, QStringLiteral("v"));
    // On an attached host the given heights do arrive, 20 and 44, unlike the 36 and 52 sent on
    // attaching. The new central widget also comes without a removal of the old one.
    const QStringList attached { "title:B", "title:", "central+:c2", "top:20:t", "bottom:44:b", "left:l",
        "value:9=invalid", "value:8=v" };
    QCOMPARE(log, attached);

    appliance.removeFromContainer();
    log.clear();
    appliance.setTitle(QStringLiteral("C"));
    appliance.setCentralWidget(makeWidget("c3", &appliance));
    appliance.addTopBarWidget(makeWidget("t4", &appliance), 20);
    appliance.addRightBarWidget(makeWidget("r4", &appliance));
    appliance.setValue(8, QVariant());
    QVERIFY2(log.isEmpty(), qPrintable(log.join(QLatin1Char('\n'))));

    // The value withdrawn while detached is no longer sent.
    appliance.addToContainer(&host);
    // Widgets added before and after detaching are sent together, so t and t4 share the top bar.
    // The last title and central widget set while detached win.
    const QStringList reattached { "title:C", "central+:c3", "top:36:t,t4", "right:r4", "left:l", "bottom:52:b" };
    QCOMPARE(log, reattached);
}

void TestAbstractAppliance::attachingElsewhereDetachesFirst()
{
    QStringList firstLog;
    QStringList secondLog;
    // Takes the appliance's own lines, so the two host logs hold nothing but calls to their host.
    QStringList events;
    TestAppliance appliance(QStringLiteral("A"), &events);
    RecordingContainer first(&firstLog);
    RecordingContainer second(&secondLog);
    QVERIFY(!appliance.container());
    appliance.addToContainer(&first);
    QCOMPARE(appliance.container(), static_cast<PlugGui::Container *>(&first));
    firstLog.clear();

    // There is no removeFromContainer() before this: attaching to another host has to empty the
    // first one.
    appliance.addToContainer(&second);
    QCOMPARE(appliance.container(), static_cast<PlugGui::Container *>(&second));
    QCOMPARE(firstLog, QStringList({ "title:", "central-:A", "top:0:" }));
    // On an empty log value(0) gives an empty string, so a missing call fails the comparison
    // instead of stopping in an assertion.
    QCOMPARE(secondLog.value(0), QStringLiteral("title:A"));

    secondLog.clear();
    // A null host counts as success and amounts to detaching.
    QVERIFY(appliance.addToContainer(nullptr));
    QVERIFY(!appliance.container());
    QCOMPARE(secondLog, QStringList({ "title:", "central-:A", "top:0:" }));
    appliance.setTitle(QStringLiteral("B"));
    // Still the three lines of the detach: the new title must not reach the former host.
    QCOMPARE(secondLog.size(), 3);
}

void TestAbstractAppliance::clearLayoutHidesWithoutDeleting()
{
    QWidget bar;
    auto *layout = new QHBoxLayout(&bar);
    QPointer<QWidget> first = new QWidget;
    QPointer<QWidget> second = new QWidget;
    layout->addWidget(first);
    // The stretch is a layout item without a widget; it has to go too for the count to reach 0.
    layout->addStretch();
    layout->addWidget(second);
    bar.show();
    QVERIFY(first->isVisible());

    PlugGui::clearLayout(layout);
    QCOMPARE(layout->count(), 0);
    // The QPointers would turn null if the widgets were deleted. They stay children of bar, which
    // deletes them when the test ends.
    for (const QPointer<QWidget> &widget : { first, second }) {
        QVERIFY(widget);
        QVERIFY(widget->isHidden());
        QCOMPARE(widget->parentWidget(), &bar);
    }
    // Clearing a layout that is already empty must be harmless.
    PlugGui::clearLayout(layout);
    QCOMPARE(layout->count(), 0);
}

ZT_TEST_MAIN(TestAbstractAppliance)
#include "tst_abstractappliance.moc"
