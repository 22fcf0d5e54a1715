/*
 * Checks that the HEIF and RAW plugins built into the program are registered with Qt, that WebP
 * and TIFF files still go through their own readers, and that damaged files end in a failed read
 * or a whole picture. initTestCase runs first and mutes the handlers' log categories for the slots
 * after it. mangledInput_data makes a row for each pairing of a decoder with an altered copy of a
 * sample, and mangledInput hands those bytes from memory straight to a handler, bypassing
 * QImageReader and its choice of format.
 */
#include "testmain.h"

#include "imagefixtures.h"
#include "qheifhandler.h"
#include "rawiohandler.h"
#include "staticimageplugins.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QtTest>

namespace {

// A file that cannot be opened gives an empty array. In mangledInput_data no cut or flip fits into
// zero bytes, so such a file adds no rows.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The two RAW values use the same handler and differ only in whether a scaled size is requested.
// The order must match decoderNames, which is indexed by these values.
enum class Decoder { Heif, RawPreview, RawDevelop };

} // namespace

// Needed to use the enum as a test data column, and has to stand outside the namespace.
Q_DECLARE_METATYPE(Decoder)

class TestImagePlugins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registeredBeforeMain();
    void supportedFormats();
    void webpPluginLoads();
    void tiffStaysWithQt();
    void mangledInput_data();
    void mangledInput();
};

void TestImagePlugins::initTestCase()
{
    // Hundreds of expected failures below; the handlers' reports of them would
    // drown the log. Any other warning fails the case (see mangledInput).
    QLoggingCategory::setFilterRules(QStringLiteral("zt.imageio.*=false"));
}

void TestImagePlugins::registeredBeforeMain()
{
    QStringList order;
    const auto plugins = QPluginLoader::staticPlugins();
    for (const QStaticPlugin &plugin : plugins)
        order << plugin.metaData().value(QStringLiteral("className")).toString();
    // The whole list is compared, so one more static plugin or another order of registration fails
    // the test.
    QCOMPARE(order, QStringList({ QStringLiteral("QHeifPlugin"), QStringLiteral("QRawPlugin") }));
}

void TestImagePlugins::supportedFormats()
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    const QList<QByteArray> expected { "heic", "heif", "heics", "heifs", "crw", "cr2", "cr3", "arw", "sr2", "srf",
        "orf", "nef", "nrw", "dng", "rw2", "raw", "pef", "mrw", "raf", "x3f", "webp" };
    // Only presence is checked; further formats that Qt offers do not matter.
    for (const QByteArray &name : expected)
        QVERIFY2(formats.contains(name), name.constData());

    const QList<QByteArray> mimeTypes = QImageReader::supportedMimeTypes();
    for (const char *mime : { "image/heic", "image/heif-sequence", "image/x-nikon-nef", "image/x-sigma-x3f" })
        QVERIFY2(mimeTypes.contains(mime), mime);

    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    QVERIFY(writable.contains("heic"));
    // RAW formats can be read but not written, whereas HEIC can do both.
    QVERIFY(!writable.contains("nef"));
}

void TestImagePlugins::webpPluginLoads()
{
    QImage picture = fixtures::splitPicture(40, 30);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    writer.setQuality(100);
    QVERIFY2(writer.write(picture), qPrintable(writer.errorString()));
    // The buffer has to be closed before it can be opened in another mode; reopening also puts the
    // position back at the start.
    buffer.close();

    buffer.open(QIODevice::ReadOnly);
    // No format is given, so the reader must recognise WebP from the content.
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("webp"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), picture.size());
}

void TestImagePlugins::tiffStaysWithQt()
{
    QTemporaryDir dir;
    const QImage picture = fixtures::splitPicture(40, 30);
    // Camera files can be TIFF containers too, so the RAW plugin must not claim a plain TIFF,
    // whether its suffix says so or, as in the last name, there is none.
    for (const QString &name : { QStringLiteral("plain.tif"), QStringLiteral("plain.tiff"), QStringLiteral("plain") }) {
        const QString path = dir.filePath(name);
        QImageWriter writer(path, "tiff");
        QVERIFY2(writer.write(picture), qPrintable(writer.errorString()));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("tiff"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // QImage equality takes the pixel format into account, so the result is converted before
        // the comparison.
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), picture);
    }
}

// Every real sample, cut short and with bits flipped, through each decoding
// path: the answer is a clean failure or a whole picture, never a crash or a
// hang (run this under the sanitizer build as well).
void TestImagePlugins::mangledInput_data()
{
    ZT_REQUIRE_SAMPLES();
    QTest::addColumn<Decoder>("decoder");
    QTest::addColumn<QByteArray>("bytes");

    struct Source
    {
        QString path;
        QList<Decoder> decoders;
    };
    QList<Source> sources;
    const QString heif = zt::test::testDataPath(QStringLiteral("heif"));
    for (const QString &name : QDir(heif).entryList(QDir::Files))
        sources.append({ heif + u'/' + name, { Decoder::Heif } });
    // entryList does not descend into folders, so the corrupt samples need a loop of their own.
    for (const QString &name : QDir(heif + QStringLiteral("/corrupt")).entryList(QDir::Files))
        sources.append({ heif + QStringLiteral("/corrupt/") + name, { Decoder::Heif } });
    const QString raw = zt::test::testDataPath(QStringLiteral("raw"));
    for (const QString &name : QDir(raw).entryList(QDir::Files))
        sources.append({ raw + u'/' + name, { Decoder::RawPreview, Decoder::RawDevelop } });
    // A missing folder lists as empty without an error; this minimum keeps the test from passing
    // with hardly any input.
    QVERIFY(sources.size() >= 14);

    const char *decoderNames[] = { "heif", "preview", "develop" };
    for (const Source &source : sources) {
        const QByteArray original = readFile(source.path);
        const QString base = QFileInfo(source.path).fileName();
        QList<QPair<QString, QByteArray>> variants;
        // Cuts that do not shorten the file are dropped: 150 bytes give cuts at 11, 12, 100, 75
        // and 149, but none at 1000.
        for (qsizetype cut : { qsizetype(11), qsizetype(12), qsizetype(100), qsizetype(1000), original.size() / 2,
                 original.size() - 1 }) {
            if (cut >= 0 && cut < original.size())
                variants.append({ QStringLiteral("cut at %1").arg(cut), original.left(cut) });
        }
        // Flips in the headers, where sizes, offsets and counts live, and further in.
        for (qsizetype at : { 5, 9, 17, 26, 40, 64, 100, 150, 300, 512, 1000, 2000 }) {
            // The lowest and the highest bit change a byte by 1 and by 128: 0x10 becomes 0x11 or
            // 0x90.
            for (int bit : { 0, 7 }) {
                if (at >= original.size())
                    continue;
                QByteArray flipped = original;
                flipped[at] = char(flipped[at] ^ (1 << bit));
                variants.append({ QStringLiteral("bit %1 of byte %2").arg(bit).arg(at), flipped });
            }
        }
        for (Decoder decoder : source.decoders) {
            for (const auto &[what, bytes] : variants) {
                const QString row = QStringLiteral("%1 %2, %3").arg(base, decoderNames[int(decoder)], what);
                QTest::newRow(qPrintable(row)) << decoder << bytes;
            }
        }
    }
}

void TestImagePlugins::mangledInput()
{
    QFETCH(Decoder, decoder);
    QFETCH(QByteArray, bytes);

    // Declared before the handler and so destroyed after it, because the handler reads from this
    // device.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QImageIOHandler> handler;
    // A preview must fill this cell in at least one direction. 120 x 80 scaled into it stays 120 x
    // 80 and passes; 100 x 50 would become 120 x 60 and fail.
    const QSize cell(120, 90);
    if (decoder == Decoder::Heif) {
        handler = std::make_unique<QHeifHandler>();
    } else {
        handler = std::make_unique<RawIOHandler>();
        if (decoder == Decoder::RawPreview)
            handler->setOption(QImageIOHandler::ScaledSize, cell);
    }
    handler->setDevice(&buffer);
    // The answer is ignored on purpose: read() has to cope even with data that canRead() turns
    // down.
    handler->canRead();
    // Asked for before read(), so that it is the size promised from the headers alone.
    const QSize size = handler->option(QImageIOHandler::Size).toSize();
    QImage image;
    // From here on, any warning that is not muted fails the row, even if the read itself ends
    // well.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const bool ok = handler->read(&image);
    if (!ok) {
        // A failed read must not leave a partly decoded picture behind.
        QVERIFY(image.isNull());
        return;
    }
    QVERIFY(!image.isNull());
    // The RAW handler delivers the size it promised (a preview fitted into the
    // requested cell with its own shape); a HEIF file's declared size is only
    // metadata, which a flipped bit may contradict.
    if (decoder == Decoder::RawPreview)
        QCOMPARE(image.size(), image.size().scaled(cell, Qt::KeepAspectRatio));
    else if (decoder == Decoder::RawDevelop)
        QCOMPARE(image.size(), size);
}

ZT_TEST_MAIN(TestImagePlugins)
#include "tst_imageplugins.moc"
