// The project writer writes what QDomDocument::save() wrote before it, byte
// for byte but for the order of attributes, on trees built to hold every
// escape and layout rule, and on projects up to the largest the bounds
// admit; saveCollageFile() writes exactly what it writes.
#include "canvas.h"
#include "collagefile.h"
#include "domsave.h"
#include "hostilecases.h"
#include "modaldialogs.h"
#include "testmain.h"
#include "textcontent.h"

#include <QDomDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Build = std::function<void(QDomDocument &document)>;

// An element named name under parent, holding children made by fill.
QDomElement add(QDomNode parent, const QString &name, const std::function<void(QDomElement &)> &fill = {})
{
    // Elements are created by a document, not by their parent, so the factory is the parent itself
    // when it is the document and otherwise the document it belongs to.
    QDomDocument owner = parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
    QDomElement element = owner.createElement(name);
    // The element joins the tree before fill runs. QDom nodes are shared handles, so what fill
    // adds through the reference lands in the tree, and fill can already reach the owning document
    // from the element.
    parent.appendChild(element);
    if (fill)
        fill(element);
    return element;
}

// Text given as an empty string still adds a node, which the "text beside elements" row relies on.
// The returned handle refers to the node in the tree.
QDomText addText(QDomElement parent, const QString &text)
{
    return parent.appendChild(parent.ownerDocument().createTextNode(text)).toText();
}

// A document that exists before anything is added to it, so that nodes
// copied from it share it.
QDomDocument emptyDocument()
{
    QDomDocument document;
    document.setContent(QStringLiteral("<made/>"));
    // Removing the root leaves a document that is not null but has no children, so a case can put
    // nodes before its own root and is not left with two roots.
    document.removeChild(document.documentElement());
    return document;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers also check
// for some expected content or compare with bytes known not to be empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest passes column values through QVariant, which needs the type declared. The macro
// specializes a template of the global namespace, so it stands outside the unnamed one.
Q_DECLARE_METATYPE(Build)

class TestProjectWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesAsQDomSaves_data();
    void writesAsQDomSaves();
    void projectsWrittenAsQDomSaves_data();
    void projectsWrittenAsQDomSaves();
    void failingDeviceFails();
    void sameBytesFromEveryProcess();

private:
    QTemporaryDir m_dir;
};

// Runs before every data function. QtTest runs no test when this fails, so the paths built from
// m_dir further down always lie in an existing directory.
void TestProjectWriter::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Each row carries a function that builds a tree, not a finished tree, so the test itself decides
// which document the nodes are created in.
void TestProjectWriter::writesAsQDomSaves_data()
{
    QTest::addColumn<Build>("build");

    // In XML text a > has to be escaped only directly after ]]. The string therefore has it after
    // a plain letter, after two and three brackets, and in two near misses: ]] followed by a
    // blank, and a single bracket. It also has a lone carriage return and one followed by a line
    // feed.
    const QString markup = QStringLiteral("a<b>c&d]]>e]]]>f\"g'h\ri\r\nj\tk ]] > ]>");
    QTest::newRow("markup characters in text") << Build([markup](QDomDocument &document) {
        add(document, QStringLiteral("root"), [&](QDomElement &root) { addText(root, markup); });
    });
    QTest::newRow("markup characters and blanks in attributes") << Build([markup](QDomDocument &document) {
        add(document, QStringLiteral("root"), [&](QDomElement &root) {
            // A parser turns raw line breaks and tabs inside an attribute into blanks unless they
            // are written as character references, so attributes need other escapes than text
            // does.
            root.setAttribute(QStringLiteral("value"), markup + QStringLiteral("\nline\n\n"));
            // One name is the beginning of the other. By name, a comes before a-b; as written
            // text, a-b= comes before a=, because the dash sorts below the equals sign.
            root.setAttribute(QStringLiteral("a-b"), QStringLiteral("dash"));
            root.setAttribute(QStringLiteral("a"), QStringLiteral("short"));
            root.setAttribute(QStringLiteral("empty"), QString());
            add(root, QStringLiteral("child")).setAttribute(QStringLiteral("tab"), QStringLiteral("\t\t"));
        });
    });
    QTest::newRow("the declaration and nested elements") << Build([](QDomDocument &document) {
        // QDom keeps the XML declaration as a processing instruction named xml. The blank at the
        // end of its data belongs to what is compared.
        document.appendChild(
            document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" ")));
        add(document, QStringLiteral("Collage"), [](QDomElement &root) {
            root.setAttribute(QStringLiteral("format"), 2);
            root.setAttribute(QStringLiteral("version"), QStringLiteral("1.2.3"));
            add(root, QStringLiteral("canvas"), [](QDomElement &canvas) {
                add(canvas, QStringLiteral("empty"));
                add(canvas, QStringLiteral("mode"), [](QDomElement &mode) {
                    add(mode, QStringLiteral("id"), [](QDomElement &id) { addText(id, QStringLiteral("1")); });
                });
                add(canvas, QStringLiteral("preview"), [](QDomElement &preview) {
                    // Nothing can be escaped inside CDATA. The content ends in ]] on purpose: with
                    // the closing marker the output reads ]]]]>, which still ends the section at
                    // the right place.
                    preview.appendChild(preview.ownerDocument().createCDATASection(QStringLiteral("iVBOR<&>]]")));
                });
            });
        });
    });
    QTest::newRow("text beside elements") << Build([](QDomDocument &document) {
        add(document, QStringLiteral("root"), [](QDomElement &root) {
            addText(root, QStringLiteral("before"));
            add(root, QStringLiteral("inner"), [](QDomElement &inner) { addText(inner, QStringLiteral("x")); });
            addText(root, QStringLiteral("between"));
            add(root, QStringLiteral("empty"));
            add(root, QStringLiteral("last"));
            // The last sibling is a text node without characters. A writer that decides on line
            // breaks by the kind of the neighbouring node meets text here, although nothing of it
            // shows in the output.
            addText(root, QString());
        });
    });
    QTest::newRow("comments, instructions and CDATA") << Build([](QDomDocument &document) {
        document.appendChild(document.createComment(QStringLiteral("top -")));
        add(document, QStringLiteral("root"), [](QDomElement &root) {
            QDomDocument owner = root.ownerDocument();
            root.appendChild(owner.createComment(QStringLiteral("a <comment> & more")));
            // A final dash would run into the closing marker as --->, which XML does not allow in
            // a comment, so this end needs treatment of its own. The comment before the root ends
            // the same way.
            root.appendChild(owner.createComment(QStringLiteral("ends in a dash-")));
            addText(root, QStringLiteral("text"));
            root.appendChild(owner.createComment(QStringLiteral("after text")));
            root.appendChild(owner.createProcessingInstruction(QStringLiteral("target"), QStringLiteral("data <&>")));
            root.appendChild(owner.createCDATASection(QStringLiteral("raw <&> ]]")));
            add(root, QStringLiteral("after"));
            root.appendChild(owner.createEntityReference(QStringLiteral("named")));
        });
        document.appendChild(document.createComment(QString()));
    });
    QTest::newRow("text outside an element, and characters beyond the first plane")
        << Build([](QDomDocument &document) {
               // This text has the document as its parent, not an element, unlike the quote in the
               // first row. QDom accepts such a node even though a well-formed file could not
               // contain it.
               document.appendChild(document.createTextNode(QStringLiteral("quoted \" and <")));
               add(document, QStringLiteral("root"), [&](QDomElement &root) {
                   // These characters take four, two and three bytes in UTF-8. The first is held
                   // as two UTF-16 units that must be converted together; taken one at a time,
                   // each would be invalid.
                   addText(root, QStringLiteral("\U0001F600 \u00e9\u4e2d"));
                   root.setAttribute(QStringLiteral("emoji"), QStringLiteral("\U0001F600"));
               });
           });
    QTest::newRow("deep nesting") << Build([](QDomDocument &document) {
        QDomElement element = add(document, QStringLiteral("level"));
        // add() returns the new element, so each round goes one level down: 301 nested elements in
        // the end, with the text in the innermost.
        for (int depth = 0; depth < 300; ++depth)
            element = add(element, QStringLiteral("level"));
        addText(element, QStringLiteral("bottom"));
    });
    QTest::newRow("long texts full of markup characters") << Build([](QDomDocument &document) {
        add(document, QStringLiteral("root"), [](QDomElement &root) {
            // Each < grows to the four characters of &lt;, so this text alone becomes 800000
            // bytes. The two mixed values below have 270000 characters each before escaping.
            addText(add(root, QStringLiteral("lt")), QString(200000, QLatin1Char('<')));
            addText(add(root, QStringLiteral("mixed")), QStringLiteral("]]>&\r\"\t\n<").repeated(30000));
            add(root, QStringLiteral("attribute"))
                .setAttribute(QStringLiteral("value"), QStringLiteral("\n\r\t\"<&]]>").repeated(30000));
        });
    });
}

// DomWriter writes each tree, and each of its elements on its own at any
// depth, as QDom's save() does.
void TestProjectWriter::writesAsQDomSaves()
{
    QFETCH(Build, build);
    QDomDocument document = emptyDocument();
    build(document);
    // The helper returns a description of the first difference or an empty string, so a failing
    // comparison prints what differs.
    QCOMPARE(zt::test::domWriterDifference(document), QString());
    QCOMPARE(zt::test::domWriterDifference(document, 0), QString());
    QCOMPARE(zt::test::domWriterDifference(document, 4), QString());
    const QDomElement root = document.documentElement();
    // Elements are also compared when saved without their document. The loop steps over text,
    // comments and other nodes between the root's child elements, and does not run at all without
    // a root.
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        QCOMPARE(zt::test::domWriterDifference(child), QString());
}

void TestProjectWriter::projectsWrittenAsQDomSaves_data()
{
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<QByteArray>("held"); // what the saved project holds

    QTest::newRow("texts at every bound of all texts together")
        << textProject(textsAtEveryBound()) << QByteArray("<html-text>");
    const QString markup = QStringLiteral("<p>a&lt;b &amp; c ]]&gt; \"quoted\" 'single'\ttab</p>");
    // The second text is a run of 5000 bare ampersands. Finding three &amp; side by side shows
    // that each was escaped exactly once: escaped twice, they would read &amp;amp;&amp;amp;.
    QTest::newRow("texts full of markup characters")
        << textProject({ markup.repeated(200), QStringLiteral("<p>%1</p>").arg(QString(5000, QLatin1Char('&'))) })
        << QByteArray("&amp;&amp;&amp;");
    // A project missing its photos keeps their elements, written back.
    QByteArray lost;
    // None of these files exists. The name holds <, & and >, escaped here so that the project
    // itself stays well-formed XML.
    for (int i = 0; i < 5; ++i)
        lost += "<picture><rect><x>-50</x><y>-40</y><w>100</w><h>80</h></rect><zvalue>" + QByteArray::number(i)
            + "</zvalue><fileUrl>" + m_dir.filePath(QStringLiteral("gone-%1 <&>.png").arg(i)).toHtmlEscaped().toUtf8()
            + "</fileUrl></picture>";
    // Picture 4 is the last of the five. Its > is expected bare although it was read as &gt;,
    // because the writer escapes it only where it has to.
    QTest::newRow("pictures left out") << "<Collage><canvas><content>" + lost + "</content></canvas></Collage>"
                                       << QByteArray("gone-4 &lt;&amp;>.png");
}

// Projects the application opens and writes back: the file is what DomWriter
// writes, and that is what QDom's save() writes.
void TestProjectWriter::projectsWrittenAsQDomSaves()
{
    QFETCH(QByteArray, project);
    QFETCH(QByteArray, held);
    const QString path = m_dir.filePath(QStringLiteral("project.rvx2"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(project) == project.size());
    // Closing flushes what is still buffered; the load below opens the same path anew and has to
    // find the whole project.
    file.close();

    Canvas canvas(96, 96, nullptr);
    // Left-out pictures are told of in a box.
    zt::test::Box box;
    // The box opens inside loadCollageFile(), so the watcher has to be in place before that call.
    QPointer<QTimer> watcher = zt::test::noteMessageBox(&box);
    const bool loaded = loadCollageFile(path, &canvas, false);
    // If the timer is already gone the QPointer is null, and deleting null does nothing. This
    // comes before the check because a failing QVERIFY leaves the function at once.
    delete watcher;
    QVERIFY(loaded);

    const QString saved = m_dir.filePath(QStringLiteral("saved.rvx2"));
    QVERIFY(saveCollageFile(saved, &canvas));
    const QByteArray bytes = fileBytes(saved);
    // Without this, a project that lost its contents on loading would still pass: both sides of
    // the comparisons below would lack them alike.
    QVERIFY(bytes.contains(held));
    // The document is built from the canvas a second time, apart from the save. The two
    // comparisons then form a chain: file equals DomWriter's output, and that output agrees with
    // QDom's.
    const QDomDocument document = collageDocument(&canvas);
    QCOMPARE(bytes, zt::test::writtenByDomWriter(document));
    QCOMPARE(zt::test::domWriterDifference(document), QString());
}

namespace {

// Refuses every write after the first bytes, as a full disk does.
class FullDevice : public QIODevice
{
public:
    FullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        // A block is taken whole or refused whole, and a refusal leaves m_room as it was. With
        // 40000 bytes left, a block of 60000 gives -1, which QIODevice::write() passes on as an
        // error.
        if (size > m_room)
            return -1;
        m_room -= size;
        return size;
    }

private:
    qint64 m_room = 100000;
};

} // namespace

void TestProjectWriter::failingDeviceFails()
{
    QDomDocument document = emptyDocument();
    // One million characters are ten times what FullDevice takes, so the write cannot finish there
    // however it is cut into blocks.
    add(document, QStringLiteral("root"), [](QDomElement &root) { addText(root, QString(1000000, QLatin1Char('x'))); });
    FullDevice device;
    QVERIFY(!DomWriter::write(document, &device, 2));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The same document and arguments succeed on a buffer, which shows that the failure above came
    // from the device and not from the tree.
    QVERIFY(DomWriter::write(document, &buffer, 2));
}

// Two processes saving the same project write the same bytes: the order of
// attributes is the writer's, not that of a hash table seeded anew in each
// process.
void TestProjectWriter::sameBytesFromEveryProcess()
{
    QList<QByteArray> written;
    for (int process = 0; process < 2; ++process) {
        const QString path = m_dir.filePath(QStringLiteral("process-%1.rvx2").arg(process));
        QProcess child;
        child.start(QStringLiteral(COLLAGE_SAVE_CHILD), { path, QStringLiteral("1000000000") });
        // -1 waits without a time limit. The call also returns false when the child could not be
        // started.
        QVERIFY(child.waitForFinished(-1));
        QCOMPARE(child.readAllStandardOutput().split('\n').value(0), QByteArray("saved: yes"));
        written << fileBytes(path);
    }
    // Two missing files would compare equal as empty arrays, so the first is checked for real
    // content, an element that carries attributes.
    QVERIFY(written.at(0).contains("<default-font font-family="));
    QCOMPARE(written.at(1), written.at(0));
}

ZT_TEST_MAIN(TestProjectWriter)
#include "tst_projectwriter.moc"
