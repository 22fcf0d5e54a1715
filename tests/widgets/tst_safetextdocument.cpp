#include "richtexteditor.h"
#include "safetextdocument.h"
#include "testmain.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <zlib.h>

namespace {

QByteArray pngBytes()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    auto appendNumber = [&png](quint32 value) {
        for (int shift : { 24, 16, 8, 0 })
            png.append(char((value >> shift) & 0xff));
    };
    appendNumber(quint32(data.size()));
    const QByteArray body = QByteArray(type) + data;
    png.append(body);
    appendNumber(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
}

// A one-bit grey PNG of width x height, every pixel grey, compressed as it
// is made: a picture of 20,000 x 20,000 takes some 50 KB.
QByteArray bilevelPng(int width, int height, bool white)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    for (int value : { width, height })
        for (int shift : { 24, 16, 8, 0 })
            header.append(char((value >> shift) & 0xff));
    header.append("\x01\x00\x00\x00\x00", 5);
    appendChunk(png, "IHDR", header);

    // Each row: filter type 0, then the pixels, eight to a byte.
    QByteArray row(1 + (width + 7) / 8, white ? char(0xff) : char(0));
    row[0] = 0;
    z_stream stream {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray compressed;
    char out[65536];
    for (int y = 0; y < height; ++y) {
        stream.next_in = reinterpret_cast<Bytef *>(row.data());
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            compressed.append(out, qsizetype(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

QString dataUrl(const QByteArray &png)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// A file of size bytes that starts with start; the rest is a hole, so the
// file takes no room on the disk.
bool writeSparse(const QString &path, const QByteArray &start, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(start) == start.size() && file.resize(size);
}

} // namespace

class TestSafeTextDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void images_data();
    void images();
    void refusedResourcesLayOut();
    void oneRuleForEveryResource_data();
    void oneRuleForEveryResource();
    void oneBudgetForTheDocument();
    void editorUsesIt();

private:
    QTemporaryDir m_dir;
};

void TestSafeTextDocument::initTestCase()
{
    // The application lets the image reader allocate this much (megabytes),
    // far beyond what rich text may take.
    QImageReader::setAllocationLimit(2048);
    QVERIFY(m_dir.isValid());
    QFile png(m_dir.filePath(QStringLiteral("picture.png")));
    QVERIFY(png.open(QIODevice::WriteOnly));
    png.write(pngBytes());
    png.close();
    QVERIFY(mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("fifo.png"))).constData(), 0600) == 0);
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.png"));
    // A small picture followed by more bytes than the whole budget: the
    // image reader would stop after the picture, but the file is not read.
    QVERIFY(writeSparse(m_dir.filePath(QStringLiteral("long.png")), pngBytes(), SafeTextDocument::ResourceBudget + 1));
    QFile sheet(m_dir.filePath(QStringLiteral("sheet.css")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("p { color: #00ff00; }");
    sheet.close();
    QVERIFY(writeSparse(
        m_dir.filePath(QStringLiteral("long.css")), "p { color: #00ff00; }", SafeTextDocument::StyleSheetLimit + 1));
}

void TestSafeTextDocument::images_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    const QSize loaded(3, 2);
    // Refused images show as one transparent pixel.
    const QSize refused(1, 1);
    QTest::newRow("file") << m_dir.filePath(QStringLiteral("picture.png")) << loaded;
    QTest::newRow("file URL") << QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("picture.png"))).toString()
                              << loaded;
    QTest::newRow("data URL") << QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBytes().toBase64())
                              << loaded;
    QTest::newRow("device") << QStringLiteral("/dev/zero") << refused;
    QTest::newRow("FIFO") << m_dir.filePath(QStringLiteral("fifo.png")) << refused;
    QTest::newRow("folder") << m_dir.filePath(QStringLiteral("folder.png")) << refused;
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.png")) << refused;
    QTest::newRow("process file that says it is empty") << QStringLiteral("/proc/self/stat") << refused;
    QTest::newRow("web") << QStringLiteral("http://127.0.0.1:9/picture.png") << refused;
}

void TestSafeTextDocument::images()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    SafeTextDocument document;
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    const QImage image = resource.value<QImage>();
    QCOMPARE(image.size(), size);
    if (size == QSize(1, 1))
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

// Laying out text that names a device, a FIFO or a style sheet on a device
// returns at once instead of reading them whole.
void TestSafeTextDocument::refusedResourcesLayOut()
{
    SafeTextDocument document;
    document.setHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\"></head>"
                                    "<body><p>A<img src=\"/dev/zero\">B<img src=\"%1\">C</p></body></html>")
                         .arg(m_dir.filePath(QStringLiteral("fifo.png"))));
    const QSizeF size = document.documentLayout()->documentSize();
    QVERIFY(size.width() > 0);
    QVERIFY(size.height() < 200);
}

// Each way rich text names a resource passes the same rule: the small ones
// load, one beyond the budget (a long file, a picture whose header declares
// 20,000 x 20,000) is left out without being read or decoded.
void TestSafeTextDocument::oneRuleForEveryResource_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("loaded");

    const QString picture = m_dir.filePath(QStringLiteral("picture.png"));
    const QString longPicture = m_dir.filePath(QStringLiteral("long.png"));
    const QString huge = dataUrl(bilevelPng(20000, 20000, false));
    const QString image = QStringLiteral("<p>A<img src=\"%1\">B</p>");
    const QString table = QStringLiteral("<table background=\"%1\"><tr><td>A</td></tr></table>");
    const QString css = QStringLiteral("<p style=\"background-image:url(%1)\">A</p>");
    const QString link = QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
                                        "<body><p>A</p></body></html>");
    const int imageType = QTextDocument::ImageResource;
    QTest::newRow("image") << image << picture << imageType << true;
    QTest::newRow("image, long file") << image << longPicture << imageType << false;
    QTest::newRow("image, 20000 x 20000 data URL") << image << huge << imageType << false;
    QTest::newRow("table background") << table << picture << imageType << true;
    QTest::newRow("table background, long file") << table << longPicture << imageType << false;
    QTest::newRow("table background, 20000 x 20000 data URL") << table << huge << imageType << false;
    QTest::newRow("CSS background-image") << css << picture << imageType << true;
    QTest::newRow("CSS background-image, long file") << css << longPicture << imageType << false;
    QTest::newRow("CSS background-image, 20000 x 20000 data URL") << css << huge << imageType << false;
    const int sheetType = QTextDocument::StyleSheetResource;
    QTest::newRow("style sheet") << link << m_dir.filePath(QStringLiteral("sheet.css")) << sheetType << true;
    QTest::newRow("style sheet, long file") << link << m_dir.filePath(QStringLiteral("long.css")) << sheetType << false;
    QTest::newRow("style sheet, device") << link << QStringLiteral("/dev/zero") << sheetType << false;
}

void TestSafeTextDocument::oneRuleForEveryResource()
{
    QFETCH(QString, html);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(bool, loaded);
    SafeTextDocument document;
    document.setHtml(html.arg(name));
    document.documentLayout()->documentSize();

    // What the text loaded is kept, so this asks for nothing new.
    const QVariant resource = document.resource(type, QUrl(name));
    if (type == QTextDocument::ImageResource) {
        const QImage image = resource.value<QImage>();
        QCOMPARE(image.size(), loaded ? QSize(3, 2) : QSize(1, 1));
    } else {
        QCOMPARE(resource.toString().contains(QLatin1String("color")), loaded);
        QTextCursor cursor(&document);
        cursor.setPosition(1);
        const QColor colour = cursor.charFormat().foreground().color();
        QCOMPARE(colour == QColor(0, 255, 0), loaded);
    }
    QCOMPARE(document.resourceBudgetLeft() < SafeTextDocument::ResourceBudget, loaded);
}

// Six pictures that each fit the budget do not fit together: the first five
// load, the sixth is left out; clearing the document opens the budget again.
void TestSafeTextDocument::oneBudgetForTheDocument()
{
    // About 3,400 x 3,400 pixels each, all different: five fit in 64
    // megapixels, six do not.
    QList<QSize> pictures;
    QStringList names;
    QString html;
    for (int i = 0; i < 6; ++i) {
        pictures << QSize(3400 + i, 3400 + i);
        names << dataUrl(bilevelPng(3400 + i, 3400 + i, i % 2 == 0));
        html += QStringLiteral("<img src=\"%1\">").arg(names.last());
    }
    SafeTextDocument document;
    document.setHtml(html);
    document.documentLayout()->documentSize();

    QList<QSize> sizes;
    for (const QString &name : std::as_const(names))
        sizes << document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().size();
    pictures.last() = QSize(1, 1);
    QCOMPARE(sizes, pictures);
    QVERIFY(document.resourceBudgetLeft() < qint64(3405) * 3405 * 4);

    document.clear();
    QCOMPARE(document.resourceBudgetLeft(), SafeTextDocument::ResourceBudget);
}

void TestSafeTextDocument::editorUsesIt()
{
    RichTextEditor editor;
    QVERIFY(qobject_cast<SafeTextDocument *>(editor.document()));
    QCOMPARE(editor.document()->defaultFont(), editor.font());
    editor.setHtml(QStringLiteral("<p>A<img src=\"/dev/zero\">B</p>"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("AB"));
}

ZT_TEST_MAIN(TestSafeTextDocument)
#include "tst_safetextdocument.moc"
