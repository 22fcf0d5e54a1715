#include "iconfile.h"
#include "richtexteditor.h"
#include "safetextdocument.h"
#include "tablenesting.h"
#include "testmain.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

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

// A red GIF of 3 x 2 pixels (Qt writes no GIF). Its LZW codes are three
// bits each: a clear code before every two pixels keeps the table small.
QByteArray gifBytes()
{
    QByteArray gif("GIF89a\x03\x00\x02\x00\x80\x00\x00\x00\x00\x00\xff\x00\x00", 19);
    gif += QByteArray("\x2c\x00\x00\x00\x00\x03\x00\x02\x00\x00\x02", 11);
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    for (int code : { 4, 1, 1, 4, 1, 1, 4, 1, 1, 5 }) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data += char(bits & 0xff);
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        data += char(bits & 0xff);
    return gif + char(data.size()) + data + QByteArray("\x00\x3b", 2);
}

QByteArray imageBytes(const char *format)
{
    if (qstrcmp(format, "gif") == 0)
        return gifBytes();
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Tells what the document hands on: the bytes of style sheet that go to the
// style parser.
class CountingDocument : public SafeTextDocument
{
public:
    qint64 sheetBytes = 0;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant resource = SafeTextDocument::loadResource(type, name);
        if (type == StyleSheetResource)
            sheetBytes += resource.toString().size();
        return resource;
    }
};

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
    void oneStyleSheetBudget();
    void ownStyleSheetsShareTheBudget();
    void styleSheetWorkGrowsWithTheText_data();
    void styleSheetWorkGrowsWithTheText();
    void oneAllowanceForManyDocuments();
    void oneFileUnderManyNames();
    void onlyFormatsThatDeclareTheirPicture_data();
    void onlyFormatsThatDeclareTheirPicture();
    void failedDecodesAreCharged();
    void editorUsesIt();
    void sheetChargedOnce();
    void oneDecodeForAllTexts();
    void pixmapsShareTheDecode_data();
    void pixmapsShareTheDecode();
    void imageBytesOfEveryImageShown();
    void tableNestingOfText_data();
    void tableNestingOfText();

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
        m_dir.filePath(QStringLiteral("long.css")), "p { color: #00ff00; }", SafeTextDocument::StyleSheetBudget + 1));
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
    document.setHtml(
        QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\" /></head>"
                       "<body><p>A<img src=\"/dev/zero\">B<img src=\"%1\">C</p></body></html>")
            .arg(m_dir.filePath(QStringLiteral("fifo.png"))));
    QCOMPARE(document.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("ABC"));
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
    const QString link = QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" /></head>"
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
    if (type == QTextDocument::ImageResource)
        QCOMPARE(document.resourceBudgetLeft() < SafeTextDocument::ResourceBudget, loaded);
    else
        QCOMPARE(document.styleSheetBudgetLeft() < SafeTextDocument::StyleSheetBudget, loaded);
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

// All style sheets of a document share one budget: of two sheets that each
// fit, the second is not applied when both do not.
void TestSafeTextDocument::oneStyleSheetBudget()
{
    const qint64 size = SafeTextDocument::StyleSheetBudget * 2 / 3;
    const QString first = m_dir.filePath(QStringLiteral("first.css"));
    const QString second = m_dir.filePath(QStringLiteral("second.css"));
    QVERIFY(writeBytes(first, "p { color: #00ff00; }" + QByteArray(size - 21, ' ')));
    QVERIFY(writeBytes(second, "p { font-weight: bold; }" + QByteArray(size - 24, ' ')));
    CountingDocument document;
    document.setHtml(
        QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" />"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"%2\" /></head><body><p>A</p></body></html>")
            .arg(first, second));
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(0, 255, 0));
    QVERIFY(cursor.charFormat().fontWeight() != QFont::Bold);
    QCOMPARE(document.sheetBytes, size);
    QCOMPARE(document.styleSheetBudgetLeft(), SafeTextDocument::StyleSheetBudget - size);
}

// The text's own style sheets take from the same budget, in order; one
// beyond what is left is not applied. Setting the text again charges its
// sheets in place of the earlier ones.
void TestSafeTextDocument::ownStyleSheetsShareTheBudget()
{
    const QString green = QStringLiteral("p { color: #00ff00; }");
    const QString bold
        = QStringLiteral("p { font-weight: bold; }") + QString(SafeTextDocument::StyleSheetBudget, QLatin1Char(' '));
    const QString html = QStringLiteral("<html><head><STYLE type=\"text/css\">%1</style><style>%2</style></head>"
                                        "<body><p>A</p></body></html>")
                             .arg(green, bold);
    SafeTextDocument document;
    for (int time = 0; time < 3; ++time) {
        document.setHtml(html);
        QTextCursor cursor(&document);
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(0, 255, 0));
        QVERIFY(cursor.charFormat().fontWeight() != QFont::Bold);
        QCOMPARE(document.styleSheetBudgetLeft(), SafeTextDocument::StyleSheetBudget - green.size());
    }
}

void TestSafeTextDocument::styleSheetWorkGrowsWithTheText_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("plain");

    const QString flat = QStringLiteral("<div>A</div>") + QStringLiteral("<div>x</div>").repeated(199);
    const QString nested = QStringLiteral("<div>A") + QStringLiteral("<div>x").repeated(199);
    const QString closed = nested + QStringLiteral("</div>").repeated(200);
    QTest::newRow("200 elements side by side") << flat << true << false;
    // Matching each of its rules walks up through 200 ancestors.
    QTest::newRow("200 elements nested") << nested << false << false;
    QTest::newRow("200 elements nested, closed") << closed << false << false;
    // Elements that hold nothing do not nest.
    QTest::newRow("200 line breaks") << QStringLiteral("<div>A") + QStringLiteral("<br>").repeated(199) << true
                                     << false;
    QTest::newRow("200 elements nested, upper case")
        << QStringLiteral("<DIV>A") + QStringLiteral("<Div>x").repeated(199) << false << false;
    QTest::newRow("200 elements nested, end tags matching nothing")
        << QStringLiteral("<div>A</x>") + QStringLiteral("<div>x</x>").repeated(199) << false << false;
    QTest::newRow("200 elements nested, unknown to the parser")
        << QStringLiteral("<div>A") + QStringLiteral("<input>x").repeated(199) << false << false;
    QTest::newRow("200 elements in a comment")
        << QStringLiteral("<div>A</div><!--") + QStringLiteral("<div>x").repeated(199) + QStringLiteral("-->") << true
        << false;
    // Spellings the parser reads leniently are outside the form: the text
    // shows as it is written, and no sheet is read.
    QTest::newRow("200 elements nested, blank after <")
        << QStringLiteral("< div>A") + QStringLiteral("< div>x").repeated(199) << false << true;
}

// A sheet that fits the budget in bytes is applied or not by its matching
// work: its bytes times the text's elements and their nesting depth.
void TestSafeTextDocument::styleSheetWorkGrowsWithTheText()
{
    QFETCH(QString, body);
    QFETCH(bool, applied);
    QFETCH(bool, plain);

    const QString rule = QStringLiteral("div { color: #00ff00; }");
    const QString sheet = rule + QString(2048 - rule.size(), QLatin1Char(' '));
    const QString html = QStringLiteral("<html><head><style>%1</style></head><body>%2").arg(sheet, body);
    SafeTextDocument document;
    document.setHtml(html);
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().foreground().color() == QColor(0, 255, 0), applied);
    QVERIFY(document.styleSheetWork() <= SafeTextDocument::StyleSheetWork);
    QCOMPARE(document.styleSheetWork() > 0, applied);
    QCOMPARE(document.toPlainText() == html, plain);
}

// While an allowance is open, the documents share it: a sheet each one
// could take alone is not applied once the others have spent it, and
// without an allowance it is again.
void TestSafeTextDocument::oneAllowanceForManyDocuments()
{
    const QString html = QStringLiteral("<html><head><style>p { color: #00ff00; }</style></head>"
                                        "<body><p>A</p></body></html>");
    const auto green = [&html] {
        SafeTextDocument document;
        document.setHtml(html);
        QTextCursor cursor(&document);
        cursor.setPosition(1);
        return std::pair(cursor.charFormat().foreground().color() == QColor(0, 255, 0), document.styleSheetWork());
    };
    const auto [alone, work] = green();
    QVERIFY(alone);
    QVERIFY(work > 0);
    {
        const SafeTextDocument::StyleSheetAllowance allowance(work * 3);
        QList<bool> applied;
        for (int i = 0; i < 5; ++i)
            applied << green().first;
        QCOMPARE(applied, QList<bool>({ true, true, true, false, false }));
        QCOMPARE(allowance.left(), 0);
    }
    QVERIFY(green().first);
}

// One file is one resource, whatever the name: under 256 queries, another
// path and a link it is read, charged and handed to the style parser once,
// and a picture is decoded once and shows under every name.
void TestSafeTextDocument::oneFileUnderManyNames()
{
    const QString sheet = m_dir.filePath(QStringLiteral("sheet.css"));
    const QString picture = m_dir.filePath(QStringLiteral("picture.png"));
    const QString sheetLink = m_dir.filePath(QStringLiteral("sheet-link.css"));
    const QString pictureLink = m_dir.filePath(QStringLiteral("picture-link.png"));
    QFile::remove(sheetLink);
    QFile::remove(pictureLink);
    QVERIFY(QFile::link(sheet, sheetLink));
    QVERIFY(QFile::link(picture, pictureLink));
    QStringList sheetNames { sheetLink, m_dir.path() + QStringLiteral("/./sheet.css") };
    QStringList pictureNames { pictureLink, QUrl::fromLocalFile(picture).toString() };
    for (int i = 0; i < 256; ++i) {
        sheetNames << QUrl::fromLocalFile(sheet).toString() + QStringLiteral("?%1").arg(i);
        pictureNames << QUrl::fromLocalFile(picture).toString() + QStringLiteral("?%1").arg(i);
    }
    QString html = QStringLiteral("<html><head>");
    for (const QString &name : std::as_const(sheetNames))
        html += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" />").arg(name);
    html += QStringLiteral("</head><body><p>A");
    for (const QString &name : std::as_const(pictureNames))
        html += QStringLiteral("<img src=\"%1\">").arg(name);
    html += QStringLiteral("</p></body></html>");

    CountingDocument document;
    document.setHtml(html);
    document.documentLayout()->documentSize();

    // The same text naming a sheet that is not there: the budgets as they
    // are before any sheet.
    SafeTextDocument unstyled;
    unstyled.setHtml(QString(html).replace(QStringLiteral(".css"), QStringLiteral(".missing")));

    const qint64 sheetSize = QFileInfo(sheet).size();
    QCOMPARE(document.sheetBytes, sheetSize);
    QCOMPARE(document.styleSheetBudgetLeft(), unstyled.styleSheetBudgetLeft() - sheetSize);
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(0, 255, 0));
    for (const QString &name : std::as_const(pictureNames))
        QCOMPARE(document.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().size(), QSize(3, 2));
    QCOMPARE(document.resourceBudgetLeft(), SafeTextDocument::ResourceBudget - 3 * 2 * 4);
}

void TestSafeTextDocument::onlyFormatsThatDeclareTheirPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loaded");

    for (const char *format : { "png", "jpeg", "gif", "bmp", "webp" })
        QTest::newRow(format) << imageBytes(format) << true;
    for (const char *format : { "ico", "tiff", "xpm" })
        QTest::newRow(format) << imageBytes(format) << false;
    // The directory says 1 x 1 pixels, the picture inside is 20,000 x 20,000.
    QTest::newRow("icon holding a larger picture") << zt::test::iconHolding(bilevelPng(20000, 20000, true)) << false;
}

// Only a format whose header declares the picture it holds is decoded: for
// any other, the size told before the decode may not be what the decoder
// makes. Nothing is charged for a picture left out before its decode.
void TestSafeTextDocument::onlyFormatsThatDeclareTheirPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loaded);
    QVERIFY(!bytes.isEmpty());
    const QString file = m_dir.filePath(QStringLiteral("format-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(writeBytes(file, bytes));

    SafeTextDocument document;
    const QImage image = document.resource(QTextDocument::ImageResource, QUrl::fromLocalFile(file)).value<QImage>();
    QCOMPARE(image.size(), loaded ? QSize(3, 2) : QSize(1, 1));
    QCOMPARE(document.resourceBudgetLeft(), SafeTextDocument::ResourceBudget - (loaded ? 3 * 2 * 4 : 0));
}

// A decode that fails costs what its header declared, as one that succeeds
// would: pictures whose data is cut short cannot be decoded again and again
// for nothing, and once they have taken the budget nothing more is decoded.
void TestSafeTextDocument::failedDecodesAreCharged()
{
    // 2,000 x 2,000 pixels declared: 16 MB each, sixteen to the budget.
    QByteArray cut = bilevelPng(2000, 2000, false);
    cut.truncate(cut.size() - 40);
    const qint64 declared = qint64(2000) * 2000 * 4;
    QString html;
    for (int i = 0; i < 20; ++i) {
        const QString name = m_dir.filePath(QStringLiteral("cut-%1.png").arg(i));
        QVERIFY(writeBytes(name, cut));
        html += QStringLiteral("<img src=\"%1\"><img src=\"%1?again\">").arg(name);
    }
    SafeTextDocument document;
    document.setHtml(html);
    document.documentLayout()->documentSize();
    for (int i = 0; i < 20; ++i) {
        const QUrl name = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("cut-%1.png").arg(i)));
        QCOMPARE(document.resource(QTextDocument::ImageResource, name).value<QImage>().size(), QSize(1, 1));
    }
    QCOMPARE(document.resourceBudgetLeft(), SafeTextDocument::ResourceBudget % declared);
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

// The parser reads a style element's sheet again at every end tag inside
// it. In the form a stored text is in, only the element's own end tag is,
// so each sheet is charged once; a text with others shows as plain text.
void TestSafeTextDocument::sheetChargedOnce()
{
    const QString green = QStringLiteral("p { color: #00ff00; }");
    const QString bold = QStringLiteral("b { font-weight: bold; }");
    SafeTextDocument document;
    document.setHtml(QStringLiteral("<html><head><style>%1</style></head><body><p>A</p>"
                                    "<div><style>%2</style></div><p><b>B</b></p></body></html>")
                         .arg(green, bold));
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(0, 255, 0));
    cursor.movePosition(QTextCursor::End);
    QCOMPARE(cursor.charFormat().fontWeight(), QFont::Bold);
    QCOMPARE(document.styleSheetBudgetLeft(), SafeTextDocument::StyleSheetBudget - green.size() - bold.size());

    const QString read = QStringLiteral("<style>%1</x></b></style><p>A</p>").arg(green);
    document.setHtml(read);
    QCOMPARE(document.toPlainText(), read);
    QCOMPARE(document.styleSheetBudgetLeft(), SafeTextDocument::StyleSheetBudget);
}

// While an image allowance is open (a project being read), a picture that
// several texts show is decoded once, charged to the allowance once and to
// no text but the first; a picture beyond what is left of the allowance is
// left out.
void TestSafeTextDocument::oneDecodeForAllTexts()
{
    const QString picture = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("picture.png"))).toString();
    const QString html
        = QStringLiteral("<table background=\"%1\"><tr><td><img src=\"%1\"></td></tr></table>").arg(picture);
    const qint64 cost = 3 * 2 * 4;
    {
        const SafeTextDocument::ImageAllowance allowance(SafeTextDocument::ProjectResourceBudget);
        SafeTextDocument first;
        SafeTextDocument second;
        for (SafeTextDocument *document : { &first, &second }) {
            document->setHtml(html);
            document->setTextWidth(200);
            document->documentLayout()->documentSize();
        }
        const QImage shown = first.resource(QTextDocument::ImageResource, QUrl(picture)).value<QImage>();
        QCOMPARE(shown.size(), QSize(3, 2));
        QCOMPARE(
            second.resource(QTextDocument::ImageResource, QUrl(picture)).value<QImage>().cacheKey(), shown.cacheKey());
        QCOMPARE(first.resourceBudgetLeft(), SafeTextDocument::ResourceBudget - cost);
        QCOMPARE(second.resourceBudgetLeft(), SafeTextDocument::ResourceBudget);
        QCOMPARE(allowance.left(), SafeTextDocument::ProjectResourceBudget - cost);
    }
    {
        const SafeTextDocument::ImageAllowance allowance(cost - 1);
        SafeTextDocument document;
        document.setHtml(html);
        document.documentLayout()->documentSize();
        QCOMPARE(document.resource(QTextDocument::ImageResource, QUrl(picture)).value<QImage>().size(), QSize(1, 1));
    }
}

void TestSafeTextDocument::pixmapsShareTheDecode_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage::Format>("decoded");

    // Red and blue halves, the blue one transparent where a row says so.
    QImage halves(64, 48, QImage::Format_ARGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < halves.height(); ++y)
        for (int x = halves.width() / 2; x < halves.width(); ++x)
            halves.setPixel(x, y, qRgba(0, 0, 255, 255));
    QImage transparent = halves;
    transparent.fill(Qt::transparent);
    for (int y = 0; y < transparent.height(); ++y)
        for (int x = 0; x < transparent.width() / 2; ++x)
            transparent.setPixel(x, y, qRgba(255, 0, 0, 255));

    // As the PNG reader makes each kind of file.
    QTest::newRow("with transparent pixels") << transparent << QImage::Format_ARGB32;
    QTest::newRow("opaque, with an alpha channel") << halves << QImage::Format_ARGB32;
    QTest::newRow("without an alpha channel") << halves.convertToFormat(QImage::Format_RGB32) << QImage::Format_RGB32;
    QTest::newRow("grey") << halves.convertToFormat(QImage::Format_Grayscale8) << QImage::Format_Grayscale8;
    QTest::newRow("palette") << halves.convertToFormat(QImage::Format_Indexed8) << QImage::Format_Indexed8;
}

// Qt makes a pixmap of a picture for every text whose table or paragraph
// shows it as a background. Those pixmaps share the pixels of the one decode
// whatever the picture's kind, so the texts of a project hold it once, and
// each shows it as the file holds it.
void TestSafeTextDocument::pixmapsShareTheDecode()
{
    QFETCH(QImage, picture);
    QFETCH(QImage::Format, decoded);

    const QString path = m_dir.filePath(QStringLiteral("shared-%1.png").arg(QTest::currentDataTag()));
    QVERIFY(picture.save(path, "PNG"));
    QCOMPARE(QImage(path).format(), decoded);
    const QString url = QUrl::fromLocalFile(path).toString();
    const QString html = QStringLiteral("<table background=\"%1\"><tr><td>A</td></tr></table>"
                                        "<p style=\"background-image:url(%1)\">B</p>")
                             .arg(url);

    const SafeTextDocument::ImageAllowance allowance(SafeTextDocument::ProjectResourceBudget);
    std::vector<std::unique_ptr<SafeTextDocument>> texts;
    QHash<const uchar *, qsizetype> held;
    for (int i = 0; i < 4; ++i) {
        texts.push_back(std::make_unique<SafeTextDocument>());
        texts.back()->setHtml(html);
        int backgrounds = 0;
        const QList<QTextFormat> formats = texts.back()->allFormats();
        for (const QTextFormat &format : formats) {
            if (format.background().style() != Qt::TexturePattern)
                continue;
            ++backgrounds;
            const QImage shown = format.background().texture().toImage();
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
            held.insert(shown.constBits(), shown.sizeInBytes());
        }
        // The table's and the paragraph's at least.
        QVERIFY2(backgrounds >= 2, qPrintable(QString::number(backgrounds)));
    }
    QCOMPARE(held.size(), 1);
    QCOMPARE(qint64(held.begin().value()), qint64(4) * picture.width() * picture.height());
}

// What a text's images take, as a project counts them: every picture and
// background it shows, loaded if need be, each file once under all its names,
// and a picture shared with another text counted in each.
void TestSafeTextDocument::imageBytesOfEveryImageShown()
{
    const QString picture = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("picture.png"))).toString();
    const QString large = m_dir.filePath(QStringLiteral("large.png"));
    QImage largeImage(50, 40, QImage::Format_RGB32);
    largeImage.fill(Qt::blue);
    QVERIFY(largeImage.save(large));
    const QString largeUrl = QUrl::fromLocalFile(large).toString();
    const QString html = QStringLiteral("<p>A<img src=\"%1\"><img src=\"%1?again\"></p>"
                                        "<table background=\"%2\"><tr><td>B</td></tr></table>")
                             .arg(picture, largeUrl);
    const qint64 pictureBytes = 3 * 2 * 4;
    const qint64 largeBytes = 50 * 40 * 4;
    const auto sorted = [](const QHash<QString, qint64> &bytes) {
        QList<qint64> values = bytes.values();
        std::sort(values.begin(), values.end());
        return values;
    };

    // Never laid out nor painted: the background is loaded all the same.
    SafeTextDocument document;
    document.setHtml(html);
    QCOMPARE(sorted(document.imageBytes()), (QList<qint64> { pictureBytes, largeBytes }));
    QCOMPARE(document.resourceBudgetLeft(), SafeTextDocument::ResourceBudget - pictureBytes - largeBytes);

    // Read with a project, a second text shares the first one's decode and
    // still shows the picture.
    const SafeTextDocument::ImageAllowance allowance(SafeTextDocument::ProjectResourceBudget);
    SafeTextDocument first;
    SafeTextDocument second;
    first.setHtml(html);
    second.setHtml(QStringLiteral("<img src=\"%1\">").arg(largeUrl));
    const QHash<QString, qint64> firstBytes = first.imageBytes();
    const QHash<QString, qint64> secondBytes = second.imageBytes();
    QCOMPARE(second.resourceBudgetLeft(), SafeTextDocument::ResourceBudget);
    QCOMPARE(sorted(secondBytes), QList<qint64> { largeBytes });
    QVERIFY(firstBytes.contains(secondBytes.keys().value(0)));
}

void TestSafeTextDocument::tableNestingOfText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("nesting");

    const QString cell = QStringLiteral("<table><tr><td>");
    const int most = SafeTextDocument::MaximumTableNesting;
    QTest::newRow("nested to the most") << cell.repeated(most) << most;
    QTest::newRow("side by side") << cell + QStringLiteral("x</table>") + cell << 1;
    QTest::newRow("cells without a table") << QStringLiteral("<td><div><td>") << 1;
    QTest::newRow("no table") << QStringLiteral("x") << 0;
    // HTML from elsewhere is read as the parser reads it.
    QTest::newRow("blanks after <, upper case") << QStringLiteral("< TABLE><\ttr>< Td>").repeated(3) << 3;
    QTest::newRow("end tags matching nothing") << (cell + QStringLiteral("</x></div>")).repeated(3) << 3;
    QTest::newRow("end tag closing a table within")
        << cell + QStringLiteral("<div>") + cell + QStringLiteral("</div>") + cell << 2;
    QTest::newRow("in a comment") << cell + QStringLiteral("<!--") + cell + QStringLiteral("-->") + cell << 2;
    // A table right in a row, a section or a table Qt nests in the last
    // cell laid out, each in the one before; so does a caption after the
    // rows hold its content.
    const QString stray = QStringLiteral("<table><tr><td>p</td></tr></table>").repeated(3);
    QTest::newRow("tables right in a row after a cell")
        << QStringLiteral("<table><tr><td>p</td>%1</tr></table>").arg(stray) << 4;
    QTest::newRow("tables right in a section after a row")
        << QStringLiteral("<table><tbody><tr><td>p</td></tr>%1</tbody></table>").arg(stray) << 4;
    QTest::newRow("tables right in a table after a row")
        << QStringLiteral("<table><tr><td>p</td></tr>%1</table>").arg(stray) << 4;
    QTest::newRow("captions after the rows") << QStringLiteral("<table><tr><td>p</td></tr><caption>").repeated(3)
            + QStringLiteral("c") + QStringLiteral("</caption></table>").repeated(3)
                                             << 3;
}

// How deep the tables of a paste nest, as Qt builds them.
void TestSafeTextDocument::tableNestingOfText()
{
    QFETCH(QString, html);
    QFETCH(int, nesting);
    QCOMPARE(SafeTextDocument::tableNesting(html), nesting);
    QCOMPARE(zt::test::builtTableNesting(html + QStringLiteral("x")), nesting);
}

ZT_TEST_MAIN(TestSafeTextDocument)
#include "tst_safetextdocument.moc"
