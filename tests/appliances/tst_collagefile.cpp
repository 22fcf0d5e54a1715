#include "canvas.h"
#include "collagefile.h"
#include "contentstack.h"
#include "costlytexts.h"
#include "cpixmap.h"
#include "filteritems.h"
#include "framecatalog.h"
#include "modaldialogs.h"
#include "photofile.h"
#include "pictureadjuster.h"
#include "picturecontent.h"
#include "picturereadahead.h"
#include "projectxmlcheck.h"
#include "qtwrittentexts.h"
#include "qwaitingdialog.h"
#include "richtextreading.h"
#include "screencopy.h"
#include "settings.h"
#include "testmain.h"
#include "textcontent.h"
#include "texttrial.h"
#include "xmlcharacters.h"

#include <QDomDocument>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThreadPool>
#include <QtTest>

#include <csignal>
#include <memory>
#include <set>
#include <thread>

#include <unistd.h>

using zt::test::Box;
using zt::test::noteMessageBox;
using zt::test::typeFileName;
using zt::test::whenModalShown;

namespace {

// The fuzz target of the project reader starts from the projects written
// here: they are copied into $ZT_COLLAGE_SEEDS when that is set.
void keepAsSeed(const QString &path)
{
    const QString seeds = qEnvironmentVariable("ZT_COLLAGE_SEEDS");
    if (seeds.isEmpty() || !QDir().mkpath(seeds))
        return;
    const QString seed = QDir(seeds).filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
        + QString::number(QDir(seeds).entryList(QDir::Files).size()) + QStringLiteral(".rvx2"));
    QFile::copy(path, seed);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString savePicture(const QString &path, QColor color)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path) ? path : QString();
}

// The document's text without its preview, which is rendered anew each time.
QString withoutPreview(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    static const QRegularExpression preview(QStringLiteral("<preview>.*</preview>\n"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::InvertedGreedinessOption);
    text.remove(preview);
    return text;
}

// ASCII markup as UTF-7 with every "<", "=" and ">" in base 64, so that no
// markup shows in the bytes.
QByteArray utf7Markup(QByteArray ascii)
{
    return ascii.replace("+", "+-").replace("<", "+ADw-").replace("=", "+AD0-").replace(">", "+AD4-");
}

QStringList itemTags(const Canvas &canvas)
{
    QStringList tags;
    for (AbstractContent *item : canvas.contents())
        tags << (dynamic_cast<PictureContent *>(item) ? QStringLiteral("picture") : QStringLiteral("text"));
    return tags;
}

} // namespace

class TestCollageFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void writtenFormat();
    void readsWhatItKnows_data();
    void readsWhatItKnows();
    void unreadableProjects_data();
    void unreadableProjects();
    void refusedBeforeParsing_data();
    void refusedBeforeParsing();
    void refusalReadsNoFurther_data();
    void refusalReadsNoFurther();
    void editorTextsPassTheCheck_data();
    void editorTextsPassTheCheck();
    void rawForbiddenCharactersOpen_data();
    void rawForbiddenCharactersOpen();
    void forbiddenCharactersNotWritten();
    void failedSaves_data();
    void failedSaves();
    void writeFailingMidway();
    void terminatedWhileSaving();
    void openDialog();
    void saveDialog_data();
    void saveDialog();
    void dialogsStartInAnExistingFolder_data();
    void dialogsStartInAnExistingFolder();
    void nonAsciiPathsRoundTrip();
    void movedAndLostPictures();
    void manyLostPictures();
    void leftOutTextsBox_data();
    void leftOutTextsBox();
    void manyLeftOutLines_data();
    void manyLeftOutLines();
    void picturesWithoutEffectsKeepNoCopy();
    void windowAnswersWhilePhotosDecode();
    void photosBeyondMemory_data();
    void photosBeyondMemory();
    void firstRendersLeaveTheWindowAnswering();
    void leftOutPicturesAreKept_data();
    void leftOutPicturesAreKept();
    void costlyTextKeptAtOpen();
    void editorsTriedAheadAtOpen();

private:
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // A canvas with two pictures and a text, modified.
    void fill(Canvas &canvas);

    QTemporaryDir m_dir;
};

void TestCollageFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.1.4"));
    QVERIFY(!savePicture(filePath(QStringLiteral("red.png")), Qt::red).isEmpty());
    QVERIFY(!savePicture(filePath(QStringLiteral("blue.png")), Qt::blue).isEmpty());
}

void TestCollageFile::init()
{
    const QList<QUrl> recent = Settings::instance()->recentUrls();
    for (const QUrl &url : recent)
        Settings::instance()->removeRecentUrl(url);
}

void TestCollageFile::fill(Canvas &canvas)
{
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(canvas.addPicture(filePath(QStringLiteral("red.png")), red, QPoint(100, 100)));
    QImage blue(60, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(canvas.addPicture(filePath(QStringLiteral("blue.png")), blue, QPoint(200, 150)));
    canvas.createText(QPoint(150, 250))->setPlainText(QStringLiteral("Ünïcødé 東京"));
    QVERIFY(canvas.isModified());
}

void TestCollageFile::writtenFormat()
{
    Canvas canvas(96, 96, nullptr);
    fill(canvas);
    const QString path = filePath(QStringLiteral("format.rvx2"));
    QVERIFY(saveCollageFile(path, &canvas));
    keepAsSeed(path);
    QVERIFY(!canvas.isModified());
    QCOMPARE(Settings::instance()->recentUrls().value(0), QUrl::fromLocalFile(path));

    const QByteArray bytes = contents(path);
    QVERIFY(!bytes.contains('\r'));
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.value(0), QByteArray("<?xml version=\"1.0\" ?>"));
    QVERIFY2(lines.value(1).startsWith("<Collage "), lines.value(1).constData());
    QVERIFY(lines.value(1).contains(" format=\"2\""));
    QVERIFY(lines.value(1).contains(" version=\"3.1.4\""));
    QCOMPARE(lines.value(2), QByteArray("  <canvas>"));
    QCOMPARE(lines.value(3), QByteArray("    <mode>"));
    // UTF-8 text, not character references.
    QVERIFY(bytes.contains(QStringLiteral("東京").toUtf8()));

    QDomDocument document;
    QVERIFY(document.setContent(bytes));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("Collage"));
    QCOMPARE(document.documentElement().childNodes().count(), 1);

    Canvas copy(96, 96, nullptr);
    QVERIFY(loadCollageFile(path, &copy, false));
    QCOMPARE(itemTags(copy), itemTags(canvas));
    QVERIFY(!copy.isModified());
}

void TestCollageFile::readsWhatItKnows_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("tags");

    const QString picture = QStringLiteral("<picture><rect><x>-30</x><y>-20</y><w>60</w><h>40</h></rect>"
                                           "<pos><x>100</x><y>100</y></pos><zvalue>1</zvalue><fileUrl>%1</fileUrl>"
                                           "</picture>")
                                .arg(filePath(QStringLiteral("red.png")).toHtmlEscaped());
    const QString content = QStringLiteral("<mode><id>0</id></mode><content>%1</content>").arg(picture);
    QTest::newRow("bare canvas root") << QStringLiteral("<canvas>%1</canvas>").arg(content)
                                      << QStringList { QStringLiteral("picture") };
    QTest::newRow("newer format and version")
        << QStringLiteral("<?xml version=\"1.0\" ?><Collage format=\"3\" version=\"9.9\"><canvas>%1</canvas></Collage>")
               .arg(content)
        << QStringList { QStringLiteral("picture") };
    QTest::newRow("unknown elements skipped")
        << QStringLiteral("<Collage format=\"2\"><window/><canvas><future a=\"1\"/><mode><id>0</id></mode>"
                          "<content><sticker/>%1<text><rect><x>0</x><y>0</y><w>80</w><h>40</h></rect></text></content>"
                          "</canvas><canvas><content>%1%1</content></canvas></Collage>")
               .arg(picture)
        << QStringList { QStringLiteral("picture"), QStringLiteral("text") };
    QTest::newRow("comment after the root, beyond the first piece read")
        << QStringLiteral("<canvas>%1</canvas><!--%2-->").arg(content, QString(100000, u'x'))
        << QStringList { QStringLiteral("picture") };
    QTest::newRow("no canvas, root read as one") << QStringLiteral("<Collage format=\"1\">%1</Collage>").arg(content)
                                                 << QStringList { QStringLiteral("picture") };

    // Visible items with shadows, shown by the attribute, by its absence and
    // by the older colour element, the items of their own size and far
    // larger than any canvas. The picture is named relative to the project
    // too, as a fuzz run finds it beside its input.
    const auto shadowed = [&](const QString &rect, const QString &shadow) {
        return QStringLiteral("<canvas><mode><id>0</id></mode><content>"
                              "<picture>%1<pos><x>100</x><y>100</y></pos><zvalue>1</zvalue><visible>1</visible>%2"
                              "<relativeFilePath>red.png</relativeFilePath><fileUrl>%3</fileUrl></picture>"
                              "<text>%1<pos><x>120</x><y>80</y></pos><zvalue>2</zvalue><visible>1</visible>%2"
                              "<html-text>Shadowed</html-text></text></content></canvas>")
            .arg(rect, shadow, filePath(QStringLiteral("red.png")).toHtmlEscaped());
    };
    const QString small = QStringLiteral("<rect><x>-30</x><y>-20</y><w>60</w><h>40</h></rect>");
    const QString large = QStringLiteral("<rect><x>-20000</x><y>-15000</y><w>40000</w><h>30000</h></rect>");
    const QStringList pictureAndText { QStringLiteral("picture"), QStringLiteral("text") };
    QTest::newRow("shadows shown") << shadowed(
        small, QStringLiteral("<shadow blurRadius=\"12\" color=\"ff203040\" visible=\"1\"/>"))
                                   << pictureAndText;
    QTest::newRow("shadows of items far larger than the canvas")
        << shadowed(large, QStringLiteral("<shadow blurRadius=\"50\" color=\"ff000000\"/>")) << pictureAndText;
    QTest::newRow("older shadow colour") << shadowed(small, QStringLiteral("<shadowColor>ff404040</shadowColor>"))
                                         << pictureAndText;
}

void TestCollageFile::readsWhatItKnows()
{
    QFETCH(QString, document);
    QFETCH(QStringList, tags);
    const QString path = filePath(QStringLiteral("known.rvx2"));
    writeFile(path, document.toUtf8());
    keepAsSeed(path);

    Canvas canvas(96, 96, nullptr);
    Box box;
    QPointer<QTimer> watcher = noteMessageBox(&box);
    QVERIFY(loadCollageFile(path, &canvas, true));
    delete watcher;
    QCOMPARE(box.title, QString());
    QCOMPARE(itemTags(canvas), tags);
    QCOMPARE(Settings::instance()->recentUrls().value(0), QUrl::fromLocalFile(path));
}

void TestCollageFile::unreadableProjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");

    Canvas canvas(96, 96, nullptr);
    fill(canvas);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("canvas"));
    document.appendChild(element);
    canvas.writeXml(element);
    const QByteArray project = document.toByteArray(2);

    QTest::newRow("missing file") << QStringLiteral("missing.rvx2") << QByteArray() << QStringLiteral("Loading error");
    QTest::newRow("a directory") << QStringLiteral("folder.rvx2") << QByteArray() << QStringLiteral("Loading error");
    QTest::newRow("0 bytes") << QStringLiteral("empty.rvx2") << QByteArray("") << QStringLiteral("Parsing error");
    QTest::newRow("cut in the middle") << QStringLiteral("cut.rvx2") << project.left(project.size() / 2)
                                       << QStringLiteral("Parsing error");
    QTest::newRow("plain text") << QStringLiteral("notes.rvx2") << QByteArray("Holiday pictures, 2026\n")
                                << QStringLiteral("Parsing error");
}

void TestCollageFile::unreadableProjects()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    const QString path = filePath(name);
    if (name == QLatin1String("folder.rvx2"))
        QVERIFY(QDir(m_dir.path()).mkpath(name));
    else if (!bytes.isNull())
        writeFile(path, bytes);

    Canvas canvas(96, 96, nullptr);
    fill(canvas);
    canvas.setBackConfig(CanvasBackground { 1, Qt::cyan, Qt::white, Qt::black, false });
    const QList<AbstractContent *> before = canvas.contents();

    Box box;
    noteMessageBox(&box);
    QVERIFY(!loadCollageFile(path, &canvas, true));
    QCOMPARE(box.title, title);
    if (title == QLatin1String("Loading error")) {
        QCOMPARE(box.text, QStringLiteral("Unable to load the Collage file %1").arg(path));
    } else {
        const QString lead = QStringLiteral("Unable to parse the Collage file %1. The error was: ").arg(path);
        QVERIFY2(box.text.startsWith(lead) && box.text.size() > lead.size(), qPrintable(box.text));
    }
    QCOMPARE(canvas.contents(), before);
    QVERIFY(canvas.isModified());
    QCOMPARE(canvas.backConfig().color, QColor(Qt::cyan));
    QVERIFY(Settings::instance()->recentUrls().isEmpty());
}

void TestCollageFile::refusedBeforeParsing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: the project loads

    const auto nested = [](int depth) {
        // The root and "canvas" are two of the levels.
        return "<Collage><canvas>" + QByteArray("<a>").repeated(depth - 2) + QByteArray("</a>").repeated(depth - 2)
            + "</canvas></Collage>";
    };
    const auto texts = [](int count) {
        return "<Collage><canvas><content>" + QByteArray("<text><html-text>x</html-text></text>").repeated(count)
            + "</content></canvas></Collage>";
    };
    const int depth = ProjectXmlCheck::MaximumDepth;
    const int items = ProjectXmlCheck::MaximumItems;

    QTest::newRow("internal entity") << QByteArray("<!DOCTYPE Collage [<!ENTITY e \"x\">]><Collage>&e;</Collage>")
                                     << QStringLiteral("entity declarations are not supported");
    QTest::newRow("unused entity") << QByteArray("<!DOCTYPE Collage [<!ENTITY e \"x\">]><Collage/>")
                                   << QStringLiteral("entity declarations are not supported");
    QTest::newRow("external entity") << QByteArray("<!DOCTYPE Collage [<!ENTITY e SYSTEM \"/dev/zero\">]><Collage/>")
                                     << QStringLiteral("entity declarations are not supported");
    QTest::newRow("type declaration without entities")
        << QByteArray("<!DOCTYPE Collage [<!ELEMENT Collage ANY>]><Collage><canvas/></Collage>") << QString();
    // Attribute defaults are refused in the raw text, before the reader has
    // read the subset; so are entities that could hold them.
    QTest::newRow("attribute list") << QByteArray(
        "<!DOCTYPE Collage [<!ATTLIST a b CDATA #FIXED \"1\">]><Collage><canvas><a/></canvas></Collage>")
                                    << QStringLiteral("attribute-list declarations are not supported");
    QTest::newRow("attribute list in a parameter entity, subset unfinished")
        << QByteArray("<!DOCTYPE Collage [<!ENTITY % p \"<!ATTLIST a b CDATA '1'>\"> %p;")
        << QStringLiteral("entity declarations are not supported");
    QTest::newRow("deepest accepted") << nested(depth) << QString();
    QTest::newRow("one level deeper") << nested(depth + 1)
                                      << QStringLiteral("elements nested deeper than %L1 levels").arg(depth);
    QTest::newRow("most items accepted") << texts(items) << QString();
    QTest::newRow("one item more") << texts(items + 1) << QStringLiteral("more than %L1 items").arg(items);

    // Read as the parser reads, without namespaces: an undeclared prefix is
    // a name like any other, and the items after it still count.
    const auto content = [](const QByteArray &items) {
        return "<Collage><p:x/><canvas><content>" + items + "</content></canvas></Collage>";
    };
    QTest::newRow("undeclared prefix") << content("<text><html-text>x</html-text></text>") << QString();
    QTest::newRow("undeclared prefix before too many items")
        << content(QByteArray("<text/>").repeated(items + 1)) << QStringLiteral("more than %L1 items").arg(items);
    // Any other error of the reader refuses the file at once, in the
    // parser's words.
    QTest::newRow("mismatched tag after the items") << content(QByteArray("<text/>").repeated(10) + "</canvas>")
                                                    << QStringLiteral("Opening and ending tag mismatch.");
    QTest::newRow("undeclared entity") << content("<text><html-text>&e;</html-text></text>")
                                       << QStringLiteral("Entity 'e' not declared.");

    // Elements of any name, the root and "canvas" among them.
    const int elements = ProjectXmlCheck::MaximumElements;
    const auto empties = [](int count) {
        return "<Collage><canvas>" + QByteArray("<a/>").repeated(count - 2) + "</canvas></Collage>";
    };
    QTest::newRow("most elements accepted") << empties(elements) << QString();
    QTest::newRow("one element more") << empties(elements + 1)
                                      << QStringLiteral("more than %L1 elements").arg(elements);

    // Attributes, of one element (counted before the reader sees it) and of
    // all; values and other markup may hold "=" and ">" freely.
    const int attributes = ProjectXmlCheck::MaximumAttributes;
    const int ofOne = ProjectXmlCheck::MaximumElementAttributes;
    const auto attributed = [](int count) {
        QByteArray tag = "<a";
        for (int i = 0; i < count; ++i)
            tag += " a" + QByteArray::number(i) + "=\"=>\"";
        return tag + "/>";
    };
    const QByteArray markup = "<!-- a=1 b=2 > --><?pi c=3 d=4 ?><![CDATA[<e f=5 g=6>]]>";
    QTest::newRow("most attributes of an element accepted")
        << "<Collage><canvas>" + markup.repeated(ofOne) + attributed(ofOne) + "</canvas></Collage>" << QString();
    QTest::newRow("one attribute of an element more") << "<Collage><canvas>" + attributed(ofOne + 1)
            + "</canvas></Collage>" << QStringLiteral("an element has more than %L1 attributes").arg(ofOne);
    const auto manyAttributes = [&attributed, ofOne](int count) {
        return "<Collage><canvas>" + attributed(ofOne).repeated(count / ofOne) + attributed(count % ofOne)
            + "</canvas></Collage>";
    };
    QTest::newRow("most attributes accepted") << manyAttributes(attributes) << QString();
    QTest::newRow("one attribute more") << manyAttributes(attributes + 1)
                                        << QStringLiteral("more than %L1 attributes").arg(attributes);

    // Projects in other encodings, counted as the reader decodes them:
    // after the encoding the declaration names, however long it is. A
    // declaration its own encoding would read otherwise is refused.
    const QString letters = QStringLiteral("<Collage><canvas><content><text><html-text>Z\u00fcrich, \u00e9t\u00e9"
                                           "</html-text></text></content></canvas></Collage>");
    const auto encoded = [](QStringConverter::Encoding encoding, const QString &text) {
        return QByteArray(QStringEncoder(encoding).encode(text));
    };
    const auto declaration = [](const QByteArray &encoding, int blanks = 1) {
        return "<?xml version=\"1.0\"" + QByteArray(blanks, ' ') + "encoding=\"" + encoding + "\"?>";
    };
    const QByteArray utf16Mark("\xff\xfe");
    QTest::newRow("UTF-16LE") << utf16Mark + encoded(QStringConverter::Utf16LE, declaration("UTF-16") + letters)
                              << QString();
    QTest::newRow("UTF-16BE") << "\xfe\xff" + encoded(QStringConverter::Utf16BE, declaration("UTF-16") + letters)
                              << QString();
    QTest::newRow("UTF-16LE without mark or declaration") << encoded(QStringConverter::Utf16LE, letters) << QString();
    QTest::newRow("UTF-8 with mark") << "\xef\xbb\xbf" + declaration("UTF-8") + letters.toUtf8() << QString();
    QTest::newRow("ISO-8859-1") << declaration("ISO-8859-1") + letters.toLatin1() << QString();
    QTest::newRow("declaration longer than the first piece read")
        << declaration("UTF-8", 100000) + letters.toUtf8() << QString();
    const QByteArray longUtf7 = declaration("UTF-7", 300);
    const QByteArray ofOneTooMany = "<Collage><canvas>" + attributed(ofOne + 1) + "</canvas></Collage>";
    QTest::newRow("UTF-7 after a long declaration, most attributes of an element accepted")
        << longUtf7 + utf7Markup("<Collage><canvas>" + attributed(ofOne) + "</canvas></Collage>") << QString();
    QTest::newRow("UTF-7 after a long declaration, one attribute of an element more")
        << longUtf7 + utf7Markup(ofOneTooMany) << QStringLiteral("an element has more than %L1 attributes").arg(ofOne);
    const QString mismatch = QStringLiteral("the declared encoding does not match the file's bytes");
    QTest::newRow("UTF-16 mark, ISO-8859-1 declared")
        << utf16Mark + encoded(QStringConverter::Utf16LE, declaration("ISO-8859-1") + letters) << mismatch;
    QTest::newRow("UTF-8 mark, UTF-7 declared")
        << "\xef\xbb\xbf" + declaration("UTF-7") + utf7Markup(ofOneTooMany) << mismatch;
    QTest::newRow("UTF-8 bytes, UTF-16 declared") << declaration("UTF-16") + letters.toUtf8() << mismatch;
    QTest::newRow("encoding named through a reference")
        << declaration("&#x55;TF-7") + utf7Markup(ofOneTooMany) << mismatch;
    QTest::newRow("encoding the reader does not know") << declaration("x-no-such")
            + letters.toUtf8() << QStringLiteral("the declared encoding x-no-such is not supported");
    QTest::newRow("UTF-16 declaration naming an encoding beyond the first piece of a reader")
        << utf16Mark + encoded(QStringConverter::Utf16LE, declaration("UTF-16", 3000) + letters) << mismatch;

    // A picture's file names and effect records, its inner items' included.
    const QByteArray red = filePath(QStringLiteral("red.png")).toUtf8();
    const auto picture = [&red](int files, int effects, const QByteArray &inner = QByteArray()) {
        return "<picture>" + ("<fileUrl>" + red + "</fileUrl>").repeated(files) + "<effects>"
            + QByteArray("<effect type=\"15\" param=\"0\" enable=\"0\"/>").repeated(effects) + "</effects>" + inner
            + "</picture>";
    };
    const auto pictures = [](const QByteArray &items) {
        return "<Collage><canvas><content>" + items + "</content></canvas></Collage>";
    };
    const int files = ProjectXmlCheck::MaximumFiles;
    const int effects = ProjectXmlCheck::MaximumEffects;
    const QString tooManyFiles = QStringLiteral("a picture names more than %L1 files").arg(files);
    const QString tooManyEffects = QStringLiteral("a picture holds more than %L1 effects").arg(effects);
    QTest::newRow("most files of a picture accepted") << pictures(picture(files, 9)) << QString();
    QTest::newRow("one file more") << pictures(picture(files + 1, 9)) << tooManyFiles;
    QTest::newRow("files of an inner picture count for the outer")
        << pictures(picture(files / 2, 9, picture(files - files / 2 + 1, 9))) << tooManyFiles;
    QTest::newRow("as many files in each of many pictures") << pictures(picture(files, 9).repeated(items)) << QString();
    QTest::newRow("most effects of a picture accepted") << pictures(picture(1, effects)) << QString();
    QTest::newRow("one effect more") << pictures(picture(1, effects + 1)) << tooManyEffects;

    // The file as a whole: a preview as large as the file may be.
    const qint64 fileBytes = ProjectXmlCheck::MaximumFileBytes;
    const auto sized = [](qint64 bytes) {
        const QByteArray open = "<Collage><canvas><preview><![CDATA[";
        const QByteArray close = "]]></preview></canvas></Collage>";
        return open + QByteArray(bytes - open.size() - close.size(), 'A') + close;
    };
    QTest::newRow("largest file accepted") << sized(fileBytes) << QString();
    QTest::newRow("one byte more") << sized(fileBytes + 1)
                                   << QStringLiteral("the file is larger than %L1 MB").arg(fileBytes >> 20);

    // Characters of rich text, of one text and of all together.
    const int longest = int(ProjectXmlCheck::MaximumTextCharacters);
    const int most = int(ProjectXmlCheck::MaximumProjectTextCharacters);
    // Words: a line of letters alone takes the editor seconds to lay out,
    // and is refused after the check (TextTrial).
    const auto words
        = [](int characters) { return QByteArray("xxxxxxxxx ").repeated(characters / 10 + 1).left(characters); };
    const auto text
        = [&words](int characters) { return "<text><html-text>" + words(characters) + "</html-text></text>"; };
    // A text refused is named by its first words: six at most, forty
    // characters at most, and an ellipsis where the text goes on.
    using zt::test::namedRefusal;
    const QChar ellipsis(0x2026);
    const QString tooLong = QStringLiteral("a text holds more than %L1 characters").arg(longest);
    QTest::newRow("longest text accepted") << pictures(text(longest)) << QString();
    QTest::newRow("one character more") << pictures(
        text(longest + 1)) << namedRefusal(tooLong, QStringLiteral("xxxxxxxxx ").repeated(4).trimmed() + ellipsis);
    QTest::newRow("characters of an inner text count for the outer")
        << pictures(
               "<text><html-text>" + QByteArray(longest / 2, 'x') + "</html-text>" + text(longest / 2 + 1) + "</text>")
        << namedRefusal(tooLong, QString(40, QLatin1Char('x')) + ellipsis);
    QTest::newRow("a text refused, named by its first words")
        << pictures("<text><html-text>&lt;p&gt;Summer holidays at the lake with the whole family&lt;/p&gt;"
               + words(longest) + "</html-text></text>")
        << namedRefusal(tooLong, QStringLiteral("Summer holidays at the lake with") + ellipsis);
    QTest::newRow("most characters of all texts accepted")
        << pictures(text(longest).repeated(most / longest)) << QString();
    QTest::newRow("one character more in all")
        << pictures(text(longest).repeated(most / longest) + text(1))
        << QStringLiteral("the texts hold more than %L1 characters together").arg(most);
    // Markup counts beside the characters and elements, not as them: as
    // much as they allow (seven characters an empty element, a comment
    // beside them), and a character more; elements nested as deep as a text
    // may, and a level more.
    const auto marked = [&words](int characters, int elements, int nesting = 0, qint64 comment = 0) {
        return "<text><html-text>&lt;!--" + QByteArray(comment, 'c') + "--&gt;"
            + QByteArray("&lt;i&gt;&lt;/i&gt;").repeated(elements) + QByteArray("&lt;b&gt;").repeated(nesting)
            + words(characters) + "</html-text></text>";
    };
    const qint64 allowed = RichTextBounds::markupAllowance(10, 100) - 100 * 7 - 7;
    const QString tooMuchMarkup = QStringLiteral("a text holds more formatting than its characters allow");
    QTest::newRow("most markup of ten characters in 100 elements accepted")
        << pictures(marked(10, 100, 0, allowed)) << QString();
    QTest::newRow("one character of markup more")
        << pictures(marked(10, 100, 0, allowed + 1)) << namedRefusal(tooMuchMarkup, QStringLiteral("xxxxxxxxx"));
    QTest::newRow("markup of the longest text does not count as its characters")
        << pictures(marked(longest, int(RichTextBounds::MaximumElements))) << QString();
    const int deepest = RichTextBounds::MaximumNesting;
    QTest::newRow("deepest nesting accepted") << pictures(marked(10, 0, deepest)) << QString();
    const QString tooDeep = QStringLiteral("a text nests its elements deeper than %L1 levels").arg(deepest);
    QTest::newRow("one level deeper") << pictures(marked(10, 0, deepest + 1))
                                      << namedRefusal(tooDeep, QStringLiteral("xxxxxxxxx"));
    QTest::newRow("one level deeper in a text that shows nothing") << pictures(marked(0, 0, deepest + 1)) << tooDeep;
    // Cells as the layout makes them, spans widening them: as many as a
    // text's tables may hold, and a column more.
    const auto spanning = [](qint64 columns) {
        return "<text><html-text>&lt;table&gt;&lt;tr&gt;&lt;td colspan=\"" + QByteArray::number(columns)
            + "\"&gt;x&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</html-text></text>";
    };
    QTest::newRow("most table cells accepted") << pictures(spanning(RichTextBounds::MaximumTableCells)) << QString();
    QTest::newRow("one cell more")
        << pictures(spanning(RichTextBounds::MaximumTableCells + 1))
        << namedRefusal(
               QStringLiteral("the tables of a text hold more than %L1 cells").arg(RichTextBounds::MaximumTableCells),
               QStringLiteral("x"));
    // A spelling the rich-text parser could read otherwise.
    QTest::newRow("text outside the stored form")
        << pictures("<text><html-text>&lt;b&gt;x&lt;/ b&gt;</html-text></text>")
        << namedRefusal(
               QStringLiteral("a text holds markup that can be read in more than one way"), QStringLiteral("x"));
}

void TestCollageFile::refusedBeforeParsing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = filePath(QStringLiteral("checked.rvx2"));
    writeFile(path, bytes);

    Canvas canvas(96, 96, nullptr);
    fill(canvas);
    const QList<AbstractContent *> before = canvas.contents();
    Box box;
    QPointer<QTimer> watcher = noteMessageBox(&box);
    const bool loaded = loadCollageFile(path, &canvas, true);
    delete watcher;
    if (reason.isEmpty()) {
        QVERIFY2(loaded, qPrintable(box.text));
        QCOMPARE(box.title, QString());
        return;
    }
    QVERIFY(!loaded);
    QCOMPARE(box.title, QStringLiteral("Parsing error"));
    QCOMPARE(box.text, QStringLiteral("Unable to parse the Collage file %1. The error was: %2").arg(path, reason));
    QCOMPARE(canvas.contents(), before);
    QVERIFY(canvas.isModified());
    QVERIFY(Settings::instance()->recentUrls().isEmpty());
    QCOMPARE(contents(path), bytes);
}

void TestCollageFile::refusalReadsNoFurther_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<int>("fault");

    const auto open = [](const QByteArray &items) { return "<Collage><canvas><content>" + items; };
    QTest::newRow("file size") << QByteArray(ProjectXmlCheck::MaximumFileBytes, ' ') << int(ProjectXmlCheck::TooLarge);
    QTest::newRow("reader error") << open("<text></picture>") << int(ProjectXmlCheck::ReaderError);
    QTest::newRow("entities") << QByteArray("<!DOCTYPE Collage [<!ENTITY e \"x\">]>") + open(QByteArray())
                              << int(ProjectXmlCheck::EntityDeclarations);
    QTest::newRow("depth") << QByteArray("<a>").repeated(ProjectXmlCheck::MaximumDepth + 1)
                           << int(ProjectXmlCheck::TooDeep);
    QByteArray tag = "<a";
    for (int i = 0; i <= 50000; ++i)
        tag += " a" + QByteArray::number(i) + "='1'";
    QTest::newRow("attributes of an element") << open(tag + "/>") << int(ProjectXmlCheck::TooManyElementAttributes);
    QTest::newRow("attributes of an element after a long declaration in UTF-7")
        << "<?xml version=\"1.0\"" + QByteArray(300, ' ') + "encoding=\"UTF-7\"?>" + utf7Markup(open(tag + "/>"))
        << int(ProjectXmlCheck::TooManyElementAttributes);
    QTest::newRow("attribute lists") << QByteArray("<!DOCTYPE Collage [<!ATTLIST a b CDATA '1'>")
                                     << int(ProjectXmlCheck::AttributeListDeclarations);
    QTest::newRow("encoding contradicting the mark") << QByteArray("\xff\xfe")
            + QByteArray(QStringEncoder(QStringConverter::Utf16LE)
                             .encode(QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1'?>")))
                                                     << int(ProjectXmlCheck::EncodingMismatch);
    QTest::newRow("attributes") << open(
        QByteArray("<a b='1' c='2'/>").repeated(ProjectXmlCheck::MaximumAttributes / 2 + 1))
                                << int(ProjectXmlCheck::TooManyAttributes);
    QTest::newRow("elements") << open(QByteArray("<a/>").repeated(ProjectXmlCheck::MaximumElements))
                              << int(ProjectXmlCheck::TooManyElements);
    QTest::newRow("items") << open(QByteArray("<text/>").repeated(ProjectXmlCheck::MaximumItems + 1))
                           << int(ProjectXmlCheck::TooManyItems);
    QTest::newRow("files") << open("<picture>" + QByteArray("<fileUrl/>").repeated(ProjectXmlCheck::MaximumFiles + 1))
                           << int(ProjectXmlCheck::TooManyFiles);
    QTest::newRow("effects") << open(
        "<picture><effects>" + QByteArray("<effect/>").repeated(ProjectXmlCheck::MaximumEffects + 1))
                             << int(ProjectXmlCheck::TooManyEffects);
    const int longest = int(ProjectXmlCheck::MaximumTextCharacters);
    QTest::newRow("text") << open("<text><html-text>" + QByteArray(longest + 1, 'x'))
                          << int(ProjectXmlCheck::TextTooLong);
    QTest::newRow("markup") << open("<text><html-text>&lt;!--" + QByteArray(RichTextBounds::MaximumMarkup, 'c'))
                            << int(ProjectXmlCheck::TooMuchMarkup);
    QTest::newRow("nesting") << open(
        "<text><html-text>" + QByteArray("&lt;i&gt;").repeated(RichTextBounds::MaximumNesting + 1))
                             << int(ProjectXmlCheck::TextTooDeep);
    QTest::newRow("table cells") << open("<text><html-text>&lt;table&gt;&lt;tr&gt;"
        + QByteArray("&lt;td&gt;x&lt;/td&gt;").repeated(RichTextBounds::MaximumTableCells + 1))
                                 << int(ProjectXmlCheck::TooManyTableCells);
    QTest::newRow("unclear text") << open("<text><html-text>&lt;?&gt;") << int(ProjectXmlCheck::UnclearText);
    // Lists of at most length items each, items in all.
    const auto lists = [](qint64 items, qint64 length = RichTextBounds::MaximumListLength) {
        QByteArray text = "<text><html-text>";
        for (qint64 left = items; left > 0; left -= length)
            text
                += "&lt;ol&gt;" + QByteArray("&lt;li&gt;x&lt;/li&gt;").repeated(std::min(left, length)) + "&lt;/ol&gt;";
        return text;
    };
    const qint64 list = RichTextBounds::MaximumListLength;
    QTest::newRow("list") << open(lists(list + 1, list + 1)) << int(ProjectXmlCheck::ListTooLong);
    QTest::newRow("list items") << open(lists(RichTextBounds::MaximumListItems + 1))
                                << int(ProjectXmlCheck::TooManyListItems);
    const auto runs
        = [](qint64 count) { return "<text><html-text>" + QByteArray("&lt;b&gt;x&lt;/b&gt;").repeated(count); };
    QTest::newRow("elements") << open(runs(RichTextBounds::MaximumElements + 1))
                              << int(ProjectXmlCheck::TooManyTextElements);
    QTest::newRow("style") << open(
        "<text><html-text>&lt;p style=\"" + QByteArray(RichTextBounds::MaximumStyleLength + 1, 'a') + "\"&gt;")
                           << int(ProjectXmlCheck::StyleTooLong);
    // Each in a paragraph of its own: pictures in a row in one weigh more.
    const auto pictures = [](qint64 count) {
        return "<text><html-text>" + QByteArray("&lt;p&gt;x&lt;img src=\"x\"&gt;&lt;/p&gt;").repeated(count);
    };
    QTest::newRow("pictures") << open(pictures(RichTextBounds::MaximumPictures + 1))
                              << int(ProjectXmlCheck::TooManyPictures);
    const auto anchors = [](qint64 count) {
        return "<text><html-text>" + QByteArray("&lt;a name=\"x\"&gt;y&lt;/a&gt;").repeated(count);
    };
    QTest::newRow("anchors") << open(anchors(RichTextBounds::MaximumAnchors + 1))
                             << int(ProjectXmlCheck::TooManyAnchors);
    const auto whole
        = [](const QByteArray &text, qint64 count) { return (text + "</html-text></text>").repeated(count); };
    const qint64 cells = RichTextBounds::MaximumTableCells;
    const auto row = [](qint64 count) {
        return "<text><html-text>&lt;table&gt;&lt;tr&gt;" + QByteArray("&lt;td&gt;x&lt;/td&gt;").repeated(count);
    };
    QTest::newRow("table cells of all texts")
        << open(whole(row(cells), ProjectBounds::MaximumTextTableCells / cells) + row(1))
        << int(ProjectXmlCheck::TooManyProjectTableCells);
    const qint64 items = RichTextBounds::MaximumListItems;
    QTest::newRow("list items of all texts")
        << open(whole(lists(items), ProjectBounds::MaximumTextListItems / items) + lists(1))
        << int(ProjectXmlCheck::TooManyProjectListItems);
    const qint64 elements = RichTextBounds::MaximumElements;
    QTest::newRow("elements of all texts")
        << open(whole(runs(elements), ProjectBounds::MaximumTextElements / elements) + runs(1))
        << int(ProjectXmlCheck::TooManyProjectTextElements);
    const qint64 picturesOfOne = RichTextBounds::MaximumPictures;
    QTest::newRow("pictures of all texts")
        << open(whole(pictures(picturesOfOne), ProjectBounds::MaximumTextPictures / picturesOfOne) + pictures(1))
        << int(ProjectXmlCheck::TooManyProjectPictures);
    const qint64 anchorsOfOne = RichTextBounds::MaximumAnchors;
    QTest::newRow("anchors of all texts")
        << open(whole(anchors(anchorsOfOne), ProjectBounds::MaximumTextAnchors / anchorsOfOne) + anchors(1))
        << int(ProjectXmlCheck::TooManyProjectAnchors);
    QByteArray texts;
    for (int left = int(ProjectXmlCheck::MaximumProjectTextCharacters) + 1; left > 0; left -= longest)
        texts += "<text><html-text>" + QByteArray(std::min(left, longest), 'x') + "</html-text></text>";
    QTest::newRow("all texts") << open(texts) << int(ProjectXmlCheck::TooMuchText);
}

// The check answers at the fault: of a project that goes on for 2 MB past
// it, it reads at most twice as far as the fault and a piece more.
void TestCollageFile::refusalReadsNoFurther()
{
    QFETCH(QByteArray, start);
    QFETCH(int, fault);
    QByteArray bytes = start + QByteArray("<a>x</a>").repeated(250000);
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QString detail;
    QCOMPARE(int(ProjectXmlCheck::check(&device, &detail)), fault);
    // The reader's message, or the first words of the text refused, kept
    // short however long the text.
    if (fault == ProjectXmlCheck::ReaderError)
        QVERIFY(!detail.isEmpty());
    else if (ProjectXmlCheck::concernsOneText(ProjectXmlCheck::Fault(fault)))
        QVERIFY2(detail.size() <= RichTextReading::FirstWordsLength + 1, qPrintable(detail));
    else
        QCOMPARE(detail, QString());
    QVERIFY2(device.pos() <= 2 * start.size() + 128 * 1024, qPrintable(QString::number(device.pos())));
}

void TestCollageFile::editorTextsPassTheCheck_data()
{
    QTest::addColumn<QString>("html");
    for (const zt::test::NamedText &text : zt::test::qtWrittenTexts())
        QTest::newRow(qPrintable(text.name)) << text.html;
}

// A project holding a text a user made with the editor's means, saved as the
// application saves it, passes the check an open makes before parsing.
void TestCollageFile::editorTextsPassTheCheck()
{
    QFETCH(QString, html);
    QVERIFY2(!html.isEmpty(), "the application would not store it");
    Canvas canvas(96, 96, nullptr);
    TextContent *text = canvas.createText(QPoint(150, 150));
    text->setHtml(html);
    QCOMPARE(text->toHtml(), html);
    const QString path = filePath(QStringLiteral("editor-text.rvx2"));
    QVERIFY(saveCollageFile(path, &canvas));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString detail;
    QCOMPARE(int(ProjectXmlCheck::check(&file, &detail)), int(ProjectXmlCheck::NoFault));
    QCOMPARE(detail, QString());
}

void TestCollageFile::rawForbiddenCharactersOpen_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // A project as the previous version wrote it: a form feed pasted into a
    // text, raw, and a vertical tab in a font's family.
    const QString emoji = QStringLiteral("\U0001F600");
    Canvas canvas(96, 96, nullptr);
    canvas.createText(QPoint(150, 150))->setPlainText(QStringLiteral("Z\u00fcrich page_next ") + emoji);
    const QString clean = filePath(QStringLiteral("clean.rvx2"));
    QVERIFY(saveCollageFile(clean, &canvas));
    QString text = QString::fromUtf8(contents(clean));
    QVERIFY(text.contains(QStringLiteral("page_next")) && text.contains(emoji));
    text.replace(QStringLiteral("page_next"), QStringLiteral("page\fnext"));
    text.replace(QStringLiteral("font-family=\""), QStringLiteral("font-family=\"\v"));
    QTest::newRow("UTF-8") << text.toUtf8();

    const QString opening = QStringLiteral("<?xml version=\"1.0\" ?>");
    QVERIFY(text.startsWith(opening));
    const QString declared
        = text.mid(opening.size()).prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"));
    const auto utf16 = [](const QString &characters) {
        return "\xff\xfe" + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(characters));
    };
    QTest::newRow("UTF-16 with a mark and a declaration") << utf16(declared);

    // The emoji's surrogate pair cut by the end of the first piece the open
    // reads (64 KiB), a comment before the root moving it there: character
    // i of the text lies at byte 2 + 2i.
    const qsizetype end = declared.indexOf(QLatin1Char('>')) + 1;
    const qsizetype padding = (64 * 1024 - 4) / 2 - declared.indexOf(emoji) - qsizetype(sizeof "<!---->" - 1);
    QVERIFY(padding > 0);
    const QString shifted = QString(declared).insert(end, QStringLiteral("<!--%1-->").arg(QString(padding, u'x')));
    QCOMPARE(2 + 2 * shifted.indexOf(emoji), 64 * 1024 - 2);
    QTest::newRow("UTF-16, a pair across the first piece read") << utf16(shifted);
}

// Characters XML 1.0 forbids, written raw by an earlier version, are taken
// out of what the file's bytes decode to; the project opens and the text
// shows without them.
void TestCollageFile::rawForbiddenCharactersOpen()
{
    QFETCH(QByteArray, bytes);
    const QString path = filePath(QStringLiteral("raw.rvx2"));
    writeFile(path, bytes);

    Canvas canvas(96, 96, nullptr);
    Box box;
    QPointer<QTimer> watcher = noteMessageBox(&box);
    const bool loaded = loadCollageFile(path, &canvas, false);
    delete watcher;
    QVERIFY2(loaded, qPrintable(box.text));
    QCOMPARE(box.title, QString());
    QCOMPARE(itemTags(canvas), QStringList { QStringLiteral("text") });
    QTextDocument shown;
    shown.setHtml(static_cast<TextContent *>(canvas.contents().first())->toHtml());
    QCOMPARE(shown.toPlainText(), QStringLiteral("Z\u00fcrich pagenext \U0001F600"));
}

// Whatever holds a character XML 1.0 forbids is written without it: an
// item's text and its font's family, and the file name of a picture an open
// left out. The file parses, and opens again.
void TestCollageFile::forbiddenCharactersNotWritten()
{
    QDomDocument source;
    QDomElement canvasElement = source.createElement(QStringLiteral("canvas"));
    source.appendChild(canvasElement);
    QDomElement content = source.createElement(QStringLiteral("content"));
    canvasElement.appendChild(content);
    const auto append = [&source](QDomElement &parent, const QString &name, const QString &text = QString()) {
        QDomElement element = source.createElement(name);
        if (!text.isEmpty())
            element.appendChild(source.createTextNode(text));
        parent.appendChild(element);
        return element;
    };
    QDomElement picture = append(content, QStringLiteral("picture"));
    append(picture, QStringLiteral("fileUrl"), filePath(QStringLiteral("gone\f.png")));
    QDomElement text = append(content, QStringLiteral("text"));
    append(text, QStringLiteral("visible"), QStringLiteral("1"));
    QTextDocument page;
    page.setPlainText(QStringLiteral("page\fnext"));
    append(text, QStringLiteral("html-text"), page.toHtml());
    QDomElement font = append(text, QStringLiteral("default-font"));
    font.setAttribute(QStringLiteral("font-family"), QStringLiteral("Deja\vVu Sans"));
    font.setAttribute(QStringLiteral("font-size"), 12);
    Canvas canvas(96, 96, nullptr);
    canvas.readXml(canvasElement);
    QCOMPARE(canvas.leftOutCount(), 1);
    QCOMPARE(itemTags(canvas), QStringList { QStringLiteral("text") });

    const QString path = filePath(QStringLiteral("smuggled.rvx2"));
    QVERIFY(saveCollageFile(path, &canvas));
    const QByteArray bytes = contents(path);
    QVERIFY(!XmlCharacters::holdsForbidden(QString::fromUtf8(bytes)));
    QDomDocument written;
    QString error;
    QVERIFY2(written.setContent(bytes, false, &error), qPrintable(error));
    const QDomElement writtenContent = written.documentElement()
                                           .firstChildElement(QStringLiteral("canvas"))
                                           .firstChildElement(QStringLiteral("content"));
    const QDomElement kept = writtenContent.firstChildElement(QStringLiteral("picture"));
    QCOMPARE(kept.firstChildElement(QStringLiteral("fileUrl")).text(), filePath(QStringLiteral("gone.png")));
    const QDomElement writtenText = writtenContent.firstChildElement(QStringLiteral("text"));
    QCOMPARE(writtenText.firstChildElement(QStringLiteral("default-font")).attribute(QStringLiteral("font-family")),
        QStringLiteral("DejaVu Sans"));
    QTextDocument shown;
    shown.setHtml(writtenText.firstChildElement(QStringLiteral("html-text")).text());
    // A text that reaches an item holds a blank for a control character.
    QCOMPARE(shown.toPlainText(), QStringLiteral("page next"));

    Canvas copy(96, 96, nullptr);
    Box box;
    noteMessageBox(&box);
    QVERIFY(loadCollageFile(path, &copy, false));
    QVERIFY2(box.text.startsWith(QStringLiteral("These pictures of the project could not be found:\n\n")
                 + filePath(QStringLiteral("gone.png"))),
        qPrintable(box.text));
    QCOMPARE(copy.leftOutCount(), 1);
    QCOMPARE(itemTags(copy), QStringList { QStringLiteral("text") });
}

void TestCollageFile::failedSaves_data()
{
    QTest::addColumn<QString>("folder");

    QTest::newRow("read-only folder") << QStringLiteral("locked");
    QTest::newRow("folder that is a file") << QStringLiteral("plain-file");
}

void TestCollageFile::failedSaves()
{
    QFETCH(QString, folder);
    const QString folderPath = filePath(folder);
    QString path = folderPath + QStringLiteral("/kept.rvx2");
    if (folder == QLatin1String("locked")) {
        if (::geteuid() == 0)
            QSKIP("Folder permissions do not bind the superuser");
        QVERIFY(QDir(m_dir.path()).mkpath(folder));
        writeFile(path, "<Collage/>\n");
        QVERIFY(QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        writeFile(folderPath, "not a folder");
    }

    Canvas canvas(96, 96, nullptr);
    fill(canvas);
    Box box;
    noteMessageBox(&box);
    const bool saved = saveCollageFile(path, &canvas);
    QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(box.title, QStringLiteral("File Error"));
    QCOMPARE(box.text, QStringLiteral("Error saving to the Zenvoro Tarmeno file '%1'").arg(path));
    QVERIFY(canvas.isModified());
    QVERIFY(Settings::instance()->recentUrls().isEmpty());
    if (folder == QLatin1String("locked"))
        QCOMPARE(contents(path), QByteArray("<Collage/>\n"));
}

void TestCollageFile::writeFailingMidway()
{
    // The child saves a project larger than the file-size limit it runs
    // under, so the write stops partway with EFBIG.
    const QString path = filePath(QStringLiteral("midway.rvx2"));
    const QByteArray previous = "<?xml version=\"1.0\" ?>\n<Collage format=\"2\" version=\"1.0\">\n</Collage>\n";
    writeFile(path, previous);

    QProcess child;
    child.start(QStringLiteral(COLLAGE_SAVE_CHILD), { path, QStringLiteral("16384") });
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(output + QString::fromUtf8(child.readAllStandardError())));
    QCOMPARE(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        (QStringList { QStringLiteral("saved: no"), QStringLiteral("modified: yes"), QStringLiteral("recent: 0"),
            QStringLiteral("box: File Error"),
            QStringLiteral("text: Error saving to the Zenvoro Tarmeno file '%1'").arg(path) }));
    QCOMPARE(contents(path), previous);
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("midway*") }, QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("midway.rvx2") });
}

void TestCollageFile::terminatedWhileSaving()
{
    // The child's GUI thread saves over and over and never takes the
    // request in its event loop: the process ends by the signal, and the
    // file is the last whole save.
    const QString path = filePath(QStringLiteral("held.rvx2"));
    QProcess child;
    child.start(QStringLiteral(COLLAGE_SAVE_CHILD), { path, QStringLiteral("held") });
    QVERIFY(child.waitForStarted());
    // Each wait is on the child's own state; one that never ends is the
    // test's time-out.
    const auto nextLine = [&child] {
        while (!child.canReadLine() && child.state() != QProcess::NotRunning)
            child.waitForReadyRead(-1);
        return child.readLine().trimmed();
    };
    QCOMPARE(nextLine(), QByteArray("saved: yes"));
    const QByteArray saved = contents(path);
    QCOMPARE(nextLine(), QByteArray("saving"));
    ::kill(pid_t(child.processId()), SIGTERM);
    child.waitForFinished(-1);
    QCOMPARE(child.state(), QProcess::NotRunning);
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), int(SIGTERM));
    QCOMPARE(contents(path), saved);
    QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("held*") }, QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("held.rvx2") });
}

void TestCollageFile::openDialog()
{
    const QString start = filePath(QStringLiteral("projects"));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("projects/inner")));
    const QString project = start + QStringLiteral("/inner/trip.rvx2");
    writeFile(project, "<Collage/>");
    Settings::instance()->setCollageLoadProjectDir(start);

    QString title;
    QStringList filters;
    QString directory;
    whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        directory = dialog->directory().absolutePath();
        dialog->reject();
    });
    QVERIFY(getOpenCollageFileName().isNull());
    QCOMPARE(title, QStringLiteral("Select the Collage file"));
    QCOMPARE(filters, QStringList { QStringLiteral("Collage (*.rvx2)") });
    QCOMPARE(directory, start);
    QCOMPARE(Settings::instance()->collageLoadProjectDir(), start);

    whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        typeFileName(dialog, project);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QCOMPARE(getOpenCollageFileName(), project);
    QCOMPARE(Settings::instance()->collageLoadProjectDir(), start + QStringLiteral("/inner"));
}

void TestCollageFile::saveDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("bare name") << QStringLiteral("a") << QStringLiteral("a.rvx2");
    QTest::newRow("extension in capitals") << QStringLiteral("B.RVX2") << QStringLiteral("B.RVX2");
    QTest::newRow("other extension") << QStringLiteral("c.xml") << QStringLiteral("c.xml.rvx2");
    QTest::newRow("cancelled") << QString() << QString();
}

void TestCollageFile::saveDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const QString start = filePath(QStringLiteral("saves"));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("saves")));
    Settings::instance()->setCollageSaveProjectDir(m_dir.path());

    QString title;
    QStringList filters;
    whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        if (typed.isEmpty())
            return;
        typeFileName(dialog, start + QLatin1Char('/') + typed);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString chosen = getSaveCollageFileName();
    QCOMPARE(title, QStringLiteral("Select the Collage file"));
    QCOMPARE(filters, QStringList { QStringLiteral("Collage (*.rvx2)") });
    if (expected.isEmpty()) {
        QVERIFY(chosen.isNull());
        QCOMPARE(Settings::instance()->collageSaveProjectDir(), m_dir.path());
    } else {
        QCOMPARE(chosen, start + QLatin1Char('/') + expected);
        QCOMPARE(Settings::instance()->collageSaveProjectDir(), start);
    }
    QVERIFY(QDir(start).isEmpty());
}

void TestCollageFile::dialogsStartInAnExistingFolder_data()
{
    QTest::addColumn<bool>("save");

    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

// Without a remembered folder the dialogs fall back to the Pictures folder,
// which a fresh home may not have: they open the home folder then, with no
// file name made from the missing folder's.
void TestCollageFile::dialogsStartInAnExistingFolder()
{
    QFETCH(bool, save);
    Settings::instance()->remove(QStringLiteral("collage/loadProjectDir"));
    Settings::instance()->remove(QStringLiteral("collage/saveProjectDir"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY2(!QFileInfo::exists(pictures), qPrintable(pictures));

    QString openedIn;
    QString offeredName;
    whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        openedIn = dialog->directory().absolutePath();
        offeredName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        // A save accepted as offered: an empty name leaves the dialog open.
        if (save)
            QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString chosen = save ? getSaveCollageFileName() : getOpenCollageFileName();
    QCOMPARE(openedIn, QDir::homePath());
    QCOMPARE(offeredName, QString());
    QVERIFY(chosen.isNull());
}

void TestCollageFile::nonAsciiPathsRoundTrip()
{
    const QString folder = filePath(QStringLiteral("Projekte Øst 東京"));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Projekte Øst 東京")));
    const QString picture = savePicture(folder + QStringLiteral("/Straße ☀.png"), Qt::darkGreen);
    QVERIFY(!picture.isEmpty());
    Canvas canvas(96, 96, nullptr);
    QImage image(picture);
    QVERIFY(canvas.addPicture(picture, image, QPoint(120, 90)));
    canvas.createText(QPoint(200, 200))->setPlainText(QStringLiteral("Øst"));

    const QString path = folder + QStringLiteral("/Reise 東京.rvx2");
    QVERIFY(saveCollageFile(path, &canvas));
    Canvas copy(96, 96, nullptr);
    QVERIFY(loadCollageFile(path, &copy, true));
    QCOMPARE(itemTags(copy), itemTags(canvas));
    const auto *read = dynamic_cast<PictureContent *>(copy.contents().first());
    QVERIFY(read && read->pixmap());
    QCOMPARE(read->filePaths().value(0), picture);
    QCOMPARE(Settings::instance()->recentUrls().value(0), QUrl::fromLocalFile(path));

    // Written again, the project is the same but for its preview.
    const QString again = folder + QStringLiteral("/Reise 2.rvx2");
    QVERIFY(saveCollageFile(again, &copy));
    keepAsSeed(again);
    QCOMPARE(withoutPreview(contents(again)), withoutPreview(contents(path)));
}

void TestCollageFile::movedAndLostPictures()
{
    // Pictures are stored relative to the working folder as well; a project
    // moved together with that folder still finds them.
    const QString before = filePath(QStringLiteral("album"));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("album/pics")));
    const QString kept = savePicture(before + QStringLiteral("/pics/kept.png"), Qt::yellow);
    const QString lost = savePicture(before + QStringLiteral("/pics/lost.png"), Qt::magenta);
    QVERIFY(!kept.isEmpty() && !lost.isEmpty());
    const QString working = QDir::currentPath();
    QVERIFY(QDir::setCurrent(before));

    Canvas canvas(96, 96, nullptr);
    QVERIFY(canvas.addPicture(kept, QImage(kept), QPoint(100, 100)));
    QVERIFY(canvas.addPicture(lost, QImage(lost), QPoint(150, 100)));
    canvas.createText(QPoint(100, 200))->setPlainText(QStringLiteral("kept"));
    const QString project = before + QStringLiteral("/album.rvx2");
    const bool saved = saveCollageFile(project, &canvas);
    keepAsSeed(project);

    const QString after = filePath(QStringLiteral("album-moved"));
    const bool moved = QDir().rename(before, after) && QFile::remove(after + QStringLiteral("/pics/lost.png"));
    const bool entered = QDir::setCurrent(after);
    Canvas copy(96, 96, nullptr);
    Box box;
    noteMessageBox(&box);
    const bool loaded = loadCollageFile(after + QStringLiteral("/album.rvx2"), &copy, false);
    QDir::setCurrent(working);

    QVERIFY(saved && moved && entered);
    QVERIFY(loaded);
    QCOMPARE(box.title, QStringLiteral("Loading error"));
    QCOMPARE(box.text,
        QStringLiteral("These pictures of the project could not be found:\n\n") + lost
            + QStringLiteral("\n\nSaving the project keeps the pictures left out."));
    QCOMPARE(itemTags(copy), (QStringList { QStringLiteral("picture"), QStringLiteral("text") }));
    const auto *found = static_cast<PictureContent *>(copy.contents().first());
    QVERIFY(found->pixmap());
    QCOMPARE(found->filePaths().last(), after + QStringLiteral("/pics/kept.png"));
}

void TestCollageFile::manyLostPictures()
{
    // Far more names than a screen holds: the box lists the first ones, says
    // how many more there are and keeps those in its details.
    QStringList lost;
    QByteArray items;
    for (int i = 0; i < 120; ++i) {
        lost << filePath(QStringLiteral("gone-%1.png").arg(i));
        items += "<picture><fileUrl>" + lost.last().toUtf8() + "</fileUrl></picture>";
    }
    const QString path = filePath(QStringLiteral("lost.rvx2"));
    writeFile(path, "<Collage><canvas><content>" + items + "</content></canvas></Collage>");

    QString text;
    QString details;
    int height = 0;
    int screenHeight = 0;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        details = box->detailedText();
        height = box->frameGeometry().height();
        screenHeight = box->screen()->availableGeometry().height();
        box->accept();
    });
    Canvas canvas(96, 96, nullptr);
    QVERIFY(loadCollageFile(path, &canvas, false));

    QVERIFY2(
        height > 0 && height <= screenHeight, qPrintable(QStringLiteral("%1 of %2").arg(height).arg(screenHeight)));
    QVERIFY2(text.startsWith(QStringLiteral("These pictures of the project could not be found:\n\n") + lost.first()),
        qPrintable(text));
    // Last, what saving now does.
    const QString note = QStringLiteral("\n\nSaving the project keeps the pictures left out.");
    QVERIFY2(text.endsWith(note), qPrintable(text));
    const QStringList listed = text.chopped(note.size()).split(QLatin1Char('\n')).mid(2);
    const int shown = int(listed.size()) - 1;
    QVERIFY(shown > 0);
    QCOMPARE(listed.mid(0, shown), lost.mid(0, shown));
    QCOMPARE(listed.last(), QStringLiteral("%L1 more in the details.").arg(lost.size() - shown));
    QCOMPARE(details.split(QLatin1Char('\n')), lost.mid(shown));
}

namespace {

// A box's text and details as the user saw them, and whether it fitted on
// the screen.
struct SeenBox
{
    QString title;
    QString text;
    QString details;
    bool fitted = false;
    int shown = 0;
};

SeenBox showLeftOutSeen(const QList<Canvas::LostPicture> &lost, const QList<LeftOutText> &texts)
{
    SeenBox seen;
    QPointer<QTimer> watcher = whenModalShown<QMessageBox>([&seen](QMessageBox *box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.details = box->detailedText();
        const int height = box->frameGeometry().height();
        seen.fitted = height > 0 && height <= box->screen()->availableGeometry().height();
        ++seen.shown;
        box->accept();
    });
    showLeftOut(lost, texts);
    delete watcher;
    return seen;
}

} // namespace

void TestCollageFile::leftOutTextsBox_data()
{
    QTest::addColumn<QStringList>("lostFiles");
    QTest::addColumn<QStringList>("texts"); // first words and reason, in turn
    QTest::addColumn<QString>("expected"); // the box's text; none shown when empty

    const QString textsHeading = QStringLiteral("These texts of the project were left out:\n\n");
    const QString textsNote = QStringLiteral("\n\nSaving the project keeps the texts left out.");
    QTest::newRow("nothing left out") << QStringList() << QStringList() << QString();
    QTest::newRow("a text") << QStringList()
                            << QStringList { QStringLiteral("Summer at the lake"),
                                   QStringLiteral("it takes too long to lay out") }
                            << textsHeading + QStringLiteral("\"Summer at the lake\": it takes too long to lay out")
            + textsNote;
    QTest::newRow("texts after a picture")
        << QStringList { QStringLiteral("/photos/gone.png") }
        << QStringList { QStringLiteral("Dear Anna,"), QStringLiteral("it takes too much memory to lay out"),
               QStringLiteral("100% \"%1\""), QStringLiteral("reason %2") }
        << QStringLiteral("These pictures of the project could not be found:\n\n/photos/gone.png\n\n") + textsHeading
            + QStringLiteral("\"Dear Anna,\": it takes too much memory to lay out\n\"100% \"%1\"\": reason %2\n\n"
                             "Saving the project keeps the pictures left out.")
            + textsNote;
}

// Texts left out have their own group in the box, after the pictures:
// each by its first words in quotes and why, then what saving does with
// them; an open that left nothing out shows no box.
void TestCollageFile::leftOutTextsBox()
{
    QFETCH(QStringList, lostFiles);
    QFETCH(QStringList, texts);
    QFETCH(QString, expected);

    QList<Canvas::LostPicture> lost;
    for (const QString &file : std::as_const(lostFiles))
        lost << Canvas::LostPicture { file, Canvas::LostPicture::NotFound };
    QList<LeftOutText> leftOut;
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2)
        leftOut << LeftOutText { texts.at(i), texts.at(i + 1) };
    const SeenBox seen = showLeftOutSeen(lost, leftOut);
    QCOMPARE(seen.shown, expected.isEmpty() ? 0 : 1);
    if (expected.isEmpty())
        return;
    QCOMPARE(seen.title, QStringLiteral("Loading error"));
    QCOMPARE(seen.text, expected);
    QCOMPARE(seen.details, QString());
}

void TestCollageFile::manyLeftOutLines_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("texts");

    QTest::newRow("far more texts than fit") << 0 << 120;
    QTest::newRow("a few pictures, then far more texts") << 3 << 120;
    QTest::newRow("far more pictures, then a few texts") << 120 << 3;
}

// However many lines the groups hold, the box fits on the screen: it lists
// the first lines, group after group, then says how many more there are,
// which its details hold, under the heading of a group none of whose lines
// was listed.
void TestCollageFile::manyLeftOutLines()
{
    QFETCH(int, pictures);
    QFETCH(int, texts);

    QList<Canvas::LostPicture> lost;
    QStringList pictureLines;
    for (int i = 0; i < pictures; ++i) {
        pictureLines << QStringLiteral("/photos/gone-%1.png").arg(i);
        lost << Canvas::LostPicture { pictureLines.last(), Canvas::LostPicture::NotFound };
    }
    QList<LeftOutText> leftOut;
    QStringList textLines;
    for (int i = 0; i < texts; ++i) {
        leftOut << LeftOutText { QStringLiteral("Text number %1").arg(i), QStringLiteral("too costly") };
        textLines << QStringLiteral("\"Text number %1\": too costly").arg(i);
    }
    const SeenBox seen = showLeftOutSeen(lost, leftOut);
    QCOMPARE(seen.shown, 1);
    QVERIFY(seen.fitted);

    QString notes;
    if (pictures > 0)
        notes += QStringLiteral("\n\nSaving the project keeps the pictures left out.");
    notes += QStringLiteral("\n\nSaving the project keeps the texts left out.");
    QVERIFY2(seen.text.endsWith(notes), qPrintable(seen.text));
    const QStringList lines = seen.text.chopped(notes.size()).split(QLatin1Char('\n'));
    static const QRegularExpression more(QStringLiteral("^(\\d+) more in the details\\.$"));
    const QRegularExpressionMatch match = more.match(lines.last());
    QVERIFY2(match.hasMatch(), qPrintable(lines.last()));
    const int total = pictures + texts;
    const int listed = total - match.captured(1).toInt();
    QVERIFY(listed > 0);

    const QString picturesHeading = QStringLiteral("These pictures of the project could not be found:");
    const QString textsHeading = QStringLiteral("These texts of the project were left out:");
    const int listedPictures = std::min(listed, pictures);
    const int listedTexts = listed - listedPictures;
    QStringList expected;
    if (listedPictures > 0)
        expected << picturesHeading << QString() << pictureLines.first(listedPictures);
    if (listedTexts > 0) {
        if (!expected.isEmpty())
            expected << QString();
        expected << textsHeading << QString() << textLines.first(listedTexts);
    }
    expected << lines.last();
    QCOMPARE(lines, expected);

    QStringList details = pictureLines.sliced(listedPictures);
    if (listedTexts == 0)
        details << textsHeading;
    details << textLines.sliced(listedTexts);
    QCOMPARE(seen.details.split(QLatin1Char('\n')), details);
}

void TestCollageFile::picturesWithoutEffectsKeepNoCopy()
{
    Canvas canvas(96, 96, nullptr);
    fill(canvas);
    QImage photo(filePath(QStringLiteral("red.png")));
    QVERIFY(canvas.addPicture(filePath(QStringLiteral("red.png")), photo, QPoint(300, 100)));
    QList<PictureContent *> pictures = filterContents(canvas.contents());
    QCOMPARE(pictures.size(), 3);
    pictures.at(1)->applyEffect(PictureEffect { PictureEffect::Brightness, 30, QRect(), false });
    pictures.at(2)->applyEffect(PictureEffect { PictureEffect::FlipHorizontal, 0, QRect(), false });
    const QString path = filePath(QStringLiteral("effects.rvx2"));
    QVERIFY(saveCollageFile(path, &canvas));

    Canvas copy(96, 96, nullptr);
    QVERIFY(loadCollageFile(path, &copy, false));
    pictures = filterContents(copy.contents());
    QCOMPARE(pictures.size(), 3);
    // Only a picture with an effect has a working copy beside its pixmap.
    QList<bool> copies;
    for (const PictureContent *picture : std::as_const(pictures))
        copies << picture->pixmap()->hasWorkingImage();
    QCOMPARE(copies, QList<bool>({ false, true, true }));

    // Drawn as a render with every slot off would draw it.
    copy.resizeScene(QSize(400, 300));
    const QImage drawn = copy.renderImage(QSize(400, 300), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    for (int i = 0; i < 2; ++i)
        pictures.at(0)->applyEffect(PictureEffect { PictureEffect::FlipVertical, 0, QRect(), false });
    QVERIFY(pictures.at(0)->pixmap()->hasWorkingImage());
    QCOMPARE(drawn, copy.renderImage(QSize(400, 300), Qt::KeepAspectRatio, true, QImage::Format_ARGB32));
}

void TestCollageFile::windowAnswersWhilePhotosDecode()
{
    Canvas source(96, 96, nullptr);
    fill(source);
    const QString path = filePath(QStringLiteral("waiting.rvx2"));
    QVERIFY(saveCollageFile(path, &source));

    // The photos cannot decode until every worker of the read-ahead is let
    // go: the reader must wait for the first one.
    QThreadPool *workers = PictureReadAhead::workers();
    const int threads = workers->maxThreadCount();
    // Shared: a worker let go may still be on its way out of acquire() when
    // this function ends.
    const auto gate = std::make_shared<QSemaphore>();
    for (int i = 0; i < threads; ++i)
        workers->start([gate] { gate->acquire(); });
    // Should the reader block its thread, nothing below would run: this
    // lets the workers go after 20 s all the same, and the test fails.
    QSemaphore finished;
    std::thread guard([&] {
        if (!finished.tryAcquire(1, 20000))
            gate->release(threads);
    });

    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    struct PaintCount : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } count;
    window.installEventFilter(&count);

    bool dialogShown = false;
    int paintsBefore = -1;
    bool repainted = false;
    QTimer look;
    look.setInterval(10);
    connect(&look, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QWaitingDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        dialogShown = true;
        if (paintsBefore < 0) {
            paintsBefore = count.paints;
            window.update();
        } else if (count.paints > paintsBefore) {
            repainted = true;
            look.stop();
            gate->release(threads);
        }
    });
    look.start();

    Canvas canvas(96, 96, nullptr);
    const bool loaded = loadCollageFile(path, &canvas, false);
    look.stop();
    finished.release();
    guard.join();
    workers->waitForDone();

    QVERIFY(loaded);

    QVERIFY2(dialogShown, "the busy dialog did not show while the photos decoded");
    QVERIFY2(repainted, "the window was not repainted while the photos decoded");
    QCOMPARE(itemTags(canvas), itemTags(source));
    QVERIFY(!QApplication::activeModalWidget());
}

namespace {

std::int64_t memoryRuleBudget = -1;
std::int64_t memoryRuleSource()
{
    return memoryRuleBudget;
}

bool refuseEveryRender(std::int64_t)
{
    return false;
}

// "type param enable" of each effect record of a picture element.
QStringList effectRecords(const QDomElement &picture)
{
    QStringList records;
    const QDomElement effects = picture.firstChildElement(QStringLiteral("effects"));
    for (QDomElement e = effects.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        records << QStringLiteral("%1 %2 %3")
                       .arg(e.attribute(QStringLiteral("type")), e.attribute(QStringLiteral("param")),
                           e.attribute(QStringLiteral("enable")));
    return records;
}

// The fine-tune slots of a picture as "type param enable".
QStringList finetuneSlots(const PictureContent *picture)
{
    QStringList values;
    const PictureEffectList slotList = picture->effects();
    for (int i = CPixmap::FirstFinetuneSlot; i <= CPixmap::LastFinetuneSlot; ++i)
        values << QStringLiteral("%1 %2 %3")
                      .arg(slotList.at(i)->type)
                      .arg(slotList.at(i)->param)
                      .arg(slotList.at(i)->enabled ? 1 : 0);
    return values;
}

} // namespace

void TestCollageFile::photosBeyondMemory_data()
{
    QTest::addColumn<int>("fitting"); // photos the memory source holds; -1 for no bound
    QTest::addColumn<int>("allocationLimitMB"); // the readers' limit; 0 leaves it
    QTest::addColumn<bool>("rendersRefused");
    QTest::addColumn<int>("opened");

    QTest::newRow("memory for three") << 3 << 0 << false << 3;
    QTest::newRow("weighed, then the decode runs out") << -1 << 1 << false << 0;
    QTest::newRow("effect renders refused") << -1 << 0 << true << 6;
}

// A project of more camera photos with effects than memory holds opens
// those whose pictures fit, with their effects, in file order, and names the
// others in one box with the reason, beside the pictures not found; what the
// opened pictures hold stays within the memory. A decode that runs out of
// memory after the weighing is named for memory too. A picture whose effects
// cannot be rendered shows without them, is named, and keeps them through a
// save. The project stays as it was on disk; saved again, it holds every
// picture, those left out as they were read, and opens in full once the
// memory is there (the picture not found is named again).
void TestCollageFile::photosBeyondMemory()
{
    QFETCH(int, fitting);
    QFETCH(int, allocationLimitMB);
    QFETCH(bool, rendersRefused);
    QFETCH(int, opened);

    const QSize photoSize(800, 600);
    QStringList photos;
    QByteArray items;
    const QString gone = filePath(QStringLiteral("gone.jpg"));
    for (int i = 0; i < 6; ++i) {
        photos << zt::test::writeJpeg(
            m_dir, QStringLiteral("camera-%1.jpg").arg(i), photoSize.width(), photoSize.height(), quint32(i + 1));
        QVERIFY(!photos.last().isEmpty());
        items += "<picture><fileUrl>" + photos.last().toUtf8() + "</fileUrl>" + zt::test::cameraEffectsXml()
            + "</picture>";
        if (i == 1)
            items += "<picture><fileUrl>" + gone.toUtf8() + "</fileUrl>" + zt::test::cameraEffectsXml() + "</picture>";
    }
    const QString path = filePath(QStringLiteral("photos.rvx2"));
    const QByteArray project = "<Collage><canvas><content>" + items + "</content></canvas></Collage>";
    writeFile(path, project);
    QDomDocument read;
    QVERIFY(read.setContent(project));
    const QDomElement firstPicture = read.documentElement().firstChildElement().firstChildElement().firstChildElement();
    const QStringList readRecords = effectRecords(firstPicture);
    QCOMPARE(readRecords.size(), 6);

    // What the picture of one photo holds once shown.
    const qint64 pixels = qint64(photoSize.width()) * photoSize.height();
    const PictureReadAhead::Weight weight = PictureReadAhead::weigh(
        4 * pixels, pixels, false, PictureContent::effectRecords(firstPicture), PictureReadAhead::screenSize());
    memoryRuleBudget = fitting < 0 ? -1 : fitting * weight.held + weight.passing;
    PictureReadAhead::setMemorySource(&memoryRuleSource);
    const int allocationLimit = QImageReader::allocationLimit();
    if (allocationLimitMB > 0)
        QImageReader::setAllocationLimit(allocationLimitMB);
    if (rendersRefused)
        CPixmap::setMemoryCheck(&refuseEveryRender);
    Canvas canvas(96, 96, nullptr);
    Box box;
    noteMessageBox(&box);
    const bool loaded = loadCollageFile(path, &canvas, false);
    PictureReadAhead::setMemorySource(nullptr);
    QImageReader::setAllocationLimit(allocationLimit);
    CPixmap::setMemoryCheck(nullptr);

    QVERIFY(loaded);
    QStringList openedFiles;
    qint64 held = 0;
    for (AbstractContent *item : canvas.contents()) {
        const auto *picture = dynamic_cast<PictureContent *>(item);
        QVERIFY(picture && picture->pixmap());
        openedFiles << picture->filePaths().value(0);
        const CPixmap *pixmap = picture->pixmap();
        const qint64 shown = qint64(pixmap->width()) * pixmap->height();
        held += shown * pixmap->depth() / 8 + (pixmap->hasWorkingImage() ? 3 * shown : 0)
            + ScreenCopy::mostBytes(shown, PictureReadAhead::screenSize());
        // With its effects, or without them and saying so.
        QCOMPARE(picture->effectsWithheld(), rendersRefused);
        QCOMPARE(finetuneSlots(picture) == readRecords, !rendersRefused);
    }
    QCOMPARE(openedFiles, photos.first(opened));
    if (memoryRuleBudget >= 0)
        QVERIFY2(
            held <= memoryRuleBudget, qPrintable(QStringLiteral("%1 of %2 bytes").arg(held).arg(memoryRuleBudget)));

    QString expected = QStringLiteral("These pictures of the project could not be found:\n\n") + gone;
    if (opened < photos.size())
        expected += QStringLiteral("\n\nThese pictures of the project were left out: Not enough memory.\n\n")
            + photos.sliced(opened).join(QLatin1Char('\n'));
    if (rendersRefused)
        expected += QStringLiteral("\n\nThese pictures of the project are shown without their effects: Not enough "
                                   "memory.\n\n")
            + photos.join(QLatin1Char('\n'));
    expected += QStringLiteral("\n\nSaving the project keeps the pictures left out.");
    if (rendersRefused)
        expected += QStringLiteral("\n\nSaving the project keeps their effects.");
    QCOMPARE(box.title, QStringLiteral("Loading error"));
    QCOMPARE(box.text, expected);
    QCOMPARE(contents(path), project);

    const QString again = filePath(QStringLiteral("photos-again.rvx2"));
    QVERIFY(saveCollageFile(again, &canvas));
    QDomDocument saved;
    QVERIFY(saved.setContent(contents(again)));
    QStringList written;
    const QDomNodeList urls = saved.elementsByTagName(QStringLiteral("fileUrl"));
    for (int i = 0; i < urls.size(); ++i)
        written << urls.at(i).toElement().text();
    QStringList named = photos;
    named.insert(2, gone);
    QCOMPARE(written, named);
    // Effects withheld are saved as they were read, in place of the slots.
    const QDomNodeList pictures = saved.elementsByTagName(QStringLiteral("picture"));
    for (int i = 0; i < pictures.size(); ++i) {
        const QStringList records = effectRecords(pictures.at(i).toElement());
        QVERIFY(records.size() <= ProjectXmlCheck::MaximumEffects);
        if (rendersRefused)
            QCOMPARE(records, readRecords);
        else
            QCOMPARE(records.mid(CPixmap::FirstFinetuneSlot, 6), readRecords);
    }

    // With the memory there, the saved project opens in full, effects and
    // all.
    Canvas reopened(96, 96, nullptr);
    noteMessageBox(&box);
    QVERIFY(loadCollageFile(again, &reopened, false));
    QCOMPARE(box.text,
        QStringLiteral("These pictures of the project could not be found:\n\n%1\n\nSaving the project keeps the "
                       "pictures left out.")
            .arg(gone));
    QCOMPARE(reopened.contents().size(), photos.size());
    for (AbstractContent *item : reopened.contents()) {
        const auto *picture = static_cast<PictureContent *>(item);
        QVERIFY(!picture->effectsWithheld());
        QCOMPARE(finetuneSlots(picture), readRecords);
    }
}

namespace {

// What the adjustment pass alone makes of a camera photo with the effects of
// cameraEffectsXml, shown without alpha: the picture's render, step by step
// with QImage's own conversions.
QImage withCameraEffects(const QString &file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    QImage working = reader.read().convertToFormat(QImage::Format_BGR888);
    PictureAdjustments record;
    record.saturation = 20;
    record.contrast = 10;
    record.brightness = -5;
    record.sharpness = 30;
    record.temperature = 5600;
    record.tint = 12;
    PictureAdjuster adjuster(working.width(), working.height());
    adjuster.setAdjustments(record);
    adjuster.applyAdjustments(working.bits(), working.width(), working.height(), int(working.bytesPerLine()));
    return working.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Camera photos with effects open as the application opens them, and each
// picture's first render runs off the window's thread: a timer of that thread
// fires while each render is under way (its item on the canvas, its picture
// not yet shown). Each picture is what the adjustment pass makes of its photo.
void TestCollageFile::firstRendersLeaveTheWindowAnswering()
{
    QStringList photos;
    QByteArray items;
    for (int i = 0; i < 2; ++i) {
        photos << zt::test::writeJpeg(
            m_dir, QStringLiteral("camera-render-%1.jpg").arg(i), 6000, 4000, quint32(i + 11));
        QVERIFY(!photos.last().isEmpty());
        items += "<picture><fileUrl>" + photos.last().toUtf8() + "</fileUrl>" + zt::test::cameraEffectsXml()
            + "</picture>";
    }
    const QString path = filePath(QStringLiteral("rendering.rvx2"));
    writeFile(path, "<Collage><canvas><content>" + items + "</content></canvas></Collage>");

    Canvas canvas(96, 96, nullptr);
    std::set<const PictureContent *> seenRendering;
    QTimer look;
    look.setInterval(0);
    connect(&look, &QTimer::timeout, [&] {
        const QList<AbstractContent *> contents = canvas.contents();
        const auto *picture = contents.isEmpty() ? nullptr : dynamic_cast<const PictureContent *>(contents.last());
        if (picture && !picture->pixmap())
            seenRendering.insert(picture);
    });
    look.start();
    const bool loaded = loadCollageFile(path, &canvas, false);
    look.stop();

    QVERIFY(loaded);
    const QList<PictureContent *> pictures = filterContents(canvas.contents());
    QCOMPARE(pictures.size(), photos.size());
    const std::set<const PictureContent *> all(pictures.cbegin(), pictures.cend());
    QVERIFY2(seenRendering == all,
        qPrintable(QStringLiteral("the window's thread ran during %1 of %2 renders")
                       .arg(seenRendering.size())
                       .arg(pictures.size())));
    for (int i = 0; i < pictures.size(); ++i) {
        QVERIFY(!pictures.at(i)->effectsWithheld());
        QVERIFY2(pictures.at(i)->pixmap()->toImage() == withCameraEffects(photos.at(i)), qPrintable(photos.at(i)));
    }
}

namespace {

// How the pictures of a project are left out of its opening.
enum class LeaveOut { ForMemory, FolderRenamed };
// What the user does after the opening, besides moving the text.
enum class Change {
    None,
    NewBackground,
    NewBackgroundRemoved,
    // The picture before those left out to front, and a picture added.
    FrontPastKept,
};

// An item's own element as the canvas writes it, its z value aside (the
// stacking is compared on its own).
QString itemElement(AbstractContent *item, const QDir &baseDir)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("item"));
    document.appendChild(element);
    item->writeXml(element, baseDir);
    element.removeChild(element.firstChildElement(QStringLiteral("zvalue")));
    return document.toString();
}

// The pictures of canvas by the file each shows, in stacking order.
QList<QPair<QString, PictureContent *>> picturesByFile(const Canvas &canvas)
{
    QList<QPair<QString, PictureContent *>> pictures;
    for (PictureContent *picture : filterContents(canvas.contents()))
        pictures.append({ picture->filePaths().value(0), picture });
    return pictures;
}

// The items of canvas, back to front, a picture by the name of its file, a
// text as "text".
QStringList itemNames(const Canvas &canvas)
{
    QStringList names;
    for (AbstractContent *item : canvas.contents()) {
        const auto *picture = dynamic_cast<PictureContent *>(item);
        names << (picture ? QFileInfo(picture->filePaths().value(0)).fileName() : QStringLiteral("text"));
    }
    return names;
}

} // namespace

Q_DECLARE_METATYPE(LeaveOut)
Q_DECLARE_METATYPE(Change)

void TestCollageFile::leftOutPicturesAreKept_data()
{
    QTest::addColumn<LeaveOut>("leaveOut");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<Change>("change");
    // The items reopened, back to front.
    QTest::addColumn<QStringList>("expected");

    const QStringList all { "photo-0.jpg", "photo-1.jpg", "photo-2.jpg", "photo-3.jpg", "text" };
    const QStringList withoutOldBackground { "photo-0.jpg", "photo-1.jpg", "photo-2.jpg", "text" };
    QTest::newRow("left out for memory") << LeaveOut::ForMemory << false << Change::None << all;
    QTest::newRow("folder renamed, restored before the reopen")
        << LeaveOut::FolderRenamed << false << Change::None << all;
    QTest::newRow("saved as another file") << LeaveOut::ForMemory << true << Change::None << all;
    QTest::newRow("background left out, a new one set") << LeaveOut::ForMemory << false << Change::NewBackground
                                                        << withoutOldBackground + QStringList { "background.png" };
    QTest::newRow("background left out, a new one set and removed")
        << LeaveOut::ForMemory << false << Change::NewBackgroundRemoved << withoutOldBackground;
    QTest::newRow("left out in the middle, the picture before them to front, one added")
        << LeaveOut::ForMemory << false << Change::FrontPastKept
        << QStringList { "photo-0.jpg", "photo-2.jpg", "photo-3.jpg", "text", "photo-1.jpg", "added.png" };
}

// Pictures a project's opening left out (memory could not hold them, or
// their folder was not there) are kept: after a change to another item and a
// save, the project opens again in full once they can be read, each picture
// with its frame and effects as it was, in its place among the others as
// the user left them (the z values rising along the file, a picture added
// later on top of all). A background left out goes once the user has set or
// removed the background, as a background shown would.
void TestCollageFile::leftOutPicturesAreKept()
{
    QFETCH(LeaveOut, leaveOut);
    QFETCH(bool, saveAs);
    QFETCH(Change, change);
    QFETCH(QStringList, expected);

    const QString folder
        = QStringLiteral("kept-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QVERIFY(QDir(m_dir.path()).mkpath(folder + QStringLiteral("/photos")));
    const QSize photoSize(800, 600);
    Canvas original(96, 96, nullptr);
    for (int i = 0; i < 4; ++i) {
        const QString photo = zt::test::writeJpeg(m_dir, folder + QStringLiteral("/photos/photo-%1.jpg").arg(i),
            photoSize.width(), photoSize.height(), quint32(i + 21));
        QVERIFY(!photo.isEmpty());
        QVERIFY(original.addPicture(photo, QImage(photo), QPoint(100 + 150 * i, 120 + 40 * i)));
        auto *picture = static_cast<PictureContent *>(original.contents().last());
        picture->setFrame(FrameCatalog::createFrame(i % 2 ? 2 : 5));
        picture->applyEffect(PictureEffect { PictureEffect::Brightness, 10.0 * (i + 1), QRect(), false });
        if (i == 2)
            picture->applyEffect(PictureEffect { PictureEffect::FlipHorizontal, 0, QRect(), false });
    }
    TextContent *text = original.createText(QPoint(300, 400));
    text->setPlainText(QStringLiteral("kept"));
    // The last picture as the background: for memory, the last ones are left
    // out.
    const bool newBackground = change == Change::NewBackground || change == Change::NewBackgroundRemoved;
    if (newBackground)
        original.setBackContent(original.contents().at(3));
    const QString project = filePath(folder + QStringLiteral("/album.rvx2"));
    QVERIFY(saveCollageFile(project, &original));
    const QList<QPair<QString, PictureContent *>> originals = picturesByFile(original);
    const QPointF textPos = text->pos();

    // Memory for two of the four, or no folder at all.
    const QString photosFolder = filePath(folder + QStringLiteral("/photos"));
    const QString renamed = photosFolder + QStringLiteral("-away");
    if (leaveOut == LeaveOut::ForMemory) {
        const qint64 pixels = qint64(photoSize.width()) * photoSize.height();
        const PictureEffectList records = originals.first().second->effects();
        const PictureReadAhead::Weight weight
            = PictureReadAhead::weigh(4 * pixels, pixels, false, records, PictureReadAhead::screenSize());
        memoryRuleBudget = 2 * weight.held + weight.passing;
        PictureReadAhead::setMemorySource(&memoryRuleSource);
    } else {
        QVERIFY(QDir().rename(photosFolder, renamed));
    }
    Canvas canvas(96, 96, nullptr);
    Box box;
    noteMessageBox(&box);
    const bool loaded = loadCollageFile(project, &canvas, false);
    PictureReadAhead::setMemorySource(nullptr);
    QVERIFY(loaded);
    const int shown = int(filterContents(canvas.contents()).size());
    QCOMPARE(shown, leaveOut == LeaveOut::ForMemory ? 2 : 0);
    QCOMPARE(canvas.leftOutCount(), 4 - shown);
    QVERIFY2(
        box.text.endsWith(QStringLiteral("Saving the project keeps the pictures left out.")), qPrintable(box.text));
    QVERIFY(!canvas.isModified());

    // A change to another item, the change asked for, and a save.
    TextContent *moved = filterItems<TextContent>(canvas.contents()).value(0);
    QVERIFY(moved);
    moved->setPos(moved->pos() + QPointF(25, 15));
    QString background;
    if (newBackground) {
        background = savePicture(filePath(folder + QStringLiteral("/background.png")), Qt::darkCyan);
        QVERIFY(canvas.setBackPicture(background, QImage(background)));
        if (change == Change::NewBackgroundRemoved)
            canvas.removeBackContent();
    } else if (change == Change::FrontPastKept) {
        emit filterContents(canvas.contents()).at(1)->changeStack(ContentStack::ToFront);
        const QString added = savePicture(filePath(folder + QStringLiteral("/added.png")), Qt::darkCyan);
        QVERIFY(canvas.addPicture(added, QImage(added), QPoint(400, 300)));
    }
    const QString saved = saveAs ? filePath(folder + QStringLiteral("/elsewhere/copy.rvx2")) : project;
    QVERIFY(QDir().mkpath(QFileInfo(saved).path()));
    QVERIFY(saveCollageFile(saved, &canvas));
    if (leaveOut == LeaveOut::FolderRenamed)
        QVERIFY(QDir().rename(renamed, photosFolder));

    // Nothing is missing now.
    Canvas reopened(96, 96, nullptr);
    Box none;
    QPointer<QTimer> watcher = noteMessageBox(&none);
    const bool reloaded = loadCollageFile(saved, &reopened, false);
    delete watcher;
    QVERIFY(reloaded);
    QCOMPARE(none.shown, 0);
    QCOMPARE(itemNames(reopened), expected);
    // Drawn in that order; only the background is hidden.
    const QList<AbstractContent *> items = reopened.contents();
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            QVERIFY2(items.at(i - 1)->zValue() < items.at(i)->zValue(),
                qPrintable(QStringLiteral("%1 at z %2, %3 at z %4")
                               .arg(expected.at(i - 1))
                               .arg(items.at(i - 1)->zValue())
                               .arg(expected.at(i))
                               .arg(items.at(i)->zValue())));
        QCOMPARE(items.at(i)->isVisible(), items.at(i) != reopened.backContent());
    }
    if (change == Change::NewBackground)
        QCOMPARE(reopened.backPicture()->filePaths(), QStringList { QFileInfo(background).canonicalFilePath() });
    else
        QVERIFY(!reopened.backContent());
    for (const auto &[file, picture] : picturesByFile(reopened)) {
        const auto was = std::find_if(
            originals.cbegin(), originals.cend(), [&file = file](const auto &other) { return other.first == file; });
        if (was != originals.cend())
            QCOMPARE(itemElement(picture, reopened.baseDir), itemElement(was->second, original.baseDir));
    }
    const QList<TextContent *> texts = filterItems<TextContent>(reopened.contents());
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first()->pos(), textPos + QPointF(25, 15));

    // A picture added now comes on top of all.
    const QString later = savePicture(filePath(folder + QStringLiteral("/later.png")), Qt::darkYellow);
    QVERIFY(reopened.addPicture(later, QImage(later), QPoint(300, 200)));
    QVERIFY(reopened.contents().last()->zValue() > items.last()->zValue());
}

ZT_TEST_MAIN(TestCollageFile)
// A text whose item costs past its budget to lay out and draw is left out
// at open: the picture and the ordinary text around it open, the box names
// it and why, and Save writes it back as it was, in its place.
void TestCollageFile::costlyTextKeptAtOpen()
{
    const QString photo = savePicture(filePath(QStringLiteral("beside-costly.png")), Qt::darkGreen);
    QVERIFY(!photo.isEmpty());
    Canvas original(96, 96, nullptr);
    QVERIFY(original.addPicture(photo, QImage(photo), QPoint(100, 100)));
    // Set directly, as an earlier version or another program may have
    // written it: the application's own editor refuses it.
    const QString costly = zt::test::costlyTexts().at(3).html;
    QVERIFY(zt::test::costlyTexts().at(3).name.contains(QLatin1String("font families")));
    original.createText(QPoint(200, 100))->setHtml(costly);
    original.createText(QPoint(300, 100))->setPlainText(QStringLiteral("An ordinary caption"));
    const QString project = filePath(QStringLiteral("costly-kept.rvx2"));
    QVERIFY(saveCollageFile(project, &original));
    const QByteArray written = contents(project);

    for (int open = 0; open < 2; ++open) {
        Canvas canvas(96, 96, nullptr);
        Box box;
        // Once the text's trial is done, however long a busy machine takes.
        noteMessageBox(&box, 600000);
        QVERIFY(loadCollageFile(project, &canvas, false));
        QCOMPARE(box.title, QStringLiteral("Loading error"));
        QVERIFY2(box.text.startsWith(QStringLiteral("These texts of the project were left out:\n\n\"%1\": it would "
                                                    "take too long to lay out and draw")
                                         .arg(RichTextReading::read(costly).firstWords())),
            qPrintable(box.text));
        QCOMPARE(itemTags(canvas), (QStringList { QStringLiteral("picture"), QStringLiteral("text") }));
        QCOMPARE(canvas.leftOutCount(), 1);
        // Written back byte for byte in its place, the preview aside (it no
        // longer shows the text).
        QVERIFY(saveCollageFile(project, &canvas));
        QCOMPARE(withoutPreview(contents(project)), withoutPreview(written));
    }
}

// The editors of the larger texts an open tries are tried ahead by the same
// processes, after the items, held to the bar of an open: once that is done,
// each opens with no trial of its own. A text of the size the envelope admits is tried as its editor opens. The
// costly text left out beside them holds nothing up.
void TestCollageFile::editorsTriedAheadAtOpen()
{
    Canvas original(96, 96, nullptr);
    original.createText(QPoint(0, 0))->setHtml(zt::test::costlyTexts().at(3).html);
    for (int i = 0; i < 3; ++i)
        original.createText(QPoint(100 * i, 100))
            ->setHtml(zt::test::formattedRunsIn(i == 1 ? 490 : 3000 + i, 8, zt::test::twelveFamilies()));
    const QString project = filePath(QStringLiteral("tried-ahead.rvx2"));
    QVERIFY(saveCollageFile(project, &original));

    Canvas canvas(96, 96, nullptr);
    Box leftOut;
    noteMessageBox(&leftOut, 600000);
    QVERIFY(loadCollageFile(project, &canvas, false));
    QCOMPARE(leftOut.shown, 1);
    QCOMPARE(itemTags(canvas), QStringList(3, QStringLiteral("text")));
    QTRY_VERIFY_WITH_TIMEOUT(!TextTrial::tryingAhead(), 600000);

    // Which texts' editors were tried as they opened: a side known ahead
    // costs nothing.
    QList<bool> tried;
    TextTrial::setObserver([&tried](const TextTrialRequest &, const TextTrial::Verdict &verdict) {
        tried << (!verdict.costs.empty() && verdict.costs.front().editor >= 0);
    });
    const auto editorsOpened = [&canvas] {
        QList<bool> opened;
        for (AbstractContent *content : canvas.contents()) {
            auto *text = qobject_cast<TextContent *>(content);
            if (!text || text->editorTrial().texts.isEmpty())
                return QList<bool>();
            opened << text->editorSideTried(nullptr);
        }
        return opened;
    };
    QCOMPARE(editorsOpened(), QList<bool>(3, true));
    QCOMPARE(tried, (QList<bool> { false, true, false }));
    // Tried once, known since.
    tried.clear();
    QCOMPARE(editorsOpened(), QList<bool>(3, true));
    TextTrial::setObserver(nullptr);
    QCOMPARE(tried, QList<bool>(3, false));
}

#include "tst_collagefile.moc"
