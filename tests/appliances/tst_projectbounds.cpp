#include "boundtexts.h"
#include "canvas.h"
#include "canvastesthelpers.h"
#include "collagefile.h"
#include "modaldialogs.h"
#include "picturecontent.h"
#include "projectbounds.h"
#include "questionasker.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "safetextdocument.h"
#include "testmain.h"
#include "textcontent.h"

#include <QBuffer>
#include <QClipboard>
#include <QDomDocument>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <numeric>

using zt::test::Box;
using zt::test::noteMessageBox;
using zt::test::whenModalShown;

using canvastest::NotingAsker;

namespace {

// How a row makes its items, each through the application's own path.
enum class Path {
    TextButton, // Canvas::addText, the Text button
    Paste, // Canvas::pasteFromClipboard of a plain text
    RichPaste, // a rich text pasted into the editor of a new text
    AddPictures, // pictures added one by one (Canvas::addPicture)
    DropPictures, // files dropped onto the canvas at once
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The project without its preview, which is rendered anew each time.
QString withoutPreview(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    static const QRegularExpression preview(QStringLiteral("<preview>.*</preview>\n"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::InvertedGreedinessOption);
    return text.remove(preview);
}

// The project's elements, attributes and texts, without its preview: what a
// parser reads of it, whatever the layout of its text.
QString elementTree(const QString &path)
{
    QDomDocument document;
    if (!document.setContent(contents(path)))
        return QStringLiteral("(not XML)");
    QDomElement canvas = document.documentElement().firstChildElement(QStringLiteral("canvas"));
    canvas.removeChild(canvas.firstChildElement(QStringLiteral("preview")));
    return document.toString(1);
}

// Plain text of lines of about the given length, words of five letters.
QString plainLines(int lines, int lineLength)
{
    const QString word = QStringLiteral("words ");
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << word.repeated(lineLength / word.size() + 1).left(lineLength - 1) + QString::number(i % 10);
    return text.join(QLatin1Char('\n'));
}

// One line of characters, words of nine letters.
QString wordsLine(int characters)
{
    return QStringLiteral("xxxxxxxxx ").repeated(characters / 10 + 1).left(characters);
}

// HTML as a word processor's copy brings it: a change of font, weight,
// slant, colour or size every three words, in paragraphs of forty runs,
// holding the given characters.
QString formattedEveryFewWords(int characters)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const QStringList families { QStringLiteral("Serif"), QStringLiteral("Sans"), QStringLiteral("Monospace") };
    const QString words = QStringLiteral("one two six ");
    int written = 0;
    for (int run = 0; written < characters; ++run) {
        QTextCharFormat format;
        format.setFontFamilies({ families.at(run % 3) });
        format.setFontWeight(run % 2 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run % 5 == 0);
        format.setForeground(QColor::fromHsv(run * 37 % 360, 200, 160));
        format.setFontPointSize(10 + run % 7);
        if (run % 40 == 39)
            cursor.insertBlock();
        const QString piece = words.left(std::min<int>(int(words.size()), characters - written));
        cursor.insertText(piece, format);
        written += int(piece.size());
    }
    return document.toHtml();
}

} // namespace

class TestProjectBounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTrips_data();
    void roundTrips();
    void movedProjectKeepsItsNames();
    void textPicturesStoppedAtThePaste();
    void leftOutPicturesCountAsItems();
    void leftOutTextsCount_data();
    void leftOutTextsCount();

private:
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Makes count items (texts, or pictures of red.png) through path; text
    // is what is pasted.
    void make(Canvas &canvas, Path path, int count, const QString &text);
    void pasteIntoNewText(Canvas &canvas, const QString &html);
    // Saves canvas, opens the file into reopened, which must take it without
    // a box, and saves that again: the two files must be the same.
    void reopenAsSaved(Canvas &canvas, Canvas &reopened);

    QTemporaryDir m_dir;
    NotingAsker m_asker;
};

void TestProjectBounds::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(filePath(QStringLiteral("red.png"))));
}

void TestProjectBounds::init()
{
    m_asker.told.clear();
    QuestionAsker::setInstance(&m_asker);
}

void TestProjectBounds::cleanup()
{
    QuestionAsker::setInstance(nullptr);
}

void TestProjectBounds::pasteIntoNewText(Canvas &canvas, const QString &html)
{
    canvas.addText();
    auto *text = static_cast<TextContent *>(canvas.contents().constLast());
    bool edited = false;
    whenModalShown<RichTextEditorDialog>([&](RichTextEditorDialog *dialog) {
        auto *mime = new QMimeData;
        mime->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(mime);
        dialog->editor()->selectAll();
        dialog->editor()->paste();
        edited = true;
        QMetaObject::invokeMethod(dialog, "accept");
    });
    text->editText();
    QVERIFY(edited);
}

void TestProjectBounds::make(Canvas &canvas, Path path, int count, const QString &text)
{
    const QString red = filePath(QStringLiteral("red.png"));
    switch (path) {
    case Path::TextButton:
        for (int i = 0; i < count; ++i)
            canvas.addText();
        break;
    case Path::Paste:
        QGuiApplication::clipboard()->setText(text);
        for (int i = 0; i < count; ++i)
            canvas.pasteFromClipboard();
        break;
    case Path::RichPaste:
        for (int i = 0; i < count; ++i)
            pasteIntoNewText(canvas, text);
        break;
    case Path::AddPictures:
        for (int i = 0; i < count; ++i)
            canvas.addPicture(red, QImage(red), QPoint(10 + i % 50, 10 + i / 50));
        break;
    case Path::DropPictures: {
        QMimeData mime;
        mime.setUrls(QList<QUrl>(count, QUrl::fromLocalFile(red)));
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(&mime);
        drop.setScenePos(QPointF(20, 20));
        QCoreApplication::sendEvent(&canvas, &drop);
        break;
    }
    }
}

void TestProjectBounds::roundTrips_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("items"); // on the canvas once all were made
    QTest::addColumn<QString>("told"); // the last refusal, empty for none

    const int itemBound = ProjectBounds::MaximumItems;
    const QString fullCanvas
        = QStringLiteral("A project holds at most %L1 items, and this canvas holds that many already.").arg(itemBound);
    const auto longText = [](qint64 characters) {
        return QStringLiteral("A text holds at most %L1 characters; this one would hold %L2.")
            .arg(RichTextBounds::MaximumCharacters)
            .arg(characters);
    };
    const int longest = int(RichTextBounds::MaximumCharacters);

    QTest::newRow("untouched texts at the item bound")
        << Path::TextButton << itemBound << QString() << itemBound << QString();
    QTest::newRow("untouched texts, one past the item bound")
        << Path::TextButton << itemBound + 1 << QString() << itemBound << fullCanvas;
    QTest::newRow("pasted note of 130 lines") << Path::Paste << 1 << plainLines(130, 44) << 1 << QString();
    QTest::newRow("pasted text of 100,000 characters in 2,000 lines")
        << Path::Paste << 1 << plainLines(2000, 50) << 1 << QString();
    // A line of words: one of letters alone takes the editor seconds to lay
    // out, and is refused (TextTrial).
    QTest::newRow("pasted line at the text bound") << Path::Paste << 1 << wordsLine(longest) << 1 << QString();
    QTest::newRow("pasted line one past the text bound")
        << Path::Paste << 1 << QString(longest + 1, QLatin1Char('x')) << 0 << longText(longest + 1);
    const int fill = int(ProjectBounds::MaximumTextCharacters / longest);
    QTest::newRow("pasted texts at the bound of all texts")
        << Path::Paste << fill << wordsLine(longest) << fill << QString();
    QTest::newRow("pasted texts, one past the bound of all texts")
        << Path::Paste << fill + 1 << wordsLine(longest) << fill
        << QStringLiteral("The texts of a project hold at most %L1 characters together; this text would hold %L2 "
                          "beside the %L3 of the others.")
               .arg(ProjectBounds::MaximumTextCharacters)
               .arg(longest)
               .arg(ProjectBounds::MaximumTextCharacters);
    QTest::newRow("rich paste of two pages, formatted every few words")
        << Path::RichPaste << 1 << formattedEveryFewWords(6250) << 1 << QString();
    QTest::newRow("rich paste at the text bound, formatted every few words")
        << Path::RichPaste << 1 << formattedEveryFewWords(longest) << 1 << QString();
    QTest::newRow("rich paste one past the text bound")
        << Path::RichPaste << 1 << formattedEveryFewWords(longest + 1) << 1 << longText(longest + 1);
    // What Qt's import costs beyond the characters, of one text and of
    // all texts together, pasted as the editor stores them: list items and
    // cells of a few characters each, beside the markup the editor writes
    // around each (some 140 characters).
    using zt::test::listsText;
    const QString words = QStringLiteral("some words");
    const qint64 list = RichTextBounds::MaximumListLength;
    const qint64 listItems = RichTextBounds::MaximumListItems;
    QTest::newRow("rich paste of a list one past the list bound")
        << Path::RichPaste << 1 << listsText(list + 1, list + 1) << 1
        << QStringLiteral("A list holds at most %L1 items; this text would hold one of %L2.").arg(list).arg(list + 1);
    const int listTexts = int(ProjectBounds::MaximumTextListItems / listItems);
    QTest::newRow("rich pastes of lists, one past the bound of all texts")
        << Path::RichPaste << listTexts + 1 << listsText(listItems, list, words) << listTexts + 1
        << QStringLiteral("The lists of a project's texts hold at most %L1 items together; this text's would hold %L2 "
                          "beside the %L3 of the others.")
               .arg(ProjectBounds::MaximumTextListItems)
               .arg(listItems)
               .arg(listTexts * listItems);
    // The editor writes three elements a cell (the cell, its paragraph and
    // a tenth of a row), so a text of its tables holds some 13,000 cells.
    const qint64 cells = 10000;
    const int cellTexts = int(ProjectBounds::MaximumTextTableCells / cells);
    QTest::newRow("rich pastes of tables, one past the bound of all texts")
        << Path::RichPaste << cellTexts + 1 << zt::test::cellsText(cells, QStringLiteral("a few wd")) << cellTexts + 1
        << QStringLiteral("The tables of a project's texts hold at most %L1 cells together; this text's would hold %L2 "
                          "beside the %L3 of the others.")
               .arg(ProjectBounds::MaximumTextTableCells)
               .arg(cells)
               .arg(cellTexts * cells);
    // Pasted plain text of short lines broken within one paragraph holds a
    // line break, an element, a line.
    const QString lines = (QStringLiteral("x") + QChar(QChar::LineSeparator)).repeated(39000);
    const qint64 elements = RichTextBounds::measure(TextContent::storedPlainText(lines).html).elements;
    const int elementTexts = int(ProjectBounds::MaximumTextElements / elements);
    QTest::newRow("pasted texts of broken lines, one past the elements of all texts")
        << Path::Paste << elementTexts + 1 << lines << elementTexts
        << QStringLiteral("The texts of a project are made of at most %L1 formatted pieces together; this text would "
                          "be made of %L2 beside the %L3 of the others.")
               .arg(ProjectBounds::MaximumTextElements)
               .arg(elements)
               .arg(elementTexts * elements);
    QTest::newRow("pictures at the item bound")
        << Path::AddPictures << itemBound << QString() << itemBound << QString();
    QTest::newRow("pictures, one past the item bound")
        << Path::AddPictures << itemBound + 1 << QString() << itemBound << fullCanvas;
    QTest::newRow("pictures dropped past the item bound")
        << Path::DropPictures << itemBound + 3 << QString() << itemBound
        << QStringLiteral("A project holds at most %L1 items: 3 of the pictures were left out.").arg(itemBound);
}

// Whatever the user made, the project saved opens again with every item as
// it was saved; where a bound stopped the user, it did so where the item or
// text was made and said why.
void TestProjectBounds::roundTrips()
{
    QFETCH(Path, path);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(int, items);
    QFETCH(QString, told);

    Canvas canvas(96, 96, nullptr);
    make(canvas, path, count, text);
    QCOMPARE(canvas.contentCount(), items);
    QCOMPARE(m_asker.told.value(m_asker.told.size() - 1), told);
    if (path == Path::RichPaste) {
        // A refused paste leaves the new text as it was.
        const auto *made = static_cast<TextContent *>(canvas.contents().constLast());
        QCOMPARE(made->toHtml().contains(TextContent::placeholderText()), !told.isEmpty());
    }

    Canvas reopened(96, 96, nullptr);
    reopenAsSaved(canvas, reopened);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(reopened.contentCount(), items);
}

void TestProjectBounds::reopenAsSaved(Canvas &canvas, Canvas &reopened)
{
    const QString saved = filePath(QStringLiteral("saved.rvx2"));
    QVERIFY(saveCollageFile(saved, &canvas));
    Box box;
    QPointer<QTimer> watcher = noteMessageBox(&box);
    const bool loaded = loadCollageFile(saved, &reopened, false);
    delete watcher;
    QVERIFY2(loaded && box.shown == 0, qPrintable(box.text));
    // Every item as saved: written again, the project is the same.
    const QString again = filePath(QStringLiteral("again.rvx2"));
    QVERIFY(saveCollageFile(again, &reopened));
    QCOMPARE(withoutPreview(contents(again)), withoutPreview(contents(saved)));
}

// A project moved with its photos, opened and saved again, again and again:
// each time the photo is found through the project's folder and that path
// is kept, while the picture keeps no more names than a project takes.
void TestProjectBounds::movedProjectKeepsItsNames()
{
    const QString working = QDir::currentPath();
    QString folder = filePath(QStringLiteral("album-0"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/pics")));
    QVERIFY(QFile::copy(filePath(QStringLiteral("red.png")), folder + QStringLiteral("/pics/red.png")));
    QVERIFY(QDir::setCurrent(folder));
    QString first;
    {
        Canvas canvas(96, 96, nullptr);
        const QString photo = folder + QStringLiteral("/pics/red.png");
        QVERIFY(canvas.addPicture(photo, QImage(photo), QPoint(50, 50)));
        first = static_cast<PictureContent *>(canvas.contents().constFirst())->filePaths().constFirst();
        QVERIFY(saveCollageFile(folder + QStringLiteral("/album.rvx2"), &canvas));
    }

    const int moves = 40;
    QStringList names;
    for (int move = 1; move <= moves; ++move) {
        const QString moved = filePath(QStringLiteral("album-%1").arg(move));
        QVERIFY(QDir().rename(folder, moved));
        folder = moved;
        QVERIFY(QDir::setCurrent(folder));
        Canvas canvas(96, 96, nullptr);
        Box box;
        QPointer<QTimer> watcher = noteMessageBox(&box);
        const bool loaded = loadCollageFile(folder + QStringLiteral("/album.rvx2"), &canvas, false);
        delete watcher;
        QVERIFY2(loaded && box.shown == 0, qPrintable(QStringLiteral("move %1: %2").arg(move).arg(box.text)));
        QCOMPARE(canvas.contentCount(), 1);
        const auto *picture = static_cast<PictureContent *>(canvas.contents().constFirst());
        QVERIFY(picture->pixmap());
        names = picture->filePaths();
        QCOMPARE(names.constLast(), folder + QStringLiteral("/pics/red.png"));
        QVERIFY(saveCollageFile(folder + QStringLiteral("/album.rvx2"), &canvas));
    }
    QDir::setCurrent(working);

    // In memory the picture holds what it was read with and the path it was
    // found through; the file keeps the first name and the newest.
    QCOMPARE(names.size(), ProjectBounds::MaximumFileNames + 1);
    QCOMPARE(names.constFirst(), first);
    QDomDocument document;
    QVERIFY(document.setContent(contents(folder + QStringLiteral("/album.rvx2"))));
    const QDomNodeList written = document.elementsByTagName(QStringLiteral("fileUrl"));
    QCOMPARE(written.size(), ProjectBounds::MaximumFileNames);
    QCOMPARE(written.at(0).toElement().text(), first);
    QCOMPARE(written.at(written.size() - 1).toElement().text(), names.constLast());
    QCOMPARE(written.at(1).toElement().text(), filePath(QStringLiteral("album-%1/pics/red.png").arg(moves - 30)));
}

// The pictures the texts of a project show are counted together, as an
// open counts them: a rich paste into the editor that would take them past
// that is refused there, so every project made this way opens again whole.
void TestProjectBounds::textPicturesStoppedAtThePaste()
{
    // PNG headers declaring as many pixels as one text may show, the data
    // cut short: each is charged what its header declares, decoded or not.
    QBuffer encoded;
    QVERIFY(encoded.open(QIODevice::WriteOnly));
    QImage header(8000, 8000, QImage::Format_Mono);
    header.fill(0);
    QVERIFY(header.save(&encoded, "PNG"));
    const qint64 charge = qint64(4) * header.width() * header.height();
    QCOMPARE(charge, SafeTextDocument::ResourceBudget);
    const int fitting = int(SafeTextDocument::ProjectResourceBudget / charge);
    const auto html = [this](int i) {
        return QStringLiteral("<p>Picture %1<img src=\"%2\"></p>")
            .arg(i)
            .arg(QUrl::fromLocalFile(filePath(QStringLiteral("claim-%1.png").arg(i))).toString());
    };
    for (int i = 0; i <= fitting; ++i) {
        QFile file(filePath(QStringLiteral("claim-%1.png").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encoded.data().left(200));
    }

    Canvas canvas(96, 96, nullptr);
    for (int i = 0; i <= fitting; ++i)
        pasteIntoNewText(canvas, html(i));
    QCOMPARE(canvas.contentCount(), fitting + 1);
    QCOMPARE(m_asker.told,
        QStringList { QStringLiteral("The pictures in the texts of a project take at most %L1 MB together; this "
                                     "text's would take %L2 MB beside the %L3 MB of the others.")
                          .arg(1024)
                          .arg(256)
                          .arg(1024) });
    const QList<AbstractContent *> texts = canvas.contents();
    for (int i = 0; i <= fitting; ++i)
        QCOMPARE(static_cast<TextContent *>(texts.at(i))->toHtml().contains(QStringLiteral("claim-%1.png").arg(i)),
            i < fitting);

    Canvas reopened(96, 96, nullptr);
    reopenAsSaved(canvas, reopened);
    if (QTest::currentTestFailed())
        return;
    qint64 shown = 0;
    for (AbstractContent *content : reopened.contents())
        for (const qint64 bytes : static_cast<TextContent *>(content)->imageBytes())
            shown += bytes;
    QCOMPARE(shown, fitting * charge);
}

// Pictures that a project's opening left out are still the project's: at
// the item bound, every path that makes an item stops where the item would
// be made, and the project saved opens again with every item it had. A
// background left out is replaced by a new one as a shown one is, without
// room for another item.
void TestProjectBounds::leftOutPicturesCountAsItems()
{
    const int itemBound = ProjectBounds::MaximumItems;
    const QString going = filePath(QStringLiteral("going.png"));
    QVERIFY(QFile::copy(filePath(QStringLiteral("red.png")), going));
    Canvas full(96, 96, nullptr);
    for (int i = 0; i < 2; ++i)
        QVERIFY(full.addPicture(going, QImage(going), QPoint(30 + i, 30)));
    full.setBackContent(full.contents().at(1));
    make(full, Path::AddPictures, itemBound - 2, QString());
    QCOMPARE(full.contentCount(), itemBound);
    const QString project = filePath(QStringLiteral("leaving.rvx2"));
    QVERIFY(saveCollageFile(project, &full));
    QVERIFY(QFile::remove(going));

    Canvas canvas(96, 96, nullptr);
    Box box;
    noteMessageBox(&box);
    QVERIFY(loadCollageFile(project, &canvas, false));
    QCOMPARE(canvas.contentCount(), itemBound - 2);
    QCOMPARE(canvas.leftOutCount(), 2);

    const QString fullCanvas
        = QStringLiteral("A project holds at most %L1 items, and this canvas holds that many already.").arg(itemBound);
    for (const Path path : { Path::TextButton, Path::Paste, Path::AddPictures, Path::DropPictures }) {
        m_asker.told.clear();
        make(canvas, path, 1, QStringLiteral("one more"));
        QCOMPARE(canvas.contentCount(), itemBound - 2);
        QCOMPARE(m_asker.told, QStringList { fullCanvas });
    }

    // Saved and opened again: the same project (the pictures left out are
    // written as they were read, which a parser cannot tell from how the
    // canvas writes them), the two pictures named again.
    const QString saved = filePath(QStringLiteral("left.rvx2"));
    QVERIFY(saveCollageFile(saved, &canvas));
    QCOMPARE(elementTree(saved), elementTree(project));
    Canvas reopened(96, 96, nullptr);
    noteMessageBox(&box);
    QVERIFY(loadCollageFile(saved, &reopened, false));
    QVERIFY2(
        box.text.startsWith(QStringLiteral("These pictures of the project could not be found:")), qPrintable(box.text));
    QCOMPARE(reopened.contentCount(), itemBound - 2);
    QCOMPARE(reopened.leftOutCount(), 2);

    const QString red = filePath(QStringLiteral("red.png"));
    m_asker.told.clear();
    QVERIFY(reopened.setBackPicture(red, QImage(red)));
    QCOMPARE(m_asker.told, QStringList());
    QVERIFY(reopened.backPicture());
    QCOMPARE(reopened.contentCount(), itemBound - 1);
    QCOMPARE(reopened.leftOutCount(), 1);
}

void TestProjectBounds::leftOutTextsCount_data()
{
    QTest::addColumn<Path>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("leftOut"); // the texts an open leaves out
    QTest::addColumn<QString>("told"); // when one more is made the same way

    const int itemBound = ProjectBounds::MaximumItems;
    QTest::newRow("texts at the item bound, two left out")
        << Path::TextButton << itemBound << QString() << QList<int> { 0, itemBound - 1 }
        << QStringLiteral("A project holds at most %L1 items, and this canvas holds that many already.").arg(itemBound);
    const int longest = int(RichTextBounds::MaximumCharacters);
    const int fill = int(ProjectBounds::MaximumTextCharacters / longest);
    const QString allTexts = QStringLiteral("The texts of a project hold at most %L1 characters together; this text "
                                            "would hold %L2 beside the %L3 of the others.")
                                 .arg(ProjectBounds::MaximumTextCharacters)
                                 .arg(longest)
                                 .arg(ProjectBounds::MaximumTextCharacters);
    QList<int> all(fill);
    std::iota(all.begin(), all.end(), 0);
    QTest::newRow("texts at the bound of all texts, all left out")
        << Path::Paste << fill << wordsLine(longest) << all << allTexts;
    QTest::newRow("texts at the bound of all texts, two left out")
        << Path::Paste << fill << wordsLine(longest) << QList<int> { 1, 3 } << allTexts;
}

// Texts that a project's opening left out are still the project's: they
// count as items and toward what all texts hold, so a text made beside them
// is refused where it would be were they shown, and the project saved is
// the project opened.
void TestProjectBounds::leftOutTextsCount()
{
    QFETCH(Path, path);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(QList<int>, leftOut);
    QFETCH(QString, told);

    Canvas full(96, 96, nullptr);
    make(full, path, count, text);
    QCOMPARE(full.contentCount(), count);
    QCOMPARE(m_asker.told, QStringList());
    const QString project = filePath(QStringLiteral("texts.rvx2"));
    QVERIFY(saveCollageFile(project, &full));

    QDomDocument document;
    QVERIFY(document.setContent(contents(project)));
    Canvas canvas(96, 96, nullptr);
    canvas.readXml(document.documentElement().firstChildElement(QStringLiteral("canvas")), nullptr, runInPlace,
        [&leftOut](int text) { return !leftOut.contains(text); });
    QCOMPARE(canvas.contentCount(), count - leftOut.size());
    QCOMPARE(canvas.leftOutCount(), leftOut.size());

    make(canvas, path, 1, text);
    QCOMPARE(canvas.contentCount(), count - leftOut.size());
    QCOMPARE(m_asker.told, QStringList { told });

    const QString saved = filePath(QStringLiteral("texts-again.rvx2"));
    QVERIFY(saveCollageFile(saved, &canvas));
    QCOMPARE(elementTree(saved), elementTree(project));
}

ZT_TEST_MAIN(TestProjectBounds)
#include "tst_projectbounds.moc"
