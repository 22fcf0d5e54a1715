/*
 * Covers how a content item is saved to XML and restored from it. One group of tests writes items
 * and looks at the elements and number formats, another feeds small fragments to readXml() and
 * probes a single property, and the last ones write, read and write again to show that nothing is
 * lost or added on the way. The helpers turn elements into comparable text and properties into
 * comparable values, so that the tables can hold plain data. Items are made without a scene, and
 * reading is expected to succeed even when single values are malformed.
 */
#include "framecatalog.h"
#include "itemxmlhelpers.h"
#include "testcontent.h"
#include "testmain.h"

#include <QDir>
#include <QDomDocument>
#include <QGraphicsDropShadowEffect>
#include <QtTest>

#include <algorithm>

using namespace itemxml;

namespace {

// The element as text with every element's attributes sorted, since the DOM
// keeps no attribute order.
QString canonical(const QDomElement &element)
{
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes << map.item(i).nodeName() + "=" + map.item(i).nodeValue();
    // Only attributes are sorted. Child elements keep their document order, so a change in that
    // order still shows as a difference.
    std::sort(attributes.begin(), attributes.end());
    // The space is added even without attributes, which is why an element with none reads "<frame
    // >" in the expected texts.
    QString text = "<" + element.tagName() + " " + attributes.join(' ') + ">";
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling())
        text += node.isElement() ? canonical(node.toElement()) : node.nodeValue();
    return text + "</" + element.tagName() + ">";
}

// Walks down one child per name, so "rect/x" is the x inside rect. A missing step gives a null
// element, whose text is empty; a missing element and an empty one therefore look alike here.
QString text(const QDomElement &element, const QString &path)
{
    QDomElement e = element;
    for (const QString &name : path.split('/'))
        e = e.firstChildElement(name);
    return e.text();
}

// What a reading row looks at.
QVariant probe(const TestContent &item, const QString &what)
{
    if (what == "rect")
        return item.contentRect();
    if (what == "pos")
        return item.pos();
    if (what == "z")
        return item.zValue();
    if (what == "visible")
        return item.isVisible();
    if (what == "opacity")
        return item.contentOpacity();
    if (what == "frameClass")
        return item.frameClass();
    if (what == "frameColor")
        return item.frameColor();
    if (what == "frameAlpha")
        return item.frameAlpha();
    if (what == "frameMargin")
        return item.frameMargin();
    if (what == "shadowColor")
        return item.shadowColor();
    if (what == "shadowRadius")
        return item.shadowRadius();
    if (what == "shadowEffect") {
        const auto *effect = qobject_cast<const QGraphicsDropShadowEffect *>(item.graphicsEffect());
        // -1 stands for "no effect", a value that no blur radius has. The tables can then use a
        // plain number for both cases.
        return effect ? effect->blurRadius() : -1.0;
    }
    if (what == "perspective")
        return item.perspective();
    if (what == "rotation")
        return item.rotation();
    // A name not listed above gives an invalid value, so a mistyped row fails its comparison
    // instead of passing unnoticed.
    return QVariant();
}

} // namespace

class TestContentXml : public QObject
{
    Q_OBJECT

private slots:
    // First: a fresh process gives new items the standard frame.
    void defaultItem();
    void writtenFormats();
    void read_data();
    void read();
    void rewriteIsIdentical();
    void shadowReopensAsSaved_data();
    void shadowReopensAsSaved();
};

void TestContentXml::defaultItem()
{
    // Qt Test runs the slots in the order they are declared, so nothing in this process has
    // changed the default class yet.
    QCOMPARE(FrameCatalog::defaultClass(), 1);
    TestContent item(nullptr, FrameCatalog::defaultClass());
    QDomDocument document;
    const QDomElement element = writeItem(item, document);

    QCOMPARE(element.tagName(), QStringLiteral("abstract"));
    // The list is exact: opacity and transformation are left out while they hold their neutral
    // values.
    QCOMPARE(childNames(element), QStringList({ "rect", "pos", "zvalue", "visible", "frame", "shadow" }));
    QCOMPARE(childNames(element.firstChildElement("rect")), QStringList({ "x", "y", "w", "h" }));
    QCOMPARE(text(element, "rect/x"), QStringLiteral("-100"));
    QCOMPARE(text(element, "rect/y"), QStringLiteral("-75"));
    QCOMPARE(text(element, "rect/w"), QStringLiteral("200"));
    QCOMPARE(text(element, "rect/h"), QStringLiteral("150"));
    QCOMPARE(text(element, "pos/x"), QStringLiteral("0"));
    QCOMPARE(text(element, "zvalue"), QStringLiteral("0"));
    QCOMPARE(text(element, "visible"), QStringLiteral("1"));
    QCOMPARE(canonical(element.firstChildElement("frame")),
        QStringLiteral("<frame color=fff0f0f0 margin=10 opacity=200>1</frame>"));
    // Radius and colour are kept, but a new item draws no shadow yet.
    QCOMPARE(canonical(element.firstChildElement("shadow")),
        QStringLiteral("<shadow blurRadius=10 color=ff000000 visible=0></shadow>"));

    // Frame class 0 is written as a bare number, without colour, margin or opacity.
    TestContent plain(nullptr, 0);
    QDomDocument plainDocument;
    QCOMPARE(
        canonical(writeItem(plain, plainDocument).firstChildElement("frame")), QStringLiteral("<frame >0</frame>"));
}

void TestContentXml::writtenFormats()
{
    TestContent item(nullptr, 2);
    // Chosen to show the number format, which keeps six significant digits: 1234.5678 becomes
    // 1234.57 and 1500000 becomes 1.5e+06. A position with more digits is rounded when saved.
    item.setPos(1234.5678, 1500000);
    item.setZValue(7);
    item.setContentOpacity(0.5);
    item.setVisible(false);
    item.setRotation(30);
    // The alpha of 10 is there to be lost: the colour must come out with ff in front, as ffff0000.
    item.setShadowColor(QColor(255, 0, 0, 10));
    QDomDocument document;
    const QDomElement element = writeItem(item, document);

    QCOMPARE(text(element, "pos/x"), QStringLiteral("1234.57"));
    QCOMPARE(text(element, "pos/y"), QStringLiteral("1.5e+06"));
    QCOMPARE(text(element, "zvalue"), QStringLiteral("7"));
    QCOMPARE(text(element, "visible"), QStringLiteral("0"));
    QCOMPARE(text(element, "opacity"), QStringLiteral("0.5"));
    QCOMPARE(text(element, "frame"), QStringLiteral("2"));
    QCOMPARE(element.firstChildElement("frame").attribute("color"), QStringLiteral("ffff0000"));
    // The alpha of a colour is never written.
    QCOMPARE(element.firstChildElement("shadow").attribute("color"), QStringLiteral("ffff0000"));

    // Rotation is stored as zRot, and the two perspective values as xRot and yRot. With only a
    // rotation set the other two are still written, as 0.
    const QDomElement transformation = element.firstChildElement("transformation");
    QVERIFY(!transformation.isNull());
    QCOMPARE(transformation.attribute("xRot").toDouble(), 0.0);
    QCOMPARE(transformation.attribute("yRot").toDouble(), 0.0);
    QCOMPARE(transformation.attribute("zRot").toDouble(), 30.0);

    // A perspective alone writes the element too.
    TestContent tilted(nullptr, 0);
    tilted.setPerspective(QPointF(12.5, -3));
    QDomDocument tiltedDocument;
    const QDomElement tiltedTransformation = writeItem(tilted, tiltedDocument).firstChildElement("transformation");
    QCOMPARE(tiltedTransformation.attribute("xRot").toDouble(), 12.5);
    QCOMPARE(tiltedTransformation.attribute("yRot").toDouble(), -3.0);
}

void TestContentXml::read_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QVariant>("expected");

    const QRect standard(-100, -75, 200, 150);
    // Fixes the column order in one place and turns the plain name into the QString that probe()
    // takes.
    auto row = [](const char *name, const QString &xml, const char *what, const QVariant &expected) {
        QTest::newRow(name) << xml << QString::fromLatin1(what) << expected;
    };
    auto rect = [](const QString &x, const QString &y, const QString &w, const QString &h) {
        return QStringLiteral("<rect><x>%1</x><y>%2</y><w>%3</w><h>%4</h></rect>").arg(x, y, w, h);
    };

    row("rect", rect("-20", "-10", "40", "20"), "rect", QRect(-20, -10, 40, 20));
    // A width of 0 rejects the whole rectangle, not just the width: x and y stay at -100 and -75
    // instead of becoming -10.
    row("rect: w 0 keeps the default", rect("-10", "-10", "0", "20"), "rect", standard);
    row("rect: w 199.9 gives 199", rect("-100", "-75", "199.9", "150"), "rect", QRect(-100, -75, 199, 150));
    // Fractions are cut toward zero, so -10.7 becomes -10 and not -11.
    row("rect: truncated toward zero", rect("-10.7", "-5.9", "40", "20"), "rect", QRect(-10, -5, 40, 20));
    row("rect: absent", "", "rect", standard);
    // An unusable coordinate counts as 0 and the rest of the rectangle is kept. An unusable width
    // also ends the whole rectangle, as the next two rows show, just like a width of 0.
    row("rect: nan", rect("nan", "-10", "40", "20"), "rect", QRect(0, -10, 40, 20));
    row("rect: inf width", rect("-10", "-10", "inf", "20"), "rect", standard);
    row("rect: 1e300 width", rect("-10", "-10", "1e300", "20"), "rect", standard);
    row("rect: zz", rect("zz", "-10", "40", "20"), "rect", QRect(0, -10, 40, 20));
    // Four empty texts all count as 0, so the size is empty and the default rectangle stays.
    row("rect: empty texts", rect("", "", "", ""), "rect", standard);
    row("pos", "<pos><x>12.5</x><y>-3</y></pos>", "pos", QPointF(12.5, -3));
    row("pos: absent", "", "pos", QPointF(0, 0));
    // For a position each axis falls back to 0 on its own; in the next row y keeps its 4 while x
    // is dropped.
    row("pos: nan and 1e300", "<pos><x>nan</x><y>1e300</y></pos>", "pos", QPointF(0, 0));
    row("pos: -inf", "<pos><x>-inf</x><y>4</y></pos>", "pos", QPointF(0, 4));
    row("zvalue", "<zvalue>2.5</zvalue>", "z", 2.5);
    row("zvalue: nan", "<zvalue>nan</zvalue>", "z", 0.0);
    row("visible", "<visible>1</visible>", "visible", true);
    row("visible: 0", "<visible>0</visible>", "visible", false);
    // Reading does not leave visibility alone when the element is absent. It hides the item, so a
    // file has to say 1 for it to be shown.
    row("visible: absent hides", "", "visible", false);
    row("visible: zz hides", "<visible>zz</visible>", "visible", false);
    row("opacity 0.5", "<opacity>0.5</opacity>", "opacity", 0.5);
    // An opacity of 0 is not taken over, and the item stays fully opaque. The rows below show the
    // same for values above 1 and for nan.
    row("opacity 0", "<opacity>0</opacity>", "opacity", 1.0);
    row("opacity 1", "<opacity>1</opacity>", "opacity", 1.0);
    row("opacity 1.5", "<opacity>1.5</opacity>", "opacity", 1.0);
    row("opacity nan", "<opacity>nan</opacity>", "opacity", 1.0);
    // A class that gives no frame wins over valid attributes: the item starts with class 1 and
    // must end with 0.
    row("frame 3: none", "<frame color=\"ffffffff\" opacity=\"200\" margin=\"10\">3</frame>", "frameClass", 0);
    row("frame 0", "<frame>0</frame>", "frameClass", 0);
    row("frame -1", "<frame>-1</frame>", "frameClass", 0);
    row("frame zz", "<frame>zz</frame>", "frameClass", 0);
    // Class 7 is reported as 4 after reading, so the number read back need not be the one in the
    // file.
    row("frame 7: home reports 4", "<frame>7</frame>", "frameClass", 4);
    row("frame white: colour", "<frame color=\"ffffffff\" opacity=\"200\" margin=\"10\">1</frame>", "frameColor",
        QColor(Qt::white));
    row("frame white: alpha", "<frame color=\"ffffffff\" opacity=\"200\" margin=\"10\">1</frame>", "frameAlpha", 200);
    row("frame white: margin", "<frame color=\"ffffffff\" opacity=\"200\" margin=\"10\">1</frame>", "frameMargin", 10);
    row("frame heart colour", "<frame color=\"ff0000ff\" opacity=\"90\" margin=\"3\">2</frame>", "frameColor",
        QColor(Qt::blue));
    // A frame without attributes does not keep the look the item had. The colour becomes black
    // and, in the next row, alpha becomes 0.
    row("frame: missing attributes, black", "<frame>1</frame>", "frameColor", QColor(Qt::black));
    row("frame: missing attributes, alpha 0", "<frame>1</frame>", "frameAlpha", 0);
    row("frame: malformed colour", "<frame color=\"zz\" opacity=\"200\" margin=\"3\">1</frame>", "frameColor",
        QColor(Qt::black));
    // Eight hex digits fill the four channels. A ninth makes the text malformed, and it is not
    // shortened to fit: the result is black, not white.
    row("frame: colour of nine digits", "<frame color=\"1ffffffff\" opacity=\"200\">1</frame>", "frameColor",
        QColor(Qt::black));
    // Margins are limited to 0 through 15, and alpha to at most 255, so out-of-range numbers end
    // at the nearest limit instead of being refused.
    row("frame: margin 99999", "<frame color=\"ffffffff\" opacity=\"200\" margin=\"99999\">1</frame>", "frameMargin",
        15);
    row("frame: margin -4", "<frame color=\"ffffffff\" opacity=\"200\" margin=\"-4\">1</frame>", "frameMargin", 0);
    row("frame: alpha 300", "<frame color=\"ffffffff\" opacity=\"300\" margin=\"1\">1</frame>", "frameAlpha", 255);
    row("shadow ffff0000 is red", "<shadow blurRadius=\"10\" color=\"ffff0000\"/>", "shadowColor", QColor(Qt::red));
    // There is no visible attribute here, and the shadow is still drawn. Only an explicit 0 turns
    // it off, as the rows further down show.
    row("shadow: effect", "<shadow blurRadius=\"10\" color=\"ffff0000\"/>", "shadowEffect", 10.0);
    row("shadow: radius", "<shadow blurRadius=\"4.5\" color=\"ff000000\"/>", "shadowRadius", 4.5);
    // The radius is too small to draw, so no effect is created.
    row("shadow: below 1, no effect", "<shadow blurRadius=\"0.5\" color=\"ff000000\"/>", "shadowEffect", -1.0);
    // Clamped to 50, the same upper limit as the slider in the property panel. A radius of nan
    // becomes 0.
    row("shadow: blurRadius 1e9", "<shadow blurRadius=\"1e9\" color=\"ff000000\"/>", "shadowRadius", 50.0);
    row("shadow: blurRadius nan", "<shadow blurRadius=\"nan\" color=\"ff000000\"/>", "shadowRadius", 0.0);
    row("shadow: missing attributes", "<shadow/>", "shadowColor", QColor(Qt::black));
    row("shadow: absent, no effect", "", "shadowEffect", -1.0);
    row("shadow: visible 0, no effect", "<shadow blurRadius=\"10\" color=\"ffff0000\" visible=\"0\"/>", "shadowEffect",
        -1.0);
    // A hidden shadow is still read in full, so that its colour and radius survive another save.
    row("shadow: visible 0 keeps its colour", "<shadow blurRadius=\"10\" color=\"ffff0000\" visible=\"0\"/>",
        "shadowColor", QColor(Qt::red));
    row("shadow: visible 0 keeps its radius", "<shadow blurRadius=\"4\" color=\"ffff0000\" visible=\"0\"/>",
        "shadowRadius", 4.0);
    row("shadow: visible 1, effect", "<shadow blurRadius=\"10\" color=\"ffff0000\" visible=\"1\"/>", "shadowEffect",
        10.0);
    row("legacy shadowColor", "<shadowColor>ff00ff00</shadowColor>", "shadowColor", QColor(Qt::green));
    // The old element carries a colour only, so the radius stays at the default of 10, and the
    // shadow is drawn.
    row("legacy shadowColor: effect", "<shadowColor>ff00ff00</shadowColor>", "shadowEffect", 10.0);
    // When both forms are present, the old element's blue replaces the red read from shadow.
    row("legacy after shadow", "<shadow blurRadius=\"3\" color=\"ffff0000\"/><shadowColor>ff0000ff</shadowColor>",
        "shadowColor", QColor(Qt::blue));
    row("rotation", "<transformation xRot=\"0\" yRot=\"0\" zRot=\"30\"/>", "rotation", 30.0);
    row("perspective", "<transformation xRot=\"20\" yRot=\"-10\" zRot=\"0\"/>", "perspective", QPointF(20, -10));
    // Both axes are limited to 70 either way: 90 becomes 70 and -1e9 becomes -70.
    row("perspective: xRot 90", "<transformation xRot=\"90\" yRot=\"-1e9\" zRot=\"0\"/>", "perspective",
        QPointF(70, -70));
    row("transformation: nan", "<transformation xRot=\"nan\" yRot=\"inf\" zRot=\"nan\"/>", "rotation", 0.0);
    row("transformation: missing attributes", "<transformation/>", "perspective", QPointF(0, 0));
}

void TestContentXml::read()
{
    QFETCH(QString, xml);
    QFETCH(QString, what);
    QFETCH(QVariant, expected);

    QDomDocument document;
    // The rows hold only the inner elements, so a root is put around them. A failure here means
    // that a row is not well-formed XML, not that reading an item went wrong.
    QVERIFY(document.setContent("<abstract>" + xml + "</abstract>"));
    QDomElement element = document.documentElement();
    // Starting from class 1 and not 0 matters for the rows that expect no frame: reading has to
    // remove the existing one.
    TestContent item(nullptr, 1);
    QVERIFY(item.readXml(element, QDir()));
    QCOMPARE(probe(item, what), expected);
}

void TestContentXml::rewriteIsIdentical()
{
    // Nothing is left at its default, so a property that is not saved or not read cannot match by
    // chance.
    TestContent item(nullptr, 6);
    item.setContentRect(QRect(-50, -40, 101, 81), false);
    item.setPos(12.25, -7.5);
    item.setZValue(3);
    item.setContentOpacity(0.25);
    item.setFrameColor(QColor(10, 20, 30));
    item.setFrameAlpha(150);
    item.setFrameMargin(7);
    item.setShadowRadius(12.5);
    item.setShadowColor(QColor(1, 2, 3));
    item.setPerspective(QPointF(20, -10.1));
    item.setRotation(33.3);

    QDomDocument first;
    QDomElement written = writeItem(item, first);
    // Starts without a frame, so the frame seen later can only come from the XML.
    TestContent copy(nullptr, 0);
    QVERIFY(copy.readXml(written, QDir()));
    QDomDocument second;
    const QDomElement rewritten = writeItem(copy, second);
    QCOMPARE(canonical(rewritten), canonical(written));
    // The texts alone would also agree if a value were lost in both writes, so the properties are
    // compared directly as well.
    QCOMPARE(copy.contentRect(), item.contentRect());
    QCOMPARE(copy.rotation(), item.rotation());
    QCOMPARE(copy.perspective(), item.perspective());
    QCOMPARE(copy.transform(), item.transform());
    QCOMPARE(copy.frameClass(), 6);
    QCOMPARE(copy.frameAlpha(), 150);
}

void TestContentXml::shadowReopensAsSaved_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<double>("effect");

    // The change codes are 0 for none, 1 for a colour and 2 for a radius. The effect column holds
    // the expected blur radius, or -1 for no shadow: 10 is the default radius, 6 the one set by
    // the test.
    QTest::newRow("new item: no shadow") << 0 << -1.0;
    QTest::newRow("colour picked: shadow") << 1 << 10.0;
    QTest::newRow("radius changed: shadow") << 2 << 6.0;
}

// Reopening a project neither adds shadows nobody saw nor drops chosen ones.
void TestContentXml::shadowReopensAsSaved()
{
    QFETCH(int, change);
    QFETCH(double, effect);

    TestContent item(nullptr, 1);
    if (change == 1)
        item.setShadowColor(Qt::darkBlue);
    else if (change == 2)
        item.setShadowRadius(6);
    // Confirms the starting state before saving. Otherwise a copy that matches could just repeat a
    // wrong original.
    QCOMPARE(probe(item, "shadowEffect").toDouble(), effect);

    QDomDocument first;
    QDomElement written = writeItem(item, first);
    TestContent copy(nullptr, 1);
    QVERIFY(copy.readXml(written, QDir()));
    QCOMPARE(probe(copy, "shadowEffect").toDouble(), effect);
    // Compared for the new item too: its colour and radius are saved even though no shadow is
    // drawn.
    QCOMPARE(copy.shadowColor(), item.shadowColor());
    QCOMPARE(copy.shadowRadius(), item.shadowRadius());
    QDomDocument second;
    QCOMPARE(
        canonical(writeItem(copy, second).firstChildElement("shadow")), canonical(written.firstChildElement("shadow")));

    // A reopened item without a shadow gets one as soon as a colour is picked.
    copy.setShadowColor(Qt::red);
    // The effect takes the radius restored from the file: 10 in the first two rows and 6 in the
    // third.
    QCOMPARE(probe(copy, "shadowEffect").toDouble(), copy.shadowRadius());
}

ZT_TEST_MAIN(TestContentXml)
#include "tst_contentxml.moc"
