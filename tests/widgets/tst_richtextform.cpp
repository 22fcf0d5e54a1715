#include "faultyreadings.h"
#include "richtextform.h"
#include "richtextreading.h"
#include "safetextdocument.h"
#include "testmain.h"
#include "xmlcharacters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QtTest>

#include <functional>

namespace {

using Make = std::function<void(QTextEdit &editor)>;

// The document's characters, with no regard to how its blocks break.
QString characters(const QTextDocument &document)
{
    return document.toPlainText().remove(QLatin1Char('\n'));
}

} // namespace

Q_DECLARE_METATYPE(Make)

class TestRichTextForm : public QObject
{
    Q_OBJECT

private slots:
    void storedForm_data();
    void storedForm();
    void titleNotStored();
    void keepsText_data();
    void keepsText();
    void refusedWhereQtsReadingFails_data();
    void refusedWhereQtsReadingFails();
};

void TestRichTextForm::storedForm_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QFont>("font"); // the default font of editor and text
    QTest::addColumn<int>("readings");
    QTest::addColumn<QString>("shown"); // the stored text's characters

    QFont font;
    font.setPointSize(32);
    const auto fromHtml = [](const QString &text) { return [text](QTextEdit &editor) { editor.setHtml(text); }; };
    QTest::newRow("Qt's HTML in the form")
        << Make(fromHtml(QStringLiteral("<p>plain <b>bold</b></p><ul><li>item</li></ul>"))) << font << 0
        << QStringLiteral("plain bolditem");
    QTest::newRow("a table pasted before a list's first item") << Make([](QTextEdit &editor) {
        editor.setHtml(QStringLiteral("<ul><li>alpha</li><li>beta</li></ul>"));
        QTextCursor cursor(editor.document());
        cursor.insertFragment(QTextDocumentFragment::fromHtml(
            QStringLiteral("<table><tr><td>a</td><td>b</td></tr></table>"), editor.document()));
    }) << font << 1 << QStringLiteral("abalphabeta");
    QTest::newRow("characters XML forbids") << Make([](QTextEdit &editor) {
        editor.setPlainText(QStringLiteral("page\fone\vtwo") + QChar(0xfffe) + QChar(0xdc00) + QChar(0x1));
    }) << font << 0 << QStringLiteral("page one two ");
}

// The stored HTML is in the form, holds no character XML forbids, and as Qt
// reads it shows the editor's characters; Qt's reading brings the editor's
// HTML into the form where it is not.
void TestRichTextForm::storedForm()
{
    QFETCH(Make, make);
    QFETCH(QFont, font);
    QFETCH(int, readings);
    QFETCH(QString, shown);

    QTextEdit editor;
    editor.document()->setDefaultFont(font);
    make(editor);
    const QString before = editor.toHtml();
    const RichTextReading reading = RichTextReading::read(XmlCharacters::cleaned(before));
    const bool outside = reading.unclear() || reading.strayEndTags();
    const RichTextForm::Stored stored = RichTextForm::store(*editor.document(), font);
    QCOMPARE(editor.toHtml(), before);
    QVERIFY2(stored.ok(), qPrintable(stored.refusal));
    QCOMPARE(outside, readings > 0);
    QCOMPARE(stored.readings, readings);
    QVERIFY(!RichTextReading::read(stored.html).unclear());
    QVERIFY(!XmlCharacters::holdsForbidden(stored.html));
    // Shown as Qt reads it, where the item and an open show it.
    SafeTextDocument reopened;
    reopened.setDefaultFont(font);
    reopened.setHtml(stored.html);
    QCOMPARE(characters(reopened), shown);
    QCOMPARE(characters(*stored.document), shown);
}

// A title holding markup characters, which Qt writes back unescaped, is not
// stored; the rest is.
void TestRichTextForm::titleNotStored()
{
    QTextDocument document;
    document.setHtml(QStringLiteral(
        "<html><head><title>Notes &lt;draft&gt; &amp; more</title></head><body><p>text</p></body></html>"));
    QVERIFY(document.toHtml().contains(QLatin1String("<title>Notes <draft> & more</title>")));
    const RichTextForm::Stored stored = RichTextForm::store(document, QFont());
    QVERIFY2(stored.ok(), qPrintable(stored.refusal));
    QCOMPARE(stored.readings, 0);
    QVERIFY(!stored.html.contains(QLatin1String("<title")));
    QVERIFY(stored.html.contains(QLatin1String(">text</p>")));
}

namespace {

using Write = std::function<void(QTextCursor &cursor)>;

// Paragraphs of the given texts, "" an empty one.
Write paragraphs(const QStringList &texts)
{
    return [texts](QTextCursor &cursor) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i > 0)
                cursor.insertBlock();
            cursor.insertText(texts.at(i));
        }
    };
}

// A table of one row holding the texts, one a cell, the cursor after it.
Write table(const QStringList &cells)
{
    return [cells](QTextCursor &cursor) {
        QTextTable *table = cursor.insertTable(1, int(cells.size()));
        for (qsizetype i = 0; i < cells.size(); ++i)
            table->cellAt(0, int(i)).firstCursorPosition().insertText(cells.at(i));
        cursor = table->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    };
}

Write inTurn(const QList<Write> &writes)
{
    return [writes](QTextCursor &cursor) {
        for (const Write &write : writes)
            write(cursor);
    };
}

} // namespace

Q_DECLARE_METATYPE(Write)

void TestRichTextForm::keepsText_data()
{
    QTest::addColumn<Write>("original");
    QTest::addColumn<Write>("stored");
    QTest::addColumn<bool>("kept");

    const QStringList cells { QStringLiteral("a"), QStringLiteral("b") };
    const Write twoLines = paragraphs({ QStringLiteral("one"), QStringLiteral("two") });
    QTest::newRow("the same") << twoLines << twoLines << true;
    QTest::newRow("other formatting") << twoLines << Write([](QTextCursor &cursor) {
        cursor.createList(QTextListFormat::ListDisc);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("one"), bold);
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("two"));
    }) << true;
    QTest::newRow("an empty block after a table")
        << inTurn({ paragraphs({ "x" }), table(cells), paragraphs({ "y" }) })
        << inTurn({ paragraphs({ "x" }), table(cells), paragraphs({ "", "y" }) }) << true;
    QTest::newRow("empty blocks before a table") << inTurn({ paragraphs({ "x" }), table(cells) })
                                                 << inTurn({ paragraphs({ "x", "", "" }), table(cells) }) << true;
    QTest::newRow("an empty block at the start of a cell")
        << inTurn({ paragraphs({ "x" }), table(cells) })
        << inTurn({ paragraphs({ "x" }), table({ QStringLiteral("\na"), QStringLiteral("b") }) }) << true;
    QTest::newRow("an empty block between paragraphs")
        << paragraphs({ "x", "", "y" }) << paragraphs({ "x", "y" }) << false;
    QTest::newRow("a character") << paragraphs({ "x  y" }) << paragraphs({ "x y" }) << false;
    QTest::newRow("a paragraph split") << paragraphs({ "xy" }) << paragraphs({ "x", "y" }) << false;
    QTest::newRow("a table's cells as paragraphs")
        << inTurn({ paragraphs({ "x" }), table(cells) }) << paragraphs({ "x", "a", "b" }) << false;
    QTest::newRow("a form feed as a blank") << paragraphs({ "x\fy" }) << paragraphs({ "x y" }) << true;
}

// A reading keeps a text when it holds its characters in as many blocks,
// but for the empty blocks beside a table's edges that Qt's own reading
// adds and drops.
void TestRichTextForm::keepsText()
{
    QFETCH(Write, original);
    QFETCH(Write, stored);
    QFETCH(bool, kept);
    QTextDocument before;
    QTextCursor cursor(&before);
    original(cursor);
    QTextDocument after;
    cursor = QTextCursor(&after);
    stored(cursor);
    QCOMPARE(RichTextForm::keepsText(before, after), kept);
}

namespace {

using Reading = std::shared_ptr<const RichTextForm::QtReading>;

} // namespace

Q_DECLARE_METATYPE(Reading)

void TestRichTextForm::refusedWhereQtsReadingFails_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<Reading>("reading");

    const Make listAfterTable = [](QTextEdit &editor) {
        editor.setHtml(QStringLiteral("<ul><li>alpha</li><li>beta</li></ul>"));
        QTextCursor cursor(editor.document());
        cursor.insertFragment(QTextDocumentFragment::fromHtml(
            QStringLiteral("<table><tr><td>a</td><td>b</td></tr></table>"), editor.document()));
    };
    const Make plain = [](QTextEdit &editor) { editor.setHtml(QStringLiteral("<p>plain <b>bold</b></p>")); };
    QTest::newRow("readings that never settle")
        << listAfterTable << Reading(std::make_shared<zt::test::NeverSettling>());
    QTest::newRow("a reading that changes the characters, of a text outside the form")
        << listAfterTable << Reading(std::make_shared<zt::test::AddingCharacters>());
    QTest::newRow("a reading that changes the characters, of a text in the form")
        << plain << Reading(std::make_shared<zt::test::AddingCharacters>());
}

// Where Qt's readings do not bring a text into the form, or change what it
// shows, the text is refused with a word for the user, and the editor's
// document is left as it was.
void TestRichTextForm::refusedWhereQtsReadingFails()
{
    QFETCH(Make, make);
    QFETCH(Reading, reading);
    QTextEdit editor;
    make(editor);
    const QString before = editor.toHtml();
    const RichTextForm::Stored stored = RichTextForm::store(*editor.document(), QFont(), *reading);
    QVERIFY(!stored.ok());
    QVERIFY(stored.html.isEmpty());
    QVERIFY(stored.refusal.contains(QLatin1String("cannot be kept")));
    QCOMPARE(editor.toHtml(), before);
    // Qt's own readings keep it.
    QVERIFY(RichTextForm::store(*editor.document(), QFont()).ok());
}

ZT_TEST_MAIN(TestRichTextForm)
#include "tst_richtextform.moc"
