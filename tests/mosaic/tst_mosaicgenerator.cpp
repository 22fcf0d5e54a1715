/*
 * Runs the mosaic generator through Qt Test, both whole through generateMosaic and in its stages:
 * plan picks a photo for the cells, loadTiles decodes the picked photos into a cache, and compose
 * paints the cells from that cache. The tests share one MosaicGenerator instance, which holds the
 * master image and the list of tile files, so init() empties both before a test sets its own. The
 * settings travel apart from it in a MosaicParameters. Photos are written to a temporary directory
 * as solid or textured pictures whose colours can be found again in the output. The last tests
 * drive the same work through IQTarmenoThread and watch its result signal and its deletion.
 */
#include "testmain.h"

#include "iqtarmenothread.h"
#include "mosaicgenerator.h"
#include "photofile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>

#include <set>

#include <sys/stat.h>

namespace {

QImage solid(int w, int h, QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    // A new QImage holds uninitialised pixels, so the fill is what makes the contents defined.
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

// A textured photo: a diagonal ramp around a base colour, so that colour
// matching has something to keep.
QImage textured(int w, int h, QColor base)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The offset d runs from -20 to 19. qRgb keeps only the low eight bits of a channel,
            // so a base channel must lie between 20 and 236 or the ramp wraps round: a base of 10
            // would give -10, stored as 246.
            const int d = ((x + y) % 40) - 20;
            image.setPixel(x, y, qRgb(base.red() + d, base.green() + d, base.blue() + d));
        }
    }
    return image;
}

// The mean (b, g, r) of a rectangle of a BGR888 or 32-bit image.
std::array<double, 3> meanOf(const QImage &image, const QRect &rect)
{
    // One 32-bit format lets the same loop read 24-bit, 32-bit and premultiplied images, and the
    // alpha is left out of the mean.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double b = 0, g = 0, r = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. A
    // QRect(1, 1, 18, 18) covers 1 to 18, which is 324 pixels. The rectangle must be non-empty and
    // lie within the image, as nothing is clipped here and n would be 0.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            b += qBlue(p);
            g += qGreen(p);
            r += qRed(p);
        }
    }
    const double n = double(rect.width()) * rect.height();
    return { b / n, g / n, r / n };
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot that has a partner ending
// in _data runs once for every row the partner adds, and init() runs before each of those runs.
class TestMosaicGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sizes_data();
    void sizes();
    void tileChoice_data();
    void tileChoice();
    void colourMatching();
    void unreadablePhotosAreLeftOut_data();
    void unreadablePhotosAreLeftOut();
    void noReadablePhoto();
    void interlaceHalfTiles_data();
    void interlaceHalfTiles();
    void sourceAlphaMask();
    void templateMask();
    void templatesAreRgbaPngs();
    void sameInputsSameMosaic();
    void parallelDecodeMatchesSequential();
    void bandsMatchOnePass_data();
    void bandsMatchOnePass();
    void rotatedPhotoComesOutUpright();
    void failuresLeaveOutputsUntouched_data();
    void failuresLeaveOutputsUntouched();
    void parametersReset();
    void threadReportsAndIsDeleted();
    void threadCopiesParameters();

private:
    QString photo(const QString &name, const QImage &image);
    QStringList photos(const QList<QColor> &colours);
    QString unreadable(const QString &kind, int n);
    // Lives as long as the test object, so files stay between tests. Helpers that use the same
    // name again overwrite the earlier file: solid0.png has another colour in nearly every test.
    QTemporaryDir m_dir;
    // The shared instance, not owned here. Whatever a test puts in it stays until the next init().
    MosaicGenerator *m_gen = MosaicGenerator::instance();
};

QString TestMosaicGenerator::photo(const QString &name, const QImage &image)
{
    const QString path = m_dir.filePath(name);
    // The suffix of the name chooses the format. Tests that compare exact colours use .png, which
    // is lossless; a .jpg would shift them slightly.
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The position in the returned list is also the index that a plan's picks use, so colours[pick] is
// the colour that a cell must show when matching is off.
QStringList TestMosaicGenerator::photos(const QList<QColor> &colours)
{
    QStringList files;
    for (int i = 0; i < colours.size(); ++i)
        files << photo(QStringLiteral("solid%1.png").arg(i), solid(64, 48, colours[i]));
    return files;
}

// A tile photo of a kind that cannot be read: "cut" (a JPEG cut short),
// "text" (not a picture), "missing" or "pipe" (a named pipe).
QString TestMosaicGenerator::unreadable(const QString &kind, int n)
{
    const QString path = m_dir.filePath(QStringLiteral("%1%2.jpg").arg(kind).arg(n));
    if (kind == QLatin1String("pipe")) {
        // mkfifo fails on a path that exists, so a pipe left by an earlier call with the same kind
        // and number is used again.
        if (QFileInfo::exists(path))
            return path;
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make %s", qPrintable(path));
        return path;
    }
    // The path is returned without creating anything, so this kind depends on no other helper
    // writing a file of that name.
    if (kind == QLatin1String("missing"))
        return path;
    QByteArray bytes = "\xff\xd8\xff\xe0 not really a picture";
    if (kind == QLatin1String("cut")) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        textured(200, 150, QColor(200, 40, 40)).save(&buffer, "JPEG");
        // Half of a valid JPEG keeps the header and loses the end of the pixel data, so a decoder
        // can recognise the format and even the size before it fails.
        bytes = buffer.data().left(buffer.data().size() / 2);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestMosaicGenerator::init()
{
    // The null master matters beyond tidiness: threadReportsAndIsDeleted() sets no master of its
    // own and expects MosaicNoMaster.
    m_gen->setMaster(QImage());
    m_gen->tileFiles.clear();
}

void TestMosaicGenerator::sizes_data()
{
    QTest::addColumn<QSize>("master");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QSize>("small");
    QTest::addColumn<QSize>("mosaic");

    // A request for 20 columns is raised to 60, giving 60 x 300 / 600 = 30 rows and 60 x 20 = 1200
    // by 30 x 20 = 600 pixels. The other rows keep their column count: 100 columns over 1000x750
    // give 75 rows, and at 37 pixels a tile that is 3700x2775.
    QTest::newRow("20 columns give 60") << QSize(600, 300) << 20 << 20 << QSize(60, 30) << QSize(1200, 600);
    QTest::newRow("1000x750, 100 columns") << QSize(1000, 750) << 100 << 20 << QSize(100, 75) << QSize(2000, 1500);
    QTest::newRow("200 columns") << QSize(400, 400) << 200 << 20 << QSize(200, 200) << QSize(4000, 4000);
    QTest::newRow("tile size 37") << QSize(1000, 750) << 100 << 37 << QSize(100, 75) << QSize(3700, 2775);
}

void TestMosaicGenerator::sizes()
{
    QFETCH(QSize, master);
    QFETCH(int, columns);
    QFETCH(int, tile);
    QFETCH(QSize, small);
    QFETCH(QSize, mosaic);

    m_gen->setMaster(solid(master.width(), master.height(), Qt::gray));
    m_gen->tileFiles = photos({ Qt::darkGray });
    MosaicParameters params;
    params.columns = columns;
    params.tileWidth = params.tileHeight = tile;

    MosaicPlan plan;
    QCOMPARE(MosaicStages::plan(m_gen, params, &plan), int(MosaicSuccess));
    // The reduced master has one pixel for each cell, and that pixel is the colour the cell is
    // matched to. Its size is therefore columns by rows, whatever the tile size.
    QCOMPARE(plan.small.size(), small);
    QCOMPARE(plan.small.format(), QImage::Format_BGR888);
    QCOMPARE(plan.outputSize, mosaic);

    QPixmap pixmap;
    // Starts out non-null on purpose, so that the check below proves a successful run without
    // transparency clears the caller's mask.
    QImage mask(1, 1, QImage::Format_Mono);
    QCOMPARE(generateMosaic(m_gen, params, &pixmap, &mask), int(MosaicSuccess));
    QCOMPARE(pixmap.size(), mosaic);
    QVERIFY(mask.isNull());
}

void TestMosaicGenerator::tileChoice_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one photo") << 1;
    QTest::newRow("two photos") << 2;
    QTest::newRow("three photos") << 3;
    QTest::newRow("seven photos") << 7;
}

void TestMosaicGenerator::tileChoice()
{
    QFETCH(int, count);
    m_gen->setMaster(solid(1000, 750, Qt::gray));
    // The paths do not exist, and plan() still has to succeed: it picks by the number of files and
    // leaves reading them to loadTiles().
    for (int i = 0; i < count; ++i)
        m_gen->tileFiles << QStringLiteral("/nowhere/%1.jpg").arg(i);
    MosaicParameters params;
    MosaicPlan plan;
    QCOMPARE(MosaicStages::plan(m_gen, params, &plan), int(MosaicSuccess));
    const int cols = plan.columns;

    std::vector<int> histogram(size_t(count), 0);
    bool equalNeighbours = false;
    for (int r = 0; r < plan.rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Picks are stored row by row, so cell (c, r) is at r * cols + c. The default 100
            // columns over a 1000x750 master make 75 rows and 7500 picks.
            const int pick = plan.picks[size_t(r * cols + c)];
            QVERIFY(pick >= 0 && pick < count);
            ++histogram[size_t(pick)];
            // Looking left and up is enough: walking the whole grid this way compares every pair
            // of cells that share an edge exactly once. The tests on c and r keep the index from
            // reaching the previous row or below zero.
            const bool sameAsLeft = c > 0 && pick == plan.picks[size_t(r * cols + c - 1)];
            const bool sameAsAbove = r > 0 && pick == plan.picks[size_t((r - 1) * cols + c)];
            equalNeighbours = equalNeighbours || sameAsLeft || sameAsAbove;
            if (count >= 3)
                QVERIFY2(!sameAsLeft && !sameAsAbove, qPrintable(QStringLiteral("cell %1,%2").arg(c).arg(r)));
        }
    }
    const int cells = cols * plan.rows;
    if (count == 1)
        QCOMPARE(histogram[0], cells);
    if (count == 2) {
        // No neighbour rule with two photos: about half each, and equal
        // neighbours do occur.
        QVERIFY(std::abs(histogram[0] - cells / 2) < cells / 20);
        QVERIFY(equalNeighbours);
    }
    if (count >= 3) {
        // Every photo has to be used at least once, so a choice that merely alternates between two
        // of them fails.
        for (int n : histogram)
            QVERIFY(n > 0);
    }
}

void TestMosaicGenerator::colourMatching()
{
    // A master of patches in colours the gain can reach without clipping.
    QImage master(60, 40, QImage::Format_RGB32);
    // Over the patch red runs from 60 to 119, green from 50 to 128 and blue from 61 to 120. The
    // tile bases lie between 90 and 150, so the correction is moderate and a mean can land on its
    // target.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            master.setPixel(x, y, qRgb(60 + x, 50 + 2 * y, 120 - x));
    m_gen->setMaster(master);
    m_gen->tileFiles = { photo(QStringLiteral("t1.png"), textured(80, 80, QColor(120, 110, 100))),
        photo(QStringLiteral("t2.png"), textured(80, 80, QColor(90, 140, 120))),
        photo(QStringLiteral("t3.png"), textured(80, 80, QColor(100, 100, 150))) };
    MosaicParameters params;
    params.columns = 60;
    MosaicPlan plan;
    QCOMPARE(MosaicStages::plan(m_gen, params, &plan), int(MosaicSuccess));
    // The size given here must be the tile size in params, 20 by default, because compose() paints
    // from this cache. usedTiles() limits the decoding to photos that were picked.
    const MosaicTileCache cache = MosaicStages::loadTiles(m_gen->tileFiles, plan.usedTiles(), 20, 20);

    // Both images come from the same plan and cache, so matchColor is the only thing that differs
    // between them.
    const QImage matched = MosaicStages::compose(plan, cache, params);
    params.matchColor = false;
    const QImage plain = MosaicStages::compose(plan, cache, params);
    QCOMPARE(matched.format(), QImage::Format_BGR888);

    // Without matching the scratch is the tile, byte for byte.
    const MosaicTile &someTile = *cache.constBegin();
    QImage scratch(20, 20, QImage::Format_BGR888);
    // The target colour is far from the tiles' own, so it would show in the comparison if it were
    // applied despite the false flag.
    const uchar pink[3] = { 200, 100, 250 };
    colorCorrectTile(scratch, someTile, pink, false);
    QCOMPARE(scratch, someTile.tile);

    for (int r = 0; r < plan.rows; r += 7) {
        for (int c = 0; c < plan.columns; c += 9) {
            // Inside the cell, away from the neighbours' one-pixel overlap.
            const QRect cell(c * 20 + 1, r * 20 + 1, 18, 18);
            const auto mean = meanOf(matched, cell);
            // The bytes of a BGR888 pixel are in the order blue, green, red, the order in which
            // meanOf() returns its means, so k names the same channel on both sides. The tolerance
            // of 3 levels leaves room for rounding and resampling.
            const uchar *p = plan.small.constScanLine(r) + c * 3;
            for (int k = 0; k < 3; ++k)
                QVERIFY2(std::abs(mean[size_t(k)] - p[k]) <= 3,
                    qPrintable(QStringLiteral("cell %1,%2 channel %3: %4 vs %5")
                                   .arg(c)
                                   .arg(r)
                                   .arg(k)
                                   .arg(mean[size_t(k)])
                                   .arg(p[k])));
            // Without matching, the cell shows the tile's own colours (the
            // one-pixel stretch only resamples them).
            const MosaicTile &tile = *cache.constFind(plan.picks[size_t(r * plan.columns + c)]);
            const auto plainMean = meanOf(plain, cell);
            QVERIFY(std::abs(plainMean[0] - tile.avgBlue) <= 3);
            QVERIFY(std::abs(plainMean[1] - tile.avgGreen) <= 3);
            QVERIFY(std::abs(plainMean[2] - tile.avgRed) <= 3);
        }
    }
}

void TestMosaicGenerator::unreadablePhotosAreLeftOut_data()
{
    QTest::addColumn<QStringList>("broken"); // kinds, see unreadable()
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("matchColor");

    QTest::newRow("cut short") << QStringList { QStringLiteral("cut") } << int(Tile) << false;
    QTest::newRow("not a picture") << QStringList { QStringLiteral("text") } << int(Tile) << true;
    QTest::newRow("missing") << QStringList { QStringLiteral("missing") } << int(Tile) << false;
    // Opening a pipe would wait for a writer forever.
    QTest::newRow("named pipe") << QStringList { QStringLiteral("pipe") } << int(Tile) << false;
    // The half tiles of interlaced rows are chosen on their own.
    const QStringList everyKind { QStringLiteral("cut"), QStringLiteral("text"), QStringLiteral("missing"),
        QStringLiteral("pipe") };
    QTest::newRow("every kind, interlaced") << everyKind << int(Interlace) << true;
}

void TestMosaicGenerator::unreadablePhotosAreLeftOut()
{
    QFETCH(QStringList, broken);
    QFETCH(int, layout);
    QFETCH(bool, matchColor);
    // This master is opaque, so no cell is made transparent and the sampled pixels further down
    // all show tile colours.
    m_gen->setMaster(textured(120, 80, QColor(90, 150, 200)));
    const QStringList readable { photo(QStringLiteral("r1.png"), textured(80, 60, QColor(60, 120, 90))),
        photo(QStringLiteral("r2.png"), textured(60, 80, QColor(100, 90, 160))),
        photo(QStringLiteral("r3.png"), textured(70, 70, QColor(150, 150, 150))) };
    MosaicParameters params;
    params.layout = layout;
    params.matchColor = matchColor;

    QPixmap expected;
    QImage mask;
    m_gen->tileFiles = readable;
    // The reference run uses the readable photos alone. The later run must equal it pixel for
    // pixel, which holds only if the choice depends on the readable photos and their order, and
    // not on the length of the list or on positions in it.
    QCOMPARE(generateMosaic(m_gen, params, &expected, &mask), int(MosaicSuccess));

    // The unreadable photos among the readable ones, first, between and last.
    QStringList files = readable;
    for (int i = 0; i < broken.size(); ++i)
        files.insert(std::min<int>(i * 2, files.size()), unreadable(broken[i], i));
    m_gen->tileFiles = files;
    QPixmap pixmap;
    QCOMPARE(generateMosaic(m_gen, params, &pixmap, &mask), int(MosaicSuccess));
    const QImage out = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(out, expected.toImage().convertToFormat(QImage::Format_RGB32));
    // No cell is painted from something that is not one of the photos (the
    // tile photos and the master have neither pure red nor black).
    for (int y = 0; y < out.height(); y += 7) {
        for (int x = 0; x < out.width(); x += 7) {
            const QRgb p = out.pixel(x, y);
            QVERIFY2(qGreen(p) > 0 && qBlue(p) > 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // The same inputs give the same mosaic again.
    QPixmap again;
    QCOMPARE(generateMosaic(m_gen, params, &again, &mask), int(MosaicSuccess));
    QCOMPARE(again.toImage().convertToFormat(QImage::Format_RGB32), out);
}

void TestMosaicGenerator::noReadablePhoto()
{
    m_gen->setMaster(textured(120, 80, QColor(90, 150, 200)));
    // The list is not empty, so this failure differs from having no tile photos at all, which
    // gives MosaicNotPainted in failuresLeaveOutputsUntouched().
    m_gen->tileFiles = { unreadable(QStringLiteral("cut"), 0), unreadable(QStringLiteral("text"), 1),
        unreadable(QStringLiteral("missing"), 2) };
    const QPixmap before = QPixmap::fromImage(solid(3, 3, Qt::cyan));
    QPixmap pixmap = before;
    const QImage maskBefore = solid(2, 2, Qt::white, QImage::Format_Mono);
    QImage mask = maskBefore;
    const int code = generateMosaic(m_gen, MosaicParameters(), &pixmap, &mask);
    QCOMPARE(code, int(MosaicNoReadableTile));
    // The steps say "Not enough memory." for 1 alone.
    QVERIFY(code != MosaicSuccess && code != MosaicNotPainted);
    // Copies of a pixmap share a cache key until one is changed, so equal keys show that the
    // caller's pixmap was not replaced, even by one with the same pixels.
    QCOMPARE(pixmap.cacheKey(), before.cacheKey());
    QCOMPARE(mask, maskBefore);
}

void TestMosaicGenerator::interlaceHalfTiles_data()
{
    QTest::addColumn<int>("tile");
    QTest::newRow("20 px") << 20;
    QTest::newRow("21 px") << 21;
}

void TestMosaicGenerator::interlaceHalfTiles()
{
    QFETCH(int, tile);
    const QList<QColor> colours { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta };
    m_gen->setMaster(solid(600, 100, Qt::gray));
    m_gen->tileFiles = photos(colours);
    MosaicParameters params;
    params.layout = Interlace;
    // Matching would tint the tiles towards the grey master. Without it a cell keeps the exact
    // colour of its photo, and a single pixel tells which photo was painted.
    params.matchColor = false;
    params.tileWidth = params.tileHeight = tile;
    MosaicPlan plan;
    QCOMPARE(MosaicStages::plan(m_gen, params, &plan), int(MosaicSuccess));
    const MosaicTileCache cache = MosaicStages::loadTiles(m_gen->tileFiles, plan.usedTiles(), tile, tile);
    const QImage out = MosaicStages::compose(plan, cache, params).convertToFormat(QImage::Format_RGB32);
    // Rounds down, so for 21 pixels the left part is 10 wide and the right one 11. The row still
    // fills the width: 10 + 99 x 21 + 11 = 2100.
    const int half = tile / 2;
    const int cols = plan.columns;
    const int width = cols * tile;
    QCOMPARE(out.width(), width);

    // Only odd rows are shifted. y is the middle of the row, away from the rows above and below.
    for (int r = 1; r < plan.rows - 1; r += 2) {
        const int y = r * tile + tile / 2;
        const auto colourOf = [&](int pick) { return colours[pick].rgb(); };
        const int first = plan.picks[size_t(r * cols)];
        const int second = plan.picks[size_t(r * cols + 1)];
        const int last = plan.picks[size_t(r * cols + cols - 1)];
        // A shifted row shows one tile more than it has columns: the first pick is cut to the left
        // half, the other picks are whole, and this extra pick fills the right end.
        const int edge = plan.edgePicks[size_t(r)];
        QVERIFY(edge >= 0);
        // The left half tile: columns 0 .. half-1, then the second cell starts.
        QCOMPARE(out.pixel(0, y), colourOf(first));
        QCOMPARE(out.pixel(half - 1, y), colourOf(first));
        // Samples one column past the boundary, since neighbouring cells overlap by a pixel there.
        // The sample at edgeStart - 2 keeps clear of the next boundary in the same way.
        QCOMPARE(out.pixel(half + 1, y), colourOf(second));
        // The right half tile: tile - half columns reaching the right edge.
        const int edgeStart = (cols - 1) * tile + half;
        QCOMPARE(width - edgeStart, tile - half);
        QCOMPARE(out.pixel(edgeStart, y), colourOf(edge));
        QCOMPARE(out.pixel(width - 1, y), colourOf(edge));
        QCOMPARE(out.pixel(edgeStart - 2, y), colourOf(last));
    }
    // Even rows are plain grid rows.
    QCOMPARE(out.pixel(0, tile / 2), colours[plan.picks[0]].rgb());
    QCOMPARE(out.pixel(width - 1, tile / 2), colours[plan.picks[size_t(cols - 1)]].rgb());
}

void TestMosaicGenerator::sourceAlphaMask()
{
    // Left half opaque (alpha 200), right half nearly clear (alpha 100).
    QImage master(200, 100, QImage::Format_ARGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            master.setPixel(x, y, qRgba(120, 120, 120, x < 100 ? 200 : 100));
    m_gen->setMaster(master);
    m_gen->tileFiles = photos({ Qt::darkCyan, Qt::darkYellow, Qt::darkMagenta });
    MosaicParameters params;
    QPixmap pixmap;
    QImage mask;
    QCOMPARE(generateMosaic(m_gen, params, &pixmap, &mask), int(MosaicSuccess));
    const QImage out = pixmap.toImage();
    QVERIFY(out.hasAlphaChannel());
    // A quarter and three quarters of the width fall in the middle of the two halves, far from the
    // boundary between them.
    QCOMPARE(qAlpha(out.pixel(out.width() / 4, out.height() / 2)), 255);
    QCOMPARE(qAlpha(out.pixel(3 * out.width() / 4, out.height() / 2)), 0);
    // The mask is the master's inverted one-bit alpha mask at its own size.
    QCOMPARE(mask.size(), master.size());
    QCOMPARE(mask.depth(), 1);
    QCOMPARE(QColor(mask.pixel(10, 10)), QColor(Qt::white));
    QCOMPARE(QColor(mask.pixel(190, 10)), QColor(Qt::black));

    MosaicPlan plan;
    QCOMPARE(MosaicStages::plan(m_gen, params, &plan), int(MosaicSuccess));
    const MosaicTileCache cache = MosaicStages::loadTiles(m_gen->tileFiles, plan.usedTiles(), 20, 20);
    // The format depends on the mask: with transparency compose() returns premultiplied ARGB, and
    // without it BGR888, as colourMatching() checks.
    QCOMPARE(MosaicStages::compose(plan, cache, params).format(), QImage::Format_ARGB32_Premultiplied);
}

void TestMosaicGenerator::templateMask()
{
    m_gen->setMaster(solid(300, 300, Qt::gray));
    m_gen->tileFiles = photos({ Qt::darkCyan, Qt::darkYellow, Qt::darkMagenta });
    const QImage heart(QStringLiteral(":/mask/mask_7.png"));
    QVERIFY(!heart.isNull());
    QImage mask = heart.createAlphaMask();
    // After the inversion white marks the opaque part of the template. That is the convention the
    // generator takes and returns, where white cells are kept.
    mask.invertPixels();
    MosaicParameters params;
    params.maskMode = MaskImage;
    params.mask = mask;
    QPixmap pixmap;
    QImage maskOut;
    QCOMPARE(generateMosaic(m_gen, params, &pixmap, &maskOut), int(MosaicSuccess));
    const QImage out = pixmap.toImage();
    const int w = out.width(), h = out.height();
    QCOMPARE(qAlpha(out.pixel(w / 2, h / 2)), 255);
    for (const QPoint &corner : { QPoint(2, 2), QPoint(w - 3, 2), QPoint(2, h - 3), QPoint(w - 3, h - 3) })
        QCOMPARE(qAlpha(out.pixel(corner)), 0);
    // The mask is handed back as it was given, at the template's size and not at that of the
    // mosaic.
    QCOMPARE(maskOut, mask);

    // A null template behaves as no mask.
    params.mask = QImage();
    QCOMPARE(generateMosaic(m_gen, params, &pixmap, &maskOut), int(MosaicSuccess));
    QVERIFY(!pixmap.toImage().hasAlphaChannel());
    QVERIFY(maskOut.isNull());
}

void TestMosaicGenerator::templatesAreRgbaPngs()
{
    for (int n = 1; n <= 8; ++n) {
        for (const auto &[suffix, side] :
            { std::pair { QStringLiteral(""), 300 }, std::pair { QStringLiteral("_small"), 60 } }) {
            const QString name = QStringLiteral(":/mask/mask_%1%2.png").arg(n).arg(suffix);
            QImageReader reader(name);
            QCOMPARE(reader.format(), QByteArray("png"));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(name));
            QCOMPARE(image.size(), QSize(side, side));
            // Kept as RGBA even where every pixel is opaque.
            QVERIFY2(image.hasAlphaChannel(), qPrintable(name));
            QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
        }
    }
    // Only the full square leaves its corners.
    QCOMPARE(qAlpha(QImage(QStringLiteral(":/mask/mask_1.png")).pixel(0, 0)), 255);
    for (int n = 2; n <= 8; ++n)
        QCOMPARE(qAlpha(QImage(QStringLiteral(":/mask/mask_%1.png").arg(n)).pixel(1, 1)), 0);
}

void TestMosaicGenerator::sameInputsSameMosaic()
{
    m_gen->setMaster(textured(300, 200, QColor(100, 120, 140)));
    m_gen->tileFiles = photos({ Qt::red, Qt::green, Qt::blue, Qt::gray, Qt::darkRed });
    MosaicParameters params;
    params.layout = Interlace;
    QPixmap first, second;
    QImage mask;
    QCOMPARE(generateMosaic(m_gen, params, &first, &mask), int(MosaicSuccess));
    // Other draws in between, on this thread and in the process, change nothing.
    zt::srand15(777);
    for (int i = 0; i < 1000; ++i)
        zt::rand15();
    QCOMPARE(generateMosaic(m_gen, params, &second, &mask), int(MosaicSuccess));
    QCOMPARE(first.toImage(), second.toImage());
}

void TestMosaicGenerator::parallelDecodeMatchesSequential()
{
    QStringList files;
    // Every photo has its own size and red level, from 400x300 up to 543x223, so a tile stored
    // under the wrong index cannot equal the one expected there.
    for (int i = 0; i < 12; ++i)
        files << photo(
            QStringLiteral("ramp%1.jpg").arg(i), textured(400 + 13 * i, 300 - 7 * i, QColor(80 + i * 5, 120, 100)));
    std::vector<int> indices(size_t(files.size()));
    std::iota(indices.begin(), indices.end(), 0);
    // All twelve indices are asked for directly, without a plan. The tile is neither square nor of
    // even size, so swapped width and height would show.
    const MosaicTileCache parallel = MosaicStages::loadTiles(files, indices, 31, 23);
    // This check comes first because the loop dereferences constFind() without testing it. Twelve
    // entries under the twelve requested keys mean each lookup succeeds.
    QCOMPARE(parallel.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        MosaicTile tile;
        tile.path = files[i];
        tile.load(31, 23);
        const MosaicTile &other = *parallel.constFind(i);
        QCOMPARE(other.tile, tile.tile);
        QCOMPARE(other.tile.size(), QSize(31, 23));
        QCOMPARE(other.avgRed, tile.avgRed);
        QCOMPARE(other.avgGreen, tile.avgGreen);
        QCOMPARE(other.avgBlue, tile.avgBlue);
    }
}

void TestMosaicGenerator::bandsMatchOnePass_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("grid") << int(Tile) << false;
    QTest::newRow("interlace") << int(Interlace) << false;
    QTest::newRow("interlace, masked") << int(Interlace) << true;
}

void TestMosaicGenerator::bandsMatchOnePass()
{
    QFETCH(int, layout);
    QFETCH(bool, alpha);
    // The ARGB format is used in every row, but only the masked row has clear pixels, in the left
    // 80 of 300 columns.
    QImage master = textured(300, 220, QColor(100, 120, 140)).convertToFormat(QImage::Format_ARGB32);
    if (alpha) {
        for (int y = 0; y < master.height(); ++y)
            for (int x = 0; x < 80; ++x)
                master.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    m_gen->setMaster(master);
    m_gen->tileFiles = { photo(QStringLiteral("b1.png"), textured(90, 70, QColor(120, 110, 100))),
        photo(QStringLiteral("b2.png"), textured(70, 90, QColor(90, 140, 120))),
        photo(QStringLiteral("b3.png"), textured(80, 80, QColor(100, 100, 150))) };
    MosaicParameters params;
    params.layout = layout;
    params.tileWidth = 13;
    params.tileHeight = 11;
    MosaicPlan plan;
    QCOMPARE(MosaicStages::plan(m_gen, params, &plan), int(MosaicSuccess));
    const MosaicTileCache cache = MosaicStages::loadTiles(m_gen->tileFiles, plan.usedTiles(), 13, 11);
    // One band paints the whole mosaic in a single pass and is the reference. Cells overlap their
    // neighbours by a pixel, so a mistake in splitting would show along the seams; plan.rows as
    // the number of bands puts a seam at every row.
    const QImage onePass = MosaicStages::compose(plan, cache, params, 1);
    for (int bands : { 2, 5, 8, plan.rows })
        QVERIFY2(MosaicStages::compose(plan, cache, params, bands) == onePass, qPrintable(QString::number(bands)));
}

void TestMosaicGenerator::rotatedPhotoComesOutUpright()
{
    // The same photo stored with each EXIF orientation gives the same tile.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // 308x231 has the same 4:3 shape as the 40x30 tile, so an upright photo fills it without
    // losing an edge, while one left lying on its side would look clearly different.
    const QImage picture = zt::test::photoPicture(308, 231, 3);
    const auto stored = [&dir, &picture](int orientation) {
        return zt::test::writeFile(
            dir, QStringLiteral("orientation-%1.jpg").arg(orientation), zt::test::orientedJpeg(picture, orientation));
    };
    MosaicTile upright;
    upright.path = stored(1);
    upright.load(40, 30);
    QVERIFY(!upright.tile.isNull());
    for (int n = 2; n <= 8; ++n) {
        MosaicTile tile;
        tile.path = stored(n);
        tile.load(40, 30);
        QCOMPARE(tile.tile.size(), QSize(40, 30));
        double difference = 0;
        for (int y = 0; y < 30; ++y) {
            const uchar *a = upright.tile.constScanLine(y);
            const uchar *b = tile.tile.constScanLine(y);
            // Compares bytes, three for each pixel, and only the 120 used bytes of a row. The
            // files are JPEGs encoded separately, so the mean difference over 3600 bytes may reach
            // almost 6 levels instead of having to be 0.
            for (int x = 0; x < 40 * 3; ++x)
                difference += std::abs(a[x] - b[x]);
        }
        difference /= 40 * 30 * 3;
        QVERIFY2(difference < 6, qPrintable(QStringLiteral("orientation %1 differs by %2").arg(n).arg(difference)));
    }
}

void TestMosaicGenerator::failuresLeaveOutputsUntouched_data()
{
    QTest::addColumn<QImage>("master");
    QTest::addColumn<int>("tileCount");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("maskMode");
    QTest::addColumn<int>("expected");

    QTest::newRow("no master") << QImage() << 3 << 100 << 20 << 0 << int(MosaicNoMaster);
    QTest::newRow("no tile photos") << solid(100, 100, Qt::gray) << 0 << 100 << 20 << 0 << int(MosaicNotPainted);
    // 100 columns over 4000x10 give 100 x 10 / 4000 = 0.25 of a row, less than one. The next case
    // is the opposite: 2x4000 asks for 200000 rows of 20 pixels.
    QTest::newRow("too flat") << solid(4000, 10, Qt::gray) << 3 << 100 << 20 << 0 << int(MosaicNotPainted);
    QTest::newRow("too tall") << solid(2, 4000, Qt::gray) << 3 << 100 << 20 << 0 << int(MosaicNotPainted);
    QTest::newRow("unknown mask mode") << solid(100, 100, Qt::gray) << 3 << 100 << 20 << 7 << int(MosaicNotPainted);
    // 200 columns of 140 px tiles over a master 327 times taller than wide:
    // terabytes, far more than any machine's memory.
    QTest::newRow("beyond memory") << solid(10, 3270, Qt::gray) << 3 << 200 << 140 << 0 << int(MosaicNotPainted);
}

void TestMosaicGenerator::failuresLeaveOutputsUntouched()
{
    QFETCH(QImage, master);
    QFETCH(int, tileCount);
    QFETCH(int, columns);
    QFETCH(int, tile);
    QFETCH(int, maskMode);
    QFETCH(int, expected);

    m_gen->setMaster(master);
    // Three photos are written in every case and the list is then cut to tileCount, so 0 gives an
    // empty list. The case without a master still has its photos, which leaves the master as the
    // only thing missing.
    m_gen->tileFiles = photos({ Qt::red, Qt::green, Qt::blue }).mid(0, tileCount);
    MosaicParameters params;
    params.columns = columns;
    params.tileWidth = params.tileHeight = tile;
    params.maskMode = maskMode;
    const QPixmap before = QPixmap::fromImage(solid(3, 3, Qt::cyan));
    QPixmap pixmap = before;
    const QImage maskBefore = solid(2, 2, Qt::white, QImage::Format_Mono);
    QImage mask = maskBefore;
    QCOMPARE(generateMosaic(m_gen, params, &pixmap, &mask), expected);
    QCOMPARE(pixmap.cacheKey(), before.cacheKey());
    QCOMPARE(mask, maskBefore);
}

void TestMosaicGenerator::parametersReset()
{
    MosaicParameters params;
    QCOMPARE(params.layout, int(Tile));
    QCOMPARE(params.maskMode, int(SourceAlpha));
    QCOMPARE(params.tileWidth, 20);
    QCOMPARE(params.tileHeight, 20);
    QCOMPARE(params.columns, 100);
    QVERIFY(params.matchColor);
    QVERIFY(params.mask.isNull());

    params.layout = Interlace;
    params.maskMode = MaskImage;
    params.mask = solid(4, 4, Qt::white, QImage::Format_Mono);
    params.tileWidth = 90;
    params.columns = 150;
    params.matchColor = false;
    // reset() brings the settings back to the values of a new object, so a default changed in one
    // place has to be changed in the other as well.
    params.reset();
    QCOMPARE(params.layout, int(Tile));
    QCOMPARE(params.maskMode, int(SourceAlpha));
    QCOMPARE(params.tileWidth, 20);
    QCOMPARE(params.columns, 100);
    QVERIFY(params.matchColor);
    // The mask image is kept.
    QCOMPARE(params.mask.size(), QSize(4, 4));
}

void TestMosaicGenerator::threadReportsAndIsDeleted()
{
    auto *thread = new IQTarmenoThread(m_gen, MosaicParameters());
    // Becomes null when the thread object is destroyed, which lets the test wait for the deletion
    // without touching the object.
    QPointer<IQTarmenoThread> guard(thread);
    QSignalSpy result(thread, &IQTarmenoThread::tarmenoFinished);
    bool resultBeforeFinished = false;
    // Connected before deleteLater, so it runs while the thread object still exists. It records
    // whether the result had arrived by the time finished did.
    connect(thread, &QThread::finished, this, [&] { resultBeforeFinished = result.count() == 1; });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    // The macro keeps the event loop running while it waits. The deferred deletion needs that
    // loop, so a plain blocking wait would never see it.
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(result.count(), 1);
    QVERIFY(resultBeforeFinished);
    // A failed run still reports once, with a null pixmap, a null mask and the code. A listener
    // has to look at the code before it uses the pictures.
    QVERIFY(result[0][0].value<QPixmap>().isNull());
    QVERIFY(result[0][1].value<QImage>().isNull());
    QCOMPARE(result[0][2].toInt(), int(MosaicNoMaster));
}

void TestMosaicGenerator::threadCopiesParameters()
{
    m_gen->setMaster(solid(120, 90, Qt::gray));
    m_gen->tileFiles = photos({ Qt::red, Qt::green, Qt::blue });
    MosaicParameters params;
    auto *thread = new IQTarmenoThread(m_gen, params);
    // Changed after construction and before start(). A thread that kept a reference would use
    // these values and return a mosaic 150 x 7 = 1050 pixels wide instead of 2000.
    params.tileWidth = params.tileHeight = 7;
    params.columns = 150;
    QSignalSpy result(thread, &IQTarmenoThread::tarmenoFinished);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    QTRY_COMPARE(result.count(), 1);
    QCOMPARE(result[0][2].toInt(), int(MosaicSuccess));
    QCOMPARE(result[0][0].value<QPixmap>().size(), QSize(100 * 20, 75 * 20));
}

ZT_TEST_MAIN(TestMosaicGenerator)
#include "tst_mosaicgenerator.moc"
