/*
 * Checks that a canvas survives its XML form: what it writes by default, how it reads size modes,
 * backgrounds and items, and that writing, reading and writing again gives the same project. The
 * tests build small XML fragments or save a filled canvas, read them into a fresh canvas, and
 * compare names, values, bytes or rendered pixels. A large part follows pictures whose file is
 * absent and texts a reading is told to leave out, which are not shown but must be written back in
 * their place. The image files of the first step are shared through the members, so they are made
 * before the other tests run; tests that rename or add files beside a project use a directory of
 * their own.
 */
#include "beziercubicitem.h"
#include "boundtexts.h"
#include "canvas.h"
#include "canvastesthelpers.h"
#include "contentstack.h"
#include "cpixmap.h"
#include "framecatalog.h"
#include "itemxmlhelpers.h"
#include "picturecontent.h"
#include "projectbounds.h"
#include "renderscratch.h"
#include "testmain.h"
#include "testpictures.h"
#include "textcontent.h"
#include "texttesthelpers.h"

#include <QBuffer>
#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace canvastest;
using itemxml::childNames;

namespace {

// The element as text with every element's attributes sorted and the
// "preview" left out: what two writes of the same canvas must share.
QString canonical(const QDomElement &element, int depth = 0)
{
    // Walks the tree from the top down, two blanks of indentation per level, and writes no end
    // tags: the indentation alone tells where an element closes. A failed comparison therefore
    // shows a difference by its place in the tree.
    QString text = QString(depth * 2, QLatin1Char(' ')) + QLatin1Char('<') + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList pairs;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        pairs << attribute.name() + QStringLiteral("=\"") + attribute.value() + QLatin1Char('"');
    }
    // Qt keeps the attributes of an element in a hash, so two equal elements may list them in
    // different orders. Sorting the finished name="value" strings makes the result depend on the
    // content alone.
    pairs.sort();
    for (const QString &pair : std::as_const(pairs))
        text += QLatin1Char(' ') + pair;
    text += QStringLiteral(">\n");
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // A "preview" is skipped at whatever depth it stands, together with its children. Text and
        // CDATA come out alike, and comments and processing instructions leave no trace, so the
        // comparison is about content and not about spelling.
        if (child.isElement()) {
            if (child.toElement().tagName() != QLatin1String("preview"))
                text += canonical(child.toElement(), depth + 1);
        } else if (child.isText() || child.isCDATASection()) {
            text += QString((depth + 1) * 2, QLatin1Char(' ')) + child.nodeValue() + QLatin1Char('\n');
        }
    }
    return text;
}

QString childText(const QDomElement &element, const QString &path)
{
    // A step that is not found gives a null element, and asking a null element for a child gives
    // null again, so the loop needs no check of its own. The "(none)" at the end keeps a missing
    // element apart from one that is there but empty, which gives an empty string.
    QDomElement current = element;
    for (const QString &name : path.split(QLatin1Char('/')))
        current = current.firstChildElement(name);
    return current.isNull() ? QStringLiteral("(none)") : current.text();
}

// A canvas read from a "canvas" element holding children.
void readCanvas(Canvas &canvas, const QString &children)
{
    // QVERIFY returns from the function it stands in, here this helper. With malformed children
    // the failure is recorded, but the calling test goes on with a canvas that has read nothing,
    // so later failures of that test can be mere consequences.
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<Collage><canvas>%1</canvas></Collage>").arg(children)));
    canvas.readXml(document.documentElement().firstChildElement(QStringLiteral("canvas")));
}

// One complete picture element with its rectangle centred on its own origin, from -50 to 50 and
// from -40 to 40, so that the position is also the middle of the picture. Tests rely on this when
// they ask the scene what lies at that point.
QString picture(const QString &path, const QString &extra = QString(), double x = 100)
{
    // The number goes in first and the two strings together in one call. A call with several
    // strings replaces all their places in a single pass, so a percent sign followed by a digit in
    // the path is not taken for another place. The path is escaped because it may hold "&"; extra
    // is inserted as it is, being markup itself.
    return QStringLiteral("<picture><rect><x>-50</x><y>-40</y><w>100</w><h>80</h></rect>"
                          "<pos><x>%1</x><y>100</y></pos><zvalue>1</zvalue><visible>1</visible>"
                          "<frame>0</frame><fileUrl>%2</fileUrl>%3</picture>")
        .arg(x)
        .arg(path.toHtmlEscaped(), extra);
}

// The item's own element as written, its z value aside.
QString itemWithoutZ(AbstractContent &item, const QDir &baseDir)
{
    // The z value tells where an item stands in its canvas, not what the item is. Without it, the
    // same picture read into two canvases can be compared as text.
    QDomDocument document;
    QDomElement element = itemxml::writeItem(item, document, baseDir);
    element.removeChild(element.firstChildElement(QStringLiteral("zvalue")));
    return document.toString();
}

// The numbers are not limited to 0..255. Tests pass 300 or -1 on purpose to get a colour that
// reads as invalid.
QString color(int red, int green, int blue)
{
    return QStringLiteral("<red>%1</red><green>%2</green><blue>%3</blue>").arg(red).arg(green).arg(blue);
}

} // namespace

// Each private slot is a test that Qt Test finds by name. A slot ending in "_data" is no test: it
// runs before the one it is named after and fills the table whose rows that test is then run with,
// once for each row.
class TestCanvasXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeDefaults();
    void writeSizeMode_data();
    void writeSizeMode();
    void readSizeMode_data();
    void readSizeMode();
    void readBackground_data();
    void readBackground();
    void invalidBorderColourRenders();
    void readItems();
    void openKeepsNoRenderBuffer();
    void firstBackgroundWins();
    void readClearsAndRelayouts();
    void roundTrip();
    void keptPicturesHoldTheirPlace_data();
    void keptPicturesHoldTheirPlace();
    void addedAboveEveryKeptPicture();
    void keptPicturesReadAsTheyWereRead_data();
    void keptPicturesReadAsTheyWereRead();
    void keptPicturesStayWithinTheirBound_data();
    void keptPicturesStayWithinTheirBound();
    void keptTextsHoldTheirPlace_data();
    void keptTextsHoldTheirPlace();
    void keptTextsKeepWhatTheyHold();
    void keptTextsCountInTotals_data();
    void keptTextsCountInTotals();

private:
    // The directory with the shared images is removed with the test object. Both paths below point
    // into it and stay empty until initTestCase has run.
    QTemporaryDir m_dir;
    QString m_red;
    QString m_green;
};

// Qt Test calls this before the other tests and runs none of them if a check here fails, so they
// can use both paths without testing them again. The second file has a letter outside ASCII in its
// name, which takes such a path through every test that uses it.
void TestCanvasXml::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_red = writeImage(m_dir, QStringLiteral("red.png"), filled(40, 30, Qt::red));
    m_green = writeImage(m_dir, QStringLiteral("grün.png"), filled(40, 30, Qt::green));
    QVERIFY(!m_red.isEmpty() && !m_green.isEmpty());
}

// childNames gives the children in document order, so the comparisons below fix the order of the
// elements and not just their presence. A change in what a new canvas writes must be matched here.
void TestCanvasXml::writeDefaults()
{
    Canvas canvas(96, 96, nullptr);
    QDomDocument document;
    const QDomElement element = writeCanvas(canvas, document);
    QCOMPARE(childNames(element), (QStringList { "mode", "background", "content", "preview" }));
    QCOMPARE(childNames(element.firstChildElement("mode")), QStringList { "id" });
    QCOMPARE(childText(element, "mode/id"), QStringLiteral("0"));

    const QDomElement background = element.firstChildElement("background");
    QCOMPARE(childNames(background),
        (QStringList {
            "mode", "back-properties", "background-Gradient-color", "background-color", "foreground-color" }));
    QCOMPARE(childText(background, "mode"), QStringLiteral("2"));
    QCOMPARE(background.firstChildElement("back-properties").attribute("ratio"), QStringLiteral("2"));
    const QStringList rgb { "red", "green", "blue" };
    QCOMPARE(childNames(background.firstChildElement("background-Gradient-color")), (QStringList { "top", "bottom" }));
    // Each path is followed from the background element. If a step is missing, the walk ends at a
    // null element, which has no children, and the comparison with the three colour names fails at
    // that place instead of at a text further on.
    const struct
    {
        const char *path;
        QStringList values;
    } colours[] = {
        { "background-Gradient-color/top", { "192", "192", "192" } },
        { "background-Gradient-color/bottom", { "80", "80", "80" } },
        { "background-color", { "255", "255", "255" } },
        { "foreground-color", { "255", "0", "0" } },
    };
    for (const auto &colour : colours) {
        QDomElement element = background;
        for (const QString &name : QString::fromLatin1(colour.path).split(QLatin1Char('/')))
            element = element.firstChildElement(name);
        QCOMPARE(childNames(element), rgb);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(element.firstChildElement(rgb[i]).text(), colour.values[i]);
    }
    QVERIFY(childNames(element.firstChildElement("content")).isEmpty());

    // One CDATA section holding a 48 x 48 PNG.
    const QDomNode cdata = element.firstChildElement("preview").firstChild();
    QVERIFY(cdata.isCDATASection());
    QVERIFY(cdata.nextSibling().isNull());
    // The text is undone step by step: base64 to bytes, the PNG signature at their start, then the
    // decoded image. Checking the signature first tells wrong encoding from a PNG that holds a
    // wrong image. In the literal, the hexadecimal escape ends at the "P", which is no hexadecimal
    // digit.
    const QByteArray png = QByteArray::fromBase64(cdata.nodeValue().toLatin1());
    QVERIFY(png.startsWith("\x89PNG"));
    const QImage preview = QImage::fromData(png, "PNG");
    QCOMPARE(preview.size(), QSize(48, 48));
}

void TestCanvasXml::writeSizeMode_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("modeId");
    QTest::addColumn<QStringList>("expected"); // id, w, h, dpiX, dpiY
    QTest::newRow("exact 1920 x 1080") << QSizeF(1920, 1080) << 1 << QStringList { "1", "1920", "1080", "96", "96" };
    // Numbers are written with six significant digits: 1234567 becomes 1.23457e+06, which reads
    // back as 1234570. A large size that is not round is therefore not kept exactly by a project.
    QTest::newRow("six digits") << QSizeF(1234567, 0.5) << 1 << QStringList { "1", "1.23457e+06", "0.5", "96", "96" };
    // The single entry says that no size element is expected; the test tells the two cases apart
    // by the length of the list.
    QTest::newRow("adaptive") << QSizeF(-1, -1) << 0 << QStringList { "0" };
}

void TestCanvasXml::writeSizeMode()
{
    QFETCH(QSizeF, size);
    QFETCH(int, modeId);
    QFETCH(QStringList, expected);
    Canvas canvas(96, 96, nullptr);
    canvas.sizeMode()->setSize(size);
    canvas.sizeMode()->setModeId(modeId);
    // The view is given a size unlike any in the table. The size written must be the one of the
    // mode, so 10 must not turn up among the values.
    canvas.resizeScene(QSize(10, 10));
    QDomDocument document;
    const QDomElement element = writeCanvas(canvas, document);
    // The id comes first and the texts of the size element are appended in document order. One
    // comparison then covers the mode, the size and the resolution, and a failure shows the whole
    // of what was written.
    QStringList values { childText(element, "mode/id") };
    const QDomElement sizeElement = element.firstChildElement("mode").firstChildElement("size");
    QCOMPARE(childNames(sizeElement), expected.size() > 1 ? (QStringList { "w", "h", "dpiX", "dpiY" }) : QStringList());
    for (const QString &name : childNames(sizeElement))
        values << sizeElement.firstChildElement(name).text();
    QCOMPARE(values, expected);
}

// The canvas of the test starts with 96 by 120 dots per inch and an unset size of -1 by -1. Rows
// that expect these values say that nothing was taken from the element, and the two unequal
// numbers show a mix-up of the axes.
void TestCanvasXml::readSizeMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("dpi");
    QTest::addColumn<int>("modeId");

    const QString sized = QStringLiteral("<mode><id>1</id><size><w>%1</w><h>%2</h><dpiX>%3</dpiX><dpiY>%4</dpiY>"
                                         "</size></mode>");
    QTest::newRow("exact") << sized.arg("1920", "1080", "300", "150") << QSizeF(1920, 1080) << QSizeF(300, 150) << 1;
    // 1234570 and 1080.5 can both be held exactly in a float, so the expected doubles are exact
    // even though the reader goes through single precision.
    QTest::newRow("read in single precision")
        << sized.arg("1.23457e+06", "1080.5", "72", "72") << QSizeF(1234570, 1080.5) << QSizeF(72, 72) << 1;
    // The two resolutions are taken together or not at all. In this row and the next one of them
    // is 300, a usable number, but the other is 0 or 1, and the canvas keeps both 96 and 120. The
    // size beside them is still read.
    QTest::newRow("dpiX 0 keeps the resolution")
        << sized.arg("800", "600", "0", "300") << QSizeF(800, 600) << QSizeF(96, 120) << 1;
    QTest::newRow("dpiY 1 keeps the resolution")
        << sized.arg("800", "600", "300", "1") << QSizeF(800, 600) << QSizeF(96, 120) << 1;
    // Text that is no number reads as 0. For the width that gives a width of 0; for dpiX the 0 is
    // a resolution that cannot be used, so the pair is refused as in the rows above.
    QTest::newRow("not a number") << sized.arg("wide", "600", "x", "300") << QSizeF(0, 600) << QSizeF(96, 120) << 1;
    // 1e40 is finite as a double but lies above the largest float, about 3.4e38, so it becomes
    // infinite on reading, like "inf" itself. Both become 0, while the valid resolution is
    // accepted.
    QTest::newRow("infinite") << sized.arg("inf", "1e40", "300", "300") << QSizeF(0, 0) << QSizeF(300, 300) << 1;
    QTest::newRow("not a number at all") << sized.arg("nan", "600", "300", "300") << QSizeF(0, 600) << QSizeF(300, 300)
                                         << 1;
    // 16777216 is the largest size accepted, and 16777218 is the next float above it. An odd
    // number between them would be rounded and could not show on which side the limit lies.
    QTest::newRow("above 2^24") << sized.arg("16777218", "16777216", "300", "300") << QSizeF(0, 16777216)
                                << QSizeF(300, 300) << 1;
    // The id is taken although there is no size to go with it, so a mode can be read whose size is
    // still -1 by -1. Code that uses a size mode after reading has to cope with that.
    QTest::newRow("without size") << QStringLiteral("<mode><id>3</id></mode>") << QSizeF(-1, -1) << QSizeF(96, 120)
                                  << 3;
    QTest::newRow("without id") << QStringLiteral("<mode/>") << QSizeF(-1, -1) << QSizeF(96, 120) << 0;
    QTest::newRow("legacy project wrapper")
        << QStringLiteral("<project>%1</project>").arg(sized.arg("640", "480", "200", "200")) << QSizeF(640, 480)
        << QSizeF(200, 200) << 1;
    QTest::newRow("no mode element") << QString() << QSizeF(-1, -1) << QSizeF(96, 120) << 0;
}

void TestCanvasXml::readSizeMode()
{
    QFETCH(QString, mode);
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, dpi);
    QFETCH(int, modeId);
    // The canvas gets two unequal resolutions for the rows that keep them, as the table explains.
    Canvas canvas(96, 120, nullptr);
    readCanvas(canvas, mode);
    QCOMPARE(canvas.sizeMode()->size(), size);
    QCOMPARE(canvas.sizeMode()->dpiX(), dpi.width());
    QCOMPARE(canvas.sizeMode()->dpiY(), dpi.height());
    QCOMPARE(canvas.sizeMode()->modeId(), modeId);
    // Whatever was read, the scene gets a size that can be laid out.
    canvas.resizeScene(QSize(300, 200));
    QVERIFY(canvas.sceneSize().width() >= 0 && canvas.sceneSize().height() >= 0);
}

void TestCanvasXml::readBackground_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QList<QColor>>("colours"); // top, bottom, background, border

    // The first place stands in the start tag and in the end tag, and one call fills both. The
    // same text thus serves for the current element name and the older one, so both are held to
    // the same result.
    const QString full
        = QStringLiteral("<%1><mode>1</mode><back-properties ratio=\"1\"/>"
                         "<background-Gradient-color><top>%2</top><bottom>%3</bottom></background-Gradient-color>"
                         "<background-color>%4</background-color><foreground-color>%5</foreground-color></%1>");
    const QList<QColor> written { QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12) };
    const QString args[] = { color(1, 2, 3), color(4, 5, 6), color(7, 8, 9), color(10, 11, 12) };
    QTest::newRow("current names") << full.arg("background", args[0], args[1], args[2], args[3]) << 1 << 1 << written;
    QTest::newRow("legacy desk") << full.arg("desk", args[0], args[1], args[2], args[3]) << 1 << 1 << written;
    // 300 is out of range for a colour part, and QColor then becomes invalid instead of being cut
    // to 255. The three other colours are read as usual, so one bad colour does not spoil the
    // rest.
    QTest::newRow("red 300 gives an invalid border colour") << full.arg("background", args[0], args[1], args[2],
        color(300, 0, 0)) << 1 << 1 << QList<QColor> { written[0], written[1], written[2], QColor() };
    const QColor black(0, 0, 0);
    // There is a difference between an element with gaps and no element at all. Here the
    // background is present, so whatever it lacks is read as 0 or black and replaces the setting;
    // in the last row it is absent, and the settings of the canvas stay.
    QTest::newRow("missing colours read black, missing ratio ignores")
        << QStringLiteral("<background><mode>0</mode><back-properties/></background>") << 0 << 0
        << QList<QColor> { black, black, black, black };
    // The ratio is compared as a number of Qt::AspectRatioMode, in which 0 ignores the ratio, 1
    // keeps it and 2 keeps it by expanding. 7 is none of these and falls back to 0, as "two" does
    // for the mode.
    QTest::newRow("unknown ratio, malformed mode")
        << QStringLiteral("<background><mode>two</mode><back-properties ratio=\"7\"/></background>") << 0 << 0
        << QList<QColor> { black, black, black, black };
    const CanvasBackground defaults;
    QTest::newRow("no background element keeps the settings")
        << QString() << 2 << 2
        << QList<QColor> { defaults.gradientTop, defaults.gradientBottom, defaults.color, QColor(Qt::red) };
}

void TestCanvasXml::readBackground()
{
    QFETCH(QString, background);
    QFETCH(int, mode);
    QFETCH(int, ratio);
    QFETCH(QList<QColor>, colours);
    Canvas canvas(96, 96, nullptr);
    // The checker and the border's width and left edge are set to values a new canvas need not
    // have. If a reading replaced the whole settings instead of what the project stores, the
    // checks at the end would see it.
    CanvasBackground checker;
    checker.showChecker = true;
    canvas.setBackConfig(checker);
    CanvasBorder border;
    border.width = 60;
    border.left = true;
    canvas.setBorder(border);

    readCanvas(canvas, background);
    const CanvasBackground read = canvas.backConfig();
    // The ratio is asked of the canvas and the fourth colour of its border, although both come
    // from the same background element: reading spreads that element over several settings.
    QCOMPARE(read.mode, mode);
    QCOMPARE(int(canvas.backRatio()), ratio);
    QCOMPARE(read.gradientTop, colours[0]);
    QCOMPARE(read.gradientBottom, colours[1]);
    QCOMPARE(read.color, colours[2]);
    QCOMPARE(canvas.border().color, colours[3]);
    // Not stored, so kept.
    QVERIFY(read.showChecker);
    QCOMPARE(canvas.border().width, 60);
    QVERIFY(canvas.border().left);
}

void TestCanvasXml::invalidBorderColourRenders()
{
    Canvas canvas(96, 96, nullptr);
    // Both colours are invalid, one by a part above the range and one by a part below it, and the
    // mode is one no table row above uses. Reading must take them as they are, and rendering must
    // cope with them.
    readCanvas(canvas,
        QStringLiteral("<mode><id>1</id><size><w>100</w><h>80</h><dpiX>72</dpiX><dpiY>72</dpiY></size></mode>"
                       "<background><mode>7</mode><foreground-color>%1</foreground-color>"
                       "<background-color>%2</background-color></background>")
            .arg(color(300, 0, 0), color(0, -1, 0)));
    canvas.resizeScene(QSize(10, 10));
    QVERIFY(!canvas.border().color.isValid());
    QVERIFY(!canvas.backConfig().color.isValid());
    // The project does not store which edges are shown, so the top one is switched on by hand;
    // otherwise the invalid colour might not be used in painting. Starting from the canvas's own
    // border carries the invalid colour along.
    CanvasBorder border = canvas.border();
    border.top = true;
    canvas.setBorder(border);
    // The image has the 100 by 80 size read above, so no scaling comes in between. The pixel
    // looked at is below the middle, away from the top edge, and shows the background alone.
    const QImage image = canvas.renderImage(QSize(100, 80), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(100, 80));
    // An unknown background mode fills nothing.
    QCOMPARE(image.pixel(50, 60), qRgba(0, 0, 0, 0));
    // A mode the canvas does not know is written back as the number it was read with. Replacing it
    // by a known one would change the project by merely opening and saving it.
    QDomDocument document;
    const QDomElement element = writeCanvas(canvas, document);
    QCOMPARE(childText(element, "background/mode"), QStringLiteral("7"));
}

// Five children are read: a picture, an unknown element that names a readable file, a picture
// whose file is missing, another picture and a text. Three items are expected, in document order,
// so the two that give none must neither leave a gap nor stop the reading.
void TestCanvasXml::readItems()
{
    Canvas canvas(96, 96, nullptr);
    readCanvas(canvas,
        QStringLiteral("<content>%1<sticker><fileUrl>%2</fileUrl></sticker>%3%4"
                       "<text><pos><x>5</x><y>6</y></pos><zvalue>3</zvalue><visible>1</visible></text></content>")
            .arg(picture(m_red), m_red, picture(m_dir.filePath(QStringLiteral("missing.png"))),
                picture(m_green, QString(), 300)));
    QCOMPARE(canvas.contentCount(), 3);
    const QList<AbstractContent *> contents = canvas.contents();
    auto *first = dynamic_cast<PictureContent *>(contents[0]);
    auto *second = dynamic_cast<PictureContent *>(contents[1]);
    QVERIFY(first && second);
    QCOMPARE(first->filePaths(), QStringList { m_red });
    QCOMPARE(second->filePaths(), QStringList { m_green });
    QCOMPARE(second->pos(), QPointF(300, 100));
    QVERIFY(dynamic_cast<TextContent *>(contents[2]));
    QCOMPARE(contents[2]->zValue(), 3.0);
    // Nothing unreadable stays in the scene either.
    int inScene = 0;
    for (QGraphicsItem *item : canvas.items())
        inScene += dynamic_cast<AbstractContent *>(item) != nullptr;
    QCOMPARE(inScene, 3);
    QVERIFY(!canvas.isModified());
}

// The first renders of an open pass one buffer on from picture to picture;
// once the open is done it is given back, not held until its timer ends.
void TestCanvasXml::openKeepsNoRenderBuffer()
{
    Canvas canvas(96, 96, nullptr);
    // With an effect switched on, each picture has to be rendered through its effects during the
    // reading, which is what the buffer is for.
    const QString brighter = QStringLiteral("<effects><effect type=\"17\" param=\"25\" enable=\"1\"/></effects>");
    readCanvas(canvas,
        QStringLiteral("<content>%1%2</content>").arg(picture(m_red, brighter), picture(m_green, brighter, 300)));
    QCOMPARE(canvas.contentCount(), 2);
    // First it is made sure that the effects were read and are in force. Without this the last
    // check could pass simply because nothing had been rendered. The list of effects starts at
    // Saturation, so an effect's index is its distance from it.
    for (AbstractContent *item : canvas.contents()) {
        const auto *picture = dynamic_cast<PictureContent *>(item);
        QVERIFY(picture && !picture->effectsWithheld());
        QVERIFY(picture->effects().at(PictureEffect::Brightness - PictureEffect::Saturation)->enabled);
    }
    QVERIFY(!RenderScratch::isKept());
}

void TestCanvasXml::firstBackgroundWins()
{
    Canvas canvas(96, 96, nullptr);
    const QString mark = QStringLiteral("<set-as-background/>");
    // Three pictures claim to be the background. The first has no file, so the claim passes to the
    // second; the third comes too late and becomes an ordinary picture.
    readCanvas(canvas,
        QStringLiteral("<content>%1%2%3</content>")
            .arg(picture(m_dir.filePath(QStringLiteral("missing.png")), mark), picture(m_red, mark),
                picture(m_green, mark)));
    QCOMPARE(canvas.contentCount(), 2);
    auto *background = canvas.backPicture();
    QVERIFY(background);
    QCOMPARE(background->filePaths(), QStringList { m_red });
    // The background item is still one of the contents and counts among them, but is not visible
    // as an item. The last picture must stay visible although it had the mark as well.
    QVERIFY(!background->isVisible());
    QVERIFY(canvas.contents().last()->isVisible());
    QVERIFY(!canvas.isModified());

    // Written back with the mark on the background item only, last; the
    // picture not found stays in its place, without the mark it lost to
    // the background the canvas has.
    QDomDocument document;
    const QDomElement element = writeCanvas(canvas, document);
    const QDomElement content = element.firstChildElement("content");
    QCOMPARE(childNames(content), (QStringList { "picture", "picture", "picture" }));
    const QDomElement notFound = content.firstChildElement();
    QCOMPARE(notFound.firstChildElement("fileUrl").text(), m_dir.filePath(QStringLiteral("missing.png")));
    QVERIFY(notFound.firstChildElement("set-as-background").isNull());
    QCOMPARE(childNames(notFound.nextSiblingElement()).last(), QStringLiteral("set-as-background"));
    QVERIFY(content.lastChildElement().firstChildElement("set-as-background").isNull());
}

void TestCanvasXml::readClearsAndRelayouts()
{
    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(800, 600));
    QVERIFY(canvas.addPicture(m_red, filled(40, 30, Qt::red), QPoint(100, 100)));
    // The guarded pointer turns null when the item is deleted, so the test can ask about the old
    // item without touching freed memory.
    QPointer<AbstractContent> old = canvas.contents().first();
    QVERIFY(canvas.isModified());
    // Listening starts after the first resize and the added picture, so the one signal expected
    // below is the one the reading sends. More than one would mean that the layout is done again
    // several times for one project.
    QSignalSpy relayout(&canvas, &AbstractScene::sceneSizeChanged);
    readCanvas(canvas, QStringLiteral("<content>%1</content>").arg(picture(m_green)));
    QCOMPARE(relayout.size(), 1);
    QCOMPARE(canvas.contentCount(), 1);
    QVERIFY(!canvas.contents().contains(old));
    QVERIFY(!canvas.isModified());
    // The old item has left the contents at once, but may be deleted later from the event loop.
    // This check lets events run until the pointer is null or the time is up.
    QTRY_VERIFY(!old);

    // A write clears the selection and the flag.
    canvas.addText();
    // The new text is selected and marks the canvas as modified. Both are checked beforehand so
    // that the two checks after writing show a change.
    QVERIFY(canvas.isModified());
    QVERIFY(!canvas.selectedItems().isEmpty());
    QDomDocument document;
    writeCanvas(canvas, document);
    QVERIFY(canvas.selectedItems().isEmpty());
    QVERIFY(!canvas.isModified());
}

void TestCanvasXml::roundTrip()
{
    // Every setting is given a value other than what a fresh canvas would show by itself, as far
    // as the project can store it. A value lost on the way then shows in the text comparison or in
    // the pixels.
    Canvas canvas(96, 96, nullptr);
    canvas.sizeMode()->setSize(QSizeF(640, 480));
    canvas.sizeMode()->setModeId(1);
    canvas.resizeScene(QSize(640, 480));
    CanvasBackground background;
    background.gradientTop = QColor(250, 200, 10);
    background.gradientBottom = QColor(10, 60, 120);
    canvas.setBackConfig(background);
    canvas.setBackRatio(Qt::KeepAspectRatio);
    CanvasBorder border;
    border.color = QColor(20, 180, 40);
    border.top = border.right = true;
    canvas.setBorder(border);

    const QString photo = writeImage(m_dir, QStringLiteral("photo.png"), TestPictures::asymmetric(120, 80));
    QVERIFY(canvas.setBackPicture(writeImage(m_dir, QStringLiteral("back.png"), TestPictures::asymmetric(64, 32)),
        TestPictures::asymmetric(64, 32)));
    QVERIFY(canvas.addPicture(photo, TestPictures::asymmetric(120, 80), QPoint(200, 150)));
    // The picture just added is the last of the contents, which is why the cast can do without a
    // check. The same holds for the green picture further down.
    auto *first = static_cast<PictureContent *>(canvas.contents().last());
    first->applyEffect(PictureEffect { PictureEffect::Brightness, 30, QRect(), false });
    first->applyEffect(PictureEffect { PictureEffect::FlipHorizontal, 0, QRect(), false });
    first->applyEffect(PictureEffect { PictureEffect::Opacity, 0.5, QRect(), false });
    first->setFrame(FrameCatalog::createFrame(2));
    // A frame's style keeps only its first colour; a colour chosen in the
    // panel, as here, is both colours of its gradient.
    first->setFrameColor(QColor(200, 30, 60));
    first->setShadowColor(Qt::red);
    QVERIFY(canvas.addPicture(m_green, filled(40, 30, Qt::green), QPoint(450, 300)));
    canvas.contents().last()->setRotation(20);
    canvas.contents().last()->setShadowColor(QColor(0, 0, 60));
    canvas.contents().last()->setFrameColor(QColor(250, 250, 250));
    TextContent *text = canvas.createText(QPoint(320, 380));
    text->setHtml(texttest::html({ QStringLiteral("Round trip") }));
    text->shapeEditor()->setControlPoints({ { -150, 20 }, { -50, -60 }, { 150, 20 }, { 50, -60 } });
    // A new item shows no shadow until one is set, a read one always does.
    text->setShadowColor(QColor(60, 60, 60));
    canvas.clearSelection();

    QDomDocument firstDocument;
    const QDomElement written = writeCanvas(canvas, firstDocument);
    // The copy starts with 72 dots per inch and is laid out in a 10 by 10 view. The 96 checked
    // below and the 640 by 480 of the image can thus come from the project alone.
    Canvas copy(72, 72, nullptr);
    copy.readXml(written);
    copy.resizeScene(QSize(10, 10));
    QDomDocument secondDocument;
    const QDomElement rewritten = writeCanvas(copy, secondDocument);
    // The texts are compared before the images because a difference in them names the element,
    // while one in the pixels says only how far they are apart. The previews are left out of it,
    // being images themselves.
    QCOMPARE(canonical(rewritten), canonical(written));
    QCOMPARE(copy.sizeMode()->dpiX(), 96.0);
    // The border's edges, width and alpha are the mode's settings, not the
    // project's.
    CanvasBorder copyBorder = border;
    copyBorder.color = copy.border().color;
    QCOMPARE(copyBorder, border);
    copy.setBorder(copyBorder);

    const QImage before = canvas.renderImage(canvas.sceneSize(), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    const QImage after = copy.renderImage(copy.sceneSize(), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    QCOMPARE(after.size(), QSize(640, 480));

    const QImage a = TestPictures::visible(before);
    const QImage b = TestPictures::visible(after);
    // The largest difference of one channel in one pixel counts, not a sum, so a small spot that
    // is wrong is not lost in the average. Up to 2 of 255 is let pass, which leaves room for
    // rounding such as that of numbers written with six digits.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max({ worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("largest difference %1").arg(worst)));
}

namespace {

// How the stacking of a canvas changes.
enum class Restack { ToFront, Raise, Lower, ToBack, Add, Delete };

// The pictures of canvas by the name of the file each shows, back to front.
QString pictureNames(const Canvas &canvas)
{
    // The cast is unchecked, so this may be used with canvases that hold nothing but pictures. The
    // files have one-letter names, so the result reads as the stacking itself, for example "abc".
    QString names;
    for (AbstractContent *item : canvas.contents())
        names += QFileInfo(static_cast<PictureContent *>(item)->filePaths().value(0)).baseName();
    return names;
}

} // namespace

// Needed for the enum to be a column of a test table. The macro has to stand at global scope after
// the type is defined, hence between the helpers and the test that uses it.
Q_DECLARE_METATYPE(Restack)

void TestCanvasXml::keptPicturesHoldTheirPlace_data()
{
    // The mover is named by its file, and the expected order includes k although the canvas does
    // not show it. What matters is on which side of k a moved picture ends, which the shown
    // pictures alone cannot tell.
    QTest::addColumn<Restack>("restack");
    QTest::addColumn<QString>("mover");
    // The pictures written, and shown after a new reading, back to front.
    QTest::addColumn<QString>("expected");

    // Pictures a, k, b and c, one over the other, k left out.
    QTest::newRow("the one before it to front") << Restack::ToFront << "a"
                                                << "kbca";
    // The shown pictures go from a, b, c to b, a, c. The picture k was between a and b and stays
    // with the one that did not move, directly above a, which gives b, a, k, c.
    QTest::newRow("the one after it to back") << Restack::ToBack << "b"
                                              << "bakc";
    // One step up takes a past b in the shown order, and past k on the way. k stays below b, its
    // neighbour that has not moved, so the result is k, b, a, c and not b, k, a, c.
    QTest::newRow("the one before it raised past it") << Restack::Raise << "a"
                                                      << "kbac";
    QTest::newRow("the one after it lowered past it") << Restack::Lower << "b"
                                                      << "bakc";
    // The move takes place wholly above k: b and c change places, and k keeps its place directly
    // above a.
    QTest::newRow("the one after it raised") << Restack::Raise << "b"
                                             << "akcb";
    // A move that changes nothing, here and in the next row, must not shift k either.
    QTest::newRow("the top one to front") << Restack::ToFront << "c"
                                          << "akbc";
    QTest::newRow("the bottom one to back") << Restack::ToBack << "a"
                                            << "akbc";
    QTest::newRow("the one before it deleted") << Restack::Delete << "a"
                                               << "kbc";
    QTest::newRow("a picture added") << Restack::Add << "n"
                                     << "akbcn";
}

// A picture a reading left out holds its place among the items as they are
// restacked, added and removed: it is written there, the z values rising
// along the whole content, and a new reading that finds its file stacks
// every picture as written, a new one on top of all.
void TestCanvasXml::keptPicturesHoldTheirPlace()
{
    QFETCH(Restack, restack);
    QFETCH(QString, mover);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Canvas original(96, 96, nullptr);
    original.resizeScene(QSize(800, 600));
    // Five files are written but four pictures added. The file n waits for the row that adds a
    // picture later. All pictures share one position, so that the order in which they are drawn
    // can be read off at one point.
    for (const QChar name : QStringLiteral("akbcn")) {
        const QString file = writeImage(dir, QString(name) + QStringLiteral(".png"), filled(40, 30, Qt::darkCyan));
        QVERIFY(!file.isEmpty());
        if (name != QLatin1Char('n'))
            QVERIFY(original.addPicture(file, filled(40, 30, Qt::darkCyan), QPoint(300, 200)));
    }
    QDomDocument project;
    const QDomElement written = writeCanvas(original, project);

    const QString kept = dir.filePath(QStringLiteral("k.png"));
    // Moving the file away under another name makes the reading fail for this picture, and moving
    // it back later makes it readable again with the same path and content.
    QVERIFY(QFile::rename(kept, kept + QStringLiteral(".away")));
    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(800, 600));
    canvas.readXml(written);
    QCOMPARE(pictureNames(canvas), QStringLiteral("abc"));
    QCOMPARE(canvas.leftOutCount(), 1);

    const QList<AbstractContent *> items = canvas.contents();
    // For the row that adds a picture, the mover "n" is not found, the index is -1 and value()
    // gives a null pointer. That row does not use it. The other rows find their picture because
    // the index in "abc" is the index among the shown items.
    AbstractContent *moved = items.value(QStringLiteral("abc").indexOf(mover));
    switch (restack) {
    case Restack::ToFront:
        // The signal is sent on the item's behalf, the way the item asks for a restacking itself.
        // The test thus goes through the connection the canvas has made and not past it.
        emit moved->changeStack(ContentStack::ToFront);
        break;
    case Restack::Raise:
        emit moved->changeStack(ContentStack::Raise);
        break;
    case Restack::Lower:
        emit moved->changeStack(ContentStack::Lower);
        break;
    case Restack::ToBack:
        emit moved->changeStack(ContentStack::ToBack);
        break;
    case Restack::Add:
        QVERIFY(
            canvas.addPicture(dir.filePath(QStringLiteral("n.png")), filled(40, 30, Qt::darkCyan), QPoint(300, 200)));
        break;
    case Restack::Delete:
        canvas.deleteContent(moved);
        break;
    }

    QDomDocument saved;
    const QDomElement content = writeCanvas(canvas, saved).firstChildElement(QStringLiteral("content"));
    QString order;
    QList<double> zValues;
    for (QDomElement item = content.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        // The order is taken from the file names as written, so k is found here although no item
        // shows it. The z values are collected alongside, because a later reading stacks by them
        // and not just by the order of the elements.
        order += QFileInfo(item.firstChildElement(QStringLiteral("fileUrl")).text()).baseName();
        zValues << item.firstChildElement(QStringLiteral("zvalue")).text().toDouble();
    }
    QCOMPARE(order, expected);
    // Two equal values would leave the stacking undecided, so each must be truly greater than the
    // one before.
    for (qsizetype i = 1; i < zValues.size(); ++i)
        QVERIFY2(zValues.at(i - 1) < zValues.at(i),
            qPrintable(
                QStringLiteral("z values of %1: %2 then %3").arg(order).arg(zValues.at(i - 1)).arg(zValues.at(i))));

    QVERIFY(QFile::rename(kept + QStringLiteral(".away"), kept));
    Canvas reopened(96, 96, nullptr);
    reopened.resizeScene(QSize(800, 600));
    reopened.readXml(saved.documentElement().firstChildElement(QStringLiteral("canvas")));
    QCOMPARE(pictureNames(reopened), expected);
    QCOMPARE(reopened.leftOutCount(), 0);
    // As drawn: the pictures at their common point, back to front.
    QString drawn;
    // The scene is asked for the items at the common point from the lowest to the topmost. Items
    // that are not pictures are passed over, so parts lying at the same point do not disturb the
    // order.
    for (QGraphicsItem *item : reopened.items(QPointF(300, 200), Qt::IntersectsItemShape, Qt::AscendingOrder))
        if (auto *picture = dynamic_cast<PictureContent *>(item))
            drawn += QFileInfo(picture->filePaths().value(0)).baseName();
    QCOMPARE(drawn, expected);
}

// A project may list its pictures in another order than their z values;
// a picture added after reading it comes above every one, those left out
// included, and is drawn on top once they can be read again.
void TestCanvasXml::addedAboveEveryKeptPicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString children;
    // k has the highest value, 9, and is the one left out. Of the pictures that remain the highest
    // is 2, so a new picture placed just above those, at 3, would come to lie under k as soon as
    // its file is back.
    for (const auto &[name, z] : { std::pair { "a", 2 }, { "k", 9 }, { "b", 1 } }) {
        const QString file
            = writeImage(dir, QLatin1String(name) + QStringLiteral(".png"), filled(40, 30, Qt::darkCyan));
        QVERIFY(!file.isEmpty());
        // The helper writes a z value of 1 into each picture, and it is exchanged here. The
        // searched text must match the helper's exactly, or the picture silently keeps the 1.
        children += picture(file).replace(
            QStringLiteral("<zvalue>1</zvalue>"), QStringLiteral("<zvalue>%1</zvalue>").arg(z));
    }
    const QString kept = dir.filePath(QStringLiteral("k.png"));
    QVERIFY(QFile::rename(kept, kept + QStringLiteral(".away")));
    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(800, 600));
    readCanvas(canvas, QStringLiteral("<content>%1</content>").arg(children));
    QCOMPARE(canvas.leftOutCount(), 1);
    const QString added = writeImage(dir, QStringLiteral("n.png"), filled(40, 30, Qt::darkCyan));
    QVERIFY(canvas.addPicture(added, filled(40, 30, Qt::darkCyan), QPoint(100, 100)));

    QDomDocument saved;
    const QDomElement written = writeCanvas(canvas, saved);
    QVERIFY(QFile::rename(kept + QStringLiteral(".away"), kept));
    Canvas reopened(96, 96, nullptr);
    reopened.resizeScene(QSize(800, 600));
    reopened.readXml(written);
    QCOMPARE(reopened.contentCount(), 4);
    // Without an order given, the scene lists the items from the topmost down, so the first is the
    // one seen on top. The point is the common middle of the pictures.
    const QList<QGraphicsItem *> drawn = reopened.items(QPointF(100, 100), Qt::IntersectsItemShape);
    QVERIFY(!drawn.isEmpty());
    auto *top = dynamic_cast<PictureContent *>(drawn.first());
    QVERIFY(top);
    QCOMPARE(QFileInfo(top->filePaths().value(0)).fileName(), QStringLiteral("n.png"));
}

void TestCanvasXml::keptPicturesReadAsTheyWereRead_data()
{
    // A picture element; %1 is the file it names.
    QTest::addColumn<QString>("element");

    // The children that rows share. Each row puts them in for its first place and the text "%1"
    // for its second. Since both go in with a single pass, that "%1" is left standing for the
    // test, which fills it with the path of its own file.
    const QString common = QStringLiteral("<rect><x>-50</x><y>-40</y><w>100</w><h>80</h></rect>"
                                          "<pos><x>120.5</x><y>100</y></pos><zvalue>1</zvalue><visible>1</visible>");
    QTest::newRow("children and attributes of no meaning")
        << QStringLiteral("<picture>%1<sticker size=\"3\"><label>summer</label></sticker><fileUrl>%2</fileUrl>"
                          "<caption lang=\"en\">beach</caption></picture>")
               .arg(common, QStringLiteral("%1"));
    // No current file element is there; the older name has to lead to the file. What is written
    // back uses the names the picture itself writes, which the comparison of the child names
    // checks.
    QTest::newRow("an older project's path")
        << QStringLiteral("<picture>%1<path>%2</path></picture>").arg(common, QStringLiteral("%1"));
    QTest::newRow("an older project's shadow colour")
        << QStringLiteral("<picture>%1<shadowColor>ff00ff00</shadowColor><fileUrl>%2</fileUrl></picture>")
               .arg(common, QStringLiteral("%1"));
    // The path stands one level deeper, below an element the reader does not know. The test
    // expects one picture once the file exists, so such a path still counts as the picture's file.
    QTest::newRow("a file name below a child of no meaning")
        << QStringLiteral("<picture>%1<history><fileUrl>%2</fileUrl></history></picture>")
               .arg(common, QStringLiteral("%1"));
    // Known elements with unknown attributes, an effect that is switched off and one without
    // attributes. These are the details in which an element copied as it stands would differ from
    // what a picture writes.
    QTest::newRow("opacity, frame, shadow, transformation and effects")
        << QStringLiteral("<picture>%1<opacity>0.5</opacity>"
                          "<frame color=\"ff102030\" opacity=\"200\" margin=\"5\" style=\"x\">1</frame>"
                          "<shadow blurRadius=\"7\" color=\"ff800000\" spread=\"4\"/>"
                          "<transformation xRot=\"10\" yRot=\"-5\" zRot=\"30\" w=\"1\"/><fileUrl>%2</fileUrl>"
                          "<effects><effect type=\"17\" param=\"25\" enable=\"1\" note=\"x\"/>"
                          "<effect type=\"1\" param=\"0\" enable=\"0\"/><effect/></effects></picture>")
               .arg(common, QStringLiteral("%1"));
}

// A picture a reading left out is written back as the picture writes
// itself: what the readers read of its element, each child as the picture
// writes it, nothing else. Read again once its file is there, it is the
// picture the element it was read from makes.
void TestCanvasXml::keptPicturesReadAsTheyWereRead()
{
    QFETCH(QString, element);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("kept.png"));
    // At this point the file has a name but does not exist, so the first reading leaves the
    // picture out. The same text is read again further down, when the file is there.
    const QString content = QStringLiteral("<content>%1</content>").arg(element.arg(file.toHtmlEscaped()));

    Canvas canvas(96, 96, nullptr);
    readCanvas(canvas, content);
    QCOMPARE(canvas.contentCount(), 0);
    QCOMPARE(canvas.leftOutCount(), 1);
    QDomDocument saved;
    const QDomElement written = writeCanvas(canvas, saved);
    const QDomElement copy = written.firstChildElement(QStringLiteral("content")).firstChildElement();

    // Writing the image now makes both later readings succeed. One reads the original element, the
    // other what the canvas wrote for it, and both should give the same picture.
    QVERIFY(!writeImage(dir, QStringLiteral("kept.png"), filled(40, 30, Qt::darkCyan)).isEmpty());
    Canvas asRead(96, 96, nullptr);
    readCanvas(asRead, content);
    QCOMPARE(asRead.contentCount(), 1);
    AbstractContent *original = asRead.contents().first();
    QDomDocument shown;
    // The element kept without an image must have the same children in the same order as one
    // written by a real picture. This catches an extra or missing child before the values are
    // compared.
    QCOMPARE(childNames(copy), childNames(itemxml::writeItem(*original, shown, asRead.baseDir)));

    Canvas reopened(96, 96, nullptr);
    reopened.readXml(written);
    QCOMPARE(reopened.contentCount(), 1);
    // Both pictures are written anew and compared as text, so a value that was lost or altered in
    // the kept element shows here even where the child names agree.
    QCOMPARE(itemWithoutZ(*reopened.contents().first(), reopened.baseDir), itemWithoutZ(*original, asRead.baseDir));
}

void TestCanvasXml::keptPicturesStayWithinTheirBound_data()
{
    QTest::addColumn<QString>("names"); // file names, separated by "|"
    QTest::addColumn<int>("firstKept");
    QTest::addColumn<int>("keptNames"); // -1: some, not all

    const QString folder = QStringLiteral("/nowhere/");
    // Gives as many names as a picture may have. The running number makes each name different, so
    // the test can tell which ones were kept; the repeated character sets their length.
    const auto named = [&folder](int length, QChar c) {
        QStringList names;
        for (int i = 0; i < ProjectBounds::MaximumFileNames; ++i)
            names << folder + QString::number(i) + QString(length, c);
        return names.join(QLatin1Char('|'));
    };
    QTest::newRow("short names") << named(200, QLatin1Char('a')) << 0 << ProjectBounds::MaximumFileNames;
    // The bound is on bytes as written: escaped, and in UTF-8.
    QTest::newRow("names of a thousand characters") << named(1000, QLatin1Char('a')) << 0 << -1;
    // An ampersand is written as "&amp;", five bytes, so each of these names takes about 2500
    // bytes, though it has just over 500 characters. In the next row each ideograph takes three
    // bytes in UTF-8, about 1500 for a name. Counting characters would let too much through in
    // both.
    QTest::newRow("names of 500 ampersands") << named(500, QLatin1Char('&')) << 0 << -1;
    QTest::newRow("names of 500 ideographs") << named(500, QChar(0x6771)) << 0 << -1;
    // The first name alone is over the bound and is dropped, but the search does not end there:
    // the short one after it still fits. Hence the first kept name is number 1 and one name is
    // written.
    QTest::newRow("a name longer than the bound, then a short one") << folder
            + QString(ProjectBounds::MaximumKeptPictureBytes, QLatin1Char('a')) + QStringLiteral("|") + folder
            + QStringLiteral("short.png") << 1 << 1;
}

// However long the names of a picture left out, its element as written
// into a project stays within the bound a kept picture has, with as many of
// its names, first ones first, as fit; its effect records and the rest of
// what it writes are kept whole.
void TestCanvasXml::keptPicturesStayWithinTheirBound()
{
    QFETCH(QString, names);
    QFETCH(int, firstKept);
    QFETCH(int, keptNames);

    const QStringList files = names.split(QLatin1Char('|'));
    QString urls;
    for (const QString &file : files)
        urls += QStringLiteral("<fileUrl>%1</fileUrl>").arg(file.toHtmlEscaped());
    // As many records as a picture may hold, with the longest numbers.
    QString records;
    // The smallest 32-bit integer and the lowest double are about the longest numbers the
    // attributes can hold. With the full number of effects they take as much room as records can,
    // which leaves the least for the names.
    for (int i = 0; i < ProjectBounds::MaximumEffects; ++i)
        records += QStringLiteral("<effect type=\"-2147483648\" param=\"-1.7976931348623157e+308\" enable=\"1\"/>");
    Canvas canvas(96, 96, nullptr);
    readCanvas(canvas,
        QStringLiteral("<content><picture><rect><x>-16777216</x><y>-16777216</y><w>16777216</w><h>16777216</h></rect>"
                       "<pos><x>-16777216</x><y>-16777216</y></pos><zvalue>-1.7976931348623157e+308</zvalue>"
                       "<visible>1</visible><opacity>0.123456789</opacity>"
                       "<frame color=\"ff102030\" opacity=\"200\" margin=\"5\">1</frame>"
                       "<shadow blurRadius=\"7.123456789\" color=\"ff800000\" visible=\"0\"/>"
                       "<transformation xRot=\"-0.1234567890123456\" yRot=\"-0.1234567890123456\" "
                       "zRot=\"-1.7976931348623157e+308\"/>%1<effects>%2</effects></picture></content>")
            .arg(urls, records));
    QCOMPARE(canvas.leftOutCount(), 1);

    QDomDocument document;
    writeCanvas(canvas, document);
    // The element with its indentation in a project, its line feeds
    // included.
    const QByteArray project = document.toByteArray(2);
    const QByteArray open = "      <picture>";
    const QByteArray close = "      </picture>\n";
    const qsizetype begin = project.indexOf(open);
    const qsizetype end = project.indexOf(close, begin);
    QVERIFY(begin >= 0 && end > begin);
    // From the first blank before the start tag to the line feed after the end tag. The position
    // found for the end tag is where its line begins, so its whole length is added.
    const qsizetype bytes = end + close.size() - begin;
    QVERIFY2(bytes <= ProjectBounds::MaximumKeptPictureBytes, qPrintable(QString::number(bytes)));

    const QDomElement kept = document.documentElement()
                                 .firstChildElement(QStringLiteral("canvas"))
                                 .firstChildElement(QStringLiteral("content"))
                                 .firstChildElement();
    QStringList written;
    for (QDomElement url = kept.firstChildElement(QStringLiteral("fileUrl")); !url.isNull();
         url = url.nextSiblingElement(QStringLiteral("fileUrl")))
        written << url.text();
    // Where the exact number depends on the lengths, it is enough that more than one name was kept
    // and not all of them. Together with the comparison below this shows that the list was cut,
    // not emptied.
    if (keptNames < 0)
        QVERIFY2(written.size() > 1 && written.size() < files.size(), qPrintable(QString::number(written.size())));
    else
        QCOMPARE(written.size(), keptNames);
    // The names kept must be an unbroken run of the original list, from the first that is
    // expected. A name missing in the middle or a changed order would fail.
    QCOMPARE(written, files.mid(firstKept, written.size()));
    QCOMPARE(kept.firstChildElement(QStringLiteral("effects")).childNodes().size(), ProjectBounds::MaximumEffects);
}

namespace {

// The project as the application writes its file.
QByteArray projectBytes(Canvas &canvas)
{
    // Tests that compare byte for byte use this rather than a tree, since two trees can be equal
    // in content while the files differ.
    QDomDocument document;
    writeCanvas(canvas, document);
    return zt::test::writtenByDomWriter(document);
}

// The items of a project's file, back to front, each as the bytes of its
// element there: from the line of its start tag (an item stands at depth 3,
// after six blanks) to that of the next, or to the content's end. Text and
// attribute values hold "<" escaped, so a line of six blanks and a "<" is a
// tag.
QList<QByteArray> itemsOf(const QByteArray &file)
{
    // The line feeds around the tag make sure that a whole line at this depth is meant. Adding the
    // length puts the beginning on the first blank of the first item.
    const QByteArray open = "\n    <content>\n";
    const qsizetype begin = file.indexOf(open) + open.size();
    const qsizetype end = file.indexOf("\n    </content>\n", begin) + 1;
    // When the start is not found, indexOf gives -1 and the beginning is one less than the length
    // searched for; when the end is not found, the end is 0. Both cases give an empty list instead
    // of a slice out of range.
    if (begin < open.size() || end <= begin)
        return {};
    const QByteArray content = file.sliced(begin, end - begin);
    QList<QByteArray> items;
    qsizetype start = 0;
    // The first item is not found by this search, having no line feed before it in the slice, so
    // its beginning is the 0 set above. Children stand deeper, after more than six blanks, and do
    // not match.
    for (qsizetype at = content.indexOf("\n      <"); at >= 0; at = content.indexOf("\n      <", at + 1)) {
        // Eight characters on from the line feed, past six blanks and the "<", is the first
        // character of the tag. A slash there means the end of the current item, not the beginning
        // of another.
        if (content.at(at + 8) == '/')
            continue;
        items << content.sliced(start, at + 1 - start);
        start = at + 1;
    }
    // No further tag follows the last item, so it is taken up to the end of the slice, its line
    // feed included like that of the others.
    items << content.sliced(start);
    return items;
}

// The items of a file by what they are: "p" a picture, "k" the text to be
// left out (the one holding "left out"), "t" another text.
QString itemLetters(const QList<QByteArray> &items)
{
    // The letters depend on the words the tests put into their texts: a text becomes "k" by
    // holding "left out" somewhere in its element. Other texts of these tests must not contain
    // those words.
    QString letters;
    for (const QByteArray &item : items)
        letters += item.startsWith("      <picture") ? QLatin1Char('p')
            : item.contains("left out")              ? QLatin1Char('k')
                                                     : QLatin1Char('t');
    return letters;
}

// The "canvas" element of a file.
QDomElement canvasOf(QDomDocument &document, const QByteArray &file)
{
    // The caller supplies the document and can use it again: parsing replaces what it held. The
    // element returned belongs to that document.
    document.setContent(file);
    return document.documentElement().firstChildElement(QStringLiteral("canvas"));
}

// Comparing the totals as one line of text shows all the numbers when a test fails, not merely
// that two structures differ.
QString totalsText(const ProjectBounds::TextTotals &totals)
{
    return QStringLiteral("characters %1, cells %2, list items %3, elements %4, pictures %5, anchors %6")
        .arg(totals.characters)
        .arg(totals.tableCells)
        .arg(totals.listItems)
        .arg(totals.elements)
        .arg(totals.pictures)
        .arg(totals.anchors);
}

} // namespace

void TestCanvasXml::keptTextsHoldTheirPlace_data()
{
    QTest::addColumn<bool>("background"); // the text left out is the background
    QTest::addColumn<QString>("mover"); // the item restacked, "p" or "t"; none when empty
    QTest::addColumn<int>("opcode");
    // The items written, back to front.
    QTest::addColumn<QString>("expected");

    // A picture p, the text k left out and a text t, one over the other.
    QTest::newRow("as read") << false << QString() << 0 << "pkt";
    // The same rule as for pictures left out: p passes k and t, and k stays below t. In the next
    // row t goes below p, and k stays above p.
    QTest::newRow("the picture before it to front") << false << "p" << int(ContentStack::ToFront) << "ktp";
    QTest::newRow("the text after it to back") << false << "t" << int(ContentStack::ToBack) << "tpk";
    QTest::newRow("the picture before it raised past it") << false << "p" << int(ContentStack::Raise) << "ktp";
    QTest::newRow("the text after it lowered past it") << false << "t" << int(ContentStack::Lower) << "tpk";
    // A text that was the background when saved must come back as one even though the canvas had
    // no such item meanwhile. The next row adds a restacking, after which the mark must still be
    // on the same text.
    QTest::newRow("the background, as read") << true << QString() << 0 << "pkt";
    QTest::newRow("the background, the picture before it to front")
        << true << "p" << int(ContentStack::ToFront) << "ktp";
}

// A text left out is kept, not shown, as read: saving writes its element
// back byte for byte in its place among the items as they are restacked,
// but for its z value, which rises along the content; a background left out
// is written as the background. The project saved opens to the same
// project, and with nothing left out shows the text where it was written.
void TestCanvasXml::keptTextsHoldTheirPlace()
{
    QFETCH(bool, background);
    QFETCH(QString, mover);
    QFETCH(int, opcode);
    QFETCH(QString, expected);

    // The project is written by a canvas and not by hand, so its bytes are those the application
    // would give. This is what allows the byte comparison later.
    Canvas original(96, 96, nullptr);
    original.resizeScene(QSize(800, 600));
    QVERIFY(original.addPicture(m_red, filled(40, 30, Qt::red), QPoint(300, 200)));
    TextContent *leftOut = original.createText(QPoint(300, 200));
    leftOut->setHtml(texttest::html({ QStringLiteral("words left out"), QStringLiteral("and a second line") }));
    original.createText(QPoint(300, 200))->setHtml(texttest::html({ QStringLiteral("ordinary words") }));
    if (background)
        original.setBackContent(leftOut);
    const QByteArray first = projectBytes(original);
    const QList<QByteArray> firstItems = itemsOf(first);
    QCOMPARE(itemLetters(firstItems), QStringLiteral("pkt"));
    // The middle item is kept as bytes, mark included. It is the measure for everything saved
    // afterwards.
    const QByteArray kept = firstItems.at(1);
    QCOMPARE(kept.contains("<set-as-background/>"), background);

    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(800, 600));
    QDomDocument firstDocument;
    // The function at the end is asked with the number of each text, counted from 0 among the
    // texts alone, and answers whether it is to be shown. The picture before it does not count, so
    // 0 is the middle item.
    canvas.readXml(canvasOf(firstDocument, first), nullptr, runInPlace, [](int text) { return text != 0; });
    QCOMPARE(canvas.contentCount(), 2);
    QCOMPARE(canvas.leftOutCount(), 1);
    QVERIFY(dynamic_cast<PictureContent *>(canvas.contents().at(0)));
    const auto *shown = dynamic_cast<TextContent *>(canvas.contents().at(1));
    QVERIFY(shown);
    QCOMPARE(texttest::plainText(*shown), QStringLiteral("ordinary words"));
    // The background left out is not among the shown items, so the canvas reports none, although
    // it writes one on saving. Leaving a text out is no change to the project either.
    QVERIFY(!canvas.backContent());
    QVERIFY(!canvas.isModified());

    if (!mover.isEmpty()) {
        // Two items are shown, the picture at 0 and the ordinary text at 1. The restacking must
        // also mark the canvas as modified, since the order saved will differ.
        emit canvas.contents().at(mover == QLatin1String("p") ? 0 : 1)->changeStack(opcode);
        QVERIFY(canvas.isModified());
    }
    const QByteArray saved = projectBytes(canvas);
    const QList<QByteArray> savedItems = itemsOf(saved);
    QCOMPARE(itemLetters(savedItems), expected);
    // The z values number the whole content from 1; as read, they are those
    // the application wrote.
    const qsizetype at = expected.indexOf(QLatin1Char('k'));
    QByteArray keptThere = kept;
    // The text was written second, so it had the value 2. For an expected order "ktp" it stands at
    // index 0 and must now have 1, for "tpk" at index 2 and must have 3, and for "pkt" nothing
    // changes. Apart from this number the bytes must be the same.
    keptThere.replace(
        QByteArray("<zvalue>2</zvalue>"), QByteArray("<zvalue>") + QByteArray::number(at + 1) + "</zvalue>");
    QCOMPARE(savedItems.at(at), keptThere);
    for (qsizetype i = 0; i < savedItems.size(); ++i)
        QVERIFY2(savedItems.at(i).contains(QByteArray("<zvalue>") + QByteArray::number(i + 1) + "</zvalue>"),
            savedItems.at(i).constData());

    // Opened again leaving it out, the same project; opened in full, the
    // text is where it was written, the background if it was one.
    Canvas reopened(96, 96, nullptr);
    reopened.resizeScene(QSize(800, 600));
    QDomDocument savedDocument;
    // The number of the text in the saved order is how many other texts come before it. In "tpk"
    // the part before k is "tp" with one t, so it is text 1; in "ktp" and "pkt" it is text 0.
    const int textIndex = int(expected.first(at).count(QLatin1Char('t')));
    reopened.readXml(
        canvasOf(savedDocument, saved), nullptr, runInPlace, [textIndex](int text) { return text != textIndex; });
    QCOMPARE(reopened.leftOutCount(), 1);
    // Saving once more gives the same items byte for byte. Opening and saving repeatedly while
    // leaving the text out therefore does not let the project drift.
    QCOMPARE(itemsOf(projectBytes(reopened)), savedItems);

    Canvas full(96, 96, nullptr);
    full.resizeScene(QSize(800, 600));
    full.readXml(canvasOf(savedDocument, saved));
    QCOMPARE(full.leftOutCount(), 0);
    QCOMPARE(full.contentCount(), 3);
    QString drawn;
    // Nothing is left out now, so the item that was kept as bytes appears as a real text. It is
    // recognised by how it begins, and its place must be the one it was written in.
    for (AbstractContent *item : full.contents()) {
        const auto *text = dynamic_cast<TextContent *>(item);
        drawn += !text                                                               ? QLatin1Char('p')
            : texttest::plainText(*text).startsWith(QLatin1String("words left out")) ? QLatin1Char('k')
                                                                                     : QLatin1Char('t');
    }
    QCOMPARE(drawn, expected);
    const auto *back = dynamic_cast<TextContent *>(full.backContent());
    QCOMPARE(back != nullptr, background);
    // The background has to be the right text with both its lines, not merely some text.
    if (back)
        QCOMPARE(texttest::plainText(*back), QStringLiteral("words left out\nand a second line"));
}

// Whatever a text left out holds, attributes and children of no meaning to
// the reader among them, is written back, only its z value and background
// mark being the canvas's.
void TestCanvasXml::keptTextsKeepWhatTheyHold()
{
    // Contains what a writer of its own would lose or change: unknown attributes and elements, a
    // comment, a processing instruction, CDATA beside escaped text, a broken z order number such
    // as 7.5 and values out of the ordinary. Writing it back from read values could not reproduce
    // this.
    const QString element
        = QStringLiteral("<text origin=\"import\" lang=\"de\"><rect><x>-50</x><y>-40</y><w>100</w><h>80</h></rect>"
                         "<pos><x>10</x><y>20</y></pos><zvalue>7.5</zvalue><!-- a note -->"
                         "<html-text><![CDATA[<p>kept <b>whole</b></p>]]> &amp; more</html-text>"
                         "<sticker size=\"3\"><label>summer<?hint no?></label><empty/></sticker>"
                         "<default-font font-family=\"Serif\" font-size=\"5000\"/><shape enabled=\"x\"/>"
                         "<set-as-background/></text>");
    QDomDocument document;
    QVERIFY(document.setContent(element));
    QDomElement expected = document.documentElement();
    // The mark is removed from the expected form because it depends on the canvas. The removal
    // changes this document but not the string, from which the canvases below still read the mark.
    expected.removeChild(expected.lastChildElement(QStringLiteral("set-as-background")));
    const QByteArray expectedBytes = zt::test::writtenByDomWriter(expected);

    for (const bool withPicture : { false, true }) {
        Canvas canvas(96, 96, nullptr);
        // Read after the background's picture, the text is no background;
        // read alone, it is, and goes with it.
        QDomDocument project;
        canvas.readXml(
            parseCanvas(project,
                QStringLiteral("<canvas><content>%1%2</content></canvas>")
                    .arg(withPicture ? picture(m_red, QStringLiteral("<set-as-background/>")) : QString(), element)),
            nullptr, runInPlace, [](int text) { return text != 0; });
        QCOMPARE(canvas.leftOutCount(), 1);
        QDomDocument saved;
        const QDomElement content = writeCanvas(canvas, saved).firstChildElement(QStringLiteral("content"));
        QDomElement written = content.lastChildElement();
        // The text must be the last child in both rounds, after the picture or alone.
        QCOMPARE(written.tagName(), QStringLiteral("text"));
        // The mark is written after the other children. If it is missing, the last one is the
        // shape from the original element, so the name of the last child tells whether the text is
        // the background.
        QCOMPARE(written.lastChildElement().tagName(),
            withPicture ? QStringLiteral("shape") : QStringLiteral("set-as-background"));
        if (!withPicture) {
            written.removeChild(written.lastChildElement());
            // Removing the background also drops a text that is kept and not shown, so nothing is
            // left out afterwards. The mark is taken from the written element too, for the
            // comparison that follows.
            canvas.removeBackContent();
            QCOMPARE(canvas.leftOutCount(), 0);
        }
        // The z value of 7.5 is expected unchanged: the picture before it has 1, the values rise
        // already, and nothing has been restacked.
        QCOMPARE(zt::test::writtenByDomWriter(written), expectedBytes);
    }
}

void TestCanvasXml::keptTextsCountInTotals_data()
{
    // Each row fills a different part of the totals, such as list items, table cells, pictures or
    // anchors. A part counted only for shown texts would make one of them fail.
    QTest::addColumn<QString>("html");

    QTest::newRow("paragraphs") << texttest::html({ QStringLiteral("one"), QStringLiteral("two words") });
    QTest::newRow("lists") << zt::test::listsText(40, 15, QStringLiteral("an item"));
    QTest::newRow("a table") << zt::test::cellsText(30, QStringLiteral("cell"));
    QTest::newRow("pictures and anchors")
        << zt::test::storedText(QStringLiteral("<p><a name=\"here\">x</a><img src=\"data:,1\" />"
                                               "<span id=\"there\">y</span><img src=\"data:,2\" /></p>"));
}

// A text left out counts toward the totals of all texts as it does shown,
// measured from the text it holds, until the canvas is cleared.
void TestCanvasXml::keptTextsCountInTotals()
{
    QFETCH(QString, html);
    // The HTML is escaped because it is the text of an element here, not its children. Both texts
    // go in with one call, so nothing inside them is taken for a place to fill.
    const QString content = QStringLiteral("<content><text><html-text>%1</html-text></text>"
                                           "<text><html-text>%2</html-text></text></content>")
                                .arg(texttest::html({ QStringLiteral("shown") }).toHtmlEscaped(), html.toHtmlEscaped());
    QDomDocument document;
    const QDomElement canvasElement = parseCanvas(document, QStringLiteral("<canvas>%1</canvas>").arg(content));

    Canvas shown(96, 96, nullptr);
    shown.readXml(canvasElement);
    QCOMPARE(shown.contentCount(), 2);
    Canvas kept(96, 96, nullptr);
    // The second text is left out and the first shown. The other canvas shows both, and the totals
    // of the two must be the same.
    kept.readXml(canvasElement, nullptr, runInPlace, [](int text) { return text != 1; });
    QCOMPARE(kept.contentCount(), 1);
    QCOMPARE(totalsText(kept.textTotals()), totalsText(shown.textTotals()));

    // Beside the text shown, it counts what it holds.
    const auto *own = static_cast<TextContent *>(kept.contents().first());
    // Given a text, the totals are those of the others without it. What remains is the text left
    // out, so the sum must be what measuring its HTML alone gives, added to empty totals.
    QCOMPARE(
        totalsText(kept.textTotals(own)), totalsText(ProjectBounds::TextTotals().plus(RichTextBounds::measure(html))));
    // Clearing drops the kept text with the shown one. If it stayed, its share would still count
    // against a project opened later in the same canvas.
    kept.clearContent();
    QCOMPARE(kept.leftOutCount(), 0);
    QCOMPARE(totalsText(kept.textTotals()), totalsText(ProjectBounds::TextTotals()));
}

ZT_TEST_MAIN(TestCanvasXml)
#include "tst_canvasxml.moc"
