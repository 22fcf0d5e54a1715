// What Qt's import and first layout cost for texts at and around each bound
// of one text (RichTextBounds), next to the ordinary texts those bounds must
// keep, and what opening a project at every bound of all texts at once
// costs (ProjectBounds). A text is imported as a canvas text imports it
// (SafeTextDocument::setHtml), laid out as the item lays it out
// (TextContent), and laid out as the editor lays it out when the user opens
// it (the document's own layout at the editor's width). Each figure is the
// median of RUNS runs, as the GUI thread's processor time, which a busy
// machine inflates far less than wall time, and as wall time.
//   bench_textbounds [texts|project|all] [RUNS] [NAME-FILTER]
#include "boundtexts.h"
#include "builttexttrial.h"
#include "canvas.h"
#include "collagefile.h"
#include "hostilecases.h"
#include "projectbounds.h"
#include "projectxmlcheck.h"
#include "richtextbounds.h"
#include "safetextdocument.h"
#include "textcontent.h"
#include "threadtimes.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextList>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// The width of the editor's page.
constexpr int editorWidth = 560;

// As the editor writes a text formatted anew every run characters: runs of
// other fonts, sizes, weights, slants and colours, paragraphs of some 500
// characters.
QString formatted(int characters, int run)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog near the river bank at dawn ");
    int written = 0;
    for (int r = 0; written < characters; ++r) {
        // A paragraph ends at the first run that starts at or just past a multiple of 500. With
        // runs of 3, 498 leaves 498 and goes on, while 501 leaves 1, which is below 3, and breaks.
        // Without the first test the text would open with an empty paragraph.
        if (written > 0 && written % 500 < run)
            cursor.insertBlock();
        QTextCharFormat format;
        // Neighbouring runs differ at least in size (12, 16, 20 and 24 points in turn), so Qt
        // cannot join them into one fragment. The other properties change at periods of their own:
        // weight every second run, slant every third, Serif every fifth.
        format.setFontPointSize(12 + r % 4 * 4);
        format.setFontWeight(r % 2 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(r % 3 == 2);
        format.setForeground(QColor::fromHsv(r * 37 % 360, 200, 200));
        format.setFontFamilies({ r % 5 == 3 ? QStringLiteral("Serif") : QStringLiteral("Sans") });
        // The last run is cut so that the text has exactly the characters asked for: 100
        // characters in runs of 3 end with a 34th run of one. Each run starts again at the first
        // word, so a run of 3 is "The".
        const int length = std::min(run, characters - written);
        cursor.insertText(words.repeated(length / int(words.size()) + 1).left(length), format);
        written += length;
    }
    return document.toHtml();
}

// Lists as the editor writes them: lists of the given lengths, each item a
// few words.
QString editorLists(const QList<int> &lengths)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    bool first = true;
    for (const int length : lengths) {
        // A block with a fresh format leaves the list before it. With the plain insertBlock() used
        // between items, the new block would take over the format of the last item and stay in its
        // list.
        if (!first)
            cursor.insertBlock(QTextBlockFormat());
        first = false;
        cursor.insertList(QTextListFormat::ListDecimal);
        for (int i = 0; i < length; ++i) {
            // insertList has already made the block of item 0, so only the later items need one.
            if (i > 0)
                cursor.insertBlock();
            cursor.insertText(QStringLiteral("item %1").arg(i));
        }
    }
    return document.toHtml();
}

// Plain text pasted onto the canvas: lines of lineLength characters.
QString plainLines(int lines, int lineLength)
{
    QTextDocument document;
    QStringList text;
    // One copy more than the whole division gives is made and then cut: for 50 characters, 9
    // copies make 54, of which 50 stay. A line may therefore end inside a word.
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("words ").repeated(lineLength / 6 + 1).left(lineLength);
    document.setPlainText(text.join(QLatin1Char('\n')));
    return document.toHtml();
}

// Runs of one character, each with a style attribute of length characters,
// as many as the markup allowance of the character bound holds beside
// paragraphs of the other characters (each run an element, which allows
// markup of its own), and no more than elements allow.
QString styles(const QString &declarations, qint64 length)
{
    using B = RichTextBounds;
    // The declarations are repeated past the length and cut to it, so the last one may be
    // incomplete: 100 characters of "color:#123456;" are seven whole declarations and "co".
    const QString span = QStringLiteral("<span style=\"%1\">x</span>")
                             .arg(declarations.repeated(length / declarations.size() + 1).left(length));
    // Each run brings one character, which the second paragraph gives up, so the text stays at the
    // character bound whatever the count is.
    const auto text = [&span](qint64 count) {
        return zt::test::storedText(
            QStringLiteral("<p>%1</p><p>%2</p>")
                .arg(span.repeated(count), QString(B::MaximumCharacters - count, QLatin1Char('x'))));
    };
    // The frame is measured without runs first, so that its own elements and markup are taken off
    // what the runs may use.
    const B::Size none = B::measure(text(0));
    const qint64 elements = B::MaximumElements - none.elements;
    const qint64 room = B::markupAllowance(B::MaximumCharacters, none.elements) - none.markup;
    // A run's markup is all of the span but its "x", and its element allows MarkupPerElement of
    // that; only the rest draws on the shared room. A style of 100 characters makes a span of 123,
    // thus 122 units of markup. When nothing is left over, the element bound alone limits the
    // count, and there is no division by zero.
    const qint64 beyondItsOwn = span.size() - 1 - B::MarkupPerElement;
    return text(beyondItsOwn > 0 ? std::min(room / beyondItsOwn, elements) : elements);
}

// A text at the bounds of characters and elements holding all the markup
// they allow: runs of one character, each with an attribute of attribute
// characters (none for 0), a paragraph of words, and a comment of the
// markup left.
QString atMarkupAllowance(int attribute)
{
    using B = RichTextBounds;
    const QString run = attribute > 0
        ? QStringLiteral("<b title=\"%1\">x</b>").arg(QString(attribute, QLatin1Char('t')))
        : QStringLiteral("<b>x</b>");
    // All three arguments are counts of characters or runs; words is the length of the second
    // paragraph, not a number of words. For 20, three copies of eight characters are made and cut
    // to 20.
    const auto text = [&run](qint64 runs, qint64 words, qint64 comment) {
        return zt::test::storedText(
            QStringLiteral("<p>%1</p><p>%2</p><!--%3-->")
                .arg(run.repeated(runs), QStringLiteral("xxxxxxx ").repeated(words / 8 + 1).left(words),
                    QString(comment, QLatin1Char('c'))));
    };
    // The text is settled in steps, since each part depends on what the others use. The empty
    // frame shows how many runs fit, the runs show how many characters remain, and only the text
    // holding both shows how much markup is left for the comment. If none is left, the comment
    // stays empty.
    const B::Size none = B::measure(text(0, 0, 0));
    const qint64 runs = B::MaximumElements - none.elements;
    const qint64 words = B::MaximumCharacters - runs - none.characters;
    const B::Size full = B::measure(text(runs, words, 0));
    return text(runs, words, std::max<qint64>(B::markupAllowance(full) - full.markup, 0));
}

// The name is both the label of the table row and what the name filter is matched against.
struct TextCase
{
    QString name;
    QString html;
};

// Most groups take a bound and a value above it, so that the table shows the cost on either side.
// The values come from RichTextBounds and move with it, but some of the ordinary cases have fixed
// sizes, which their labels repeat as text. Every text is built here, even those the filter then
// skips.
QList<TextCase> textCases()
{
    using namespace zt::test;
    using B = RichTextBounds;
    const qint64 list = B::MaximumListLength;
    const qint64 items = B::MaximumListItems;
    const qint64 elementBound = B::MaximumElements;
    const qint64 styleBound = B::MaximumStyleLength;
    const int characters = int(B::MaximumCharacters);
    QList<TextCase> cases;
    for (int run : { 20, 10, 5, 3 })
        cases.append(
            { QStringLiteral("ordinary: formatted every %1 characters").arg(run), formatted(characters, run) });
    cases.append({ QStringLiteral("ordinary: a list of 3,000 items"), editorLists({ 3000 }) });
    cases.append({ QStringLiteral("ordinary: two lists of 3,000 items"), editorLists({ 3000, 3000 }) });
    cases.append({ QStringLiteral("ordinary: 2,000 pasted lines of 50"), plainLines(2000, 50) });
    cases.append({ QStringLiteral("ordinary: one pasted line at the character bound"), plainLines(1, characters) });

    // The total equals the list length, so each text is a single list. %L1 writes numbers in the
    // default locale's form, which a name filter holding a number has to match.
    for (qint64 length : { list / 2, list, list + 1, 2 * list })
        cases.append({ QStringLiteral("list: one of %L1 items").arg(length), listsText(length, length) });
    // Each list is kept to the longest one allowed, so that it is the total that passes its bound.
    for (qint64 total : { items, items + 1 })
        cases.append(
            { QStringLiteral("list items: %L1 in lists of %L2").arg(total).arg(list), listsText(total, list) });

    for (qint64 count : { elementBound, elementBound + 1 }) {
        cases.append(
            { QStringLiteral("elements: %L1 runs").arg(count), elementsText(QStringLiteral("<b>x</b>"), count) });
        // The nesting stays two below its own bound, so that the number of elements is what
        // changes between the two cases.
        cases.append({ QStringLiteral("elements: %L1 empty, nested %2 deep").arg(count).arg(B::MaximumNesting - 2),
            nestedText(count, B::MaximumNesting - 2) });
        cases.append(
            { QStringLiteral("elements: %L1 paragraphs").arg(count), elementsText(QStringLiteral("<p>x</p>"), count) });
        cases.append({ QStringLiteral("elements: %L1 empty paragraphs").arg(count),
            elementsText(QStringLiteral("<p></p>"), count) });
        cases.append({ QStringLiteral("elements: %L1 rules").arg(count), elementsText(QStringLiteral("<hr>"), count) });
        cases.append(
            { QStringLiteral("elements: %L1 line breaks").arg(count), elementsText(QStringLiteral("<br>"), count) });
        cases.append({ QStringLiteral("elements: %L1 links").arg(count),
            elementsText(QStringLiteral("<a href=\"#a\">x</a>"), count) });
    }
    for (qint64 count : { B::MaximumPictures, 2 * B::MaximumPictures })
        cases.append(
            { QStringLiteral("pictures: %L1, each in a paragraph of its own").arg(count), picturesText(count) });
    const qint64 weight = heavyPictureWeight;
    for (qint64 at : { weight, weight + 1, 4 * weight })
        cases.append(
            { QStringLiteral("pictures: weighing %L1, ten at the end of a paragraph").arg(at), pictureWeightText(at) });
    // The weight is the same for all of these, and only the markup between pictures varies. The
    // size in the label counts tags too: "<b>xxx</b>yyy" is 13 units, so ten of them give 130 for
    // 60 characters of text.
    for (const QString &run : { QString(1600, QLatin1Char('x')), QString(400, QLatin1Char('x')),
             QString(100, QLatin1Char('x')), QString(6, QLatin1Char('x')), QStringLiteral("<b>xxx</b>yyy").repeated(10),
             QStringLiteral("<b>xxx</b>yyy").repeated(50) })
        cases.append({ QStringLiteral("pictures: along a paragraph within the weight, each after %L1 units of markup")
                           .arg(run.size()),
            picturesAlongText(run, weight) });
    for (qint64 count : { B::MaximumAnchors, 4 * B::MaximumAnchors })
        cases.append({ QStringLiteral("anchors: %L1, each its own").arg(count), anchorsText(count) });
    for (qint64 count : { B::MaximumStyleSheets, 1000 * B::MaximumStyleSheets }) {
        QString body = QStringLiteral("<style></style>").repeated(count - 1);
        // Each further sheet takes the place of a bold run, so sheets and runs written here come
        // to MaximumElements / 2 - 1 in both cases, as long as count stays below half the element
        // bound. The rows then differ in the kind of element, not in how many there are.
        for (qint64 run = 0; run < B::MaximumElements / 2 - count; ++run)
            body += QStringLiteral("<b>x</b> ");
        cases.append({ QStringLiteral("style sheets: %L1, beside as many elements as a text holds").arg(count),
            zt::test::storedWithRoom(body) });
    }

    for (qint64 length : { styleBound, styleBound + 1 }) {
        cases.append({ QStringLiteral("style: one of %L1 short declarations").arg(length),
            styleText(QStringLiteral("a:b;"), length) });
        // The prefix and the repeated "a," make 12 + 2 * length characters, more than the style
        // needs, so a style of that length ends inside one font list.
        cases.append({ QStringLiteral("style: one font list of %L1").arg(length),
            styleText(QStringLiteral("font-family:") + QStringLiteral("a,").repeated(length), length) });
    }
    for (qint64 count : { B::MaximumStyleDeclarations, B::MaximumStyleDeclarations + 1 })
        cases.append({ QStringLiteral("styles: %L1 declarations").arg(count), styleDeclarationsText(count) });
    cases.append({ QStringLiteral("styles: short declarations at the markup allowance, 100 a style"),
        styles(QStringLiteral("a:b;"), 100) });
    cases.append({ QStringLiteral("styles: colours at the markup allowance, 100 a style"),
        styles(QStringLiteral("color:#123456;"), 100) });

    // With 0 the runs are bare tags and the comment takes up the markup left; with 320 the
    // attributes take a large share of it.
    for (const int attribute : { 0, 320 })
        cases.append({ QStringLiteral("markup: at the allowance of the character and element bounds, runs with "
                                      "attributes of %L1")
                           .arg(attribute),
            atMarkupAllowance(attribute) });

    cases.append({ QStringLiteral("characters: %L1 no-break spaces in a paragraph").arg(characters),
        storedText(QStringLiteral("<p>%1</p>").arg(QString(characters, QChar(0xa0)))) });
    // The two x use two of the characters, which keeps the total at the bound, and they enclose
    // the blanks so that none stands at an end of the paragraph.
    cases.append({ QStringLiteral("characters: %L1 blanks in a paragraph").arg(characters),
        storedText(QStringLiteral("<p>x%1x</p>").arg(QString(characters - 2, QLatin1Char(' ')))) });
    cases.append(
        { QStringLiteral("cells: %L1 one by one").arg(B::MaximumTableCells), cellsText(B::MaximumTableCells) });
    return cases;
}

// Each text is measured once, untimed, from its HTML, and then goes through three timings. In
// each, the first callback prepares a run and the second does the work that the figure is for.
void benchTexts(int runs, const QString &filter)
{
    QTextStream out(stdout);
    out << "| text | fits | characters | elements | largest list | list items | longest style | picture weight | "
           "style declarations | import ms (cpu / wall) | item layout ms | editor layout ms |\n";
    out << "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const TextCase &text : textCases()) {
        if (!filter.isEmpty() && !text.name.contains(filter))
            continue;
        const RichTextBounds::Size size = RichTextBounds::measure(text.html);
        std::unique_ptr<SafeTextDocument> document;
        // Every run imports into a new document. Replacing the pointer also destroys the document
        // of the run before, which thus happens in the preparation and stays out of the import
        // figure.
        const Times import = median(
            runs, [&] { document = std::make_unique<SafeTextDocument>(); }, [&] { document->setHtml(text.html); });
        // The item's layout of the text in a straight line, after one along
        // a curve.
        std::unique_ptr<Canvas> canvas;
        // The item belongs to the canvas of the current run and is fetched again whenever that
        // canvas is replaced; the pointer from an earlier run must not be used.
        TextContent *item = nullptr;
        QPainterPath curve;
        curve.cubicTo(10, 10, 20, 10, 30, 0);
        const Times itemLayout = median(
            runs,
            [&] {
                canvas = std::make_unique<Canvas>(96, 96, nullptr);
                item = canvas->createText(QPoint(0, 0));
                item->setHtml(text.html);
                // The curve is set in the preparation so that clearShape has a shape to remove and
                // must lay the text out in straight lines again.
                item->setShapePath(curve);
            },
            [&] { item->clearShape(); });
        const Times editor = median(
            runs,
            [&] {
                document = std::make_unique<SafeTextDocument>();
                document->setHtml(text.html);
                document->setTextWidth(editorWidth);
            },
            [&] { document->documentLayout()->documentSize(); });
        // Qt can lay a document out piece by piece; asking for its size makes it finish, so the
        // figure covers the text to its end.
        out << "| " << text.name << " | " << (RichTextBounds::fits(size) ? "yes" : "no") << " | " << size.characters
            << " | " << size.elements << " | " << size.largestList << " | " << size.listItems << " | "
            << size.longestStyle << " | " << size.pictureWeight << " | " << size.styleDeclarations << " | "
            << qRound(import.cpu) << " / " << qRound(import.wall) << " | " << qRound(itemLayout.cpu) << " / "
            << qRound(itemLayout.wall) << " | " << qRound(editor.cpu) << " / " << qRound(editor.wall) << " |\n";
        // Flushing after each row shows the results so far while a slow text is still being timed.
        out.flush();
    }
}

void benchProject(int runs)
{
    using namespace zt::test;
    QTextStream out(stdout);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("every-bound.rvx2"));
    const QStringList texts = textsAtEveryBound();
    ProjectBounds::TextTotals totals;
    // The totals are summed from the same measure that judges single texts, so the line printed
    // below tells whether the project as a whole is within ProjectBounds.
    for (const QString &html : texts)
        totals.add(RichTextBounds::measure(html));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(textProject(texts)) < 0)
        return;
    // Closing writes out what is still buffered; the size printed next and the reads below need
    // the complete file.
    file.close();
    out << "project at every bound: " << texts.size() << " texts, " << totals.characters << " characters, "
        << totals.tableCells << " cells, " << totals.listItems << " list items, " << totals.elements << " elements, "
        << QFileInfo(path).size() / 1024
        << " KiB; within: " << (totals.excess() == ProjectBounds::TextTotals::Within ? "yes" : "no") << '\n';
    out.flush();
    ProjectXmlCheck::Fault fault = ProjectXmlCheck::NoFault;
    const Times check = median(
        runs, [] {},
        [&] {
            // The file is opened anew in every run, because a check reads the device to some point
            // and the next one has to start at the beginning. Opening and reading are part of the
            // figure; the fault printed is that of the last run.
            QFile project(path);
            project.open(QIODevice::ReadOnly);
            fault = ProjectXmlCheck::check(&project);
        });
    out << "check: " << qRound(check.cpu) << " / " << qRound(check.wall) << " ms (cpu / wall), fault " << fault << '\n';
    out.flush();
    std::unique_ptr<Canvas> canvas;
    bool opened = false;
    // Each run loads into an empty canvas, so items of an earlier run neither add to the time nor
    // to the count. The count is the last run's, or -1 if that load failed.
    const Times open = median(
        runs, [&] { canvas = std::make_unique<Canvas>(96, 96, nullptr); },
        [&] { opened = loadCollageFile(path, canvas.get(), false); });
    out << "open: " << qRound(open.cpu) << " / " << qRound(open.wall) << " ms (cpu / wall), "
        << (opened ? canvas->contentCount() : -1) << " items\n";
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useBuiltTextTrial();
    const QStringList arguments = QCoreApplication::arguments();
    const QString what = arguments.value(1, QStringLiteral("all"));
    // A value that is no number reads as 0 and is raised to 1, so there is at least one run to
    // take a median of. The filter comes third, so it needs a run count before it: "texts 3 list"
    // times the texts with "list" in their name three times each.
    const int runs = std::max(1, arguments.value(2, QStringLiteral("5")).toInt());
    const QString filter = arguments.value(3);
    if (what == QLatin1String("texts") || what == QLatin1String("all"))
        benchTexts(runs, filter);
    if (what == QLatin1String("project") || what == QLatin1String("all"))
        benchProject(runs);
    return 0;
}
