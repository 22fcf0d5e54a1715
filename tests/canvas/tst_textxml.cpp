#include "abstractscene.h"
#include "beziercubicitem.h"
#include "itemxmlhelpers.h"
#include "modaldialogs.h"
#include "richtexteditordialog.h"
#include "safetextdocument.h"
#include "testmain.h"
#include "texttesthelpers.h"

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <sys/stat.h>

using namespace itemxml;
using namespace texttest;

namespace {

QString serialized(const QDomElement &element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 0);
    return text;
}

// A "text" element holding children, read into a new item.
bool readInto(TextContent &item, const QString &children)
{
    QDomDocument document;
    const QString xml = QStringLiteral("<text>%1</text>").arg(children);
    if (!document.setContent(xml))
        return false;
    QDomElement element = document.documentElement();
    return item.readXml(element, QDir());
}

QString controlPoints(const QString &one, const QString &two = QStringLiteral("3 4"),
    const QString &three = QStringLiteral("5 6"), const QString &four = QStringLiteral("7 8"))
{
    return QStringLiteral("<control-points one=\"%1\" two=\"%2\" three=\"%3\" four=\"%4\"/>")
        .arg(one, two, three, four);
}

} // namespace

class TestTextXml : public QObject
{
    Q_OBJECT

private slots:
    void writeStraight();
    void writeCurved();
    void roundTrip();
    void read_data();
    void read();
    void readHugeText();
    void readImagesThatCannotBeRead();
};

void TestTextXml::writeStraight()
{
    AbstractScene scene;
    TextContent item(false, &scene, 0);
    QDomDocument document;
    const QDomElement element = writeItem(item, document);
    QCOMPARE(element.tagName(), QStringLiteral("text"));
    QCOMPARE(childNames(element),
        (QStringList { "rect", "pos", "zvalue", "visible", "frame", "shadow", "html-text", "default-font", "shape" }));
    QCOMPARE(element.firstChildElement("html-text").text(), item.toHtml());
    const QDomElement font = element.firstChildElement("default-font");
    QCOMPARE(font.attribute("font-family"), item.defaultFont().family());
    QCOMPARE(font.attribute("font-size"), QStringLiteral("32"));
    QVERIFY(serialized(element).contains(QStringLiteral("<shape enabled=\"0\"/>")));
}

void TestTextXml::writeCurved()
{
    AbstractScene scene;
    TextContent item(false, &scene, 0);
    // What "Edit Text Curve" does on a new text.
    item.setShapeEditing(true);
    QDomDocument document;
    const QDomElement shape = writeItem(item, document).firstChildElement("shape");
    QCOMPARE(shape.attribute("enabled"), QStringLiteral("1"));
    const QDomElement points = shape.firstChildElement("control-points");
    QCOMPARE(points.attribute("one"), QStringLiteral("-100 -50"));
    QCOMPARE(points.attribute("two"), QStringLiteral("-10 40"));
    QCOMPARE(points.attribute("three"), QStringLiteral("100 -50"));
    QCOMPARE(points.attribute("four"), QStringLiteral("100 50"));
}

void TestTextXml::roundTrip()
{
    AbstractScene scene;
    TextContent item(false, &scene, 0);
    item.setHtml(html({ QStringLiteral("First line"), QStringLiteral("Second line") }));
    item.shapeEditor()->setControlPoints({ { -120.5, 10 }, { -40, -60.25 }, { 130, 12 }, { 60, 70 } });
    item.setPos(40, 30);
    item.setRotation(15);
    QDomDocument document;
    QDomElement element = writeItem(item, document);

    TextContent copy(false, &scene, 0);
    QVERIFY(copy.readXml(element, QDir()));
    QCOMPARE(copy.toHtml(), item.toHtml());
    QCOMPARE(copy.shapeEditor()->controlPoints(), item.shapeEditor()->controlPoints());
    QCOMPARE(copy.shapePath(), item.shapePath());
    QCOMPARE(copy.contentRect(), item.contentRect());
    QCOMPARE(copy.defaultFont().pointSize(), 32);
    QCOMPARE(copy.pos(), item.pos());
    QCOMPARE(copy.rotation(), 15.0);
    QCOMPARE(renderBody(copy), renderBody(item));
}

void TestTextXml::read_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<bool>("curved");
    QTest::addColumn<QPointF>("firstPoint");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");

    const QString hi = QStringLiteral("<html-text>&lt;p&gt;Hi&lt;/p&gt;</html-text>");
    const QPointF unchanged(-100, -50);
    const int defaultSize = QFont().pointSize();
    const auto shape = [](const QString &points, int enabled = 1) {
        return QStringLiteral("<shape enabled=\"%1\">%2</shape>").arg(enabled).arg(points);
    };
    QTest::newRow("straight") << hi
            + "<default-font font-family=\"DejaVu Sans\" font-size=\"20\"/><shape enabled=\"0\"/>"
                              << false << unchanged << "Hi" << 20;
    QTest::newRow("curved") << hi + shape(controlPoints("1 2")) << true << QPointF(1, 2) << "Hi" << 32;
    QTest::newRow("enabled 0 with points") << hi + shape(controlPoints("1 2"), 0) << false << unchanged << "Hi" << 32;
    QTest::newRow("enabled without points") << hi + shape(QString()) << false << unchanged << "Hi" << 32;
    QTest::newRow("no html-text empties the text") << shape(QString(), 0) << false << unchanged << "" << 32;
    QTest::newRow("one-part attribute") << hi + shape(controlPoints("5")) << true << QPointF(5, 0) << "Hi" << 32;
    QTest::newRow("empty attribute") << hi + shape(controlPoints("")) << true << QPointF(0, 0) << "Hi" << 32;
    QTest::newRow("nan") << hi + shape(controlPoints("nan 3")) << true << QPointF(0, 3) << "Hi" << 32;
    QTest::newRow("infinity") << hi + shape(controlPoints("2 inf")) << true << QPointF(2, 0) << "Hi" << 32;
    QTest::newRow("1e30") << hi + shape(controlPoints("1e30 4")) << true << QPointF(0, 4) << "Hi" << 32;
    QTest::newRow("beyond 100000") << hi + shape(controlPoints("100001 -7")) << true << QPointF(0, -7) << "Hi" << 32;
    QTest::newRow("font-size 0") << hi + "<default-font font-family=\"DejaVu Sans\" font-size=\"0\"/>" << false
                                 << unchanged << "Hi" << defaultSize;
    QTest::newRow("font-size 100000") << hi + "<default-font font-family=\"DejaVu Sans\" font-size=\"100000\"/>"
                                      << false << unchanged << "Hi" << defaultSize;
    QTest::newRow("font-size not a number")
        << hi + "<default-font font-size=\"big\"/>" << false << unchanged << "Hi" << defaultSize;
    QTest::newRow("image of a device") << QStringLiteral(
        "<html-text>&lt;p&gt;A&lt;img src=\"/dev/zero\"&gt;B&lt;/p&gt;</html-text>")
                                       << false << unchanged << "AB" << 32;
    QTest::newRow("style sheet of a device") << QStringLiteral(
        "<html-text>&lt;html&gt;&lt;head&gt;&lt;link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\" /&gt;"
        "&lt;/head&gt;&lt;body&gt;&lt;p&gt;C&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</html-text>")
                                             << false << unchanged << "C" << 32;
}

void TestTextXml::read()
{
    QFETCH(QString, children);
    QFETCH(bool, curved);
    QFETCH(QPointF, firstPoint);
    QFETCH(QString, text);
    QFETCH(int, fontSize);

    AbstractScene scene;
    TextContent item(false, &scene, 0);
    QVERIFY(readInto(item, children));
    QCOMPARE(item.hasShape(), curved);
    QCOMPARE(item.shapeEditor()->controlPoints().first(), firstPoint);
    QCOMPARE(plainText(item).remove(QChar::ObjectReplacementCharacter), text);
    QCOMPARE(item.defaultFont().pointSize(), fontSize);
    if (curved)
        QCOMPARE(item.contentRect(), item.shapeRect());
    renderBody(item);
}

// A megabyte of text, one long paragraph and many short ones, loads and lays
// out; on a curve the characters beyond its end pile on its end point.
void TestTextXml::readHugeText()
{
    const QString line = QStringLiteral("&lt;p&gt;%1&lt;/p&gt;");
    const QString html
        = line.arg(QStringLiteral("x").repeated(400000)) + line.arg(QStringLiteral("ab ")).repeated(40000);
    QVERIFY(html.size() > 1000000);
    AbstractScene scene;
    TextContent item(false, &scene, 0);
    QVERIFY(readInto(item, QStringLiteral("<html-text>%1</html-text>").arg(html)));
    QCOMPARE(item.blockRects().size(), 40001);
    QVERIFY(item.contentRect().width() > 400000);

    TextContent curved(false, &scene, 0);
    QVERIFY(readInto(curved,
        QStringLiteral("<html-text>%1</html-text><shape enabled=\"1\">%2</shape>")
            .arg(line.arg(QStringLiteral("x").repeated(100000)), controlPoints("-100 0", "-50 0", "100 0", "50 0"))));
    QVERIFY(curved.hasShape());
    QVERIFY(curved.boundingRect().width() < 1000);
}

// An image that names a device or a FIFO loads as nothing in the item and in
// the "Edit Text" dialog, which lays the text out.
void TestTextXml::readImagesThatCannotBeRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo.png"));
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    AbstractScene scene;
    auto *item = new TextContent(false, &scene, 0);
    const QString html
        = QStringLiteral("&lt;p&gt;A&lt;img src=\"/dev/zero\"&gt;B&lt;img src=\"%1\"&gt;C&lt;/p&gt;").arg(fifo);
    QVERIFY(readInto(*item, QStringLiteral("<html-text>%1</html-text>").arg(html)));
    QVERIFY(qobject_cast<SafeTextDocument *>(item->findChild<QTextDocument *>()));

    bool shown = false;
    zt::test::whenModalShown<RichTextEditorDialog>([&shown](RichTextEditorDialog *dialog) {
        shown = dialog->text(Qt::PlainText).startsWith(QLatin1Char('A'));
        dialog->accept();
    });
    item->editText();
    QVERIFY(shown);
    QCOMPARE(plainText(*item).remove(QChar::ObjectReplacementCharacter), QStringLiteral("ABC"));
}

ZT_TEST_MAIN(TestTextXml)
#include "tst_textxml.moc"
