// Projects and photos crafted to exhaust memory or freeze the window, each
// opened in a child process as the application opens it (hostileopenchild).
// Whatever the outcome, the child must stay under 1 GB of resident memory
// and its GUI thread must never be busy for 2 s or more without returning to
// its event loop. That is measured as the thread's own processor time, which
// a loaded test machine does not stretch; the wall-clock gap is held to a
// looser bound, which catches a thread that waits without working. The files
// are made here at run time; the large ones are sparse or compress to little.
#include "canvas.h"
#include "picturecontent.h"
#include "projectxmlcheck.h"
#include "testmain.h"
#include "textcontent.h"

#include <QDomDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <array>

namespace {

// Limits every case is held to.
constexpr qint64 peakLimitKB = 1000000000 / 1024;
constexpr qint64 stallLimitMs = 2000;
constexpr qint64 wallStallLimitMs = 10000;
// A child still running after this is stuck (the real limit is the stall).
constexpr int childTimeCapMs = 60000;

const QString parsingError = QStringLiteral("Unable to parse the Collage file %1. The error was: %2");
const QString lostLead = QStringLiteral("These pictures of the project could not be found:\n\n");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray project(const QByteArray &items, const QByteArray &prologue = QByteArray())
{
    return "<?xml version=\"1.0\" ?>\n" + prologue + "<Collage format=\"2\" version=\"1.0\">\n<canvas>\n"
        + "<mode><id>0</id></mode>\n<content>\n" + items + "</content>\n</canvas>\n</Collage>\n";
}

// One item element as the canvas writes it.
QByteArray itemXml(AbstractContent *item, const QDir &baseDir)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("item"));
    document.appendChild(element);
    item->writeXml(element, baseDir);
    return document.toByteArray(1);
}

// A text item holding html as its body. The item is written with a stand-in
// body, so no resource of html is ever loaded here.
QByteArray textItem(const QString &html)
{
    Canvas canvas(96, 96, nullptr);
    TextContent *text = canvas.createText(QPoint(0, 0));
    const QString standIn = QStringLiteral("StandInForTheBody");
    text->setHtml(QStringLiteral("<p>%1</p>").arg(standIn));
    return itemXml(text, QDir::current()).replace(standIn.toUtf8(), html.toHtmlEscaped().toUtf8());
}

QByteArray pictureItem(const QString &file, const QRect &rect = QRect())
{
    Canvas canvas(96, 96, nullptr);
    PictureContent *picture = canvas.createPicture(QPoint(0, 0), false);
    if (!picture->loadFile(file, true, true, true, false))
        return QByteArray();
    if (rect.isValid())
        picture->setContentRect(rect, false);
    return itemXml(picture, QDir::current());
}

QByteArray repeated(const QByteArray &item, int count, const QByteArray &key = QByteArray())
{
    QByteArray items;
    items.reserve(item.size() * count);
    for (int i = 0; i < count; ++i)
        items += key.isEmpty() ? item : QByteArray(item).replace(key, QByteArray::number(i));
    return items;
}

// CRC-32 as PNG chunks carry it.
quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + body + bigEndian(crc32(body));
}

// Bits in deflate's order: each byte filled from its lowest bit.
class BitWriter
{
public:
    void bits(quint32 value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1);
    }
    // A Huffman code goes out from its highest bit.
    void code(quint32 value, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bit((value >> i) & 1);
    }
    void zeroBits(qint64 count)
    {
        while (count > 0 && m_used != 0) {
            bit(0);
            --count;
        }
        m_bytes.append(QByteArray(count / 8, '\0'));
        bits(0, int(count % 8));
    }
    QByteArray bytes() const { return m_used ? m_bytes + char(m_byte) : m_bytes; }

private:
    void bit(quint32 b)
    {
        m_byte |= quint8(b << m_used);
        if (++m_used == 8) {
            m_bytes.append(char(m_byte));
            m_byte = 0;
            m_used = 0;
        }
    }
    QByteArray m_bytes;
    quint8 m_byte = 0;
    int m_used = 0;
};

// A black RGB PNG of side x side pixels: its rows are all zero bytes, which
// one dynamic deflate block holds as back-references of 258 bytes costing 2
// bits each (20,000 x 20,000 is 1.2 GB of rows in 1.2 MB). tag makes files of
// equal pictures differ.
QByteArray blackPng(int side, const QByteArray &tag)
{
    const qint64 raw = qint64(side) * (1 + 3 * qint64(side));
    BitWriter deflate;
    deflate.bits(1, 1); // the final block
    deflate.bits(2, 2); // dynamic codes
    deflate.bits(286 - 257, 5); // literal/length codes 0..285
    deflate.bits(0, 5); // one distance code
    deflate.bits(18 - 4, 4); // code length codes up to the one for length 1
    // Code lengths of the code length alphabet, in deflate's order 16, 17,
    // 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1: 18 (a run of
    // zeros) gets 1 bit, lengths 1 and 2 get 2 bits.
    const int order[18] = { 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2 };
    for (int length : order)
        deflate.bits(quint32(length), 3);
    // Canonical codes: 18 -> 0, 1 -> 10, 2 -> 11.
    const auto zeroRun = [&deflate](int run) {
        deflate.code(0, 1);
        deflate.bits(quint32(run - 11), 7);
    };
    // Literal 0 and end-of-block 256 get 2 bits, length 258 (code 285) 1 bit;
    // the one distance code (distance 1) 1 bit.
    deflate.code(3, 2); // symbol 0: length 2
    zeroRun(138);
    zeroRun(117); // symbols 1..255 unused
    deflate.code(3, 2); // 256: length 2
    zeroRun(28); // 257..284 unused
    deflate.code(2, 2); // 285: length 1
    deflate.code(2, 2); // distance 0: length 1
    // Canonical codes: 285 -> 0, literal 0 -> 10, 256 -> 11; distance -> 0.
    deflate.code(2, 2); // one zero byte, then copies of it
    const qint64 copies = (raw - 1) / 258;
    deflate.zeroBits(copies * 2);
    for (qint64 i = 0; i < (raw - 1) % 258; ++i)
        deflate.code(2, 2);
    deflate.code(3, 2);

    const quint32 adler = quint32(raw % 65521) << 16 | 1;
    const QByteArray zlib = QByteArray("\x78\x01", 2) + deflate.bytes() + bigEndian(adler);
    QByteArray header = bigEndian(quint32(side)) + bigEndian(quint32(side));
    header += QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("tEXt", "Comment\0" + tag)
        + pngChunk("IDAT", zlib) + pngChunk("IEND", QByteArray());
}

// A small real JPEG whose frame header claims width x height: the decoder
// believes it until the data runs out.
QByteArray jpegClaiming(int width, int height)
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xff));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 90))
        return QByteArray();
    const qsizetype frame = bytes.indexOf("\xff\xc0");
    if (frame < 0)
        return QByteArray();
    qToBigEndian(quint16(height), bytes.data() + frame + 5);
    qToBigEndian(quint16(width), bytes.data() + frame + 7);
    return bytes;
}

struct ChildReport
{
    QMap<QString, QString> values;
    QString failure; // why the child itself failed, if it did
};

ChildReport runChild(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(HOSTILE_OPEN_CHILD), arguments);
    ChildReport report;
    if (!child.waitForStarted()) {
        report.failure = QStringLiteral("did not start");
        return report;
    }
    if (!child.waitForFinished(childTimeCapMs)) {
        child.kill();
        child.waitForFinished();
        report.failure = QStringLiteral("still running after %1 ms: killed").arg(childTimeCapMs);
    } else if (child.exitStatus() != QProcess::NormalExit) {
        report.failure = QStringLiteral("ended by a signal (an allocation beyond its address-space cap ends it so)");
    } else if (child.exitCode() != 0) {
        report.failure = QStringLiteral("exit code %1").arg(child.exitCode());
    }
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (colon > 0 && !report.values.contains(line.left(colon)))
            report.values.insert(
                line.left(colon), line.mid(colon + 2).replace(QLatin1String("\\n"), QLatin1String("\n")));
    }
    return report;
}

} // namespace

class TestHostileProjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensBounded_data();
    void opensBounded();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString write(const QString &name, const QByteArray &bytes)
    {
        writeFile(path(name), bytes);
        return path(name);
    }

    QTemporaryDir m_dir;
    QString m_tiny;
};

void TestHostileProjects::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage tiny(32, 24, QImage::Format_RGB32);
    tiny.fill(Qt::darkCyan);
    m_tiny = path(QStringLiteral("tiny.png"));
    QVERIFY(tiny.save(m_tiny));
}

// Each row: the arguments of the child (made at run time) and what the user
// must see: the box's title and text (the text's start for lost pictures),
// the items on the canvas, the panorama's code.
void TestHostileProjects::opensBounded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("code");

    const auto refused = [this](const char *row, const QString &file, const QString &reason) {
        QTest::newRow(row) << QStringList { QStringLiteral("project"), file } << QStringLiteral("Parsing error")
                           << parsingError.arg(file, reason) << 0 << 0;
    };
    const auto loaded = [](const char *row, const QString &file, int items) {
        QTest::newRow(row) << QStringList { QStringLiteral("project"), file } << QString() << QString() << items << 0;
    };
    const QString many = QStringLiteral("more than %1 items").arg(ProjectXmlCheck::MaximumItems);

    // Entities: one of 4,000 characters used 200,000 times (604 KB).
    const QByteArray bomb = "<!DOCTYPE Collage [\n<!ENTITY e \"" + QByteArray(4000, 'x') + "\">\n]>\n";
    const QByteArray uses = "<text><html-text>" + repeated("&e;", 200000) + "</html-text></text>\n";
    refused("entity expansion", write(QStringLiteral("bomb.rvx2"), project(uses, bomb)),
        QStringLiteral("entity declarations are not supported"));

    // Nesting: 100,000 levels (700 KB) and 1,000,000 (7 MB).
    for (int depth : { 100000, 1000000 }) {
        const QByteArray nested = repeated("<a>", depth) + repeated("</a>", depth);
        refused(qPrintable(QStringLiteral("nested %1 deep").arg(depth)),
            write(QStringLiteral("nested-%1.rvx2").arg(depth), project(nested)),
            QStringLiteral("elements nested deeper than 256 levels"));
    }

    // A small picture stretched over a huge rectangle (a 318-byte project).
    for (int side : { 55000, 40000 }) {
        const QByteArray item = pictureItem(m_tiny, QRect(-side / 2, -side / 2, side, side));
        QVERIFY(!item.isEmpty());
        loaded(qPrintable(QStringLiteral("picture rect %1 x %1").arg(side)),
            write(QStringLiteral("rect-%1.rvx2").arg(side), project(item)), 1);
    }

    // Resources of a text: a 2 GB file (sparse) as a table's background and
    // as a style's background image; PNGs of 20,000 x 20,000 in data URLs.
    QFile huge(path(QStringLiteral("huge.jpg")));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(2) << 30));
    huge.close();
    const QString hugeUrl = QUrl::fromLocalFile(huge.fileName()).toString();
    loaded("text: table background of 2 GB",
        write(QStringLiteral("table.rvx2"),
            project(textItem(QStringLiteral("<table background=\"%1\"><tr><td>cell</td></tr></table>").arg(hugeUrl)))),
        1);
    loaded("text: style background of 2 GB",
        write(QStringLiteral("style.rvx2"),
            project(textItem(QStringLiteral("<p style=\"background-image:url(%1)\">styled</p>").arg(hugeUrl)))),
        1);
    for (int urls : { 1, 6 }) {
        QString html;
        for (int i = 0; i < urls; ++i)
            html += QStringLiteral("<p style=\"background-image:url(data:image/png;base64,%1)\">picture %2</p>")
                        .arg(QString::fromLatin1(blackPng(20000, QByteArray::number(i)).toBase64()))
                        .arg(i);
        loaded(qPrintable(QStringLiteral("text: %1 data URL of 20000 x 20000").arg(urls)),
            write(QStringLiteral("data-%1.rvx2").arg(urls), project(textItem(html))), 1);
    }

    // Items: far too many (as small as an item can be written), and as many
    // as are accepted (as the canvas writes them).
    for (int count : { 100000, 10000 })
        refused(qPrintable(QStringLiteral("%1 texts").arg(count)),
            write(QStringLiteral("texts-%1.rvx2").arg(count),
                project(repeated("<text><html-text>Summer %1</html-text></text>\n", count, "%1"))),
            many);
    refused("100000 pictures",
        write(QStringLiteral("pictures.rvx2"),
            project(repeated("<picture><fileUrl>" + m_tiny.toUtf8() + "</fileUrl></picture>\n", 100000))),
        many);
    refused("100000 missing pictures",
        write(QStringLiteral("missing.rvx2"),
            project(repeated(
                "<picture><fileUrl>" + path(QStringLiteral("missing-%1.png")).toUtf8() + "</fileUrl></picture>\n",
                100000, "%1"))),
        many);
    const QByteArray text = textItem(QStringLiteral("Summer %1"));
    const QByteArray picture = pictureItem(m_tiny);
    QVERIFY(!picture.isEmpty());
    const QByteArray missing
        = QByteArray(picture).replace(QFile::encodeName(QFileInfo(m_tiny).fileName()), "missing-%1.png");
    QVERIFY(missing != picture);
    const int bound = ProjectXmlCheck::MaximumItems;
    loaded("as many texts as accepted", write(QStringLiteral("texts-bound.rvx2"), project(repeated(text, bound, "%1"))),
        bound);
    loaded("as many pictures as accepted",
        write(QStringLiteral("pictures-bound.rvx2"), project(repeated(picture, bound))), bound);
    QTest::newRow("as many missing pictures as accepted") << QStringList { QStringLiteral("project"),
        write(QStringLiteral("missing-bound.rvx2"), project(repeated(missing, bound, "%1"))) }
                                                          << QStringLiteral("Loading error") << lostLead << 0 << 0;

    // A panorama of six photos whose headers claim 20,000 x 20,000 pixels.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("photos")));
    const QByteArray claiming = jpegClaiming(20000, 20000);
    QVERIFY(!claiming.isEmpty());
    QStringList stitch { QStringLiteral("panorama") };
    for (int i = 0; i < 6; ++i)
        stitch << write(QStringLiteral("photos/view%1.jpg").arg(i), claiming);
    QTest::newRow("panorama of six 20000 x 20000 photos") << stitch << QString() << QString() << -1 << -1001;
}

void TestHostileProjects::opensBounded()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, items);
    QFETCH(int, code);

    const QString before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(QLatin1Char(' '));
    const ChildReport report = runChild(arguments);
    const auto &values = report.values;
    QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));

    const qint64 peak = values.value(QStringLiteral("peakKB")).toLongLong();
    const qint64 busy = values.value(QStringLiteral("busyMs"), QStringLiteral("-1")).toLongLong();
    const qint64 stall = values.value(QStringLiteral("stallMs"), QStringLiteral("-1")).toLongLong();
    qInfo("%s: peak %lld MB, longest stall %lld ms busy, %lld ms on the clock", QTest::currentDataTag(), peak / 1024,
        busy, stall);
    QVERIFY2(peak > 0 && peak < peakLimitKB, qPrintable(QStringLiteral("peak %1 KB").arg(peak)));
    QVERIFY2(busy >= 0 && busy < stallLimitMs, qPrintable(QStringLiteral("busy %1 ms").arg(busy)));
    QVERIFY2(stall >= 0 && stall < wallStallLimitMs, qPrintable(QStringLiteral("stalled %1 ms").arg(stall)));
    QCOMPARE(values.value(QStringLiteral("outOfMemory")), QStringLiteral("0"));

    QCOMPARE(values.value(QStringLiteral("box")), box);
    if (text == lostLead) {
        const QString shown = values.value(QStringLiteral("text"));
        QVERIFY2(shown.startsWith(lostLead), qPrintable(shown.left(200)));
        QCOMPARE(values.value(QStringLiteral("fits")), QStringLiteral("yes"));
        // What the box cannot list is in its details.
        QVERIFY(values.value(QStringLiteral("details")).toInt() > 0);
    } else {
        QCOMPARE(values.value(QStringLiteral("text")), text);
    }
    if (code != 0) {
        QCOMPARE(values.value(QStringLiteral("code")).toInt(), code);
        QCOMPARE(values.value(QStringLiteral("leftover")), QString());
    } else {
        QCOMPARE(values.value(QStringLiteral("items")).toInt(), items);
    }
    // The user's files are as they were.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(QLatin1Char(' ')), before);
}

ZT_TEST_MAIN(TestHostileProjects)
#include "tst_hostileprojects.moc"
