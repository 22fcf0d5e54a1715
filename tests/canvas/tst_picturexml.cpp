/*
 * Reads picture elements into PictureContent items and writes them back, checking which file paths
 * survive and in what order, how effect records land in slots and which value decides the opacity.
 * Most tests wrap markup with parsed(), call readXml with a base directory for relative paths,
 * then inspect the item or the element that writeItem makes of it. They share the photo that
 * initTestCase saves into a temporary folder, so that function has to succeed first.
 */
#include "cpixmap.h"
#include "itemxmlhelpers.h"
#include "picturecontent.h"
#include "testmain.h"
#include "testpictures.h"

#include <QDomDocument>
#include <QtTest>

using namespace TestPictures;

namespace {

// A picture element as a project holds it, from its children's markup.
QDomElement parsed(QDomDocument &document, const QString &children)
{
    // movedFileFoundRelatively expects this rect back as its content rect, so the two have to
    // change together.
    const QString text
        = QStringLiteral("<picture><rect><x>-50</x><y>-40</y><w>100</w><h>80</h></rect>%1</picture>").arg(children);
    // QVERIFY returns without a value and cannot be used in a helper that returns an element, so
    // bad markup ends the whole run here.
    if (!document.setContent(text))
        qFatal("malformed test element: %s", qPrintable(text));
    return document.documentElement();
}

// Looks at direct children only, in document order. A missing tag gives an empty list, an empty
// element an empty string, so the two stay distinguishable.
QStringList texts(const QDomElement &element, const QString &tag)
{
    QStringList list;
    for (QDomElement e = element.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        list << e.text();
    return list;
}

// Gives each record as "type param enable" in the text it was written with, so "0" and "0.0" would
// differ. Without an effects element the loop has nothing to visit and the list is empty.
QStringList effectAttributes(const QDomElement &element)
{
    QStringList list;
    const QDomElement effects = element.firstChildElement(QStringLiteral("effects"));
    for (QDomElement e = effects.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        list << QStringLiteral("%1 %2 %3").arg(e.attribute("type"), e.attribute("param"), e.attribute("enable"));
    return list;
}

// Escaping keeps a path with an ampersand or angle bracket from breaking the markup.
QString fileUrl(const QString &path)
{
    return QStringLiteral("<fileUrl>%1</fileUrl>").arg(path.toHtmlEscaped());
}

} // namespace

class TestPictureXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshPicture();
    void movedFileFoundRelatively();
    void relativePathPlacement_data();
    void relativePathPlacement();
    void legacyPath_data();
    void legacyPath();
    void effectsRead_data();
    void effectsRead();
    void opacity_data();
    void opacity();
    void unicodeFolderRoundTrip();

private:
    QTemporaryDir m_dir;
    // Set in initTestCase, which Qt Test runs before the _data functions, so their rows can
    // already contain this path.
    QString m_photo;
};

void TestPictureXml::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_photo = m_dir.filePath("photo.png");
    QVERIFY(asymmetric(40, 30).save(m_photo));
}

void TestPictureXml::freshPicture()
{
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.loadFile(m_photo, true, true, true, false));
    QDomDocument document;
    const QDomElement element = itemxml::writeItem(item, document, QDir(m_dir.path()));
    QCOMPARE(element.tagName(), QStringLiteral("picture"));
    const QStringList names = itemxml::childNames(element);
    // Compares from the relative path to the end, so these three must come last and in this order,
    // whatever precedes them.
    QCOMPARE(names.mid(names.indexOf("relativeFilePath")), QStringList({ "relativeFilePath", "fileUrl", "effects" }));
    QCOMPARE(texts(element, "relativeFilePath"), QStringList { "photo.png" });
    // loadFile keeps the canonical path, which differs from m_photo where the temporary folder is
    // reached through a symbolic link.
    QCOMPARE(texts(element, "fileUrl"), QStringList { QFileInfo(m_photo).canonicalFilePath() });
    // An untouched picture writes all nine slots in slot order, not by type number: type 15 is
    // slot 0, type 1 is slot 6, type 7 is slot 8. Resting parameters are not all zero, and only
    // the opacity record, 1 at the end, is enabled.
    QCOMPARE(effectAttributes(element),
        QStringList({ "15 0 0", "16 0 0", "17 0 0", "18 0 0", "19 5000 0", "20 10 0", "1 0 0", "2 0 0", "7 1 1" }));
}

void TestPictureXml::movedFileFoundRelatively()
{
    // The project names a place the photo has left and, relatively, the
    // folder it now sits in beside the project.
    QDomDocument document;
    // No folder named pictures is created, so the path opens only if its ".." is resolved as text
    // before the file system sees it.
    QDomElement element = parsed(document,
        "<relativeFilePath>./pictures/../photo.png</relativeFilePath>" + fileUrl("/old/place/photo.png")
            + fileUrl("/older/place/photo.png"));
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.readXml(element, QDir(m_dir.path())));
    QVERIFY(item.pixmap());
    QCOMPARE(item.contentRect(), QRect(-50, -40, 100, 80));

    QDomDocument out;
    const QDomElement again = itemxml::writeItem(item, out, QDir(m_dir.path()));
    QCOMPARE(texts(again, "relativeFilePath"), QStringList { "./pictures/../photo.png" });
    // The place where the photo was found is added behind the stored ones, which stay although
    // nothing was found there.
    QCOMPARE(texts(again, "fileUrl"), QStringList({ "/old/place/photo.png", "/older/place/photo.png", m_photo }));
}

void TestPictureXml::relativePathPlacement_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<QStringList>("written");
    const QString photo = fileUrl(m_photo);
    QTest::newRow("remote in any case") << fileUrl("HtTpS://example.org/a.jpg")
                                        << QStringList({ "fileUrl:HtTpS://example.org/a.jpg" });
    // The relative path belongs to the first local file and directly precedes it; the remote file
    // before and the local one after get none.
    QTest::newRow("before the first local file")
        << fileUrl("ftp://example.org/a.jpg") + photo + fileUrl("/other/b.jpg")
        << QStringList({ "fileUrl:ftp://example.org/a.jpg", "relativeFilePath:photo.png", "fileUrl:" + m_photo,
               "fileUrl:/other/b.jpg" });
    // An empty entry has an empty relative path: none is written, not even
    // for later entries.
    QTest::newRow("empty entry first") << fileUrl(QString()) + photo
                                       << QStringList({ "fileUrl:", "fileUrl:" + m_photo });
}

void TestPictureXml::relativePathPlacement()
{
    QFETCH(QString, children);
    QFETCH(QStringList, written);
    QDomDocument document;
    QDomElement element = parsed(document, children);
    PictureContent item(false, nullptr, 0, nullptr);
    // The result is left unchecked because the paths must be kept whether or not a picture opens.
    item.readXml(element, QDir(m_dir.path()));

    QDomDocument out;
    const QDomElement again = itemxml::writeItem(item, out, QDir(m_dir.path()));
    QStringList paths;
    for (QDomElement e = again.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() == "fileUrl" || e.tagName() == "relativeFilePath")
            paths << e.tagName() + ":" + e.text();
    QCOMPARE(paths, written);
}

void TestPictureXml::legacyPath_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<bool>("loads");
    QTest::newRow("path alone") << "<path>" + m_photo + "</path>" << true;
    // A fileUrl, even one that leads nowhere, rules out the path element: the photo exists, yet
    // nothing loads.
    QTest::newRow("path beside a fileUrl") << fileUrl("/gone.png") + "<path>" + m_photo + "</path>" << false;
    QTest::newRow("nothing found") << fileUrl("/gone.png") + "<relativeFilePath>gone.png</relativeFilePath>" << false;
    QTest::newRow("no path at all") << QString() << false;
}

void TestPictureXml::legacyPath()
{
    QFETCH(QString, children);
    QFETCH(bool, loads);
    QDomDocument document;
    QDomElement element = parsed(document, children);
    PictureContent item(false, nullptr, 0, nullptr);
    QCOMPARE(item.readXml(element, QDir(m_dir.path())), loads);
    QCOMPARE(item.pixmap() != nullptr, loads);
}

void TestPictureXml::effectsRead_data()
{
    QTest::addColumn<QString>("effects");
    QTest::addColumn<int>("slot");
    QTest::addColumn<double>("param");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("brightness") << "<effect type='17' param='40' enable='1'/>" << 2 << 40.0 << true;
    QTest::newRow("no type") << "<effect param='40' enable='1'/>" << 2 << 0.0 << false;
    QTest::newRow("flip, param ignored") << "<effect type='1' param='7' enable='1'/>" << 6 << 0.0 << true;
    // Only the enable flag falls back; the parameter 12 beside it is still taken.
    QTest::newRow("malformed enable") << "<effect type='16' param='12' enable='yes'/>" << 1 << 12.0 << false;
    // Out of range values are clamped, here from 1e300 to 12000, rather than dropped.
    QTest::newRow("temperature beyond range") << "<effect type='19' param='1e300' enable='1'/>" << 4 << 12000.0 << true;
    QTest::newRow("not a number") << "<effect type='18' param='nan' enable='1'/>" << 3 << 0.0 << true;
    QTest::newRow("negative opacity") << "<effect type='7' param='-3' enable='1'/>" << 8 << 0.0 << true;
    QTest::newRow("a later record wins") << "<effect type='15' param='10' enable='1'/>"
                                            "<effect type='15' param='-20' enable='1'/>"
                                         << 0 << -20.0 << true;
}

void TestPictureXml::effectsRead()
{
    QFETCH(QString, effects);
    QFETCH(int, slot);
    QFETCH(double, param);
    QFETCH(bool, enabled);
    QDomDocument document;
    QDomElement element = parsed(document, fileUrl(m_photo) + "<effects>" + effects + "</effects>");
    PictureContent item(false, nullptr, 0, nullptr);
    PictureContent::Source source = PictureContent::decodeSource(PictureContent::sourceFiles(element, QDir()));
    // Taken before the move, as the address to compare with later. Moving matters too: a second
    // reference to the implicitly shared image would make the first write copy the pixels to
    // another address.
    const uchar *decoded = source.image.constBits();
    QVERIFY(item.readXml(element, QDir(), std::move(source)));
    // Rendered before the item showed it, over the photo as it was decoded.
    QVERIFY(item.pixmap()->toImage().constBits() == decoded);
    QCOMPARE(item.effects().at(slot)->param, param);
    QCOMPARE(item.effects().at(slot)->enabled, enabled);

    // The picture shows the slots: the same as a picture given them by hand.
    PictureContent reference(false, nullptr, 0, nullptr);
    QVERIFY(reference.loadFile(m_photo, false, false, true, false));
    // Stops before the opacity slot, so in the "negative opacity" row the pixmap has to match the
    // photo with no effect applied.
    for (int i = 0; i < CPixmap::OpacitySlot; ++i) {
        const PictureEffect &read = *item.effects().at(i);
        // A disabled slot can still hold a parameter, such as the 12 of "malformed enable", and
        // must not change the pixels.
        if (read.enabled)
            reference.applyEffect(read);
    }
    QCOMPARE(visible(item.pixmap()->toImage()), visible(reference.pixmap()->toImage()));
}

void TestPictureXml::opacity_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("read");
    // The opacity element decides over the slot: 0.5 beside a slot at 1 reads as 0.5, and in the
    // next row a slot at 0.3 alone leaves 1.0.
    QTest::newRow("slot at 1") << "<opacity>0.5</opacity><effects><effect type='7' param='1' enable='1'/></effects>"
                               << 0.5;
    QTest::newRow("no opacity") << "<effects><effect type='7' param='0.3' enable='1'/></effects>" << 1.0;
}

void TestPictureXml::opacity()
{
    QFETCH(QString, stored);
    QFETCH(double, read);
    QDomDocument document;
    QDomElement element = parsed(document, fileUrl(m_photo) + stored);
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.readXml(element, QDir()));
    QCOMPARE(item.contentOpacity(), read);

    // Written and read again it stays, and the slot carries it.
    item.setContentOpacity(0.5);
    QDomDocument out;
    QDomElement again = itemxml::writeItem(item, out, QDir());
    QVERIFY(effectAttributes(again).contains("7 0.5 1"));
    PictureContent copy(false, nullptr, 0, nullptr);
    QVERIFY(copy.readXml(again, QDir()));
    QCOMPARE(copy.contentOpacity(), 0.5);
}

void TestPictureXml::unicodeFolderRoundTrip()
{
    // The name mixes a Latin-1 letter with characters outside Latin-1, so a narrowing to 8 bits
    // anywhere on the way would show.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Øresund 東京")));
    const QString path = m_dir.filePath(QStringLiteral("Øresund 東京/ferry.png"));
    QVERIFY(asymmetric(20, 10).save(path));
    PictureContent item(false, nullptr, 0, nullptr);
    QVERIFY(item.loadFile(path, true, true, true, false));
    item.applyEffect(PictureEffect { 16, 35, QRect(), false });

    QDomDocument out;
    itemxml::writeItem(item, out, QDir(m_dir.path()));
    // Goes through bytes instead of handing over the element, so the text encoding is tested as
    // well. It relies on writeItem making the picture the document's root.
    const QByteArray bytes = out.toByteArray(2);
    QDomDocument in;
    QVERIFY(in.setContent(bytes));
    QDomElement element = in.documentElement();
    QCOMPARE(texts(element, "relativeFilePath"), QStringList { QStringLiteral("Øresund 東京/ferry.png") });
    PictureContent copy(false, nullptr, 0, nullptr);
    QVERIFY(copy.readXml(element, QDir(m_dir.path())));
    // The relative path leads to the file already listed, so no second entry may appear.
    QCOMPARE(copy.filePaths(), item.filePaths());
    QCOMPARE(copy.effects().at(1)->param, 35.0);
    QCOMPARE(copy.pixmap()->toImage(), item.pixmap()->toImage());
}

ZT_TEST_MAIN(TestPictureXml)
#include "tst_picturexml.moc"
