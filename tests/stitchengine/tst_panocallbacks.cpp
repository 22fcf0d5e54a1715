/*
 * Checks the callback table that the engine's Pano wrappers go through, and the rectangle helpers.
 * A test installs a table by hand or lets an EngineFixture supply one, calls a wrapper, and then
 * compares its result with the number of calls that reached the slot. The installed table is
 * shared state that outlives a test function, so cleanup() puts an empty one back after each. The
 * rectangle tests leave the table alone and work on plain values.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "image.h"
#include "panocallbacks.h"

#include <cstdlib>

namespace {

// Raised only by countingAlloc, so it tells whether an allocation really went through the custom
// slot. cleanup() zeroes it between data rows.
int g_customAllocs = 0;

PanoDibHandle countingAlloc(std::uint32_t size)
{
    ++g_customAllocs;
    return std::malloc(size);
}

bool customUnlock(PanoDibHandle)
{
    return true;
}

void customFree(PanoDibHandle dib)
{
    std::free(dib);
}

BITMAPINFOHEADER *customLock(PanoDibHandle dib)
{
    return static_cast<BITMAPINFOHEADER *>(dib);
}

} // namespace

class TestPanoCallbacks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void memorySlotsTakenAsSet_data();
    void memorySlotsTakenAsSet();
    void progressAndCancel();
    void decodeAndRelease();
    void allocRefusesBlocksBeyond32Bits();
    void rectangles();
    void rectIntersectionAndUnion_data();
    void rectIntersectionAndUnion();
};

void TestPanoCallbacks::cleanup()
{
    // progressAndCancel and decodeAndRelease open with checks that need empty slots, whichever
    // test ran before.
    PanoInstallCallbacks(PanoCallbacks {});
    g_customAllocs = 0;
}

void TestPanoCallbacks::memorySlotsTakenAsSet_data()
{
    QTest::addColumn<bool>("withLock");
    QTest::addColumn<bool>("customUsed");
    QTest::newRow("all four given") << true << true;
    QTest::newRow("lock missing: all four defaults") << false << false;
}

void TestPanoCallbacks::memorySlotsTakenAsSet()
{
    QFETCH(bool, withLock);
    QFETCH(bool, customUsed);
    int user = 0;
    // The address of a local goes into the shared table; it stays there until cleanup() replaces
    // the table right after this function.
    PanoInstallCallbacks(PanoCallbacks { &user, nullptr, nullptr, nullptr, nullptr, countingAlloc,
        withLock ? customLock : nullptr, customUnlock, customFree });
    const PanoProcessState &state = PanoState();
    QCOMPARE(state.user, static_cast<void *>(&user));
    QCOMPARE(state.callbacks.alloc == countingAlloc, customUsed);
    QCOMPARE(state.callbacks.free == customFree, customUsed);
    QCOMPARE(state.callbacks.unlock == customUnlock, customUsed);
    if (!customUsed) {
        QVERIFY(state.callbacks.alloc == PanoDefaultAlloc);
        QVERIFY(state.callbacks.lock == PanoDefaultLock);
        QVERIFY(state.callbacks.unlock == PanoDefaultUnlock);
        QVERIFY(state.callbacks.free == PanoDefaultFree);
    }

    // The image is a local, so it is destroyed while the functions that allocated its block are
    // still installed.
    CImage image(8, 4, 24);
    QVERIFY(!image.IsEmpty());
    QCOMPARE(g_customAllocs, customUsed ? 1 : 0);
}

void TestPanoCallbacks::progressAndCancel()
{
    QVERIFY(!PanoProgress(10)); // no progress slot: never cancelled

    EngineFixture fixture;
    fixture.cancelAt(40);
    QVERIFY(!PanoProgress(20));
    QVERIFY(PanoProgress(40));
    // The flag is the engine's own and starts false at every report.
    QVERIFY(!PanoProgress(40));
    QCOMPARE(fixture.reports, (QList<unsigned> { 20, 40, 40 }));
}

void TestPanoCallbacks::decodeAndRelease()
{
    // Starts as a non-null value so that the null check below proves the failed call cleared it.
    PanoDibHandle handle = reinterpret_cast<PanoDibHandle>(1);
    QCOMPARE(PanoDecode(QStringLiteral("a.jpg"), &handle), int(PanoBadInput)); // no decode slot
    QVERIFY(!handle);

    EngineFixture fixture;
    fixture.addPhoto(QStringLiteral("a.jpg"), 4, 2);
    fixture.failDecode(QStringLiteral("b.jpg"), 7);
    // The slot's own code comes back unchanged, while PanoBadInput above came from the wrapper
    // itself.
    QCOMPARE(PanoDecode(QStringLiteral("b.jpg"), &handle), 7);
    QCOMPARE(PanoDecode(QStringLiteral("a.jpg"), &handle), 0);
    QVERIFY(fixture.holdsDecoded(handle));
    PanoReleaseSource(&handle);
    QVERIFY(!handle);
    QCOMPARE(fixture.releaseCalls, 1);
    PanoReleaseSource(&handle); // an empty slot is not handed back
    QCOMPARE(fixture.releaseCalls, 1);
    QCOMPARE(PanoNotifyOutput(nullptr), 0); // no notify slot: accepted
}

void TestPanoCallbacks::allocRefusesBlocksBeyond32Bits()
{
    EngineFixture fixture;
    // 2^32 is the first size std::uint32_t cannot hold and would be narrowed to 0, so the refusal
    // has to come before the slot is called.
    QVERIFY(!PanoAlloc(std::uint64_t(1) << 32));
    QCOMPARE(fixture.allocCalls, 0);

    // 70,000 x 70,000 x 3 bytes cannot be asked of a 32-bit alloc slot.
    CImage image;
    // Cut to 32 bits, the 14,700,000,000 pixel bytes would become 1,815,098,112, a request that
    // could succeed and leave a block far too small.
    QCOMPARE(image.Create(70000, 70000, 24), int(PanoImageNoMemory));
    QVERIFY(image.IsEmpty());
    QCOMPARE(fixture.allocCalls, 0);

    PanoDibHandle small = PanoAlloc(64);
    QVERIFY(small);
    QCOMPARE(fixture.allocCalls, 1);
    PanoFree(small);
    PanoFree(nullptr);
    QCOMPARE(fixture.freeCalls, 1);
}

void TestPanoCallbacks::rectangles()
{
    RECT r;
    QVERIFY(SetRect(&r, 1, 2, 5, 6));
    QVERIFY(!IsRectEmpty(&r));
    QVERIFY(PtInRect(&r, POINT { 1, 2 }));
    QVERIFY(PtInRect(&r, POINT { 4, 5 }));
    QVERIFY(!PtInRect(&r, POINT { 5, 5 })); // right and bottom are exclusive
    QVERIFY(!PtInRect(&r, POINT { 4, 6 }));
    QVERIFY(!PtInRect(&r, POINT { 0, 3 }));

    QVERIFY(OffsetRect(&r, -3, 10));
    const RECT moved { -2, 12, 2, 16 };
    QVERIFY(EqualRect(&r, &moved));
    const RECT other { -2, 12, 2, 17 };
    QVERIFY(!EqualRect(&r, &other));

    QVERIFY(SetRectEmpty(&r));
    QVERIFY(IsRectEmpty(&r));
    // Empty means no positive width or height: this one has height 0, the next has width -1.
    const RECT flat { 3, 3, 9, 3 };
    QVERIFY(IsRectEmpty(&flat));
    const RECT inverted { 5, 0, 4, 10 };
    QVERIFY(IsRectEmpty(&inverted));
}

void TestPanoCallbacks::rectIntersectionAndUnion_data()
{
    QTest::addColumn<QList<int>>("a");
    QTest::addColumn<QList<int>>("b");
    QTest::addColumn<QList<int>>("common");
    QTest::addColumn<bool>("overlaps");
    QTest::addColumn<QList<int>>("both");

    QTest::newRow("overlap") << QList<int> { 0, 0, 10, 10 } << QList<int> { 5, -5, 20, 5 } << QList<int> { 5, 0, 10, 5 }
                             << true << QList<int> { 0, -5, 20, 10 };
    // The larger left edge and the smaller right edge are both 10, so the width is 0; the result
    // is then all zeros, not { 10, 0, 10, 10 }.
    QTest::newRow("touching edges") << QList<int> { 0, 0, 10, 10 } << QList<int> { 10, 0, 20, 10 }
                                    << QList<int> { 0, 0, 0, 0 } << false << QList<int> { 0, 0, 20, 10 };
    QTest::newRow("apart") << QList<int> { 0, 0, 2, 2 } << QList<int> { 7, 7, 9, 9 } << QList<int> { 0, 0, 0, 0 }
                           << false << QList<int> { 0, 0, 9, 9 };
    // An empty operand is left out of the union. Its bottom edge of 8 would otherwise give { 1, 1,
    // 4, 8 }.
    QTest::newRow("one empty") << QList<int> { 3, 3, 3, 8 } << QList<int> { 1, 1, 4, 4 } << QList<int> { 0, 0, 0, 0 }
                               << false << QList<int> { 1, 1, 4, 4 };
}

void TestPanoCallbacks::rectIntersectionAndUnion()
{
    QFETCH(QList<int>, a);
    QFETCH(QList<int>, b);
    QFETCH(QList<int>, common);
    QFETCH(bool, overlaps);
    QFETCH(QList<int>, both);
    const auto toRect = [](const QList<int> &v) { return RECT { v[0], v[1], v[2], v[3] }; };
    const auto toList = [](const RECT &r) { return QList<int> { r.left, r.top, r.right, r.bottom }; };
    const RECT ra = toRect(a), rb = toRect(b);

    // Filled with 99 so that the rows without overlap show that zeros are really written.
    RECT out { 99, 99, 99, 99 };
    QCOMPARE(IntersectRect(&out, &ra, &rb), overlaps);
    QCOMPARE(toList(out), common);
    QCOMPARE(IntersectRect(&out, &rb, &ra), overlaps);

    QVERIFY(UnionRect(&out, &ra, &rb));
    QCOMPARE(toList(out), both);
    const RECT empty {};
    QVERIFY(!UnionRect(&out, &empty, &empty));
    QCOMPARE(toList(out), (QList<int> { 0, 0, 0, 0 }));
}

ZT_TEST_GUILESS_MAIN(TestPanoCallbacks)
#include "tst_panocallbacks.moc"
