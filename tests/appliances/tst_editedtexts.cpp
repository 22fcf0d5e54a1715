#include "canvas.h"
#include "canvastesthelpers.h"
#include "collagefile.h"
#include "domsave.h"
#include "modaldialogs.h"
#include "questionasker.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "richtextform.h"
#include "testmain.h"
#include "textcontent.h"
#include "xmlcharacters.h"

#include <QBuffer>
#include <QClipboard>
#include <QDomDocument>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QtTest>

#include <functional>
#include <map>

using zt::test::Box;
using zt::test::noteMessageBox;

using canvastest::NotingAsker;

namespace {

// One block of a text as a user sees it: its characters, the list it stands
// in and the cells (or frames) it stands in, outermost first.
struct Block
{
    QString text;
    QString list;
    QString cells;

    bool operator==(const Block &other) const = default;
};

QString listOf(const QTextBlock &block)
{
    const QTextList *list = block.textList();
    if (!list)
        return QString();
    return QStringLiteral("style %1 indent %2").arg(list->format().style()).arg(list->format().indent());
}

QString cellsOf(const QTextBlock &block)
{
    QStringList cells;
    const QTextDocument *document = block.document();
    for (QTextFrame *frame = QTextCursor(block).currentFrame(); frame && frame != document->rootFrame();
         frame = frame->parentFrame()) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            const QTextTableCell cell = table->cellAt(block.position());
            cells.prepend(QStringLiteral("cell %1,%2 of %3 x %4 spanning %5 x %6")
                              .arg(cell.row())
                              .arg(cell.column())
                              .arg(table->rows())
                              .arg(table->columns())
                              .arg(cell.rowSpan())
                              .arg(cell.columnSpan()));
        } else {
            cells.prepend(QStringLiteral("frame"));
        }
    }
    return cells.join(QLatin1String(" / "));
}

// The text's blocks, but for the empty ones beside the edge of a table or
// cell: Qt's reading adds or drops such a blank line even for text it wrote
// in the stored form, so those tell nothing of what storing did.
QList<Block> blocksOf(const QTextDocument &document)
{
    QList<Block> all;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        all.append({ XmlCharacters::cleaned(block.text()), listOf(block), cellsOf(block) });
    QList<Block> kept;
    for (qsizetype i = 0; i < all.size();) {
        if (!all.at(i).text.isEmpty()) {
            kept.append(all.at(i++));
            continue;
        }
        // A run of empty blocks in one cell, beside the run's edge or not.
        qsizetype end = i;
        while (end < all.size() && all.at(end).text.isEmpty() && all.at(end).cells == all.at(i).cells)
            ++end;
        const bool atEdge = (i > 0 && all.at(i - 1).cells != all.at(i).cells)
            || (end < all.size() && all.at(end).cells != all.at(i).cells);
        if (!atEdge)
            kept.append(all.mid(i, end - i));
        i = end;
    }
    return kept;
}

QString characters(const QList<Block> &blocks)
{
    QStringList texts;
    for (const Block &block : blocks)
        texts << block.text;
    return texts.join(QLatin1Char('\n'));
}

// What differs between two texts of the same characters and blocks.
QStringList formattingChanges(const QList<Block> &before, const QList<Block> &after)
{
    QStringList changes;
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i) {
        if (before.at(i).list != after.at(i).list) {
            if (after.at(i).list.isEmpty())
                changes << QStringLiteral("a list item read as a paragraph");
            else if (before.at(i).list.isEmpty())
                changes << QStringLiteral("a paragraph read as a list item");
            else
                changes << QStringLiteral("a list item in another list");
        }
        if (before.at(i).cells != after.at(i).cells)
            changes << QStringLiteral("a block in other cells or frames");
    }
    changes.removeDuplicates();
    return changes;
}

QString pngDataUrl()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(buffer.data().toBase64());
}

// HTML as another Qt program's copy brings it, its own rich-text format
// beside HTML: a fragment of a document made with a cursor.
QMimeData *qtCopy(const std::function<void(QTextCursor &)> &make)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    make(cursor);
    const QTextDocumentFragment fragment(&document);
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("application/x-qrichtext"), fragment.toHtml().toUtf8());
    mime->setHtml(fragment.toHtml());
    mime->setText(fragment.toPlainText());
    return mime;
}

// What a user pastes into a text: small lists, nested lists, tables with
// merged cells, frames, pictures and paragraphs, as browsers and other
// programs put them on the clipboard.
struct Paste
{
    QString name;
    std::function<QMimeData *()> make;
};

QList<Paste> pastes(const QString &pictureFile)
{
    const auto html = [](const QString &text) {
        return [text] {
            auto *mime = new QMimeData;
            mime->setHtml(text);
            return mime;
        };
    };
    const QString picture = pngDataUrl();
    return {
        { QStringLiteral("bulleted list"), html(QStringLiteral("<ul><li>alpha</li><li>beta</li></ul>")) },
        { QStringLiteral("lettered list"), html(QStringLiteral("<ol type=\"a\"><li>one</li><li>two</li></ol>")) },
        { QStringLiteral("nested lists"),
            html(QStringLiteral(
                "<ul><li>outer<ol><li>inner<ul><li>deepest</li></ul></li></ol></li><li>last</li></ul>")) },
        { QStringLiteral("table"),
            html(QStringLiteral(
                "<table border=\"1\"><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>")) },
        { QStringLiteral("table with merged cells"),
            html(QStringLiteral("<table border=\"1\"><tr><td rowspan=\"2\">tall</td><td colspan=\"2\">wide</td></tr>"
                                "<tr><td>x</td><td>y</td></tr></table>")) },
        { QStringLiteral("list in a table"),
            html(QStringLiteral("<table><tr><td><ul><li>in</li><li>cell</li></ul></td><td>next</td></tr></table>")) },
        { QStringLiteral("paragraphs"), html(QStringLiteral("<p>first line</p><p>second line</p>")) },
        { QStringLiteral("heading and paragraph"), html(QStringLiteral("<h2>Heading</h2><p>body text</p>")) },
        { QStringLiteral("picture"), html(QStringLiteral("<p>pic <img src=\"%1\"> end</p>").arg(picture)) },
        { QStringLiteral("picture file"),
            html(QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(pictureFile).toString())) },
        { QStringLiteral("frame from a Qt program"),
            [] {
                return qtCopy([](QTextCursor &cursor) {
                    cursor.insertText(QStringLiteral("before"));
                    QTextFrameFormat format;
                    format.setBorder(1);
                    cursor.insertFrame(format);
                    cursor.insertText(QStringLiteral("framed"));
                });
            } },
        { QStringLiteral("merged table from a Qt program"),
            [] {
                return qtCopy([](QTextCursor &cursor) {
                    QTextTable *table = cursor.insertTable(3, 3);
                    table->mergeCells(0, 0, 2, 2);
                    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("merged"));
                    table->cellAt(2, 2).firstCursorPosition().insertText(QStringLiteral("corner"));
                });
            } },
        { QStringLiteral("list from a Qt program"),
            [] {
                return qtCopy([](QTextCursor &cursor) {
                    cursor.insertList(QTextListFormat::ListDecimal);
                    cursor.insertText(QStringLiteral("first"));
                    cursor.insertBlock();
                    cursor.insertText(QStringLiteral("second"));
                    QTextListFormat inner;
                    inner.setStyle(QTextListFormat::ListSquare);
                    inner.setIndent(2);
                    cursor.insertList(inner);
                    cursor.insertText(QStringLiteral("nested"));
                });
            } },
    };
}

// The texts the edits start from, as a project holds them.
QStringList startingTexts()
{
    return {
        QStringLiteral("<ul><li>alpha</li><li>beta</li></ul>"),
        QStringLiteral("<p>hello world</p>"),
        QStringLiteral("<p>one</p><p>two</p><p>three</p>"),
        QStringLiteral("<table border=\"1\"><tr><td>a</td><td>b</td></tr></table><p>after</p>"),
        QStringLiteral("<ol><li>x</li><li>y<ol><li>z</li></ol></li></ol>"),
    };
}

// How a text reaches a canvas.
enum class Way {
    CanvasPaste, // plain text pasted onto the canvas
    EditorPaste, // plain text pasted into the editor of a new text
    EditorRichPaste, // HTML pasted into the editor of a new text
    Project, // read from a project
};

// One edit of a text, as recorded at the editor's OK.
struct Edit
{
    QString steps; // what the user did
    QString editorHtml; // Qt's HTML of the editor's document
    QList<Block> atOk; // the editor's document
    // Readings of Qt's that brought Qt's HTML into the form, 0 when it was
    // in the form.
    int readings = 0;
    QString refusal; // why OK was refused, empty when the text was taken
};

} // namespace

Q_DECLARE_METATYPE(Way)

class TestEditedTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editedTextsReopenAsEdited();
    void previousVersionsTextsOpen();
    void pastedTextsReopen_data();
    void pastedTextsReopen();

private:
    // The fixed corpus of edits: each run through the editor of a text on a
    // canvas exactly as TextContent::editText runs it, and committed; the
    // canvases of one project each, saved and reopened.
    void runCorpus();
    // Runs the steps of one edit on the dialog's editor.
    QString edit(RichTextEditor *editor, QRandomGenerator &random);
    // Saves canvas and opens it into reopened, which must take it without a
    // box.
    void reopen(Canvas &canvas, Canvas &reopened);

    QTemporaryDir m_dir;
    NotingAsker m_asker;
    QList<Paste> m_pastes;
    QList<Edit> m_edits;
    // Of the edits, those reopened, and whether each was brought into the
    // form: by readings Qt needed, with the changes of formatting it made.
    int m_reopened = 0;
    std::map<int, int> m_byReadings;
    std::map<QString, int> m_changes;
};

void TestEditedTexts::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString file = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(picture.save(file));
    m_pastes = pastes(file);
}

void TestEditedTexts::init()
{
    m_asker.told.clear();
    QuestionAsker::setInstance(&m_asker);
}

void TestEditedTexts::cleanup()
{
    QuestionAsker::setInstance(nullptr);
}

QString TestEditedTexts::edit(RichTextEditor *editor, QRandomGenerator &random)
{
    QStringList steps;
    const auto place = [&](bool select) {
        QTextCursor cursor = editor->textCursor();
        const int end = editor->document()->characterCount() - 1;
        cursor.setPosition(random.bounded(end + 1));
        if (select)
            cursor.setPosition(random.bounded(end + 1), QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        return cursor.position();
    };
    const int count = 1 + random.bounded(6);
    for (int step = 0; step < count; ++step) {
        const qsizetype told = m_asker.told.size();
        switch (random.bounded(8)) {
        case 0:
            steps << QStringLiteral("type at %1").arg(place(false));
            editor->textCursor().insertText(QStringLiteral("typed words"));
            break;
        case 1:
        case 2: {
            const Paste &paste = m_pastes.at(random.bounded(int(m_pastes.size())));
            steps << QStringLiteral("paste %1 at %2").arg(paste.name).arg(place(random.bounded(4) == 0));
            QGuiApplication::clipboard()->setMimeData(paste.make());
            editor->paste();
            break;
        }
        case 3:
            steps << QStringLiteral("delete to %1").arg(place(true));
            editor->textCursor().removeSelectedText();
            break;
        case 4: {
            const int from = place(false);
            QTextCursor cursor = editor->textCursor();
            cursor.select(QTextCursor::BlockUnderCursor);
            editor->setTextCursor(cursor);
            editor->cut();
            steps << QStringLiteral("move the block at %1 to %2").arg(from).arg(place(false));
            editor->paste();
            break;
        }
        case 6:
            // As a program working on the document would: Qt writes the
            // title back unescaped, outside the form.
            steps << QStringLiteral("title");
            editor->document()->setMetaInformation(
                QTextDocument::DocumentTitle, QStringLiteral("Notes <draft> & more"));
            break;
        case 7: {
            steps << QStringLiteral("form feed at %1").arg(place(false));
            editor->textCursor().insertText(QStringLiteral("page\fbreak"));
            break;
        }
        default: {
            steps << QStringLiteral("list style at %1").arg(place(false));
            QTextCursor cursor = editor->textCursor();
            const auto style = QTextListFormat::Style(-1 - random.bounded(8));
            if (QTextList *list = cursor.currentList()) {
                QTextListFormat format = list->format();
                format.setStyle(style);
                list->setFormat(format);
            } else {
                cursor.createList(style);
            }
            break;
        }
        }
        // A paste refused leaves the text as it was, and says why.
        if (m_asker.told.size() > told)
            steps.last() += QStringLiteral(" (refused: %1)").arg(m_asker.told.constLast());
    }
    return steps.join(QLatin1String(", "));
}

void TestEditedTexts::reopen(Canvas &canvas, Canvas &reopened)
{
    const QString saved = m_dir.filePath(QStringLiteral("edited.rvx2"));
    QCOMPARE(zt::test::domWriterDifference(collageDocument(&canvas)), QString());
    QVERIFY(saveCollageFile(saved, &canvas));
    Box box;
    QPointer<QTimer> watcher = noteMessageBox(&box);
    const bool loaded = loadCollageFile(saved, &reopened, false);
    delete watcher;
    QVERIFY2(loaded && box.shown == 0, qPrintable(box.text));
}

void TestEditedTexts::runCorpus()
{
    if (!m_edits.isEmpty())
        return;
    QRandomGenerator random(20260517);
    const QStringList starts = startingTexts();
    const int corpus = 3000;
    const int perProject = 500;
    for (int first = 0; first < corpus; first += perProject) {
        Canvas canvas(96, 96, nullptr);
        QList<int> committed; // edits, by item
        for (int n = first; n < first + perProject; ++n) {
            canvas.addText();
            auto *item = static_cast<TextContent *>(canvas.contents().constLast());
            item->setHtml(starts.at(n % starts.size()));
            RichTextEditorDialog dialog;
            item->prepareEditor(dialog);
            Edit edited;
            edited.steps = QStringLiteral("edit %1: %2").arg(n).arg(edit(dialog.editor(), random));
            edited.editorHtml = dialog.editor()->toHtml();
            edited.atOk = blocksOf(*dialog.editor()->document());
            // Storing takes the title out of the document: it goes back in,
            // for the check at OK to take out.
            QTextDocument *document = dialog.editor()->document();
            const QString title = document->metaInformation(QTextDocument::DocumentTitle);
            const RichTextForm::Stored stored = RichTextForm::store(*document, item->defaultFont());
            document->setMetaInformation(QTextDocument::DocumentTitle, title);
            edited.readings = stored.readings;
            const qsizetype told = m_asker.told.size();
            dialog.accept();
            if (dialog.result() == QDialog::Accepted) {
                item->commitEdit(dialog);
                // What the check stored, not the editor's own HTML.
                QVERIFY2(item->toHtml() == stored.html, qPrintable(edited.steps));
                committed.append(int(m_edits.size()));
            } else {
                // Refused with a word to the user, the text in the editor
                // as typed.
                QCOMPARE(m_asker.told.size(), told + 1);
                edited.refusal = m_asker.told.constLast();
                QCOMPARE(dialog.editor()->toHtml(), edited.editorHtml);
            }
            m_edits.append(edited);
        }

        Canvas reopened(96, 96, nullptr);
        reopen(canvas, reopened);
        if (QTest::currentTestFailed())
            return;
        const QList<AbstractContent *> items = reopened.contents();
        QCOMPARE(items.size(), perProject);
        for (int i = 0; i < perProject; ++i) {
            const Edit &edited = m_edits.at(first + i);
            if (!edited.refusal.isEmpty())
                continue;
            const auto *text = static_cast<TextContent *>(items.at(i));
            const QList<Block> shown = blocksOf(*text->findChild<QTextDocument *>());
            QVERIFY2(characters(shown) == characters(edited.atOk),
                qPrintable(QStringLiteral("%1\nshown:  %2\nat OK:  %3")
                               .arg(edited.steps, characters(shown), characters(edited.atOk))));

            ++m_reopened;
            ++m_byReadings[edited.readings];
            const QStringList changes = formattingChanges(edited.atOk, shown);
            if (edited.readings == 0) {
                QVERIFY2(changes.isEmpty(), qPrintable(edited.steps + QLatin1String(": ") + changes.join(", ")));
                continue;
            }
            for (const QString &change : changes)
                ++m_changes[change];
            if (changes.isEmpty())
                ++m_changes[QStringLiteral("none")];
        }
    }
}

// A few thousand edits of texts (typing, rich pastes of lists, tables,
// frames, pictures and paragraphs at random places, deletes, moves of
// blocks, list styles), each committed at OK, saved in a project and
// reopened: every project opens, and every text shows what the editor held
// at OK, its characters and blocks, and its lists, tables and cells unless
// Qt's reading changed them on bringing the text into the form.
void TestEditedTexts::editedTextsReopenAsEdited()
{
    runCorpus();
    if (QTest::currentTestFailed())
        return;
    QStringList refused;
    for (const Edit &edited : std::as_const(m_edits))
        if (!edited.refusal.isEmpty())
            refused << edited.steps;
    QStringList changes;
    for (const auto &[change, count] : m_changes)
        changes << QStringLiteral("%1: %2").arg(change).arg(count);
    qInfo().noquote() << QStringLiteral("%1 edits, %2 reopened; by readings into the form: %3; "
                                        "changes of formatting: %4; refused at OK: %5")
                             .arg(m_edits.size())
                             .arg(m_reopened)
                             .arg([this] {
                                 QStringList readings;
                                 for (const auto &[count, texts] : m_byReadings)
                                     readings << QStringLiteral("%1: %2").arg(count).arg(texts);
                                 return readings.join(QLatin1String(", "));
                             }())
                             .arg(changes.join(QLatin1String(", ")))
                             .arg(refused.isEmpty() ? QStringLiteral("none") : refused.join(QLatin1String("; ")));
    QCOMPARE(m_reopened + refused.size(), m_edits.size());
    // Qt's HTML of the editor was outside the form for some of the edits.
    QVERIFY(m_byReadings.size() > 1);
}

// The previous version stored the editor's HTML as one Qt reading of it
// writes it back (a document of the text's default font): every edit of the
// corpus stored that way opens.
void TestEditedTexts::previousVersionsTextsOpen()
{
    runCorpus();
    if (QTest::currentTestFailed())
        return;
    const int perProject = 500;
    for (qsizetype first = 0; first < m_edits.size(); first += perProject) {
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("Collage"));
        document.appendChild(root);
        QDomElement canvasElement = document.createElement(QStringLiteral("canvas"));
        root.appendChild(canvasElement);
        QDomElement content = document.createElement(QStringLiteral("content"));
        canvasElement.appendChild(content);
        std::vector<std::unique_ptr<QTextDocument>> stored;
        for (const Edit &edited : m_edits.mid(first, perProject)) {
            QFont font;
            font.setPointSize(32);
            stored.push_back(std::make_unique<QTextDocument>());
            stored.back()->setDefaultFont(font);
            // A project file holds no character XML forbids.
            stored.back()->setHtml(XmlCharacters::withoutForbidden(edited.editorHtml));
            QDomElement text = document.createElement(QStringLiteral("text"));
            QDomElement html = document.createElement(QStringLiteral("html-text"));
            html.appendChild(document.createTextNode(stored.back()->toHtml()));
            text.appendChild(html);
            content.appendChild(text);
        }
        const QString path = m_dir.filePath(QStringLiteral("previous.rvx2"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document.toByteArray(2));
        file.close();

        Canvas canvas(96, 96, nullptr);
        Box box;
        QPointer<QTimer> watcher = noteMessageBox(&box);
        const bool loaded = loadCollageFile(path, &canvas, false);
        delete watcher;
        QVERIFY2(loaded && box.shown == 0, qPrintable(box.text));
        const QList<AbstractContent *> items = canvas.contents();
        QCOMPARE(items.size(), qsizetype(stored.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QTextDocument *shown = static_cast<TextContent *>(items.at(i))->findChild<QTextDocument *>();
            QVERIFY2(characters(blocksOf(*shown)) == characters(blocksOf(*stored.at(i))),
                qPrintable(m_edits.at(first + i).steps));
        }
    }
}

void TestEditedTexts::pastedTextsReopen_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the text's characters, reopened

    const QString pages = QStringLiteral("page one\fpage two\vend");
    const QString blanked = QStringLiteral("page one page two end");
    QTest::newRow("a text with a pasted form feed and vertical tab saved and reopened")
        << Way::CanvasPaste << pages << blanked;
    QTest::newRow("the same pasted into the editor") << Way::EditorPaste << pages << blanked;
    // Blanks kept as they are written: elsewhere Qt's reading takes a
    // control character for a blank of its own.
    const QString asWritten = QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>");
    QTest::newRow("the same in pasted HTML") << Way::EditorRichPaste << asWritten.arg(pages) << blanked;
    QTest::newRow("the same as references in pasted HTML")
        << Way::EditorRichPaste << asWritten.arg(QStringLiteral("page one&#12;page two&#11;end")) << blanked;
    QTest::newRow("a non-character and a lone surrogate pasted")
        << Way::CanvasPaste
        << QStringLiteral("a") + QChar(0xfffe) + QStringLiteral("b") + QChar(0xd800) + QStringLiteral("c")
        << QStringLiteral("abc");
    QTest::newRow("a text with a title holding &lt; saved and reopened")
        << Way::Project
        << QStringLiteral(
               "<html><head><title>Notes &lt;draft&gt; &amp; more</title></head><body><p>x</p></body></html>")
        << QStringLiteral("x");
}

// Texts holding what a project cannot hold as it is (characters XML forbids,
// a title Qt writes unescaped) are stored so that they open again, and keep
// opening once edited.
void TestEditedTexts::pastedTextsReopen()
{
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    Canvas canvas(96, 96, nullptr);
    if (way == Way::CanvasPaste) {
        QGuiApplication::clipboard()->setText(text);
        canvas.pasteFromClipboard();
    } else if (way == Way::Project) {
        const QString path = m_dir.filePath(QStringLiteral("titled.rvx2"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<Collage><canvas><content><text><html-text>%1</html-text></text></content></canvas>"
                                  "</Collage>")
                       .arg(text.toHtmlEscaped())
                       .toUtf8());
        file.close();
        QVERIFY(loadCollageFile(path, &canvas, false));
    } else {
        canvas.addText();
        auto *item = static_cast<TextContent *>(canvas.contents().constLast());
        RichTextEditorDialog dialog;
        item->prepareEditor(dialog);
        auto *mime = new QMimeData;
        if (way == Way::EditorPaste)
            mime->setText(text);
        else
            mime->setHtml(text);
        QGuiApplication::clipboard()->setMimeData(mime);
        dialog.editor()->selectAll();
        dialog.editor()->paste();
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        item->commitEdit(dialog);
    }
    QCOMPARE(canvas.contentCount(), 1);
    QCOMPARE(m_asker.told, QStringList());

    // Saved, reopened and saved again, and once more after an edit.
    Canvas reopened(96, 96, nullptr);
    reopen(canvas, reopened);
    if (QTest::currentTestFailed())
        return;
    auto *item = static_cast<TextContent *>(reopened.contents().constFirst());
    QCOMPARE(item->findChild<QTextDocument *>()->toPlainText(), shown);
    QVERIFY(!XmlCharacters::holdsForbidden(item->toHtml()));
    Canvas again(96, 96, nullptr);
    reopen(reopened, again);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(static_cast<TextContent *>(again.contents().constFirst())->toHtml(), item->toHtml());

    RichTextEditorDialog dialog;
    item->prepareEditor(dialog);
    dialog.editor()->textCursor().insertText(QStringLiteral("more "));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    item->commitEdit(dialog);
    Canvas edited(96, 96, nullptr);
    reopen(reopened, edited);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(static_cast<TextContent *>(edited.contents().constFirst())->findChild<QTextDocument *>()->toPlainText(),
        shown + QStringLiteral("more "));
}

ZT_TEST_MAIN(TestEditedTexts)
#include "tst_editedtexts.moc"
