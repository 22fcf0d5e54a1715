/*
 * Checks a process-wide store for one spare BGR888 image: keep() hands a buffer in, take() gives
 * it back when the size matches, and an idle spell drops it. What is kept outlives a test
 * function, so cleanup() empties the store after each one.
 */
#include "renderscratch.h"
#include "testmain.h"

#include <QtTest>

class TestRenderScratch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { RenderScratch::release(); }
    void reusedForTheSameSize();
    void newForAnotherSize();
    void releasedAfterIdle();
};

void TestRenderScratch::reusedForTheSameSize()
{
    QImage first = RenderScratch::take(QSize(300, 200));
    QCOMPARE(first.format(), QImage::Format_BGR888);
    QCOMPARE(first.size(), QSize(300, 200));
    const uchar *pixels = first.constBits();
    RenderScratch::keep(std::move(first));
    QVERIFY(RenderScratch::isKept());
    const QImage second = RenderScratch::take(QSize(300, 200));
    // An equal pixel address shows that the buffer came back instead of a new one of the same
    // size. Moving first into keep() left no second reference to it, which reuse depends on.
    QCOMPARE(second.constBits(), pixels);
    QVERIFY(!RenderScratch::isKept());
}

void TestRenderScratch::newForAnotherSize()
{
    RenderScratch::keep(RenderScratch::take(QSize(300, 200)));
    const QImage other = RenderScratch::take(QSize(200, 300));
    QCOMPARE(other.size(), QSize(200, 300));
    QVERIFY(!RenderScratch::isKept());

    // A buffer still shared elsewhere is never handed out for writing.
    QImage shared = RenderScratch::take(QSize(30, 20));
    const QImage copy = shared;
    RenderScratch::keep(shared);
    QVERIFY(RenderScratch::take(QSize(30, 20)).constBits() != copy.constBits());
}

void TestRenderScratch::releasedAfterIdle()
{
    RenderScratch::keep(RenderScratch::take(QSize(300, 200)));
    QVERIFY(RenderScratch::isKept());
    QTRY_VERIFY_WITH_TIMEOUT(!RenderScratch::isKept(), 10000);
}

ZT_TEST_MAIN(TestRenderScratch)
#include "tst_renderscratch.moc"
