/*
 * Checks how many times photos are halved, how the halved pictures are computed, and which of them
 * stay in memory. The tests fill a grid with photo paths and set the coarse and work levels, then
 * PrepareLevels decodes the photos through the fixture and builds their levels. The fixture
 * records decodes, releases, allocations, live bytes and progress reports, so leaks and wrong
 * orders show up as counts. After preparation, LevelImage, ReleaseLevel and DropLevels are used to
 * fetch and discard single levels. Failures and cancellation must leave no decoded or half-made
 * picture behind.
 */
#include "testmain.h"

#include "enginefixture.h"
#include "halving.h"
#include "image.h"
#include "panoengine.h"

#include <cstring>

namespace {

// An engine whose grid holds one photo per path in a row.
void setPhotos(PanoEngine &engine, const QStringList &paths, int levelOption, int coarse)
{
    // Sets the levels directly, so a test can pick a depth that PanoChooseLevels would not choose
    // for that photo size. Entries are appended, so the engine passed in must have an empty grid.
    engine.levelOption = levelOption;
    engine.coarseLevel = coarse;
    // The work level can never be coarser than the coarsest level that gets built.
    engine.workLevel = std::min(coarse, levelOption);
    engine.grid.layout = PanoLayoutRow;
    engine.grid.cols = int(paths.size());
    engine.grid.rows = 1;
    engine.grid.count = int(paths.size());
    for (const QString &path : paths)
        engine.grid.entries.emplace_back(path);
}

std::int64_t dibBytes(int width, int height)
{
    // A 40-byte header followed by rows padded to a multiple of four bytes. A 320 x 240 photo
    // takes 40 + 960 * 240 = 230,440 bytes.
    return 40 + CImage::StrideFor(width, 24) * height;
}

} // namespace

class TestLevelPyramid : public QObject
{
    Q_OBJECT

private slots:
    void chooseLevels_data();
    void chooseLevels();
    void halving();
    void pyramidKeepsWhatProcessingNeeds_data();
    void pyramidKeepsWhatProcessingNeeds();
    void progressRanges();
    void decodeCodesPassThrough();
    void cancelAfterDecodeReleasesThePicture();
    void cancelWhileHalving();
    void unusableDecodedPictures_data();
    void unusableDecodedPictures();
    void levelTooSmallToHalve();
    void gridVisitsValidCellsRowByRow();
    void levelsOnDemand();
};

void TestLevelPyramid::chooseLevels_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("coarse");
    QTest::addColumn<int>("work");
    const QList<QSize> small { QSize(59, 59) };
    // 3481 pixels: no reduced level whatever the option.
    QTest::newRow("59 x 59, option 0") << small << 0 << 0 << 0;
    QTest::newRow("59 x 59, option 2") << small << 2 << 0 << 0;
    // 1,920,000 / 4^4 = 7500, / 4^5 = 1875 < 3600.
    const QList<QSize> three { QSize(2000, 1500), QSize(1600, 1200), QSize(1700, 1300) };
    QTest::newRow("smallest 1600 x 1200, option 0") << three << 0 << 5 << 0;
    QTest::newRow("smallest 1600 x 1200, option 1") << three << 1 << 5 << 1;
    QTest::newRow("smallest 1600 x 1200, option 2") << three << 2 << 5 << 2;
    // The limit is exclusive: 3600 pixels are not below it, so one halving follows and leaves 900.
    // The 59 x 59 photo with 3481 pixels is already below it.
    QTest::newRow("exactly 3600 pixels") << QList<QSize> { QSize(60, 60) } << 2 << 1 << 1;
    // An option outside 0 to 2 acts like 2. Six halvings leave about 5859 pixels and the seventh
    // about 1465, hence coarse level 7.
    QTest::newRow("24 MP, other option") << QList<QSize> { QSize(6000, 4000) } << 7 << 7 << 2;
    // 4.9 billion pixels do not fit in 32 bits. Ten halvings leave about 4673 pixels, so an
    // eleventh is needed.
    QTest::newRow("beyond 32-bit pixel counts") << QList<QSize> { QSize(70000, 70000) } << 1 << 11 << 1;
    QTest::newRow("no photos") << QList<QSize> {} << 2 << 0 << 0;
}

void TestLevelPyramid::chooseLevels()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(int, option);
    QFETCH(int, coarse);
    QFETCH(int, work);
    std::vector<PanoImageSize> list;
    for (const QSize &size : sizes)
        list.push_back(PanoImageSize { size.width(), size.height() });
    PanoEngine engine;
    engine.levelOption = option;
    // For the row without photos the count is 0 and data() may be null, so the list must not be
    // read.
    PanoChooseLevels(&engine, int(list.size()), list.data());
    QCOMPARE(engine.coarseLevel, coarse);
    QCOMPARE(engine.workLevel, work);
}

void TestLevelPyramid::halving()
{
    EngineFixture fixture;
    CImage source, half;
    QByteArray dib = makePhotoDib(5, 3);
    QCOMPARE(source.Attach(dib.data()), 0);
    QCOMPARE(PanoHalveImage(source, half, 10, 30), 0);
    QCOMPARE(half.Width(), 2);
    // Sizes are divided by two and rounded down: 5 x 3 becomes 2 x 1.
    QCOMPARE(half.Height(), 1);
    // Rows 0-1 and columns 0-3 only: the odd last row and column are ignored.
    QCOMPARE(half.Lock(), 0);
    for (int x = 0; x < 2; ++x) {
        for (int c = 0; c < 3; ++c) {
            const int sum = photoValue(2 * x, 0, c) + photoValue(2 * x + 1, 0, c) + photoValue(2 * x, 1, c)
                + photoValue(2 * x + 1, 1, c);
            // Adding 2 before the shift rounds the mean of four to the nearest value, with halves
            // going up; a plain shift would darken the picture a little at each level.
            QCOMPARE(int(half.Row(0)[3 * x + c]), (sum + 2) >> 2);
        }
    }
    half.Unlock();
    // The two numbers passed in are the ends of the progress range. With a single output row there
    // is nothing to report between 10 and 30.
    QCOMPARE(fixture.reports, (QList<unsigned> { 10, 10, 30 }));

    // Rounding per channel: (1 + 2 + 3 + 4 + 2) >> 2 = 3, (2 + 2 + 2 + 1 + 2) >> 2 = 2,
    // (0 + 0 + 0 + 3 + 2) >> 2 = 1.
    CImage tiny(2, 2, 24), out;
    QCOMPARE(tiny.Lock(), 0);
    const std::uint8_t rows[2][6] = { { 1, 2, 0, 2, 2, 0 }, { 3, 2, 0, 4, 1, 3 } };
    // Copied row by row because six bytes of pixels occupy an eight-byte row in the bitmap.
    std::memcpy(tiny.Row(0), rows[0], 6);
    std::memcpy(tiny.Row(1), rows[1], 6);
    tiny.Unlock();
    QCOMPARE(PanoHalveImage(tiny, out, 0, 100), 0);
    QCOMPARE(out.Lock(), 0);
    QCOMPARE((QList<int> { out.Row(0)[0], out.Row(0)[1], out.Row(0)[2] }), (QList<int> { 3, 2, 1 }));
    out.Unlock();

    CImage grey(4, 4, 8);
    // Halving reads three bytes per pixel, so an 8-bit picture is refused.
    QCOMPARE(PanoHalveImage(grey, out, 0, 100), int(PanoBadInput));
}

void TestLevelPyramid::pyramidKeepsWhatProcessingNeeds_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QList<bool>>("held");
    // 320 x 240 = 76,800 pixels: coarse level 3, four levels.
    QTest::newRow("option 0") << 0 << QList<bool> { false, true, true, true };
    QTest::newRow("option 1") << 1 << QList<bool> { false, true, true, true };
    // The work level is 2 here, so level 1 serves as the source for level 2 and is then let go.
    // Level 0 is false in each row because it can be decoded again.
    QTest::newRow("option 2") << 2 << QList<bool> { false, false, true, true };
}

void TestLevelPyramid::pyramidKeepsWhatProcessingNeeds()
{
    QFETCH(int, option);
    QFETCH(QList<bool>, held);
    EngineFixture fixture;
    fixture.addPhoto(QStringLiteral("p.jpg"), 320, 240);
    {
        // The inner block destroys the engine before the fixture counts the remaining allocations.
        PanoEngine engine;
        engine.levelOption = option;
        const PanoImageSize size { 320, 240 };
        PanoChooseLevels(&engine, 1, &size);
        QCOMPARE(engine.coarseLevel, 3);
        setPhotos(engine, { QStringLiteral("p.jpg") }, option, engine.coarseLevel);
        QCOMPARE(engine.grid.PrepareLevels(1, &engine), 0);

        const PanoImageEntry &entry = engine.grid.entries[0];
        // Coarse level 3 means four levels, counting the photo itself as level 0.
        QCOMPARE(entry.levelCount, 4);
        QCOMPARE(entry.reloadLevels, 1);
        QCOMPARE(entry.width, 320);
        QCOMPARE(entry.height, 240);
        QCOMPARE(int(entry.levels.size()), 4);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(entry.levels[std::size_t(k)] != nullptr, held[k]);
        QCOMPARE(fixture.decodedLive, 0); // level 0 went back to the caller
        QCOMPARE(fixture.releaseCalls, 1);
        // Level 0 and level 1 were the most held at once.
        QCOMPARE(fixture.peakLive, dibBytes(320, 240) + dibBytes(160, 120));
        QCOMPARE(PanoState().largestWidth, 320);

        CImage level3(entry.levels[3]);
        QCOMPARE(level3.Width(), 40);
        QCOMPARE(level3.Height(), 30);
    }
    QCOMPARE(fixture.liveAllocations(), 0); // the engine released every level
}

void TestLevelPyramid::progressRanges()
{
    EngineFixture fixture;
    fixture.addPhoto(QStringLiteral("a.jpg"), 128, 120); // coarse 2 for 15,360 pixels
    fixture.addPhoto(QStringLiteral("b.jpg"), 128, 120);
    PanoEngine engine;
    // Two photos share the range from 0 to 100, so each one gets 50 percent, and each builds
    // levels 1 and 2.
    setPhotos(engine, { QStringLiteral("a.jpg"), QStringLiteral("b.jpg") }, 1, 2);
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), 0);

    const QList<unsigned> &r = fixture.reports;
    QCOMPARE(r.first(), 0u);
    // The level ranges stop at 88, so the final 100 has to be reported separately once the work is
    // done.
    QCOMPARE(r.last(), 100u);
    for (int i = 1; i < r.size(); ++i)
        QVERIFY2(r[i] >= r[i - 1], "progress never goes back");
    // Photo b owns [50, 100): its start, its decode step and level 1's range
    // (48 / 2 = 24 percent from 52) and level 2's (12 percent from 76).
    QVERIFY(r.contains(50u) && r.contains(52u) && r.contains(76u) && r.contains(88u));
    QVERIFY(!r.contains(89u)); // level ranges end at 52 + 24 + 12
}

void TestLevelPyramid::decodeCodesPassThrough()
{
    EngineFixture fixture;
    fixture.addPhoto(QStringLiteral("a.jpg"), 64, 64);
    fixture.failDecode(QStringLiteral("b.jpg"), 7);
    PanoEngine engine;
    setPhotos(engine, { QStringLiteral("a.jpg"), QStringLiteral("b.jpg") }, 0, 1);
    // The decoder's own code must reach the caller unchanged, not be replaced by a general error.
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), 7);
    QVERIFY(engine.grid.entries[0].levels[1]); // what was built stays

    // A default-constructed entry has no path, so there is nothing to decode and the call is
    // refused.
    PanoImageEntry pathless;
    QCOMPARE(pathless.BuildLevels(&engine, 0, 100), int(PanoBadInput));
}

void TestLevelPyramid::cancelAfterDecodeReleasesThePicture()
{
    EngineFixture fixture;
    fixture.addPhoto(QStringLiteral("a.jpg"), 64, 64);
    fixture.cancelAt(22); // c + 2 for the range [20, 60)
    PanoEngine engine;
    setPhotos(engine, { QStringLiteral("a.jpg") }, 0, 1);
    QCOMPARE(engine.grid.entries[0].BuildLevels(&engine, 20, 60), int(PanoCancelled));
    QCOMPARE(fixture.decodeCalls, 1);
    // At the time of the cancel the decoded picture is held but not yet halved. It has to go back
    // exactly once, and no level may have been allocated.
    QCOMPARE(fixture.releaseCalls, 1);
    QCOMPARE(fixture.decodedLive, 0);
    QCOMPARE(fixture.allocCalls, 0);
}

void TestLevelPyramid::cancelWhileHalving()
{
    EngineFixture fixture;
    fixture.addPhoto(QStringLiteral("a.jpg"), 200, 200);
    // Level 1 gets half of the 98 percent left after the decode step, 2 + 49 = 51, so a cancel at
    // 40 arrives while its rows are being computed.
    fixture.cancelAt(40); // inside level 1's rows, [2, 51)
    PanoEngine engine;
    setPhotos(engine, { QStringLiteral("a.jpg") }, 0, 2);
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), int(PanoCancelled));
    const PanoImageEntry &entry = engine.grid.entries[0];
    // A level counts once it is complete, so the interrupted level 1 is not included.
    QCOMPARE(entry.levelCount, 1);
    QVERIFY(entry.levels[0]); // level 0 stays until the set is released
    QCOMPARE(fixture.allocatedLive, 0); // the half-made level is gone
}

void TestLevelPyramid::unusableDecodedPictures_data()
{
    QTest::addColumn<QByteArray>("dib");
    // Starts from a valid 16 x 8 picture and changes its header alone, so a refusal can be traced
    // to the altered field.
    const auto with = [](const std::function<void(BITMAPINFOHEADER &)> &change) {
        QByteArray dib = makePhotoDib(16, 8);
        change(*reinterpret_cast<BITMAPINFOHEADER *>(dib.data()));
        return dib;
    };
    QTest::newRow("header size 12") << with([](BITMAPINFOHEADER &h) { h.biSize = 12; });
    QTest::newRow("header size 124") << with([](BITMAPINFOHEADER &h) { h.biSize = 124; });
    QTest::newRow("width 0") << with([](BITMAPINFOHEADER &h) { h.biWidth = 0; });
    // In a bitmap header a negative height means rows stored from the top down, a layout that is
    // refused here.
    QTest::newRow("negative height") << with([](BITMAPINFOHEADER &h) { h.biHeight = -8; });
    QTest::newRow("16 bits") << with([](BITMAPINFOHEADER &h) { h.biBitCount = 16; });
    QTest::newRow("8 bits: halving reads 24") << with([](BITMAPINFOHEADER &h) { h.biBitCount = 8; });
    QTest::newRow("compressed") << with([](BITMAPINFOHEADER &h) { h.biCompression = 1; });
    // 14.7 GB of rows cannot be described by the 32-bit image-size field:
    // refused before anything reads past the block.
    QTest::newRow("70,000 x 70,000 in a short block") << with([](BITMAPINFOHEADER &h) {
        // A row takes 210,000 bytes, and 70,000 of them make 14.7 billion, far above the 32-bit
        // limit of about 4.29 billion, while the block still holds just the 16 x 8 pixels.
        h.biWidth = 70000;
        h.biHeight = 70000;
    });
}

void TestLevelPyramid::unusableDecodedPictures()
{
    QFETCH(QByteArray, dib);
    EngineFixture fixture;
    fixture.addRawDib(QStringLiteral("bad.jpg"), dib);
    PanoEngine engine;
    setPhotos(engine, { QStringLiteral("bad.jpg") }, 1, 3);
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), int(PanoBadInput));
    // A refused picture was still handed over by the decoder, so it must be given back like a
    // usable one.
    QCOMPARE(fixture.releaseCalls, 1);
    QCOMPARE(fixture.decodedLive, 0);
    // The header has to be checked before memory for a reduced level is requested.
    QCOMPARE(fixture.allocCalls, 0);
    QVERIFY(engine.grid.entries[0].levels.empty());
}

void TestLevelPyramid::levelTooSmallToHalve()
{
    EngineFixture fixture;
    fixture.addPhoto(QStringLiteral("strip.jpg"), 1, 4000);
    PanoEngine engine;
    setPhotos(engine, { QStringLiteral("strip.jpg") }, 1, 1);
    // Width 1 halves to 0, so level 1 cannot exist although the 4000 pixels are above the limit
    // for halving.
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), int(PanoMissingArgument));
}

void TestLevelPyramid::gridVisitsValidCellsRowByRow()
{
    EngineFixture fixture;
    PanoEngine engine;
    engine.coarseLevel = engine.workLevel = 0;
    engine.grid.layout = PanoLayoutGrid;
    engine.grid.cols = 2;
    engine.grid.rows = 2;
    // The count covers valid cells, not entries: four entries are added below, but one is marked
    // invalid. Progress is divided by this number.
    engine.grid.count = 3;
    for (const char *name : { "c0r0", "c1r0", "c0r1", "c1r1" }) {
        fixture.addPhoto(QString::fromLatin1(name), 30, 30 + int(std::strlen(name)));
        engine.grid.entries.emplace_back(QString::fromLatin1(name));
    }
    // Entries are stored row by row, so index 1 is column 1 of row 0. It must be skipped without
    // being decoded.
    engine.grid.entries[1].valid = 0;
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), 0);
    QCOMPARE(fixture.decodedPaths, (QStringList { "c0r0", "c0r1", "c1r1" }));
    // Three photos share the percentages: 0, 33, 66.
    QVERIFY(fixture.reports.contains(33u) && fixture.reports.contains(66u));
    QCOMPARE(engine.grid.entries[3].levelCount, 1); // coarse level 0: the photo itself
    QVERIFY(engine.grid.entries[3].levels[0]);
}

void TestLevelPyramid::levelsOnDemand()
{
    EngineFixture fixture;
    fixture.addPhoto(QStringLiteral("a.jpg"), 64, 64);
    PanoEngine engine;
    setPhotos(engine, { QStringLiteral("a.jpg") }, 1, 2);
    QCOMPARE(engine.grid.PrepareLevels(1, &engine), 0);
    PanoImageEntry &entry = engine.grid.entries[0];
    QCOMPARE(fixture.decodeCalls, 1);

    // Level 0 is fetched again and released after use.
    const PanoDibHandle level0 = entry.LevelImage(0);
    QVERIFY(level0);
    QVERIFY(fixture.holdsDecoded(level0));
    // While level 0 is held, asking again returns the same handle without decoding, so the count
    // stays at 2: one decode from preparation and one from the first request.
    QCOMPARE(entry.LevelImage(0), level0);
    QCOMPARE(fixture.decodeCalls, 2);
    // Once released, the slot is empty again and the next request has to decode the file anew.
    entry.ReleaseLevel(0);
    QVERIFY(!entry.levels[0]);
    QCOMPARE(fixture.decodedLive, 0);

    // Reduced levels are not reloadable: ReleaseLevel keeps them, dropping ends them.
    entry.ReleaseLevel(1);
    QVERIFY(entry.LevelImage(1));
    // The arguments are the first and last level to drop, both included.
    engine.grid.DropLevels(1, 2);
    QVERIFY(!entry.LevelImage(1));
    QVERIFY(!entry.LevelImage(2));
    // Level 3 lies beyond the coarse level 2 and must give a null handle.
    QVERIFY(!entry.LevelImage(3));
    QCOMPARE(fixture.allocatedLive, 0);

    // A photo that no longer decodes as it did is not used in its place.
    fixture.addPhoto(QStringLiteral("a.jpg"), 65, 64);
    // The expected warning has to be registered before the call that prints it, and the test fails
    // if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "photo a.jpg no longer decodes as it did");
    QVERIFY(!entry.LevelImage(0));
    // The newly decoded picture, now 65 pixels wide instead of 64, has to be released even though
    // it is rejected.
    QCOMPARE(fixture.decodedLive, 0);
}

ZT_TEST_GUILESS_MAIN(TestLevelPyramid)
#include "tst_levelpyramid.moc"
