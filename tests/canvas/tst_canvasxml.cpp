#include "beziercubicitem.h"
#include "canvas.h"
#include "canvastesthelpers.h"
#include "cpixmap.h"
#include "framecatalog.h"
#include "itemxmlhelpers.h"
#include "picturecontent.h"
#include "testmain.h"
#include "testpictures.h"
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
    QString text = QString(depth * 2, QLatin1Char(' ')) + QLatin1Char('<') + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList pairs;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        pairs << attribute.name() + QStringLiteral("=\"") + attribute.value() + QLatin1Char('"');
    }
    pairs.sort();
    for (const QString &pair : std::as_const(pairs))
        text += QLatin1Char(' ') + pair;
    text += QStringLiteral(">\n");
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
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
    QDomElement current = element;
    for (const QString &name : path.split(QLatin1Char('/')))
        current = current.firstChildElement(name);
    return current.isNull() ? QStringLiteral("(none)") : current.text();
}

// A canvas read from a "canvas" element holding children.
void readCanvas(Canvas &canvas, const QString &children)
{
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<Collage><canvas>%1</canvas></Collage>").arg(children)));
    canvas.readXml(document.documentElement().firstChildElement(QStringLiteral("canvas")));
}

QString picture(const QString &path, const QString &extra = QString(), double x = 100)
{
    return QStringLiteral("<picture><rect><x>-50</x><y>-40</y><w>100</w><h>80</h></rect>"
                          "<pos><x>%1</x><y>100</y></pos><zvalue>1</zvalue><visible>1</visible>"
                          "<frame>0</frame><fileUrl>%2</fileUrl>%3</picture>")
        .arg(x)
        .arg(path.toHtmlEscaped(), extra);
}

QString color(int red, int green, int blue)
{
    return QStringLiteral("<red>%1</red><green>%2</green><blue>%3</blue>").arg(red).arg(green).arg(blue);
}

} // namespace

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
    void firstBackgroundWins();
    void readClearsAndRelayouts();
    void roundTrip();

private:
    QTemporaryDir m_dir;
    QString m_red;
    QString m_green;
};

void TestCanvasXml::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_red = writeImage(m_dir, QStringLiteral("red.png"), filled(40, 30, Qt::red));
    m_green = writeImage(m_dir, QStringLiteral("grün.png"), filled(40, 30, Qt::green));
    QVERIFY(!m_red.isEmpty() && !m_green.isEmpty());
}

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
    QTest::newRow("six digits") << QSizeF(1234567, 0.5) << 1 << QStringList { "1", "1.23457e+06", "0.5", "96", "96" };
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
    canvas.resizeScene(QSize(10, 10));
    QDomDocument document;
    const QDomElement element = writeCanvas(canvas, document);
    QStringList values { childText(element, "mode/id") };
    const QDomElement sizeElement = element.firstChildElement("mode").firstChildElement("size");
    QCOMPARE(childNames(sizeElement), expected.size() > 1 ? (QStringList { "w", "h", "dpiX", "dpiY" }) : QStringList());
    for (const QString &name : childNames(sizeElement))
        values << sizeElement.firstChildElement(name).text();
    QCOMPARE(values, expected);
}

void TestCanvasXml::readSizeMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("dpi");
    QTest::addColumn<int>("modeId");

    const QString sized = QStringLiteral("<mode><id>1</id><size><w>%1</w><h>%2</h><dpiX>%3</dpiX><dpiY>%4</dpiY>"
                                         "</size></mode>");
    QTest::newRow("exact") << sized.arg("1920", "1080", "300", "150") << QSizeF(1920, 1080) << QSizeF(300, 150) << 1;
    QTest::newRow("read in single precision")
        << sized.arg("1.23457e+06", "1080.5", "72", "72") << QSizeF(1234570, 1080.5) << QSizeF(72, 72) << 1;
    QTest::newRow("dpiX 0 keeps the resolution")
        << sized.arg("800", "600", "0", "300") << QSizeF(800, 600) << QSizeF(96, 120) << 1;
    QTest::newRow("dpiY 1 keeps the resolution")
        << sized.arg("800", "600", "300", "1") << QSizeF(800, 600) << QSizeF(96, 120) << 1;
    QTest::newRow("not a number") << sized.arg("wide", "600", "x", "300") << QSizeF(0, 600) << QSizeF(96, 120) << 1;
    QTest::newRow("infinite") << sized.arg("inf", "1e40", "300", "300") << QSizeF(0, 0) << QSizeF(300, 300) << 1;
    QTest::newRow("not a number at all") << sized.arg("nan", "600", "300", "300") << QSizeF(0, 600) << QSizeF(300, 300)
                                         << 1;
    QTest::newRow("above 2^24") << sized.arg("16777218", "16777216", "300", "300") << QSizeF(0, 16777216)
                                << QSizeF(300, 300) << 1;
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

    const QString full
        = QStringLiteral("<%1><mode>1</mode><back-properties ratio=\"1\"/>"
                         "<background-Gradient-color><top>%2</top><bottom>%3</bottom></background-Gradient-color>"
                         "<background-color>%4</background-color><foreground-color>%5</foreground-color></%1>");
    const QList<QColor> written { QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12) };
    const QString args[] = { color(1, 2, 3), color(4, 5, 6), color(7, 8, 9), color(10, 11, 12) };
    QTest::newRow("current names") << full.arg("background", args[0], args[1], args[2], args[3]) << 1 << 1 << written;
    QTest::newRow("legacy desk") << full.arg("desk", args[0], args[1], args[2], args[3]) << 1 << 1 << written;
    QTest::newRow("red 300 gives an invalid border colour") << full.arg("background", args[0], args[1], args[2],
        color(300, 0, 0)) << 1 << 1 << QList<QColor> { written[0], written[1], written[2], QColor() };
    const QColor black(0, 0, 0);
    QTest::newRow("missing colours read black, missing ratio ignores")
        << QStringLiteral("<background><mode>0</mode><back-properties/></background>") << 0 << 0
        << QList<QColor> { black, black, black, black };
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
    CanvasBackground checker;
    checker.showChecker = true;
    canvas.setBackConfig(checker);
    CanvasBorder border;
    border.width = 60;
    border.left = true;
    canvas.setBorder(border);

    readCanvas(canvas, background);
    const CanvasBackground read = canvas.backConfig();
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
    readCanvas(canvas,
        QStringLiteral("<mode><id>1</id><size><w>100</w><h>80</h><dpiX>72</dpiX><dpiY>72</dpiY></size></mode>"
                       "<background><mode>7</mode><foreground-color>%1</foreground-color>"
                       "<background-color>%2</background-color></background>")
            .arg(color(300, 0, 0), color(0, -1, 0)));
    canvas.resizeScene(QSize(10, 10));
    QVERIFY(!canvas.border().color.isValid());
    QVERIFY(!canvas.backConfig().color.isValid());
    CanvasBorder border = canvas.border();
    border.top = true;
    canvas.setBorder(border);
    const QImage image = canvas.renderImage(QSize(100, 80), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(100, 80));
    // An unknown background mode fills nothing.
    QCOMPARE(image.pixel(50, 60), qRgba(0, 0, 0, 0));
    QDomDocument document;
    const QDomElement element = writeCanvas(canvas, document);
    QCOMPARE(childText(element, "background/mode"), QStringLiteral("7"));
}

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

void TestCanvasXml::firstBackgroundWins()
{
    Canvas canvas(96, 96, nullptr);
    const QString mark = QStringLiteral("<set-as-background/>");
    readCanvas(canvas,
        QStringLiteral("<content>%1%2%3</content>")
            .arg(picture(m_dir.filePath(QStringLiteral("missing.png")), mark), picture(m_red, mark),
                picture(m_green, mark)));
    QCOMPARE(canvas.contentCount(), 2);
    auto *background = canvas.backPicture();
    QVERIFY(background);
    QCOMPARE(background->filePaths(), QStringList { m_red });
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
    QPointer<AbstractContent> old = canvas.contents().first();
    QVERIFY(canvas.isModified());
    QSignalSpy relayout(&canvas, &AbstractScene::sceneSizeChanged);
    readCanvas(canvas, QStringLiteral("<content>%1</content>").arg(picture(m_green)));
    QCOMPARE(relayout.size(), 1);
    QCOMPARE(canvas.contentCount(), 1);
    QVERIFY(!canvas.contents().contains(old));
    QVERIFY(!canvas.isModified());
    QTRY_VERIFY(!old);

    // A write clears the selection and the flag.
    canvas.addText();
    QVERIFY(canvas.isModified());
    QVERIFY(!canvas.selectedItems().isEmpty());
    QDomDocument document;
    writeCanvas(canvas, document);
    QVERIFY(canvas.selectedItems().isEmpty());
    QVERIFY(!canvas.isModified());
}

void TestCanvasXml::roundTrip()
{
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
    Canvas copy(72, 72, nullptr);
    copy.readXml(written);
    copy.resizeScene(QSize(10, 10));
    QDomDocument secondDocument;
    const QDomElement rewritten = writeCanvas(copy, secondDocument);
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

ZT_TEST_MAIN(TestCanvasXml)
#include "tst_canvasxml.moc"
