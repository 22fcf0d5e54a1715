/*
 * Checks the function that decides where a content lands when it is raised, lowered or sent to
 * either end of its stack. Each data row gives the stack size, the position moved, the positions
 * that overlap it and an operation, along with the order expected afterwards. The test applies the
 * returned position to a list of former positions and compares the whole list, so a row shows what
 * happens to the neighbours as well. An empty result and a move onto the same place are different
 * answers, and the rows keep them apart.
 */
#include "contentstack.h"
#include "testmain.h"

#include <QtTest>

#include <numeric>

// The stacking arithmetic alone: positions in a stack of contents, back (0)
// to front, without a scene.
class TestContentStack : public QObject
{
    Q_OBJECT

private slots:
    void destination_data();
    void destination();
};

void TestContentStack::destination_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    // Stack positions of the contents that meet the moved one.
    QTest::addColumn<QList<int>>("overlapping");
    QTest::addColumn<int>("opcode");
    // The stack afterwards, by former positions; empty when nothing changes,
    // not even the numbering.
    QTest::addColumn<QList<int>>("expectedOrder");

    using namespace ContentStack;
    const QList<int> none;
    // Used where a position is returned that equals the old one, so the move changes nothing. An
    // empty list instead expects no position at all.
    const QList<int> same { 0, 1, 2, 3, 4 };

    QTest::newRow("to front") << 5 << 1 << none << int(ToFront) << QList<int> { 0, 2, 3, 4, 1 };
    QTest::newRow("to front, overlapping items ignored")
        << 5 << 1 << QList<int> { 2 } << int(ToFront) << QList<int> { 0, 2, 3, 4, 1 };
    QTest::newRow("to front, already the top") << 5 << 4 << none << int(ToFront) << same;
    QTest::newRow("to back") << 5 << 3 << none << int(ToBack) << QList<int> { 3, 0, 1, 2, 4 };
    QTest::newRow("to back, already the bottom") << 5 << 0 << none << int(ToBack) << same;

    // With nothing overlapping above, raising goes all the way to the front, exactly as "to front"
    // does.
    QTest::newRow("raise, nothing above overlaps") << 5 << 1 << none << int(Raise) << QList<int> { 0, 2, 3, 4, 1 };
    // From 1 the nearest overlapping content above is 3, so 3 is the destination. Taking 1 out
    // shifts 2 and 3 down, and 1 lands just above 3: 0, 2, 3, 1, 4.
    QTest::newRow("raise above the nearest overlapping")
        << 5 << 1 << QList<int> { 4, 3 } << int(Raise) << QList<int> { 0, 2, 3, 1, 4 };
    QTest::newRow("raise, overlapping only below")
        << 5 << 2 << QList<int> { 0, 1 } << int(Raise) << QList<int> { 0, 1, 3, 4, 2 };
    QTest::newRow("raise above the next, which overlaps")
        << 5 << 1 << QList<int> { 2 } << int(Raise) << QList<int> { 0, 2, 1, 3, 4 };
    // Raising the top gives no position, whereas sending the top to the front above gives its own
    // position back.
    QTest::newRow("raise the top") << 5 << 4 << QList<int> { 0 } << int(Raise) << QList<int>();
    QTest::newRow("raise under the top, overlapping it")
        << 5 << 3 << QList<int> { 4 } << int(Raise) << QList<int> { 0, 1, 2, 4, 3 };

    QTest::newRow("lower, nothing below overlaps") << 5 << 3 << none << int(Lower) << QList<int> { 3, 0, 1, 2, 4 };
    // The mirror case: the nearest one below 3 is 1, so the content goes to position 1 and pushes
    // 1 and 2 up.
    QTest::newRow("lower beneath the nearest overlapping")
        << 5 << 3 << QList<int> { 0, 1 } << int(Lower) << QList<int> { 0, 3, 1, 2, 4 };
    QTest::newRow("lower, overlapping only above")
        << 5 << 2 << QList<int> { 3, 4 } << int(Lower) << QList<int> { 2, 0, 1, 3, 4 };
    QTest::newRow("lower beneath the next, which overlaps")
        << 5 << 3 << QList<int> { 2 } << int(Lower) << QList<int> { 0, 1, 3, 2, 4 };
    QTest::newRow("lower the bottom") << 5 << 0 << QList<int> { 2 } << int(Lower) << QList<int>();
    QTest::newRow("lower above the bottom, overlapping it")
        << 5 << 1 << QList<int> { 0 } << int(Lower) << QList<int> { 1, 0, 2, 3, 4 };

    // Several candidates: the nearest wins whatever their order, a content
    // met twice counts once, and the content itself and contents outside the
    // stack (-1) count as none.
    QTest::newRow("raise, candidates in any order")
        << 5 << 0 << QList<int> { 4, 2, 3 } << int(Raise) << QList<int> { 1, 2, 0, 3, 4 };
    QTest::newRow("lower, candidates in any order")
        << 5 << 4 << QList<int> { 0, 2, 1 } << int(Lower) << QList<int> { 0, 1, 4, 2, 3 };
    QTest::newRow("raise, one candidate met twice")
        << 5 << 0 << QList<int> { 2, 2 } << int(Raise) << QList<int> { 1, 2, 0, 3, 4 };
    QTest::newRow("raise, only itself and outsiders")
        << 5 << 2 << QList<int> { 2, -1 } << int(Raise) << QList<int> { 0, 1, 3, 4, 2 };
    QTest::newRow("lower, only itself and outsiders")
        << 5 << 2 << QList<int> { -1, 2 } << int(Lower) << QList<int> { 2, 0, 1, 3, 4 };

    QTest::newRow("raise in a stack of two") << 2 << 0 << QList<int> { 1 } << int(Raise) << QList<int> { 1, 0 };
    QTest::newRow("lower in a stack of two") << 2 << 1 << none << int(Lower) << QList<int> { 1, 0 };
    // A stack of one has nowhere to move, so even "to back" gives no position here, although it
    // returns 0 for the bottom of five.
    QTest::newRow("a single content") << 1 << 0 << none << int(ToBack) << QList<int>();
    QTest::newRow("no contents") << 0 << 0 << none << int(ToFront) << QList<int>();
    QTest::newRow("index past the top") << 5 << 5 << none << int(ToBack) << QList<int>();
    QTest::newRow("index before the bottom") << 5 << -1 << none << int(ToFront) << QList<int>();
    // An unknown operation with a valid index returns the index itself, here 2, and ignores the
    // overlap with 3.
    QTest::newRow("unknown opcode") << 5 << 2 << QList<int> { 3 } << 9 << same;
    QTest::newRow("opcode 0") << 5 << 2 << none << 0 << same;
}

void TestContentStack::destination()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QList<int>, overlapping);
    QFETCH(int, opcode);
    QFETCH(QList<int>, expectedOrder);

    const std::optional<int> destination = ContentStack::destination(count, index, overlapping, opcode);
    if (expectedOrder.isEmpty()) {
        // value_or() keeps the message valid when there is no value to print.
        QVERIFY2(!destination, qPrintable(QStringLiteral("moves to %1").arg(destination.value_or(-1))));
        return;
    }
    QVERIFY(destination);
    // Checked before the move, because QList::move() requires both positions to lie inside the
    // list.
    QVERIFY2(*destination >= 0 && *destination < count, qPrintable(QString::number(*destination)));
    // The list starts as 0, 1, 2 and so on, each entry naming its own position. After the move it
    // reads as the new order in terms of former positions, the form used by the expected lists.
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    order.move(index, *destination);
    QCOMPARE(order, expectedOrder);
}

ZT_TEST_GUILESS_MAIN(TestContentStack)
#include "tst_contentstack.moc"
