#include "hostilecases.h"

#include "boundtexts.h"
#include "canvas.h"
#include "costlytexts.h"
#include "iconfile.h"
#include "photofile.h"
#include "photopattern.h"
#include "picturecontent.h"
#include "projectbounds.h"
#include "projectxmlcheck.h"
#include "richtextbounds.h"
#include "richtextreading.h"
#include "safetextdocument.h"
#include "textcontent.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtEndian>

#include <array>

const QString lostPicturesLead = QStringLiteral("These pictures of the project could not be found:\n\n");
const QString leftOutTextsLead = QStringLiteral("These texts of the project were left out:\n\n");

namespace {

const QString parsingError = QStringLiteral("Unable to parse the Collage file %1. The error was: %2");

// The box of an open that left out the one text html, for reason.
QString leftOutText(const QString &html, const QString &reason)
{
    return leftOutTextsLead + QStringLiteral("\"%1\": %2").arg(RichTextReading::read(html).firstWords(), reason)
        + QStringLiteral("\n\nSaving the project keeps the texts left out.");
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

// A text item holding html as all its rich text. The item is written with a
// stand-in text, so no resource of html is ever loaded here.
QByteArray textItem(const QString &html)
{
    Canvas canvas(96, 96, nullptr);
    TextContent *text = canvas.createText(QPoint(0, 0));
    text->setHtml(QStringLiteral("StandInForTheBody"));
    QByteArray item = itemXml(text, QDir::current());
    const QByteArray open = "<html-text>";
    const qsizetype begin = item.indexOf(open);
    const qsizetype end = item.indexOf("</html-text>", begin);
    if (begin < 0 || end < 0)
        return QByteArray();
    return item.replace(begin + open.size(), end - begin - open.size(), html.toHtmlEscaped().toUtf8());
}

// How an open tells a text it refuses for reason: by the first words a user
// sees in it, where it shows any.
QString textRefusal(const QString &reason, const QString &html)
{
    const QString words = RichTextReading::read(html).firstWords();
    return words.isEmpty() ? reason : zt::test::namedRefusal(reason, words);
}

QByteArray textProjectItems(const QStringList &texts)
{
    QByteArray items;
    for (const QString &html : texts)
        items += textItem(html);
    return items;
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

// A text item holding html, its body the rectangle given, written as the
// canvas writes an item the user stretched with its handles.
QByteArray stretchedItem(const QString &html, const QRect &body)
{
    Canvas canvas(96, 96, nullptr);
    TextContent *text = canvas.createText(QPoint(0, 0));
    text->setHtml(html);
    text->setContentRect(body, false);
    return itemXml(text, QDir::current());
}

// A text item whose body is html, set as the rich-text editor would.
QByteArray richTextItem(const QString &html)
{
    Canvas canvas(96, 96, nullptr);
    TextContent *text = canvas.createText(QPoint(0, 0));
    text->setHtml(html);
    return itemXml(text, QDir::current());
}

// Formatted text as the rich-text editor writes it: paragraphs of some 250
// characters in four runs of other fonts, sizes, weights and colours; twelve
// make a page.
QString formattedHtml(int paragraphs)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog near the river bank at");
    for (int p = 0; p < paragraphs; ++p) {
        if (p > 0)
            cursor.insertBlock();
        for (int r = 0; r < 4; ++r) {
            QTextCharFormat format;
            format.setFontPointSize(12 + (p + r) % 4 * 4);
            format.setFontWeight(r % 2 ? QFont::Bold : QFont::Normal);
            format.setFontItalic(r == 2);
            format.setForeground(QColor::fromHsv((p * 40 + r * 90) % 360, 200, 200));
            format.setFontFamilies({ r == 3 ? QStringLiteral("Serif") : QStringLiteral("Sans") });
            cursor.insertText(words, format);
        }
    }
    return document.toHtml();
}

// Elements and attributes of an XML text, as the project's check counts
// them.
struct Tally
{
    int elements = 0;
    qint64 attributes = 0;
};

Tally tally(const QByteArray &xml)
{
    Tally counted;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            ++counted.elements;
            counted.attributes += reader.attributes().size();
        }
    return counted;
}

// What saving a project writes around its items: the project of an empty
// canvas.
Tally savedAroundItems()
{
    Canvas canvas(96, 96, nullptr);
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Collage"));
    root.setAttribute(QStringLiteral("format"), 2);
    root.setAttribute(QStringLiteral("version"), QString());
    document.appendChild(root);
    QDomElement element = document.createElement(QStringLiteral("canvas"));
    root.appendChild(element);
    canvas.writeXml(element);
    return tally(document.toByteArray());
}

// An empty element "a" of count attributes.
QByteArray attributed(qint64 count)
{
    QByteArray tag = "<a";
    for (qint64 i = 0; i < count; ++i)
        tag += " a" + QByteArray::number(i) + "=\"1\"";
    return tag + "/>";
}

// item with children added at its end.
QByteArray holding(QByteArray item, const QByteArray &children)
{
    return item.insert(item.lastIndexOf("</"), children);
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

// A black RGB PNG of side x side pixels, or with transparent an RGBA one
// whose every pixel is transparent black: its rows are all zero bytes, which
// one dynamic deflate block holds as back-references of 258 bytes costing 2
// bits each (20,000 x 20,000 is 1.2 GB of rows in 1.2 MB). tag makes files of
// equal pictures differ.
QByteArray blackPng(int side, const QByteArray &tag, bool transparent = false)
{
    const qint64 channels = transparent ? 4 : 3;
    const qint64 raw = qint64(side) * (1 + channels * qint64(side));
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
    // Eight bits a channel, colour type 2 (RGB) or 6 (RGBA).
    header += QByteArray(transparent ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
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

// Writes the files of the cases into one folder, noting the first failure.
class CaseWriter
{
public:
    explicit CaseWriter(const QString &folder)
        : m_dir(folder)
    {
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            fail(QStringLiteral("cannot write %1").arg(path));
        return path;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
    }
    const QString &error() const { return m_error; }

private:
    QDir m_dir;
    QString m_error;
};

} // namespace

QByteArray textProject(const QStringList &texts)
{
    return project(textProjectItems(texts));
}

// Texts that together reach every bound of all texts of a project at once,
// each within the bounds of one text: lists as long as one may be, tables of
// as many cells as a text holds, pictures as far into a paragraph as a text
// may hold them, declarations of styles as many as a text holds, pictures
// and anchors as many as a text holds, elements nested as deep as a text may nest them, and paragraphs of
// the characters left, with as much markup beside them as they allow (a
// comment).
QStringList textsAtEveryBound()
{
    using namespace zt::test;
    using B = RichTextBounds;
    namespace P = ProjectBounds;
    QStringList texts;
    P::TextTotals totals;
    const auto add = [&](const QString &html) {
        texts << html;
        totals.add(B::measure(html));
    };
    for (qint64 left = P::MaximumTextListItems; left > 0; left -= B::MaximumListItems)
        add(listsText(std::min(left, B::MaximumListItems), B::MaximumListLength));
    for (qint64 left = P::MaximumTextTableCells - totals.tableCells; left > 0; left -= B::MaximumTableCells)
        add(cellsText(std::min(left, B::MaximumTableCells)));
    add(pictureWeightText(heavyPictureWeight, QStringLiteral("words ")));
    add(styleDeclarationsText(B::MaximumStyleDeclarations));
    for (qint64 left = P::MaximumTextPictures - totals.pictures; left > 0; left -= B::MaximumPictures)
        add(picturesText(std::min(left, B::MaximumPictures)));
    for (qint64 left = P::MaximumTextAnchors; left > 0; left -= B::MaximumAnchors)
        add(anchorsText(std::min(left, B::MaximumAnchors)));
    // Elements up to a few hundred short of the bound: the texts of
    // characters hold some, and the last few need no characters beside them.
    constexpr qint64 lastFew = 500;
    for (qint64 left = P::MaximumTextElements - lastFew - totals.elements; left > 0;
         left = P::MaximumTextElements - lastFew - totals.elements)
        add(nestedText(std::min(left, B::MaximumElements), B::MaximumNesting - 2));
    const qint64 perText = B::MaximumCharacters - 64;
    for (qint64 left = P::MaximumTextCharacters - totals.characters; left > 0; left -= perText) {
        // Words, as a text is written: a run as long without a blank is a
        // text whose layout the trial weighs on its own.
        const QString words = QStringLiteral("xxxxxxx ").repeated(int(perText / 8 + 1));
        const QString paragraph = QStringLiteral("<p>%1</p>").arg(words.left(int(std::min(left, perText))));
        const B::Size size = B::measure(storedText(paragraph));
        const qint64 comment = B::markupAllowance(size) - size.markup - qint64(sizeof "<!---->" - 1);
        add(storedText(QStringLiteral("<!--%1-->").arg(QString(comment, QLatin1Char('c'))) + paragraph));
    }
    add(elementsText(QStringLiteral("<b></b>"), P::MaximumTextElements - totals.elements));
    return texts;
}

QList<HostileCase> makeHostileCases(const QString &folder, QString *error, HostilePhotos photos)
{
    CaseWriter files(folder);
    QList<HostileCase> cases;
    const auto opening = [](const QString &file) { return QStringList { QStringLiteral("project"), file }; };
    const auto refused = [&](const QString &name, const QString &file, const QString &reason) {
        cases.append({ name, opening(file), QStringLiteral("Parsing error"), parsingError.arg(file, reason), 0, 0 });
    };
    // A project of one text, refused for it.
    const auto refusedText = [&](const QString &name, const QString &file, const QString &html, const QString &reason) {
        refused(name, files.write(file, project(textItem(html))), textRefusal(reason, html));
    };
    const auto loaded = [&](const QString &name, const QString &file, int items) {
        cases.append({ name, opening(file), QString(), QString(), items, 0 });
    };
    // A project of one text that opens without it, the text kept for the
    // next save, and the box naming it and why.
    const auto textLeftOut = [&](const QString &name, const QString &file, const QString &html, const QString &reason) {
        cases.append({ name, { QStringLiteral("resave"), files.write(file, project(textItem(html))) },
            QStringLiteral("Loading error"), leftOutText(html, reason), 0, 0 });
    };
    const QString many = QStringLiteral("more than %L1 items").arg(ProjectXmlCheck::MaximumItems);

    QImage tinyPicture(32, 24, QImage::Format_RGB32);
    tinyPicture.fill(Qt::darkCyan);
    const QString tiny = files.path(QStringLiteral("tiny.png"));
    if (!tinyPicture.save(tiny))
        files.fail(QStringLiteral("cannot write %1").arg(tiny));

    // Entities: one of 4,000 characters used 200,000 times (604 KB).
    const QByteArray bomb = "<!DOCTYPE Collage [\n<!ENTITY e \"" + QByteArray(4000, 'x') + "\">\n]>\n";
    const QByteArray uses = "<text><html-text>" + repeated("&e;", 200000) + "</html-text></text>\n";
    refused("entity expansion", files.write(QStringLiteral("bomb.rvx2"), project(uses, bomb)),
        QStringLiteral("entity declarations are not supported"));

    // Nesting: 100,000 levels (700 KB) and 1,000,000 (7 MB).
    for (int depth : { 100000, 1000000 }) {
        const QByteArray nested = repeated("<a>", depth) + repeated("</a>", depth);
        refused((QStringLiteral("nested %1 deep").arg(depth)),
            files.write(QStringLiteral("nested-%1.rvx2").arg(depth), project(nested)),
            QStringLiteral("elements nested deeper than 256 levels"));
    }

    // A small picture stretched over a huge rectangle (a 318-byte project).
    for (int side : { 55000, 40000 }) {
        const QByteArray item = pictureItem(tiny, QRect(-side / 2, -side / 2, side, side));
        if (item.isEmpty())
            files.fail(QStringLiteral("cannot write a picture item"));
        loaded((QStringLiteral("picture rect %1 x %1").arg(side)),
            files.write(QStringLiteral("rect-%1.rvx2").arg(side), project(item)), 1);
    }

    // Resources of a text: a 2 GB file (sparse) as a table's background and
    // as a style's background image; PNGs of 20,000 x 20,000 in data URLs.
    QFile huge(files.path(QStringLiteral("huge.jpg")));
    if (!huge.open(QIODevice::WriteOnly) || !huge.resize(qint64(2) << 30))
        files.fail(QStringLiteral("cannot make %1").arg(huge.fileName()));
    huge.close();
    const QString hugeUrl = QUrl::fromLocalFile(huge.fileName()).toString();
    loaded("text: table background of 2 GB",
        files.write(QStringLiteral("table.rvx2"),
            project(textItem(QStringLiteral("<table background=\"%1\"><tr><td>cell</td></tr></table>").arg(hugeUrl)))),
        1);
    loaded("text: style background of 2 GB",
        files.write(QStringLiteral("style.rvx2"),
            project(textItem(QStringLiteral("<p style=\"background-image:url(%1)\">styled</p>").arg(hugeUrl)))),
        1);
    // A data URL of such a picture in a style is longer than a style may be.
    const QString longText
        = QStringLiteral("a text holds more than %L1 characters").arg(ProjectXmlCheck::MaximumTextCharacters);
    const QString largeFile
        = QStringLiteral("the file is larger than %L1 MB").arg(ProjectXmlCheck::MaximumFileBytes >> 20);
    // A project a byte larger than the largest the bounds admit (sparse: it
    // is refused by its size, unread).
    QFile oversized(files.path(QStringLiteral("oversized.rvx2")));
    if (!oversized.open(QIODevice::WriteOnly) || oversized.write(project(QByteArray())) <= 0
        || !oversized.resize(ProjectXmlCheck::MaximumFileBytes + 1))
        files.fail(QStringLiteral("cannot make %1").arg(oversized.fileName()));
    oversized.close();
    refused("a file larger than the largest project", oversized.fileName(), largeFile);
    for (int urls : { 1, 6 }) {
        QString html;
        for (int i = 0; i < urls; ++i)
            html += QStringLiteral("<p style=\"background-image:url(data:image/png;base64,%1)\">picture %2</p>")
                        .arg(QString::fromLatin1(blackPng(20000, QByteArray::number(i)).toBase64()))
                        .arg(i);
        refusedText(QStringLiteral("text: %1 data URL of 20000 x 20000").arg(urls),
            QStringLiteral("data-%1.rvx2").arg(urls), html,
            QStringLiteral("a style attribute of a text is longer than %L1 characters")
                .arg(RichTextBounds::MaximumStyleLength));
    }
    // Markup hidden beside a few words: a comment longer than the most
    // markup the bounds of characters and elements allow a text together.
    refusedText(QStringLiteral("text: a few words and a comment past the markup of any text"),
        QStringLiteral("comment.rvx2"),
        QStringLiteral("<p>Summer at the lake</p><!--%1-->")
            .arg(QString(RichTextBounds::MaximumMarkup, QLatin1Char('c'))),
        QStringLiteral("a text holds more formatting than its characters allow"));

    // Items: far too many (as small as an item can be written), and as many
    // as are accepted (as the canvas writes them).
    for (int count : { 100000, 10000 })
        refused((QStringLiteral("%1 texts").arg(count)),
            files.write(QStringLiteral("texts-%1.rvx2").arg(count),
                project(repeated("<text><html-text>Summer %1</html-text></text>\n", count, "%1"))),
            many);
    refused("100000 pictures",
        files.write(QStringLiteral("pictures.rvx2"),
            project(repeated("<picture><fileUrl>" + tiny.toUtf8() + "</fileUrl></picture>\n", 100000))),
        many);
    refused("100000 missing pictures",
        files.write(QStringLiteral("missing.rvx2"),
            project(repeated(
                "<picture><fileUrl>" + files.path(QStringLiteral("missing-%1.png")).toUtf8() + "</fileUrl></picture>\n",
                100000, "%1"))),
        many);
    const QByteArray text = textItem(QStringLiteral("Summer %1"));
    const QByteArray picture = pictureItem(tiny);
    if (picture.isEmpty())
        files.fail(QStringLiteral("cannot write a picture item"));
    const QByteArray missing
        = QByteArray(picture).replace(QFile::encodeName(QFileInfo(tiny).fileName()), "missing-%1.png");
    if (missing == picture)
        files.fail(QStringLiteral("the missing picture's name is not in its item"));
    const int bound = ProjectXmlCheck::MaximumItems;
    // Half the items texts, half pictures.
    const int texts = bound / 2;
    loaded("as many items as accepted, texts among them",
        files.write(QStringLiteral("texts-bound.rvx2"),
            project(repeated(text, texts, "%1") + repeated(picture, bound - texts))),
        bound);
    loaded("as many pictures as accepted",
        files.write(QStringLiteral("pictures-bound.rvx2"), project(repeated(picture, bound))), bound);
    cases.append({ QStringLiteral("as many missing pictures as accepted"),
        opening(files.write(QStringLiteral("missing-bound.rvx2"), project(repeated(missing, bound, "%1")))),
        QStringLiteral("Loading error"), lostPicturesLead, 0, 0 });

    // Missing pictures holding what the check admits, so much that written
    // back whole beside the canvas's own elements, with the indentation of
    // a saved project, they would take the project one past a bound of the
    // check; each project is opened, saved unchanged and opened again.
    const QByteArray kept = QByteArray(missing).replace("%1", "kept");
    const QString keptText = lostPicturesLead + files.path(QStringLiteral("missing-kept.png"))
        + QStringLiteral("\n\nSaving the project keeps the pictures left out.");
    const auto resaved = [&](const QString &name, const QString &file, const QString &text) {
        cases.append({ name, { QStringLiteral("resave"), file }, QStringLiteral("Loading error"), text, 0, 0 });
    };
    const Tally around = savedAroundItems();
    const Tally keptItem = tally(kept);
    const int emptyChildren = ProjectXmlCheck::MaximumElements + 1 - around.elements - keptItem.elements;
    resaved(QStringLiteral("missing picture of %1 empty children").arg(emptyChildren),
        files.write(QStringLiteral("kept-elements.rvx2"), project(holding(kept, repeated("<a/>", emptyChildren)))),
        keptText);
    const qint64 attributeCount = ProjectXmlCheck::MaximumAttributes + 1 - around.attributes - keptItem.attributes;
    const int ofOne = ProjectXmlCheck::MaximumElementAttributes;
    resaved(QStringLiteral("missing picture of %1 attributes").arg(attributeCount),
        files.write(QStringLiteral("kept-attributes.rvx2"),
            project(holding(
                kept, attributed(ofOne).repeated(int(attributeCount / ofOne)) + attributed(attributeCount % ofOne)))),
        keptText);
    // A canvas saved as a document of its own: a project puts it a level
    // deeper.
    resaved(QStringLiteral("missing picture nested %1 deep in a bare canvas").arg(ProjectXmlCheck::MaximumDepth),
        files.write(QStringLiteral("kept-depth.rvx2"),
            "<?xml version=\"1.0\" ?>\n<canvas><mode><id>0</id></mode><content>"
                + holding(kept,
                    repeated("<a>", ProjectXmlCheck::MaximumDepth - 3)
                        + repeated("</a>", ProjectXmlCheck::MaximumDepth - 3))
                + "</content></canvas>\n"),
        keptText);
    const QByteArray valueOpen = "<note text=\"";
    const QByteArray valueClose = "\"/>";
    const qint64 valueBytes = ProjectXmlCheck::MaximumFileBytes - project(holding(kept, valueOpen + valueClose)).size();
    resaved(QStringLiteral("missing picture with an attribute filling the file"),
        files.write(QStringLiteral("kept-bytes.rvx2"),
            project(holding(kept, valueOpen + QByteArray(valueBytes, 'x') + valueClose))),
        keptText);
    // As many missing pictures as accepted, each with as many file names and
    // effect records as a picture may hold, the names as long as the file
    // allows: ideographs, which hold three bytes of the file in two of
    // memory.
    const QByteArray record = "<effect type=\"15\" param=\"10\" enable=\"1\"/>";
    QByteArray full = QByteArray(missing).replace(
        "<effects>", "<effects>" + record.repeated(ProjectXmlCheck::MaximumEffects - int(missing.count("<effect "))));
    const QByteArray firstName = "missing-%1.png</fileUrl>";
    const qsizetype namesAt = full.indexOf(firstName) + firstName.size();
    const int moreNames = ProjectXmlCheck::MaximumFiles - 1;
    const QByteArray nameOpen = "<fileUrl>" + files.path(QStringLiteral("gone/%1-")).toUtf8();
    const QByteArray nameClose = "</fileUrl>";
    const qint64 withoutNames = project(repeated(full, bound, "%1")).size();
    const qint64 nameBytes = (ProjectXmlCheck::MaximumFileBytes - withoutNames) / (qint64(bound) * moreNames)
        - nameOpen.size() - 3 - nameClose.size();
    const QByteArray ideographs = QString(nameBytes / 3, QChar(0x6771)).toUtf8();
    QByteArray longNames;
    for (int i = 0; i < moreNames; ++i)
        longNames += nameOpen + QByteArray::number(i) + ideographs + nameClose;
    full.insert(namesAt, longNames);
    resaved(QStringLiteral("as many missing pictures as accepted, names filling the file"),
        files.write(QStringLiteral("kept-names.rvx2"), project(repeated(full, bound, "%1"))), lostPicturesLead);

    // Read as the parser reads: an undeclared prefix before the content
    // does not end the check.
    const QByteArray prefix = "<p:x/>\n";
    for (int count : { 10000, 100000 })
        refused((QStringLiteral("undeclared prefix, %1 texts").arg(count)),
            files.write(QStringLiteral("prefix-texts-%1.rvx2").arg(count),
                project(prefix + repeated("<text><html-text>Summer %1</html-text></text>\n", count, "%1"))),
            many);
    refused("undeclared prefix, 100000 pictures",
        files.write(QStringLiteral("prefix-pictures.rvx2"),
            project(prefix + repeated("<picture><fileUrl>" + tiny.toUtf8() + "</fileUrl></picture>\n", 100000))),
        many);
    refused("undeclared prefix, nested 100000 deep",
        files.write(
            QStringLiteral("prefix-nested.rvx2"), project(prefix + repeated("<a>", 100000) + repeated("</a>", 100000))),
        QStringLiteral("elements nested deeper than 256 levels"));

    // Six small JPEGs whose frame headers claim 20,000 x 20,000 pixels (1.6
    // GB each, the data cut short), in 2 GB of address space: none fits
    // beside what the process holds, none is decoded, all are named.
    QStringList claimingFiles;
    QByteArray claimingItems;
    for (int i = 0; i < 6; ++i) {
        claimingFiles << files.write(QStringLiteral("claiming-%1.jpg").arg(i), jpegClaiming(20000, 20000));
        claimingItems += "<picture><fileUrl>" + claimingFiles.last().toUtf8() + "</fileUrl></picture>\n";
    }
    cases.append({ QStringLiteral("six photos claiming 20000 x 20000 in 2 GB"),
        { QStringLiteral("project"), files.write(QStringLiteral("claiming.rvx2"), project(claimingItems)),
            QStringLiteral("2048") },
        QStringLiteral("Loading error"),
        QStringLiteral("These pictures of the project were left out: Not enough memory.\n\n")
            + claimingFiles.join(QLatin1Char('\n'))
            + QStringLiteral("\n\nSaving the project keeps the pictures left out."),
        0, 0, -1, true });

    // Links to one style sheet under different queries: 256 to 1 MiB, far
    // past what a text's sheets may hold, load none of it; 50 to a sheet
    // within what a text's sheets may hold load it once.
    const auto links = [&files](qsizetype size, int count) {
        const QByteArray rule = "p { color: #00ff00; }\n";
        const QString sheet = files.write(QStringLiteral("sheet-%1.css").arg(size), rule.repeated(size / rule.size()));
        QString html;
        for (int i = 0; i < count; ++i)
            html += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1?%2\" />")
                        .arg(QUrl::fromLocalFile(sheet).toString())
                        .arg(i);
        return files.write(QStringLiteral("links-%1.rvx2").arg(count),
            project(textItem(QStringLiteral("<html><head>%1</head><body><p>styled</p></body></html>").arg(html))));
    };
    loaded("text: 256 links to one style sheet of 1 MiB", links(1 << 20, 256), 1);
    loaded("text: 50 links to one style sheet of 600 bytes", links(600, 50), 1);

    // An icon whose directory says 1 x 1 and which holds a 20,000 x 20,000
    // PNG, as a paragraph's background, and the same under 20 names.
    const QString icon = files.write(QStringLiteral("lying.ico"), zt::test::iconHolding(blackPng(20000, "icon")));
    const QString background = QStringLiteral("<p style=\"background-image:url(%1)\">A</p>");
    loaded("text: icon holding a 20000 x 20000 picture",
        files.write(QStringLiteral("icon.rvx2"), project(textItem(background.arg(icon)))), 1);
    QString names;
    for (int i = 1; i <= 20; ++i)
        names += background.arg(folder + QStringLiteral("/.").repeated(i) + QStringLiteral("/lying.ico"));
    loaded("text: the same icon under 20 names",
        files.write(QStringLiteral("icon-names.rvx2"), project(textItem(names))), 1);

    // The weight in one item: a text of 1,000,000 paragraphs, a 1 MiB sheet
    // of 40-step descendant selectors over 3,000 nested paragraphs, a
    // picture of 1,000,000 and one of 10,000 file names, one of 100,000
    // effect records, and an element of 50,000 attributes.
    refusedText(QStringLiteral("text: 1000000 paragraphs"), QStringLiteral("paragraphs.rvx2"),
        QStringLiteral("<p>x</p>").repeated(1000000), longText);
    // 40-step descendant selectors over 3,000 elements: paragraphs, one
    // after another, and divisions, a hundred nested (as deep as a text
    // may nest) thirty times, so matching costs the sheet's bytes times the
    // elements times their depth. Each innermost element holds as many
    // characters as its markup needs beside it.
    const auto selectors = [&files](const QString &name, const QByteArray &element, qsizetype sheetSize, int depth) {
        const QByteArray selector = (element + ' ').repeated(40) + "{ color: red; }\n";
        const QString sheet
            = files.write(QStringLiteral("deep-%1.css").arg(name), selector.repeated(sheetSize / selector.size()));
        const QString open = QStringLiteral("<%1>").arg(QString::fromLatin1(element));
        const QString close = QStringLiteral("</%1>").arg(QString::fromLatin1(element));
        const QString nested = open.repeated(depth) + QStringLiteral("x").repeated(depth) + close.repeated(depth);
        return files.write(QStringLiteral("selectors-%1.rvx2").arg(name),
            project(textItem(QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" />"
                                            "</head><body>%2</body></html>")
                                 .arg(sheet, nested.repeated(3000 / depth)))));
    };
    const auto unstyled = [&](const QString &name, const QString &file) {
        cases.append({ name, opening(file), QString(), QString(), 1, 0, 0 });
    };
    unstyled("text: 1 MiB of 40-step selectors over 3000 paragraphs", selectors("p", "p", 1 << 20, 1));
    unstyled(
        "text: 1 KiB of 40-step selectors over 3000 divisions nested 100 deep", selectors("div", "div", 1024, 100));
    // Spellings the rich-text parser reads one way and a looser count
    // another: a blank after "<", an instruction, a quote in an unquoted
    // value, end-tag names the parser does not cut where a pattern would.
    // Outside the form of stored texts, each is refused as such. End tags
    // matching nothing, elements the parser nests although a looser count
    // once took them to hold nothing, or after a quote in a comment, are
    // read as it reads them: nested deeper than a text may nest, they are
    // refused for that.
    const QString unclear = QStringLiteral("a text holds markup that can be read in more than one way");
    const QString tooDeep
        = QStringLiteral("a text nests its elements deeper than %L1 levels").arg(RichTextBounds::MaximumNesting);
    const QByteArray divisionRule = QByteArray("div ").repeated(40) + "{ color: red; }\n";
    const QString divisionSheet = QString::fromLatin1(divisionRule.repeated(1024 / divisionRule.size()));
    const int deeper = RichTextBounds::MaximumNesting + 1;
    const struct
    {
        const char *name;
        QString html;
        const QString &reason;
    } spellings[] = {
        { "text: a sheet after a blank over two divisions after a blank",
            QStringLiteral("< style>div div { color: red; }</style>< div>< div>x"), unclear },
        { "text: 1 KiB sheet after a blank over 1500 divisions after a blank",
            QStringLiteral("< style>%1</style>%2x").arg(divisionSheet, QStringLiteral("< div>").repeated(1500)),
            unclear },
        { "text: 1 KiB sheet over 600 divisions each followed by an unmatched end tag",
            QStringLiteral("<style>%1</style>%2x").arg(divisionSheet, QStringLiteral("<div></x>").repeated(600)),
            tooDeep },
        { "text: instructions nested past the bound", QStringLiteral("<?>").repeated(deeper) + QStringLiteral("x"),
            unclear },
        { "text: a quote in an unquoted value, then elements nested past the bound",
            QStringLiteral("<div title=a\"b>") + QStringLiteral("<div>").repeated(deeper - 1) + QStringLiteral("x"),
            unclear },
        { "text: end-tag names cut at '.' and ',' past the bound",
            QStringLiteral("<q.></q,>").repeated(deeper) + QStringLiteral("x"), unclear },
        { "text: link elements nested past the bound", QStringLiteral("<link>").repeated(deeper) + QStringLiteral("x"),
            tooDeep },
        { "text: a quote in a comment, then elements nested past the bound",
            QStringLiteral("<!-- ' -->") + QStringLiteral("<b>").repeated(deeper) + QStringLiteral("x"), tooDeep },
    };
    for (const auto &spelling : spellings)
        refusedText(QString::fromLatin1(spelling.name), QStringLiteral("spelling-%1.rvx2").arg(cases.size()),
            spelling.html, spelling.reason);
    // A single cell spanning one column more than a text's tables may hold.
    refusedText(QStringLiteral("text: a cell spanning past the bound"), QStringLiteral("span.rvx2"),
        QStringLiteral("<table><tr><td colspan=\"%1\">x</td></tr></table>").arg(RichTextBounds::MaximumTableCells + 1),
        QStringLiteral("the tables of a text hold more than %L1 cells").arg(RichTextBounds::MaximumTableCells));
    // Tables nested 22 deep: a text of 330 characters whose layout takes
    // twice as long with each level.
    refusedText(QStringLiteral("text: tables nested 22 deep"), QStringLiteral("nested-tables.rvx2"),
        QStringLiteral("<table><tr><td>").repeated(22) + QStringLiteral("x"),
        QStringLiteral("a text nests tables deeper than %L1 levels").arg(SafeTextDocument::MaximumTableNesting));
    // Each at the smallest size past a bound of what Qt's import and layout
    // cost: tables Qt nests a level deeper than the editor lets them nest
    // (a caption after the rows, a table right in a row), which a double
    // click then lays out for seconds; a list, list items, elements, a
    // style attribute, pictures far into a long paragraph and declarations
    // of styles one past the bounds of one text; a run of no-break
    // spaces Qt keeps whole, one past the characters of a text; and texts
    // one past the cells, list items and elements of all texts together.
    {
        using namespace zt::test;
        using B = RichTextBounds;
        namespace P = ProjectBounds;
        const int tables = SafeTextDocument::MaximumTableNesting + 1;
        const int deep = B::MaximumNesting - 2;
        const QList<std::pair<QString, QStringList>> pastBounds {
            { QStringLiteral("text: captions after the rows, tables nested %1 deep").arg(tables),
                { captionsAfterRowsText(tables) } },
            { QStringLiteral("text: tables right in a row, nested %1 deep").arg(tables), { tablesInARowText(tables) } },
            { QStringLiteral("text: a list one past the bound"),
                { listsText(B::MaximumListLength + 1, B::MaximumListLength + 1) } },
            { QStringLiteral("text: list items one past the bound"),
                { listsText(B::MaximumListItems + 1, B::MaximumListLength) } },
            { QStringLiteral("text: elements one past the bound"), { nestedText(B::MaximumElements + 1, deep) } },
            { QStringLiteral("text: a style attribute one past the bound"),
                { styleText(QStringLiteral("a:b;"), B::MaximumStyleLength + 1) } },
            { QStringLiteral("text: pictures one past the bound"), { picturesText(B::MaximumPictures + 1) } },
            { QStringLiteral("text: anchors one past the bound"), { anchorsText(B::MaximumAnchors + 1) } },
            { QStringLiteral("text: style sheets one past the bound"), { styleSheetsText(B::MaximumStyleSheets + 1) } },
            { QStringLiteral("text: style declarations one past the bound"),
                { styleDeclarationsText(B::MaximumStyleDeclarations + 1) } },
            { QStringLiteral("text: no-break spaces one past the character bound"),
                { noBreakSpacesText(B::MaximumCharacters + 1) } },
            { QStringLiteral("texts: cells one past the bound of all texts"),
                { cellsText(B::MaximumTableCells), cellsText(P::MaximumTextTableCells - B::MaximumTableCells),
                    cellsText(1) } },
            { QStringLiteral("texts: list items one past the bound of all texts"),
                { listsText(B::MaximumListItems, B::MaximumListLength),
                    listsText(P::MaximumTextListItems - B::MaximumListItems, B::MaximumListLength), listsText(1, 1) } },
            { QStringLiteral("texts: pictures one past the bound of all texts"),
                QStringList(int(P::MaximumTextPictures / B::MaximumPictures), picturesText(B::MaximumPictures))
                    << picturesText(1) },
            { QStringLiteral("texts: anchors one past the bound of all texts"),
                QStringList(int(P::MaximumTextAnchors / B::MaximumAnchors), anchorsText(B::MaximumAnchors))
                    << anchorsText(1) },
        };
        const QString unclearText = QStringLiteral("a text holds markup that can be read in more than one way");
        const QString reasons[] = {
            unclearText,
            unclearText,
            QStringLiteral("a list of a text holds more than %L1 items").arg(B::MaximumListLength),
            QStringLiteral("the lists of a text hold more than %L1 items").arg(B::MaximumListItems),
            QStringLiteral("a text holds more than %L1 elements").arg(B::MaximumElements),
            QStringLiteral("a style attribute of a text is longer than %L1 characters").arg(B::MaximumStyleLength),
            QStringLiteral("a text shows more than %L1 pictures").arg(B::MaximumPictures),
            QStringLiteral("a text holds more than %L1 anchors").arg(B::MaximumAnchors),
            QStringLiteral("a text holds more than %L1 style sheets").arg(B::MaximumStyleSheets),
            QStringLiteral("the formats of a text hold more than %L1 style declarations")
                .arg(B::MaximumStyleDeclarations),
            QStringLiteral("a text holds more than %L1 characters").arg(B::MaximumCharacters),
            QStringLiteral("the tables of the texts hold more than %L1 cells together").arg(P::MaximumTextTableCells),
            QStringLiteral("the lists of the texts hold more than %L1 items together").arg(P::MaximumTextListItems),
            QStringLiteral("the texts show more than %L1 pictures together").arg(P::MaximumTextPictures),
            QStringLiteral("the texts hold more than %L1 anchors together").arg(P::MaximumTextAnchors),
        };
        // A text past a bound of one text is named; texts past a bound of
        // all texts are not.
        for (qsizetype i = 0; i < pastBounds.size(); ++i) {
            const QStringList &texts = pastBounds[i].second;
            refused(pastBounds[i].first, files.write(QStringLiteral("past-bound-%1.rvx2").arg(i), textProject(texts)),
                texts.size() == 1 ? textRefusal(reasons[i], texts.first()) : reasons[i]);
        }
        // Elements: texts of as many as one may hold, one past the bound
        // together; the smallest text holds seven (its head and body, and
        // one in the body).
        constexpr qint64 fewest = 7;
        QList<qint64> sizes;
        for (qint64 left = P::MaximumTextElements + 1; left > 0; left -= sizes.last())
            sizes << std::min(left, B::MaximumElements);
        if (sizes.last() < fewest) {
            sizes[sizes.size() - 2] -= fewest - sizes.last();
            sizes.last() = fewest;
        }
        QStringList elementTexts;
        for (const qint64 size : sizes)
            elementTexts << nestedText(size, deep);
        refused(QStringLiteral("texts: elements one past the bound of all texts"),
            files.write(QStringLiteral("past-bound-elements.rvx2"), textProject(elementTexts)),
            QStringLiteral("the texts hold more than %L1 elements together").arg(P::MaximumTextElements));
    }
    // Sixteen texts showing one 8,000 x 8,000 transparent picture (249 KB,
    // 256 MB decoded) as a table's background: decoded once for all of them,
    // and the pixmap each table's brush holds shares that decode.
    const QString sharedPicture = files.write(QStringLiteral("shared-8000.png"), blackPng(8000, "shared", true));
    loaded("16 texts with one 8000 x 8000 table background",
        files.write(QStringLiteral("shared-background.rvx2"),
            project(textItem(QStringLiteral("<table background=\"%1\"><tr><td>cell</td></tr></table>")
                                 .arg(QUrl::fromLocalFile(sharedPicture).toString()))
                        .repeated(16))),
        16);
    for (int count : { 1000000, 10000 }) {
        QByteArray urls;
        for (int i = 0; i < count; ++i)
            urls += "<fileUrl>" + files.path(QStringLiteral("gone-%1.png").arg(i)).toUtf8() + "</fileUrl>";
        refused((QStringLiteral("picture of %1 file names").arg(count)),
            files.write(QStringLiteral("urls-%1.rvx2").arg(count), project("<picture>" + urls + "</picture>\n")),
            QStringLiteral("a picture names more than %L1 files").arg(ProjectXmlCheck::MaximumFiles));
    }
    refused("picture of 100000 effect records",
        files.write(QStringLiteral("effects.rvx2"),
            project("<picture><fileUrl>" + tiny.toUtf8() + "</fileUrl><effects>"
                + repeated("<effect type=\"15\" param=\"10\" enable=\"1\"/>", 100000) + "</effects></picture>\n")),
        QStringLiteral("a picture holds more than %L1 effects").arg(ProjectXmlCheck::MaximumEffects));
    const QString tooManyAttributes
        = QStringLiteral("an element has more than %L1 attributes").arg(ProjectXmlCheck::MaximumElementAttributes);
    refused("element of 50000 attributes", files.write(QStringLiteral("attributes.rvx2"), project(attributed(50000))),
        tooManyAttributes);
    // An element of 63,000 attributes after a quote the reader does not read
    // as one: in a comment or an instruction of the document type's internal
    // subset, and in a comment of a UTF-16 project.
    const QByteArray manyAttributesItem = attributed(63000);
    refused("quote in a comment of the internal subset, element of 63000 attributes",
        files.write(
            QStringLiteral("subset-comment.rvx2"), project(manyAttributesItem, "<!DOCTYPE Collage [ <!-- ' --> ]>\n")),
        tooManyAttributes);
    refused("quote in an instruction of the internal subset, element of 63000 attributes",
        files.write(QStringLiteral("subset-instruction.rvx2"),
            project(manyAttributesItem, "<!DOCTYPE Collage [ <?pi ' ?> ]>\n")),
        tooManyAttributes);
    const QString utf16 = QString::fromUtf8(project("<!-- it's a comment -->\n" + manyAttributesItem));
    refused("UTF-16 project: quote in a comment, element of 63000 attributes",
        files.write(QStringLiteral("utf16.rvx2"),
            QByteArray("\xff\xfe", 2)
                + QByteArray(
                    reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * qsizetype(sizeof(char16_t)))),
        tooManyAttributes);
    // At the smallest size past the bound: a UTF-7 project after a
    // declaration longer than a glance at the file's start, its "<", "="
    // and ">" in base 64; an element given its attributes by defaults the
    // internal subset lists.
    QByteArray utf7 = project(attributed(ProjectXmlCheck::MaximumElementAttributes + 1) + "\n");
    utf7 = utf7.sliced(utf7.indexOf('\n') + 1)
               .replace("+", "+-")
               .replace("<", "+ADw-")
               .replace("=", "+AD0-")
               .replace(">", "+AD4-");
    refused(QStringLiteral("UTF-7 project after a long declaration, element of %1 attributes")
                .arg(ProjectXmlCheck::MaximumElementAttributes + 1),
        files.write(QStringLiteral("utf7.rvx2"),
            "<?xml version=\"1.0\"" + QByteArray(300, ' ') + "encoding=\"UTF-7\"?>\n" + utf7),
        tooManyAttributes);
    QByteArray defaults;
    for (int i = 0; i <= ProjectXmlCheck::MaximumElementAttributes; ++i)
        defaults += " a" + QByteArray::number(i) + " CDATA \"1\"";
    refused(QStringLiteral("%1 attribute defaults from the internal subset")
                .arg(ProjectXmlCheck::MaximumElementAttributes + 1),
        files.write(
            QStringLiteral("attlist.rvx2"), project("<a/>\n", "<!DOCTYPE Collage [ <!ATTLIST a" + defaults + "> ]>\n")),
        QStringLiteral("attribute-list declarations are not supported"));

    // Texts within every count whose layout or paint costs what no count
    // foresees: each whose item costs that is left out by the trial of texts
    // (TextTrial) before the canvas shows it, and kept; those whose editor
    // alone costs that open (the editor tries them as it opens). A thousand
    // items whose glyphs are stretched past the glyph cache open as far as
    // the project's budget allows, the rest kept.
    const QString tooLong = QStringLiteral("it would take too long to lay out and draw");
    const QStringList costlyItems { QStringLiteral("9,000 font families"), QStringLiteral("8,000 font sizes") };
    int costly = 0;
    for (const zt::test::CostlyText &text : zt::test::costlyTexts()) {
        const QString file = QStringLiteral("costly-%1.rvx2").arg(costly++);
        if (costlyItems.contains(text.name))
            textLeftOut(QStringLiteral("text: %1").arg(text.name), file, text.html, tooLong);
        else
            loaded(QStringLiteral("text: %1").arg(text.name), files.write(file, project(textItem(text.html))), 1);
    }
    const QByteArray stretched = stretchedItem(zt::test::formattedRuns(490, 8), QRect(-1740, -414, 3480, 828));
    cases.append({ QStringLiteral("1000 texts of 490 characters stretched past the glyph cache"),
        opening(files.write(QStringLiteral("stretched.rvx2"), project(stretched.repeated(1000)))),
        QStringLiteral("Loading error"), leftOutTextsLead, -1, 0 });
    // The trial cannot be made: the rest opens, and the box says why.
    const QString absent = files.path(QStringLiteral("absent/zenvoro-tarmeno-texttrial"));
    const QString untriedText = zt::test::formattedRuns(3000, 8);
    const QString untried = files.write(QStringLiteral("untried.rvx2"), project(textItem(untriedText)));
    cases.append({ QStringLiteral("text tried by a program that cannot be started"), opening(untried),
        QStringLiteral("Loading error"),
        leftOutText(untriedText,
            QStringLiteral("it could not be tried: the program %1 cannot be started (execve: No such file or "
                           "directory)")
                .arg(absent)),
        0, 0, -1, false, { QStringLiteral("HOSTILE_TEXT_TRIAL=") + absent } });
    // A thousand items of ordinary formatted text, short and long: shown
    // without a trial, each within the envelope of bounded cost.
    loaded(QStringLiteral("1000 items with short formatted texts"),
        files.write(QStringLiteral("short-texts.rvx2"),
            project(richTextItem(zt::test::formattedRuns(40, 10)).repeated(ProjectXmlCheck::MaximumItems))),
        ProjectXmlCheck::MaximumItems);
    loaded(QStringLiteral("1000 items with long formatted texts"),
        files.write(QStringLiteral("long-texts.rvx2"),
            project(richTextItem(zt::test::formattedRuns(490, 8)).repeated(ProjectXmlCheck::MaximumItems))),
        ProjectXmlCheck::MaximumItems);
    // Tried and accepted: a paragraph of lines each with a small picture,
    // which a bound on the pictures' weight had refused; pictures far into a
    // long paragraph of words (a paragraph of one word that long is a text
    // too long to lay out).
    loaded(QStringLiteral("text: lines with small pictures in one paragraph"),
        files.write(QStringLiteral("inline-pictures.rvx2"), project(textItem(zt::test::inlinePictures()))), 1);
    loaded(QStringLiteral("text: pictures far into a long paragraph"),
        files.write(QStringLiteral("far-pictures.rvx2"),
            project(textItem(zt::test::pictureWeightText(2 * zt::test::heavyPictureWeight, QStringLiteral("words "))))),
        1);

    // Accepted: a project of 1,000 items with pages of formatted text, a few
    // style sheets and pictures with their effect records and moved files;
    // the largest project the bounds admit; a collage of 40 camera photos
    // and 10 formatted texts.
    const QString smallSheet = files.write(
        QStringLiteral("small.css"), QByteArray("p { margin: 2px; }\n.title { font-weight: bold; }\n").repeated(8));
    const QString twoPages = formattedHtml(22);
    const QString caption = formattedHtml(1);
    const QString styled = QString(caption).replace(QStringLiteral("</head>"),
        QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>").arg(smallSheet));
    QByteArray moved = picture;
    moved.replace("<fileUrl>",
        "<fileUrl>" + files.path(QStringLiteral("old/1/tiny.png")).toUtf8() + "</fileUrl><fileUrl>"
            + files.path(QStringLiteral("old/2/tiny.png")).toUtf8() + "</fileUrl><fileUrl>"
            + files.path(QStringLiteral("old/3/tiny.png")).toUtf8() + "</fileUrl><fileUrl>");
    loaded("1000 items with pages of formatted text",
        files.write(QStringLiteral("pages.rvx2"),
            project(richTextItem(twoPages).repeated(5) + richTextItem(styled).repeated(3)
                + richTextItem(caption).repeated(70) + moved.repeated(bound - 78))),
        bound);
    // Every bound at once: texts at every bound of all texts; the other
    // items pictures of as many file names (all but the last gone) and
    // effect records as a picture may hold.
    const QStringList fullTexts = textsAtEveryBound();
    QByteArray fullPicture = picture;
    QByteArray goneNames;
    for (int i = 1; i < ProjectXmlCheck::MaximumFiles; ++i)
        goneNames += "<fileUrl>" + files.path(QStringLiteral("old/%1/tiny.png").arg(i)).toUtf8() + "</fileUrl>";
    fullPicture.replace("<fileUrl>", goneNames + "<fileUrl>");
    const int records = int(fullPicture.count("<effect "));
    fullPicture.replace("<effects>",
        "<effects>"
            + repeated("<effect type=\"15\" param=\"10\" enable=\"1\"/>", ProjectXmlCheck::MaximumEffects - records));
    loaded("largest accepted project",
        files.write(QStringLiteral("largest.rvx2"),
            project(textProjectItems(fullTexts) + fullPicture.repeated(bound - int(fullTexts.size())))),
        bound);
    // The photos are four pictures under 40 names; a picture item is
    // written from the file, so it is made from a small copy of each.
    const QSize photoSize = photos == HostilePhotos::CameraSized ? QSize(6000, 4000) : QSize(1600, 1200);
    QByteArray collage;
    for (int i = 0; i < 4; ++i) {
        const QByteArray bytes = zt::test::jpegBytes(makePhoto(photoSize.width(), photoSize.height(), i), 90);
        for (int copy = i; copy < 40; copy += 4) {
            const QString file = files.write(QStringLiteral("camera-%1.jpg").arg(copy), bytes);
            collage += pictureItem(file, QRect(-160, -120, 320, 240));
        }
    }
    collage += richTextItem(formattedHtml(12)).repeated(10);
    QStringList collageArguments = opening(files.write(QStringLiteral("collage.rvx2"), project(collage)));
    // 40 decoded camera photos take 3.8 GB.
    if (photos == HostilePhotos::CameraSized)
        collageArguments << QStringLiteral("8192");
    cases.append({ QStringLiteral("collage of 40 camera photos and 10 formatted texts"), collageArguments, QString(),
        QString(), 50, 0 });
    // Texts a little past the envelope of texts shown untried (in twelve
    // families, or of 3,000 characters), each tried as the project opens,
    // beside the same inside it (in two families).
    QByteArray texted;
    for (int i = 0; i < 20; ++i)
        texted += pictureItem(files.path(QStringLiteral("camera-%1.jpg").arg(i)), QRect(-160, -120, 320, 240));
    texted += richTextItem(zt::test::formattedRuns(3000, 8)).repeated(60);
    QStringList textedArguments = opening(files.write(QStringLiteral("texted-collage.rvx2"), project(texted)));
    if (photos == HostilePhotos::CameraSized)
        textedArguments << QStringLiteral("8192");
    cases.append({ QStringLiteral("collage of 20 camera photos and 60 texts of 3,000 characters"), textedArguments,
        QString(), QString(), 80, 0 });
    for (const auto &[name, families] :
        { std::pair { QStringLiteral("2"), QStringList { QStringLiteral("Sans"), QStringLiteral("Serif") } },
            std::pair { QStringLiteral("12"), zt::test::twelveFamilies() } })
        loaded(QStringLiteral("60 texts of 490 characters in %1 families").arg(name),
            files.write(QStringLiteral("families-%1.rvx2").arg(name),
                project(richTextItem(zt::test::formattedRunsIn(490, 8, families)).repeated(60))),
            60);

    // 30 camera photos, with the canvas's fine-tune effects on and without,
    // in 3 GB of address space. Camera-sized, their pictures do not all fit
    // (one with its effects holds 7 bytes a pixel, 168 MB): those that do not
    // are named.
    const QByteArray effects = zt::test::cameraEffectsXml();
    QByteArray plainThirty;
    for (int i = 0; i < 30; ++i)
        plainThirty += pictureItem(files.path(QStringLiteral("camera-%1.jpg").arg(i)), QRect(-160, -120, 320, 240));
    QByteArray effectThirty = plainThirty;
    for (qsizetype at = effectThirty.indexOf("<effects"); at >= 0; at = effectThirty.indexOf("<effects", at + 1)) {
        const qsizetype end = effectThirty.indexOf("</effects>", at);
        if (end < 0) {
            files.fail(QStringLiteral("a picture item without its effects' end"));
            break;
        }
        effectThirty.replace(at, end + qsizetype(sizeof "</effects>") - 1 - at, effects);
    }
    if (!effectThirty.contains(effects))
        files.fail(QStringLiteral("the picture items hold no effects to replace"));
    for (const auto &[name, items] : { std::pair { QStringLiteral("30 camera photos"), plainThirty },
             std::pair { QStringLiteral("30 camera photos with effects"), effectThirty } })
        cases.append({ QStringLiteral("collage of %1 in 3 GB").arg(name),
            { QStringLiteral("project"),
                files.write(
                    QStringLiteral("%1.rvx2").arg(name).replace(QLatin1Char(' '), QLatin1Char('-')), project(items)),
                QStringLiteral("3072") },
            QString(), QString(), 30, 0, -1, true });

    // A panorama of six photos whose headers claim 20,000 x 20,000 pixels.
    if (!QDir(folder).mkpath(QStringLiteral("photos")))
        files.fail(QStringLiteral("cannot make the photo folder"));
    const QByteArray claiming = jpegClaiming(20000, 20000);
    if (claiming.isEmpty())
        files.fail(QStringLiteral("cannot make a JPEG"));
    QStringList stitch { QStringLiteral("panorama") };
    for (int i = 0; i < 6; ++i)
        stitch << files.write(QStringLiteral("photos/view%1.jpg").arg(i), claiming);
    cases.append({ QStringLiteral("panorama of six 20000 x 20000 photos"), stitch, QString(), QString(), -1, -1001 });

    // A panorama of three icons whose directories say 1 x 1 and which hold
    // 20,000 x 20,000 PNGs: weighed as the largest picture a decode may
    // make, they are refused before any is decoded.
    if (!QDir(folder).mkpath(QStringLiteral("icons")))
        files.fail(QStringLiteral("cannot make the icon folder"));
    QStringList icons { QStringLiteral("panorama") };
    for (int i = 0; i < 3; ++i)
        icons << files.write(
            QStringLiteral("icons/icon%1.ico").arg(i), zt::test::iconHolding(blackPng(20000, QByteArray::number(i))));
    cases.append({ QStringLiteral("panorama of three icons saying 1 x 1 holding 20000 x 20000"), icons, QString(),
        QString(), -1, -1001 });

    if (error)
        *error = files.error();
    return files.error().isEmpty() ? cases : QList<HostileCase>();
}

HostileReport runHostileChild(
    const QString &program, const QStringList &arguments, int capMs, const QStringList &environment)
{
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : environment)
        variables.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(variables);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    HostileReport report;
    if (!child.waitForStarted()) {
        report.failure = QStringLiteral("did not start");
        return report;
    }
    if (!child.waitForFinished(capMs)) {
        child.kill();
        child.waitForFinished();
        report.failure = QStringLiteral("still running after %1 ms: killed").arg(capMs);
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
