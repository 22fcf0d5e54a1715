#include "canvas.h"
#include "canvastesthelpers.h"
#include "cpixmap.h"
#include "picturecontent.h"
#include "picturereadahead.h"
#include "screencopy.h"
#include "terminationrequest.h"
#include "testmain.h"
#include "testpictures.h"
#include "textcontent.h"

#include <QDomDocument>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QThreadPool>
#include <QtPlugin>
#include <QtTest>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace canvastest;

namespace {

// Watches the decodes of "*.probe" files (a PNG behind a short header): on
// which threads they run, how many run at once, and holds them on request.
struct Probe
{
    static Probe &instance()
    {
        static Probe probe;
        return probe;
    }

    void reset(int releasedReads, bool waitForPartner)
    {
        std::lock_guard lock(mutex);
        inside = maxInside = started = finished = 0;
        threads.clear();
        released = releasedReads;
        partner = waitForPartner;
    }
    void release()
    {
        std::lock_guard lock(mutex);
        released = INT_MAX;
        changed.notify_all();
    }
    template <typename T> T read(T Probe::*member)
    {
        std::lock_guard lock(mutex);
        return this->*member;
    }

    void enter()
    {
        std::unique_lock lock(mutex);
        const int ordinal = started++;
        threads.insert(QThread::currentThread());
        maxInside = std::max(maxInside, ++inside);
        changed.notify_all();
        changed.wait(lock, [&] { return ordinal < released; });
        // Proof that decodes overlap: the first waits for a second. The
        // guard only ends the wait of a reader that decodes alone.
        if (partner && ordinal == 0)
            changed.wait_for(lock, std::chrono::seconds(30), [&] { return inside >= 2; });
    }
    void leave()
    {
        std::lock_guard lock(mutex);
        --inside;
        ++finished;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int inside = 0;
    int maxInside = 0;
    int started = 0;
    int finished = 0;
    QSet<QThread *> threads;
    int released = INT_MAX;
    bool partner = false;
};

const QByteArray probeHeader = "ZTPROBE\n";

class ProbeHandler : public QImageIOHandler
{
public:
    bool canRead() const override { return device() && device()->peek(probeHeader.size()) == probeHeader; }
    bool read(QImage *image) override
    {
        Probe::instance().enter();
        device()->read(probeHeader.size());
        *image = QImage::fromData(device()->readAll(), "PNG");
        Probe::instance().leave();
        return !image->isNull();
    }
};

// What an entry of a test project holds: the files its picture element
// names (a text element for none), its relative path, a flip effect and the
// background mark.
struct Entry
{
    QStringList files;
    QString relative;
    bool flipped = false;
    bool background = false;
};

Entry photo(
    const QStringList &files, const QString &relative = QString(), bool flipped = false, bool background = false)
{
    return Entry { files, relative, flipped, background };
}

Entry text()
{
    return photo({});
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class ProbePlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "probeplugin.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        if (format == "probe")
            return CanRead;
        return format.isEmpty() && device && device->peek(probeHeader.size()) == probeHeader ? CanRead : Capabilities();
    }
    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new ProbeHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

Q_IMPORT_PLUGIN(ProbePlugin)

class TestPictureReadAhead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readsAsOneAfterAnother_data();
    void readsAsOneAfterAnother();
    void decodesOnWorkersTogether();
    void boundedAhead_data();
    void boundedAhead();
    void weighsEachPhotoInOrder_data();
    void weighsEachPhotoInOrder();
    void refusedPhotosAreNotDecoded();
    void undeclaredSizesHoldTheLimitWhileDecoding();
    void terminationStopsTheReading();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString writeProbe(const QString &name, const QImage &image);
    // The six probe files, one picture each, without effects.
    QList<PictureReadAhead::Picture> probeSources() const;
    QString project(const QList<Entry> &entries) const;
    // Reads the project of entries into canvas, the pictures left out to
    // lost; false when the project does not parse.
    bool readProject(Canvas &canvas, const QList<Entry> &entries, QList<Canvas::LostPicture> *lost) const;

    QTemporaryDir m_dir;
    QMap<QString, QImage> m_photos;
    const int m_allocationLimit = QImageReader::allocationLimit();
};

namespace {

// The memory a test lets the photos of a project take.
std::int64_t budget = -1;
std::int64_t testBudget()
{
    return budget;
}

void setBudget(std::int64_t bytes)
{
    budget = bytes;
    PictureReadAhead::setMemorySource(&testBudget);
}

} // namespace

bool TestPictureReadAhead::readProject(
    Canvas &canvas, const QList<Entry> &entries, QList<Canvas::LostPicture> *lost) const
{
    canvas.baseDir = QDir(m_dir.path());
    QDomDocument document;
    if (!document.setContent(project(entries)))
        return false;
    canvas.readXml(document.documentElement().firstChildElement(QStringLiteral("canvas")), lost);
    return true;
}

QString TestPictureReadAhead::writeProbe(const QString &name, const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(probeHeader + png) <= 0)
        return QString();
    m_photos.insert(name, image);
    return file.fileName();
}

QList<PictureReadAhead::Picture> TestPictureReadAhead::probeSources() const
{
    QList<PictureReadAhead::Picture> sources;
    for (int i = 0; i < 6; ++i)
        sources << PictureReadAhead::Picture { { path(QStringLiteral("p%1.probe").arg(i)) }, {} };
    return sources;
}

// Entries in document order, each item at x = 10 times its position.
QString TestPictureReadAhead::project(const QList<Entry> &entries) const
{
    QString items;
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries.at(i);
        const QString common = QStringLiteral("<rect><x>-50</x><y>-40</y><w>100</w><h>80</h></rect>"
                                              "<pos><x>%1</x><y>100</y></pos><zvalue>%2</zvalue><visible>1</visible>")
                                   .arg(10 * i)
                                   .arg(i + 1);
        if (entry.files.isEmpty() && entry.relative.isEmpty()) {
            items += QStringLiteral("<text>%1</text>").arg(common);
            continue;
        }
        QString own;
        if (!entry.relative.isEmpty())
            own += QStringLiteral("<relativeFilePath>%1</relativeFilePath>").arg(entry.relative);
        for (const QString &file : entry.files)
            own += QStringLiteral("<fileUrl>%1</fileUrl>").arg(path(file).toHtmlEscaped());
        if (entry.flipped)
            own += QStringLiteral("<effects><effect type=\"1\" param=\"0\" enable=\"1\"/></effects>");
        if (entry.background)
            own += QStringLiteral("<set-as-background/>");
        items += QStringLiteral("<picture>%1<frame>0</frame>%2</picture>").arg(common, own);
    }
    return QStringLiteral("<Collage><canvas><content>%1</content></canvas></Collage>").arg(items);
}

void TestPictureReadAhead::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QList<std::pair<QString, QImage>> photos = {
        { QStringLiteral("a.png"), TestPictures::asymmetric(13, 9) },
        { QStringLiteral("b.png"), TestPictures::halves(QSize(16, 8)) },
        { QStringLiteral("c.jpg"), TestPictures::asymmetric(24, 16).mirrored(true, false) },
    };
    for (const auto &[name, image] : photos) {
        QVERIFY(image.save(path(name)));
        // What the file decodes to (JPEG changes pixels).
        m_photos.insert(name, QImage(path(name)));
    }
    QFile junk(path(QStringLiteral("junk.png")));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a picture at all") > 0);
    // A JPEG whose scan data was cut off.
    QFile whole(path(QStringLiteral("c.jpg")));
    QFile cut(path(QStringLiteral("cut.jpg")));
    QVERIFY(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
    QVERIFY(cut.write(whole.read(whole.size() / 2)) > 0);
    for (int i = 0; i < 6; ++i)
        QVERIFY(!writeProbe(QStringLiteral("p%1.probe").arg(i), TestPictures::asymmetric(10 + i, 7)).isEmpty());
    // Photos whose headers declare 1, 4 and 16 MB of pixels.
    for (int side : { 500, 1000, 2000 }) {
        QImage photo(side, side, QImage::Format_RGB32);
        photo.fill(Qt::darkYellow);
        const QString name = QStringLiteral("w%1.png").arg(side);
        QVERIFY(photo.save(path(name)));
        m_photos.insert(name, QImage(path(name)));
    }
    // Several workers, whatever the machine has.
    PictureReadAhead::workers()->setMaxThreadCount(4);
}

void TestPictureReadAhead::init()
{
    Probe::instance().reset(INT_MAX, false);
}

void TestPictureReadAhead::cleanup()
{
    zt::clearTerminationRequest();
    CPixmap::setMemoryCheck(nullptr);
    Probe::instance().release();
    PictureReadAhead::workers()->setMaxThreadCount(4);
    PictureReadAhead::setMemorySource(nullptr);
    QImageReader::setAllocationLimit(m_allocationLimit);
}

void TestPictureReadAhead::readsAsOneAfterAnother_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    // Per item left, in order: its entry's position, then the photo it shows
    // ("text" for a text), a "~" when mirrored.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("lost");
    QTest::addColumn<int>("background"); // entry position, -1 for none

    QTest::newRow("readable photos") << QList<Entry> { photo({ "a.png" }), photo({ "b.png" }), photo({ "c.jpg" }) }
                                     << QStringList { "0 a.png", "1 b.png", "2 c.jpg" } << QStringList() << -1;
    QTest::newRow("missing and unreadable among them")
        << QList<Entry> { photo({ "a.png" }), photo({ "gone.png" }), photo({ "b.png" }), photo({ "junk.png" }),
               photo({ "cut.jpg" }), photo({ "c.jpg" }) }
        << QStringList { "0 a.png", "2 b.png", "5 c.jpg" } << QStringList { "gone.png", "junk.png", "cut.jpg" } << -1;
    QTest::newRow("one file many times") << QList<Entry> { photo({ "a.png" }), photo({ "a.png" }, {}, true),
        photo({ "b.png" }), photo({ "a.png" }), photo({ "a.png" }) }
                                         << QStringList { "0 a.png", "1 a.png~", "2 b.png", "3 a.png", "4 a.png" }
                                         << QStringList() << -1;
    QTest::newRow("later files and the relative path")
        << QList<Entry> { photo({ "gone.png", "junk.png", "b.png" }), photo({ "gone.png" }, "a.png"),
               photo({ "junk.png" }, "nothere.png"), photo({}, "c.jpg") }
        << QStringList { "0 b.png", "1 a.png", "3 c.jpg" } << QStringList { "junk.png" } << -1;
    QTest::newRow("texts and a background between")
        << QList<Entry> { text(), photo({ "gone.png" }, {}, false, true), photo({ "b.png" }, {}, true, true), text(),
               photo({ "a.png" }, {}, false, true) }
        << QStringList { "0 text", "2 b.png~", "3 text", "4 a.png" } << QStringList { "gone.png" } << 2;
    QList<Entry> many;
    QStringList manyShown;
    for (int i = 0; i < 24; ++i) {
        const QString file = QStringList { "a.png", "b.png", "c.jpg", "junk.png" }.at(i % 4);
        many << photo({ file });
        if (i % 4 != 3)
            manyShown << QStringLiteral("%1 %2").arg(i).arg(file);
    }
    QTest::newRow("more photos than workers") << many << manyShown << QStringList(6, QStringLiteral("junk.png")) << -1;
}

// What reading the pictures one after the other gives: every readable item
// in file order with its own photo and effects, the lost files listed.
void TestPictureReadAhead::readsAsOneAfterAnother()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, lost);
    QFETCH(int, background);

    Canvas canvas(96, 96, nullptr);
    QList<Canvas::LostPicture> lostFiles;
    QVERIFY(readProject(canvas, entries, &lostFiles));

    QStringList items;
    for (AbstractContent *item : canvas.contents()) {
        const QString position = QString::number(int(item->pos().x()) / 10);
        auto *picture = dynamic_cast<PictureContent *>(item);
        if (!picture) {
            QVERIFY(dynamic_cast<TextContent *>(item));
            items << position + QStringLiteral(" text");
            continue;
        }
        QVERIFY(picture->pixmap());
        const QString file = QFileInfo(picture->filePaths().last()).fileName();
        const QImage photo = m_photos.value(file);
        const QImage pixels = TestPictures::visible(picture->pixmap()->toImage());
        const bool mirrored = pixels == TestPictures::visible(photo.mirrored(true, false));
        QVERIFY2(mirrored || pixels == TestPictures::visible(photo), qPrintable(position + QLatin1Char(' ') + file));
        items << position + QLatin1Char(' ') + file + (mirrored ? QStringLiteral("~") : QString());
        if (int(item->pos().x()) / 10 == background)
            QCOMPARE(canvas.backContent(), item);
    }
    QCOMPARE(items, shown);
    if (background < 0)
        QCOMPARE(canvas.backContent(), nullptr);
    QStringList lostNames;
    for (const Canvas::LostPicture &picture : std::as_const(lostFiles)) {
        QCOMPARE(picture.reason, Canvas::LostPicture::NotFound);
        lostNames << QDir(m_dir.path()).relativeFilePath(picture.file);
    }
    QCOMPARE(lostNames, lost);
    QVERIFY(!canvas.isModified());
}

// The photos of a project decode on worker threads, several at once: the
// first decode waits until a second one runs beside it.
void TestPictureReadAhead::decodesOnWorkersTogether()
{
    // Probe files declare no size; memory shall not be what holds them apart.
    setBudget(-1);
    Probe &probe = Probe::instance();
    probe.reset(INT_MAX, true);
    QList<Entry> entries;
    for (int i = 0; i < 6; ++i)
        entries << photo({ QStringLiteral("p%1.probe").arg(i) });
    Canvas canvas(96, 96, nullptr);
    QDomDocument document;
    QVERIFY(document.setContent(project(entries)));
    canvas.readXml(document.documentElement().firstChildElement(QStringLiteral("canvas")));

    QCOMPARE(canvas.contentCount(), 6);
    for (int i = 0; i < 6; ++i) {
        auto *picture = dynamic_cast<PictureContent *>(canvas.contents().at(i));
        QVERIFY(picture && picture->pixmap());
        QCOMPARE(TestPictures::visible(picture->pixmap()->toImage()),
            TestPictures::visible(m_photos.value(QStringLiteral("p%1.probe").arg(i))));
    }
    QCOMPARE(probe.read(&Probe::finished), 6);
    QVERIFY(!probe.read(&Probe::threads).contains(QThread::currentThread()));
    QVERIFY2(probe.read(&Probe::maxInside) >= 2, "the photos were decoded one at a time");
}

void TestPictureReadAhead::boundedAhead_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("together"); // decodes that run at once

    QTest::newRow("two workers") << 2 << 2;
    QTest::newRow("four workers") << 4 << 4;
}

// Decodes run at most the worker count ahead of the reader; each waits for
// the reader to take one before the next starts.
void TestPictureReadAhead::boundedAhead()
{
    QFETCH(int, workers);
    QFETCH(int, together);

    PictureReadAhead::workers()->setMaxThreadCount(workers);
    setBudget(-1);
    Probe &probe = Probe::instance();
    probe.reset(0, false);
    const QList<PictureReadAhead::Picture> sources = probeSources();
    PictureReadAhead ahead(sources);

    // Held in their reads: those that run at once.
    QTRY_COMPARE(PictureReadAhead::workers()->activeThreadCount(), workers);
    QTRY_COMPARE(probe.read(&Probe::inside), together);
    probe.release();
    // Done: nothing more decodes until the reader takes a photo.
    QTRY_COMPARE(probe.read(&Probe::finished), workers);
    QTRY_COMPARE(PictureReadAhead::workers()->activeThreadCount(), 0);
    QCOMPARE(probe.read(&Probe::started), workers);
    QCOMPARE(probe.read(&Probe::maxInside), together);

    for (int i = 0; i < 6; ++i) {
        const PictureContent::Source photo = ahead.take();
        QCOMPARE(photo.files, sources.at(i).files);
        QCOMPARE(photo.decoded, 0);
        QCOMPARE(photo.image, m_photos.value(QStringLiteral("p%1.probe").arg(i)));
    }
    QCOMPARE(probe.read(&Probe::started), 6);
    // Past the last source there is nothing to take.
    QCOMPARE(ahead.take().decoded, -1);
}

void TestPictureReadAhead::weighsEachPhotoInOrder_data()
{
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<QList<Entry>>("entries");
    // As in readsAsOneAfterAnother; the pictures left out for memory apart.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("lost");
    QTest::addColumn<QStringList>("noMemory");

    constexpr qint64 MB = 1000 * 1000;
    // w500 declares 1 MB of pixels, w1000 4 MB, w2000 16 MB; with the copy
    // the screen is painted from, their pictures hold 2 MB, 8 MB and more
    // than 21 MB.
    QTest::newRow("all fit") << 20 * MB
                             << QList<Entry> { photo({ "w1000.png" }), photo({ "w1000.png" }), photo({ "w500.png" }) }
                             << QStringList { "0 w1000.png", "1 w1000.png", "2 w500.png" } << QStringList()
                             << QStringList();
    QTest::newRow("those that do not fit stay out, smaller ones after them open")
        << 18 * MB
        << QList<Entry> { photo({ "w1000.png" }), photo({ "w1000.png" }), photo({ "w1000.png" }), photo({ "w500.png" }),
               photo({ "w2000.png" }) }
        << QStringList { "0 w1000.png", "1 w1000.png", "3 w500.png" } << QStringList()
        << QStringList { "w1000.png", "w2000.png" };
    QTest::newRow("a photo larger than all the memory")
        << 2 * MB << QList<Entry> { photo({ "w2000.png" }), photo({ "w500.png" }) } << QStringList { "1 w500.png" }
        << QStringList() << QStringList { "w2000.png" };
    QTest::newRow("unreadable files take nothing")
        << 16 * MB
        << QList<Entry> { photo({ "junk.png" }), photo({ "gone.png" }), photo({ "w1000.png" }), photo({ "w1000.png" }) }
        << QStringList { "2 w1000.png", "3 w1000.png" } << QStringList { "junk.png", "gone.png" } << QStringList();
    QTest::newRow("a later file of the picture that fits")
        << 8 * MB << QList<Entry> { photo({ "w2000.png", "w1000.png" }) } << QStringList { "0 w1000.png" }
        << QStringList() << QStringList();
    QTest::newRow("no memory at all") << 0 * MB << QList<Entry> { photo({ "w500.png" }), text() }
                                      << QStringList { "1 text" } << QStringList() << QStringList { "w500.png" };
    QTest::newRow("memory not told") << qint64(-1) << QList<Entry> { photo({ "w2000.png" }), photo({ "w2000.png" }) }
                                     << QStringList { "0 w2000.png", "1 w2000.png" } << QStringList() << QStringList();
    // A picture's first render writes over its decoded photo: a flipped one
    // holds its working copy besides, and its render needs nothing more
    // while it runs.
    const qint64 flippedHolds = 4 * MB + 3 * MB + ScreenCopy::mostBytes(MB, PictureReadAhead::screenSize());
    QTest::newRow("flipped, rendered over their photos")
        << 2 * flippedHolds << QList<Entry> { photo({ "w1000.png" }, {}, true), photo({ "w1000.png" }, {}, true) }
        << QStringList { "0 w1000.png", "1 w1000.png" } << QStringList() << QStringList();
}

// Before its decode, what each photo's picture holds once shown (its pixels
// as its header declares them, the copy the screen is painted from) is
// weighed with what the pictures before it hold against the memory the
// project may take: those that fit open, in file order, the others are left out for
// memory and named as such.
void TestPictureReadAhead::weighsEachPhotoInOrder()
{
    QFETCH(qint64, budget);
    QFETCH(QList<Entry>, entries);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, lost);
    QFETCH(QStringList, noMemory);

    setBudget(budget);
    Canvas canvas(96, 96, nullptr);
    QList<Canvas::LostPicture> lostPictures;
    QVERIFY(readProject(canvas, entries, &lostPictures));

    QStringList items;
    for (AbstractContent *item : canvas.contents()) {
        const QString position = QString::number(int(item->pos().x()) / 10);
        auto *picture = dynamic_cast<PictureContent *>(item);
        if (!picture) {
            items << position + QStringLiteral(" text");
            continue;
        }
        QVERIFY(picture->pixmap());
        const QString file = QFileInfo(picture->filePaths().last()).fileName();
        const bool flipped = entries.at(int(item->pos().x()) / 10).flipped;
        QCOMPARE(picture->pixmap()->toImage(),
            m_photos.value(file).convertToFormat(QImage::Format_RGB32).mirrored(flipped, false));
        items << position + QLatin1Char(' ') + file;
    }
    QCOMPARE(items, shown);
    QStringList lostNames;
    QStringList noMemoryNames;
    for (const Canvas::LostPicture &picture : std::as_const(lostPictures))
        (picture.reason == Canvas::LostPicture::NoMemory ? noMemoryNames : lostNames)
            << QDir(m_dir.path()).relativeFilePath(picture.file);
    QCOMPARE(lostNames, lost);
    QCOMPARE(noMemoryNames, noMemory);
}

// A photo left out for memory is not decoded at all.
void TestPictureReadAhead::refusedPhotosAreNotDecoded()
{
    // Probe files declare no size: their decodes may take all the reader's
    // allocation limit, which is more than there is.
    QImageReader::setAllocationLimit(8);
    setBudget(qint64(4) << 20);
    Probe &probe = Probe::instance();
    const QList<PictureReadAhead::Picture> sources = probeSources();
    PictureReadAhead ahead(sources);
    for (int i = 0; i < 6; ++i) {
        const PictureContent::Source photo = ahead.take();
        QCOMPARE(photo.decoded, -1);
        QVERIFY(photo.noMemory);
    }
    QCOMPARE(probe.read(&Probe::started), 0);
}

// A decode whose size its header does not declare holds what the reader's
// allocation limit lets it take while it runs (and a picture of that size,
// with an alpha channel to render, holds), and only what it made once it is
// done: with room for two such decodes, two run at once, and all open.
void TestPictureReadAhead::undeclaredSizesHoldTheLimitWhileDecoding()
{
    QImageReader::setAllocationLimit(8);
    constexpr qint64 limit = qint64(8) << 20;
    const PictureReadAhead::Weight weight
        = PictureReadAhead::weigh(limit, limit / 4, true, {}, PictureReadAhead::screenSize());
    setBudget(2 * weight.held + weight.passing);
    PictureReadAhead::workers()->setMaxThreadCount(4);
    Probe &probe = Probe::instance();
    probe.reset(0, false);
    const QList<PictureReadAhead::Picture> sources = probeSources();
    PictureReadAhead ahead(sources);

    // Four workers, but memory for two decodes: the other two wait to be
    // weighed.
    QTRY_COMPARE(probe.read(&Probe::inside), 2);
    QCOMPARE(PictureReadAhead::workers()->activeThreadCount(), 4);
    probe.release();
    for (int i = 0; i < 6; ++i) {
        const PictureContent::Source photo = ahead.take();
        QCOMPARE(photo.decoded, 0);
        QCOMPARE(photo.image, m_photos.value(QStringLiteral("p%1.probe").arg(i)));
    }
    QCOMPARE(probe.read(&Probe::maxInside), 2);
    QCOMPARE(probe.read(&Probe::finished), 6);
}

namespace {

// A render's memory check that, while the first picture renders, asks the
// process to terminate (as a signal would), and lets the render run.
int rendersChecked = 0;
bool terminateDuringRender(std::int64_t)
{
    ++rendersChecked;
    zt::requestTermination();
    return true;
}

} // namespace

// A request to terminate is served while photos decode and while the
// pictures' effects render: the reader stops waiting for a decode that is
// still running, no further decode starts, and no item is read after the
// one whose render was running.
void TestPictureReadAhead::terminationStopsTheReading()
{
    setBudget(-1);
    PictureReadAhead::workers()->setMaxThreadCount(2);
    Probe &probe = Probe::instance();
    probe.reset(0, false);
    const QList<PictureReadAhead::Picture> sources = probeSources();
    {
        PictureReadAhead ahead(sources);
        QTRY_COMPARE(probe.read(&Probe::inside), 2);
        zt::requestTermination();
        // Held in their decodes, the photos are not waited for. The wait runs
        // on a thread of its own, so that a reader deaf to the request fails
        // here instead of hanging the test; the decodes it would wait for
        // are let go before the thread is joined.
        const std::unique_ptr<QThread> waiting(QThread::create([&ahead] { ahead.waitForNext(); }));
        const auto letGo = qScopeGuard([&] {
            probe.release();
            waiting->wait();
        });
        waiting->start();
        QVERIFY2(waiting->wait(QDeadlineTimer(30000)), "the reader still waits for a decode after the request");
        QCOMPARE(probe.read(&Probe::finished), 0);
        QCOMPARE(ahead.take().decoded, -1);
    }
    QVERIFY(PictureReadAhead::workers()->waitForDone(30000));
    QCOMPARE(probe.read(&Probe::started), 2);
    zt::clearTerminationRequest();

    // Six flipped photos: the first one's render is under way when the
    // request comes.
    QList<Entry> entries;
    for (int i = 0; i < 6; ++i)
        entries << photo({ QStringLiteral("a.png") }, {}, true);
    rendersChecked = 0;
    CPixmap::setMemoryCheck(&terminateDuringRender);
    Canvas canvas(96, 96, nullptr);
    QList<Canvas::LostPicture> lost;
    QVERIFY(readProject(canvas, entries, &lost));
    QCOMPARE(rendersChecked, 1);
    QCOMPARE(canvas.contentCount(), 1);
    QVERIFY(lost.isEmpty());
}

ZT_TEST_MAIN(TestPictureReadAhead)
#include "tst_picturereadahead.moc"
