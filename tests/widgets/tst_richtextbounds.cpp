/*
 * Checks how a rich text is counted and bounded, against figures worked out by hand and against
 * the document Qt builds from the same HTML. A row's HTML is read by RichTextReading, directly or
 * through RichTextBounds::measure, and the resulting Size goes to fits(), which decides, and
 * refusal(), which words the reason. Where Qt is the judge, a marker letter is appended to the
 * text and its format in a QTextDocument shows how many elements hold it and whether a style sheet
 * took effect. A text the reading calls unclear is refused whatever its counts, so comparisons
 * with Qt stop there. Four of the tests also save their texts as seeds for a fuzz target when an
 * environment variable names a directory.
 */
#include "boundtexts.h"
#include "builtdocument.h"
#include "qtwrittentexts.h"
#include "richtextbounds.h"
#include "richtexteditor.h"
#include "richtextreading.h"
#include "safetextdocument.h"
#include "tablenesting.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// The marker "m" closing every spelling: deeper than any of them nests.
const QString marker = QStringLiteral("<span>").repeated(12) + QStringLiteral("m");

// Returns the format Qt gives the first "m" the document shows, so what is shown before the marker
// must hold no "m" of its own. The default sheet lets a caller try selectors on a text without
// changing it.
QTextCharFormat markerFormat(const QString &html, const QString &defaultSheet = QString())
{
    QTextDocument document;
    // The default sheet has to be set before setHtml: Qt applies it while it parses, and a sheet
    // set later leaves the built document as it is.
    document.setDefaultStyleSheet(defaultSheet);
    document.setHtml(html);
    const qsizetype at = document.toPlainText().indexOf(QLatin1Char('m'));
    // With no "m" shown the format is an empty one, neither red nor underlined, so both kinds of
    // caller take it as a marker that nothing reached.
    if (at < 0)
        return {};
    QTextCursor cursor(&document);
    // A cursor's charFormat is that of the character before it, so the position is one past the
    // marker. Standing right on it would give the format of whatever comes earlier.
    cursor.setPosition(int(at) + 1);
    return cursor.charFormat();
}

// A descendant selector of n stars matches only an element with at least n - 1 others around it.
// The marker therefore turns red just when that many elements hold it, its own included.
bool universalSelectorsReach(const QString &html, int selectors)
{
    // Three selectors, for example, give "* * * { color: #ff0000; }".
    const QString sheet = QStringLiteral("* ").repeated(selectors) + QStringLiteral("{ color: #ff0000; }");
    return markerFormat(html, sheet).foreground().color() == QColor(255, 0, 0);
}

// How many elements hold the marker in the document Qt builds: the most
// universal selectors in a row that still reach it.
int builtDepth(const QString &html)
{
    // Each selector fewer reaches it too: search for the last that does.
    int reached = 0;
    // Doubling finds a count that misses, then halving closes in on the last that reaches. If 14
    // selectors reach and 15 do not, missed goes 1, 2, 4, 8, 16 with reached left at 8; the
    // middles 12 and 14 reach, 15 misses, and 14 is returned.
    int missed = 1;
    // The limit ends the doubling for a very deep text: it stops with missed at 4096 whether or
    // not that many reach, so a greater depth comes out as 4095. A text whose marker is not
    // reached even by one selector gives 0.
    while (universalSelectorsReach(html, missed) && missed < 4096) {
        reached = missed;
        missed *= 2;
    }
    // Through the loop reached is 0 or a count that reaches, and missed lies above it. The
    // conditional expression below picks which of the two variables takes the middle, so the gap
    // shrinks each time until they are neighbours.
    while (missed - reached > 1) {
        const int middle = (reached + missed) / 2;
        (universalSelectorsReach(html, middle) ? reached : missed) = middle;
    }
    // The marker's own twelve spans are part of this depth, as they are part of the nesting the
    // reading counts when it is given the same text with the marker.
    return reached;
}

// The fuzz target of the reading starts from the texts read here: each is
// written into $ZT_RICHTEXT_SEEDS when that is set, as UTF-8 named by its
// hash.
void keepAsSeed(const QString &html)
{
    // An unset variable and an empty one are alike here: nothing is written. A directory that
    // cannot be made also just ends the call, since seeds are a by-product and must not fail a
    // test.
    const QString seeds = qEnvironmentVariable("ZT_RICHTEXT_SEEDS");
    if (seeds.isEmpty() || !QDir().mkpath(seeds))
        return;
    // The name is taken from the same UTF-8 bytes that are written, so a text met again in another
    // row or another run replaces its own file instead of adding one.
    const QByteArray bytes = html.toUtf8();
    QFile seed(
        QDir(seeds).filePath(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex())));
    // A file that cannot be opened is skipped without a word, for the same reason.
    if (seed.open(QIODevice::WriteOnly))
        seed.write(bytes);
}

// Where the reading of html turns unclear: the length of the longest clear
// start of it.
qsizetype clearUpTo(const QString &html)
{
    // A search by halves between a start known to be clear and one taken as unclear. It relies on
    // a reading that has turned unclear staying so however much more it is fed.
    qsizetype clear = 0;
    // One past the whole length stands for an unclear start that is never tried: middle stays
    // below it, so first(middle) stays within the text. A text clear to its end gives its full
    // size, and an empty one gives 0 without a reading.
    qsizetype unclear = html.size() + 1;
    while (unclear - clear > 1) {
        const qsizetype middle = (clear + unclear) / 2;
        RichTextReading reading;
        // Each start gets a fresh reading, and finish() is left out on purpose: a start cut in the
        // middle of a tag is to be judged by what was fed, not as a text that ends there.
        reading.feed(QStringView(html).first(middle));
        (reading.unclear() ? unclear : clear) = middle;
    }
    return clear;
}

// A row's expected reading.
constexpr bool inForm = true;
// These name the bool column, so that a row tells whether the reading must accept its text or call
// it unclear.
constexpr bool outsideForm = false;

} // namespace

// QtTest finds the tests among the private slots and fills a test's rows from the slot of the same
// name with "_data" added, so the two names must change together. One slot,
// allowsMarkupByCharactersAndElements, has no rows and runs once.
class TestRichTextBounds : public QObject
{
    Q_OBJECT

private slots:
    void countsWhatAUserSees_data();
    void countsWhatAUserSees();
    void piecesCountAsTheWhole_data();
    void piecesCountAsTheWhole();
    void namesATextByItsFirstWords_data();
    void namesATextByItsFirstWords();
    // Needs no rows, since it builds most of its Size values by hand instead of reading them from
    // HTML.
    void allowsMarkupByCharactersAndElements();
    void countsWhatTheImportCosts_data();
    void countsWhatTheImportCosts();
    void weighsPicturesByTheirParagraph_data();
    void weighsPicturesByTheirParagraph();
    void refusedJustPastEachBound_data();
    void refusedJustPastEachBound();
    void spellingsCountedAsBuilt_data();
    void spellingsCountedAsBuilt();
    void everythingTheEditorWritesIsClear_data();
    void everythingTheEditorWritesIsClear();
};

// In a clear row characters and markup add up to the length of the HTML, which the test checks
// too, so a new row can be worked out by hand. "<p>abc</p>" has 10 characters: 3 are shown and 7
// are tags.
void TestRichTextBounds::countsWhatAUserSees_data()
{
    // Column names and types must match the QFETCH calls of the test exactly, since QtTest looks
    // columns up by name and checks their type as it runs.
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<qint64>("characters");
    QTest::addColumn<qint64>("markup");
    QTest::addColumn<int>("nesting");

    const auto row = [](const char *name, const QString &html, qint64 characters, qint64 markup, int nesting) {
        QTest::newRow(name) << html << inForm << characters << markup << nesting;
    };
    // An unclear text has no counts to expect. The zeros only fill the row, and they are cast
    // because a value streamed into a row must have just the type of its column.
    const auto outside = [](const char *name, const QString &html) {
        QTest::newRow(name) << html << outsideForm << qint64(0) << qint64(0) << 0;
    };
    row("plain", QStringLiteral("abc"), 3, 0, 0);
    row("paragraph", QStringLiteral("<p>abc</p>"), 3, 7, 1);
    // The ">" inside the quotes must not end the tag. The opening tag is 15 characters and the
    // closing one 4, which makes 19 of markup; ending at the first ">" would show part of the
    // attribute as text.
    row("quoted '>' in a tag", QStringLiteral("<p title=\"a>b\">c</p>"), 1, 19, 1);
    // A reference of four characters counts one as shown and three as markup. Two of them make the
    // 6, and "a <b> c" is the 7 shown.
    row("entities are one character", QStringLiteral("a &lt;b&gt; c"), 7, 6, 0);
    row("a lone ampersand is text", QStringLiteral("a & b"), 5, 0, 0);
    row("an ampersand cut short is text", QStringLiteral("AT&T"), 4, 0, 0);
    // Named references other than those the editor writes count as they are
    // written: never fewer characters than the parser shows.
    row("other named references are text", QStringLiteral("&copy;&AMP;"), 11, 0, 0);
    // Characters are counted in UTF-16 units, as QString counts them. The reference is 9 long and
    // stands for a surrogate pair, so 2 are characters and the other 7 markup.
    row("a numeric reference beyond the basic plane is two", QStringLiteral("&#x1F600;"), 2, 7, 0);
    // Between tags only the line break Qt's writer puts there is markup, in
    // a text that declares itself Qt's, as the writer declares every one.
    const QString qt = QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />");
    // The 52 are the declaration's 37 characters, 14 for the four paragraph tags and 1 for the
    // line feed. Without the declaration the line feed moves to the characters, as a row further
    // down shows.
    row("a line feed between blocks is markup", qt + QStringLiteral("<p>a</p>\n<p>b</p>"), 2, 52, 1);
    row("a carriage return and line feed between blocks are markup", qt + QStringLiteral("<p>a</p>\r\n<p>b</p>"), 2, 53,
        1);
    // The declaration also holds for line breaks that stand before it, so how such a break counts
    // can be settled only once the whole text is read.
    row("Qt's declaration after the line feed", QStringLiteral("<p>a</p>\n<p>b</p>") + qt, 2, 52, 1);
    row("a line feed without Qt's declaration is text", QStringLiteral("<p>a</p>\n<p>b</p>"), 3, 14, 1);
    // The order of the attributes matters: with content first the text does not count as declared,
    // and the line feed stays a third character.
    row("the declaration's content before its name is none",
        QStringLiteral("<meta content=\"1\" name=\"qrichtext\"><p>a</p>\n<p>b</p>"), 3, 49, 1);
    row("the declaration's name and content in two elements are none",
        QStringLiteral("<meta name=\"qrichtext\"><meta content=\"1\"><p>a</p>\n<p>b</p>"), 3, 55, 1);
    // The exception covers a lone line break only. With two blanks beside it the whole run counts
    // as text: a, b, the line feed and the blanks make 5.
    row("blanks around a line feed between blocks are text", qt + QStringLiteral("<p>a</p>\n  <p>b</p>"), 5, 51, 1);
    row("two line feeds between blocks are text", qt + QStringLiteral("<p>a</p>\n\n<p>b</p>"), 4, 51, 1);
    row("a line feed before the first tag is text", QStringLiteral("\n<p>a</p>"), 2, 7, 1);
    row("a line feed after text is text", QStringLiteral("<p>a\n</p>"), 2, 7, 1);
    row("no-break spaces and a line feed are text", QStringLiteral("<p>\u00a0\u00a0\n</p>"), 3, 7, 1);
    row("blanks inside a line are text", QStringLiteral("<p>a  b</p>"), 4, 7, 1);
    row("a blank between runs is text", QStringLiteral("<b>a</b> <i>b</i>"), 3, 14, 1);
    // The sheet's rules count as markup together with its tags: 23 for the opening tag, 17 for the
    // rule and 8 for the closing tag, and 7 more for the paragraph's tags make 55.
    row("a style sheet is markup", QStringLiteral("<STYLE type=\"text/css\">p { color: red; }</STYLE><p>x</p>"), 1, 55,
        1);
    // The "<b>" inside the comment is not an element, so nothing is nested and the nesting is 0.
    row("a comment and a document type are markup", QStringLiteral("<!DOCTYPE html><!-- a <b> -->x"), 1, 29, 0);
    // An element that holds nothing still counts as standing one level inside its parent, which
    // gives 2 here. What follows it is back at the parent's level, or the three in a row would
    // make 4.
    row("elements holding nothing hold nothing", QStringLiteral("<p>a<BR/>b<img src=\"x\"><br>c</p>"), 3, 29, 2);
    // Qt shows nothing a link element holds, so the comparison with what it
    // builds cannot tell its nesting.
    row("a link element holds what follows it", QStringLiteral("<link><b>x</b></link>"), 1, 20, 2);
    // Only the u holds the x. The b and the i were closed by their own slash, so they add markup
    // but no depth.
    row("elements closed by a slash do not nest", QStringLiteral("<b/><i /><u>x</u>"), 1, 16, 1);
    // An end tag closes its element and all inside it; one of nothing open
    // is markup.
    row("end tags of nothing open", QStringLiteral("<div></x><div></x><div>x"), 1, 23, 3);
    // The first end tag closes the u and the i along with the b, so the second b starts again at
    // the first level and the deepest point remains 3.
    row("an end tag of an element that holds more", QStringLiteral("<b><i><u>x</b><b>y</b>"), 2, 20, 3);
    outside("blanks before a name", QStringLiteral("< div>< div>x</ div>"));
    // Being cut short shows only at the end of the text, so these last two rows depend on the
    // reading being finished and not just fed.
    outside("a tag cut short by the end", QStringLiteral("<p>abc</p"));
    outside("a comment cut short by the end", QStringLiteral("abc<!-- x --"));
}

void TestRichTextBounds::countsWhatAUserSees()
{
    QFETCH(QString, html);
    QFETCH(bool, clear);
    QFETCH(qint64, characters);
    QFETCH(qint64, markup);
    QFETCH(int, nesting);
    keepAsSeed(html);
    const RichTextBounds::Size size = RichTextBounds::measure(html);
    QCOMPARE(!size.unclear, clear);
    // An unclear text must not fit whatever it counts, and every clear row here is small enough to
    // fit, so both answers are compared with the same column.
    QCOMPARE(RichTextBounds::fits(size), clear);
    if (!clear)
        return;
    QCOMPARE(size.characters, characters);
    QCOMPARE(size.markup, markup);
    QCOMPARE(size.nesting, nesting);
    // No character of the HTML may be counted twice or left out: each is either shown or markup.
    QCOMPARE(size.characters + size.markup, html.size());
}

// These rows hold the constructs whose ends are hard to see when a piece stops in the middle of
// them: tags, quoted values, references, comments and style sheets.
void TestRichTextBounds::piecesCountAsTheWhole_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<qint64>("characters");

    // Qt's own HTML of a plain text costs that text's characters.
    QTextDocument document;
    // The two lines are 23 and 22 characters. characterCount() adds one for the end of each
    // paragraph and gives 47, so 45 are expected as shown.
    document.setPlainText(QStringLiteral("Double click to edit...\nAT&T <b> \"quoted\" caf\u00e9"));
    QTest::newRow("Qt's HTML of a plain text")
        << document.toHtml() << inForm << qint64(document.characterCount() - 2); // less the line break and the end
    // The shown characters are "x&yA" in the first cell, "AT&T" in the second, and a and b around
    // the line break: 4 + 4 + 2 = 10. The sheets and the comment add none.
    QTest::newRow("sheets, spans, comments, references")
        << QStringLiteral("<!DOCTYPE html><html><head><STYLE type=\"text/css\">p { color: red; }</style ></head>"
                          "<body><!-- a -- b --><table><tr><td colspan=\"2\" rowspan=3>x&amp;y&#x41;</td></tr>"
                          "<tr><td>AT&T</td></tr></table><style>b { }</style><p>a<br />b</p></body></html>")
        << inForm << qint64(10);
    QTest::newRow("outside the form") << QStringLiteral("<p>a</p><!DOCTYPE <p>><p>b</p>") << outsideForm << qint64(0);
}

// A stream reader hands a text over in pieces cut anywhere; the reading does
// not depend on where.
void TestRichTextBounds::piecesCountAsTheWhole()
{
    QFETCH(QString, html);
    QFETCH(bool, clear);
    QFETCH(qint64, characters);
    keepAsSeed(html);
    // The text read in one go is the measure for the pieced readings below; its own figures are
    // first checked against the row.
    const RichTextReading whole = RichTextReading::read(html);
    const RichTextBounds::Size size = RichTextBounds::sizeOf(whole);
    QCOMPARE(!size.unclear, clear);
    if (clear) {
        QCOMPARE(size.characters, characters);
        QCOMPARE(size.characters + size.markup, html.size());
    }
    // Pieces of one character cut at every possible place, so they split each tag, reference and
    // "-->". The larger sizes check that several constructs inside one piece, and cuts at uneven
    // places, work out the same.
    for (int piece : { 1, 2, 3, 7, 64 }) {
        RichTextReading reading;
        for (qsizetype at = 0; at < html.size(); at += piece)
            reading.feed(QStringView(html).mid(at, piece));
        // Only the end of the text can tell a tag still being read from one cut short, so the
        // reading has to be finished before it is measured.
        reading.finish();
        const RichTextBounds::Size pieces = RichTextBounds::sizeOf(reading);
        // The counts are compared for the unclear row as well: what was counted by the time a text
        // turns unclear must not depend on the pieces either.
        QCOMPARE(pieces.unclear, size.unclear);
        QCOMPARE(pieces.characters, size.characters);
        QCOMPARE(pieces.markup, size.markup);
        QCOMPARE(pieces.nesting, size.nesting);
        QCOMPARE(pieces.tableNesting, size.tableNesting);
        QCOMPARE(pieces.tableCells, size.tableCells);
        QCOMPARE(reading.elements(), whole.elements());
        QCOMPARE(reading.firstWords(), whole.firstWords());
        // The sizes come first because a failed QCOMPARE leaves the function, which keeps the loop
        // from indexing past the shorter list.
        QCOMPARE(reading.styleSheets().size(), whole.styleSheets().size());
        for (qsizetype i = 0; i < whole.styleSheets().size(); ++i) {
            // The positions of a sheet count from the start of the whole text and not from the
            // piece it was found in; otherwise they would differ here as soon as a second piece is
            // fed.
            QCOMPARE(reading.styleSheets()[i].begin, whole.styleSheets()[i].begin);
            QCOMPARE(reading.styleSheets()[i].end, whole.styleSheets()[i].end);
        }
    }
}

void TestRichTextBounds::namesATextByItsFirstWords_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("firstWords");

    // The ellipsis stands right after the last word kept, and only when something was left out:
    // the five words of the first row have none.
    const QChar ellipsis(0x2026);
    QTextDocument document;
    // Leading and trailing blanks and an empty paragraph between the lines: blanks at the ends are
    // dropped, and whatever lies between two words becomes one blank.
    document.setPlainText(QStringLiteral("  Summer at the lake\n\n1998 "));
    QTest::newRow("Qt's HTML of a plain text") << document.toHtml() << QStringLiteral("Summer at the lake 1998");
    QTest::newRow("six words at most") << QStringLiteral("<p>one two three four five six seven</p>")
                                       << QStringLiteral("one two three four five six") + ellipsis;
    // The five words kept are 38 characters with their blanks. A blank and "at" would make 41, one
    // too many, so the name stops before that word and not inside it.
    QTest::newRow("forty characters at most, whole words")
        << QStringLiteral("<p>Photographs taken along the riverbanks at dawn</p>")
        << QStringLiteral("Photographs taken along the riverbanks") + ellipsis;
    // When the first word alone is too long there is no whole word to stop at, so it is cut at 40
    // characters.
    QTest::newRow("forty characters of one long word")
        << QStringLiteral("<p>%1</p>").arg(QString(50, u'w')) << QString(40, u'w') + ellipsis;
    // A block, a cell or a line break parts words as a blank does, while a change of format does
    // not: e and f join to "ef". The no-break space parts words too.
    QTest::newRow("blocks, cells and line breaks apart, runs together")
        << QStringLiteral("<p>a</p><p>b<br />c</p><table><tr><td>d</td></tr></table><b>e</b>f\u00a0g")
        << QStringLiteral("a b c d ef g");
    // References the reading does not resolve are kept as written and count as words. With them
    // the text has exactly six, so nothing is left out and no ellipsis follows.
    QTest::newRow("references as shown") << QStringLiteral("AT&amp;T &lt;b&gt; &#x1F600; &copy; &#99999999; &x")
                                         << QStringLiteral("AT&T <b> \U0001F600 &copy; &#99999999; &x");
    // The last character is two UTF-16 units, so 39 letters and it make 41. A cut at 40 would
    // leave half of the pair, and the name keeps the 39 letters instead.
    QTest::newRow("a character beyond the basic plane is not cut")
        << QStringLiteral("<p>%1\U0001F600</p>").arg(QString(39, u'w')) << QString(39, u'w') + ellipsis;
    QTest::newRow("no sheets, comments or attributes")
        << QStringLiteral("<style>p { color: red; }</style><!-- hidden --><p title=\"no\">yes</p>")
        << QStringLiteral("yes");
    // A picture, a line feed and a paragraph separator are no words, so the name comes out empty.
    // A caller that shows it has to be ready for that.
    QTest::newRow("markup alone") << QStringLiteral("<p><img src=\"x\" /></p>\n<p>\u2029</p>") << QString();
    // The end tag with a blank after its slash makes the text unclear. Words read up to there
    // still name it; nothing after that place does.
    QTest::newRow("the form left on the way") << QStringLiteral("<p>before</ p>after") << QStringLiteral("before");
}

// A text refused at an open is named by the first words a user sees in it,
// however long it is.
void TestRichTextBounds::namesATextByItsFirstWords()
{
    QFETCH(QString, html);
    QFETCH(QString, firstWords);
    // The reading is not asked whether it is clear, since a refused text needs its name most.
    QCOMPARE(RichTextReading::read(html).firstWords(), firstWords);
}

// Works on the bounds themselves: each is tried at its value, where the text fits, and one past
// it, where it does not.
void TestRichTextBounds::allowsMarkupByCharactersAndElements()
{
    using B = RichTextBounds;
    using Size = B::Size;
    const qint64 most = B::MaximumCharacters;
    const int deepest = B::MaximumNesting;
    const qint64 cells = B::MaximumTableCells;
    // Braces without names follow the order of the members of Size: characters, markup, nesting,
    // then table cells in fifth place and the unclear flag in sixth. A member put in among these
    // would change what the lines below test.
    QVERIFY(B::fits(Size { most, B::markupAllowance(most, 0) }));
    QVERIFY(!B::fits(Size { most + 1, 0 }));
    // With no elements the allowance rests on the characters alone, and one more character of
    // markup is refused.
    QVERIFY(!B::fits(Size { 10, B::markupAllowance(10, 0) + 1 }));
    // Each element allows markup of its own, up to the bound of elements.
    QVERIFY(B::fits(Size { .characters = 10, .markup = B::markupAllowance(10, 500), .elements = 500 }));
    // The same 10 characters are allowed more markup with 500 elements, but still not one
    // character more than the allowance for that pair.
    QVERIFY(!B::fits(Size { .characters = 10, .markup = B::markupAllowance(10, 500) + 1, .elements = 500 }));
    const qint64 elements = B::MaximumElements;
    // With characters and elements both at their greatest, the markup allowed is MaximumMarkup
    // itself, and one more is refused.
    QVERIFY(B::fits(Size { .characters = most, .markup = B::MaximumMarkup, .elements = elements }));
    QVERIFY(!B::fits(Size { .characters = most, .markup = B::MaximumMarkup + 1, .elements = elements }));
    // Too many elements are refused on their own account, even with no markup at all to weigh.
    QVERIFY(!B::fits(Size { .characters = most, .markup = 0, .elements = elements + 1 }));
    QVERIFY(RichTextBounds::fits(Size { 10, 0, deepest }));
    QVERIFY(!RichTextBounds::fits(Size { 10, 0, deepest + 1 }));
    QVERIFY(RichTextBounds::fits(Size { 10, 0, 3, 1, cells }));
    QVERIFY(!RichTextBounds::fits(Size { 10, 0, 3, 1, cells + 1 }));
    // The flag alone is enough to refuse, though each count here is small.
    QVERIFY(!RichTextBounds::fits(Size { 10, 0, 0, 0, 0, true }));
    // Nesting as deep as any crafted text may: counted, not kept.
    const QString deep = QStringLiteral("<i>").repeated(1000000) + QStringLiteral("</i>").repeated(1000000);
    // The nesting comes back exact although it is far beyond what a text may have: measure() only
    // counts, and refusing is left to fits() and refusal().
    QCOMPARE(RichTextBounds::measure(deep).nesting, 1000000);
    // An empty refusal means that the text fits; refusedJustPastEachBound holds both functions to
    // that for its rows.
    QCOMPARE(RichTextBounds::refusal(Size { most, 0 }), QString());
    // The %L placeholders write numbers in the default locale's manner. Building the expected
    // sentence the same way keeps the test independent of the locale it runs in.
    QCOMPARE(RichTextBounds::refusal(Size { most + 1, 0 }),
        QStringLiteral("A text holds at most %L1 characters; this one would hold %L2.").arg(most).arg(most + 1));
    QVERIFY(RichTextBounds::refusal(Size { 10, B::markupAllowance(10, 0) + 1 }).contains(QStringLiteral("10")));
    QCOMPARE(RichTextBounds::refusal(Size { 10, 0, 3, 1, cells + 1 }),
        QStringLiteral("The tables of a text hold at most %L1 cells; this one would hold %L2.")
            .arg(cells)
            .arg(cells + 1));
    QVERIFY(!RichTextBounds::refusal(Size { 10, 0, 0, 0, 0, true }).isEmpty());
}

// An element costs one, and so does a character or line break that makes Qt start a new paragraph.
// For lists, the items of all of them together are expected beside those of the largest.
void TestRichTextBounds::countsWhatTheImportCosts_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<qint64>("elements");
    QTest::addColumn<qint64>("listItems");
    QTest::addColumn<qint64>("largestList");
    QTest::addColumn<qint64>("longestStyle");
    QTest::addColumn<qint64>("pictures");
    QTest::addColumn<qint64>("anchors");

    // Pictures and anchors default to 0, so only the rows concerned with them spell them out.
    const auto row = [](const char *name, const QString &html, qint64 elements, qint64 items, qint64 largest,
                         qint64 style, qint64 pictures = 0, qint64 anchors = 0) {
        QTest::newRow(name) << html << elements << items << largest << style << pictures << anchors;
    };
    row("the items of a list", QStringLiteral("<ol><li>a</li><li>b</li></ol>"), 3, 2, 2, 0);
    row("lists side by side, each its own", QStringLiteral("<ul><li>a</li></ul><ol><li>b</li><li>c</li></ol>"), 5, 3, 2,
        0);
    // The inner list has 3 items and the outer one 2. They add up to 5 items together, but the
    // largest list is 3, since the inner ones are not charged to the list around them.
    row("a list in an item, a list of its own",
        QStringLiteral("<ol><li>a<ul><li>b</li><li>c</li><li>d</li></ul></li><li>e</li></ol>"), 7, 5, 3, 0);
    row("an item in a table in a list, the list's",
        QStringLiteral("<ol><li>a</li><table><tr><td><li>b</li></td></tr></table></ol>"), 6, 2, 2, 0);
    // Each separator adds 2 to the items together and 2 to every list open around it. The four li
    // and two separators give 4 + 4 = 8; the outer list has 2 li and both separators, which makes
    // 6, and the inner one only 2 + 2 = 4.
    row("a paragraph separator charges every list open",
        QStringLiteral("<ol><li>a</li><ul><li>b</li>\u2029<li>c</li></ul><li>d</li>\u2029</ol>"), 8, 8, 6, 0);
    row("a paragraph separator written as a reference",
        QStringLiteral("<ul><li>a&#8233;b</li></ul><ul><li>c&#x2029;d</li></ul>"), 6, 6, 3, 0);
    // The list has ended, but the text after it still goes on in its last item, so the separator
    // is charged to it: 1 + 2 = 3. The row with a paragraph after the list shows what ends this.
    row("a paragraph separator after a list, in its last item", QStringLiteral("<ul><li>a</li></ul>\u2029"), 3, 3, 3,
        0);
    // The outer li stands in no list and is not counted. The inner list is closed only by that
    // li's end tag, yet its last item is still the place where the separator falls.
    row("a paragraph separator after an end tag that closed the list",
        QStringLiteral("<li><ul><li></li></li><a>\u2029"), 5, 3, 3, 0);
    row("a paragraph after a list, out of it", QStringLiteral("<ul><li>a</li></ul><p>b\u2029c</p>"), 4, 1, 1, 0);
    row("items outside every list, in none", QStringLiteral("<li>a</li><li>b</li>"), 2, 0, 0, 0);
    row("an item after its list, in none", QStringLiteral("<ol><li>a</li></ol><li>b</li>"), 3, 1, 1, 0);
    row("items closed by a slash", QStringLiteral("<ol><li/><li /></ol>"), 3, 2, 2, 0);
    // The case of the name does not matter, but "image" is not taken for "img": it adds an element
    // and no picture.
    row("pictures", QStringLiteral("<p><img src=\"a\"><IMG src=\"b\"/><image src=\"c\"></image></p>"), 4, 0, 0, 0, 2);
    // The three counted are the name on an a and the ids on the span and the paragraph. The name
    // of a meta element and a link's href make no target.
    row("anchors",
        QStringLiteral(
            "<a name=\"x\">a</a><span id=\"y\">b</span><meta name=\"qrichtext\"><p ID=z>c</p><a href=\"#x\">d</a>"),
        5, 0, 0, 0, 0, 3);
    // Besides the paragraph separator, U+FDD0 and U+FDD1 are charged as elements: one paragraph
    // and three such characters make 4.
    row("characters that make paragraphs", QStringLiteral("<p>a\u2029b\ufdd0c\ufdd1d</p>"), 4, 0, 0, 0);
    // A carriage return and a line feed are charged one each, also when they stand together: 4 for
    // the breaks and 2 for the elements make 6. In the declared text of the next row none is
    // charged.
    row("line breaks in a text not declared Qt's", QStringLiteral("<pre>a\nb\r\nc</pre>\n<p>d</p>"), 6, 0, 0, 0);
    row("line breaks in a text declared Qt's",
        QStringLiteral("<meta name=\"qrichtext\" content=\"1\" /><pre>a\nb\r\nc</pre>\n<p>d</p>"), 3, 0, 0, 0);
    // The length is that of the value between the quotes, blanks included: 9 for the first style
    // and 30 for the second. The greatest counts, not the sum.
    row("the longest style",
        QStringLiteral("<p style=\"color:red\">a<span style='font-weight:700; color:#123456'>b</span></p>"), 2, 0, 0,
        30);
    row("a style in capitals, without quotes", QStringLiteral("<P STYLE=color:red>x</P>"), 1, 0, 0, 9);
    // Only an attribute named exactly "style" counts. A long picture address or a title that looks
    // like a style costs nothing here.
    row("attributes of other names, no styles",
        QStringLiteral("<img src=\"data:image/png;base64,AAAA\" title=\"color:red\"><p styles=\"a:b\">x</p>"), 2, 0, 0,
        0, 1);
}

// What the reading counts of the elements, lists and styles Qt's import
// builds.
void TestRichTextBounds::countsWhatTheImportCosts()
{
    QFETCH(QString, html);
    QFETCH(qint64, elements);
    QFETCH(qint64, listItems);
    QFETCH(qint64, largestList);
    QFETCH(qint64, longestStyle);
    QFETCH(qint64, pictures);
    QFETCH(qint64, anchors);
    const RichTextBounds::Size size = RichTextBounds::measure(html);
    // Checked first, because the counts of an unclear text say nothing about what Qt would build.
    QVERIFY(!size.unclear);
    QCOMPARE(size.elements, elements);
    QCOMPARE(size.listItems, listItems);
    QCOMPARE(size.largestList, largestList);
    QCOMPARE(size.longestStyle, longestStyle);
    QCOMPARE(size.pictures, pictures);
    QCOMPARE(size.anchors, anchors);
}

// A picture weighs what stands before it in its own paragraph: one for each character and
// ElementWeight for each element. The weights of a text's pictures are added up.
void TestRichTextBounds::weighsPicturesByTheirParagraph_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<qint64>("pictureWeight");
    QTest::addColumn<qint64>("styleDeclarations");

    const auto row = [](const char *name, const QString &html, qint64 weight, qint64 declarations = 0) {
        QTest::newRow(name) << html << weight << declarations;
    };
    const qint64 element = RichTextReading::ElementWeight;
    row("the characters before it", QStringLiteral("<p>abc<img></p>"), 3);
    row("an element before it", QStringLiteral("<p>a<b>b</b><img></p>"), 2 + element);
    // The first picture has 2 characters before it. The second has 3 and the first picture, which
    // is itself an element before it, so a row of pictures grows heavier with each one.
    row("each picture what stands before it", QStringLiteral("<p>ab<img>c<img></p>"), 2 + 3 + element);
    row("a paragraph starts afresh", QStringLiteral("<p>abc</p><p><img></p>"), 0);
    row("so does a list item", QStringLiteral("abc<ul><li><img></li></ul>"), 0);
    // The "abc" before the table no longer counts inside the cell, which leaves the d alone.
    row("so does a cell", QStringLiteral("abc<table><tr><td>d<img></td></tr></table>"), 1);
    row("so does a heading", QStringLiteral("abc<h1>de<img></h1>"), 2);
    row("so does a paragraph separator", QStringLiteral("ab\u2029c<img>"), 1);
    // Qt goes on in the paragraph before where these stand.
    row("a paragraph's end does not", QStringLiteral("<p>abc</p><img>"), 3);
    // The list element adds its own weight but starts no paragraph; only an item does, as the row
    // with li shows.
    row("a list does not", QStringLiteral("ab<ul><img></ul>"), 2 + element);
    row("a line break does not", QStringLiteral("ab<br><img>"), 2 + element);
    // The first style comes to 2 declarations and the second to 3, because the semicolons that end
    // its two &quot; references count like any other. The title is no style and adds nothing.
    row("declarations of styles",
        QStringLiteral("<p style=\"a:b; c:d\">x<span style='e:&quot;f&quot;'>y</span><img title=\"g:h\"></p>"),
        2 + element, 5);
}

// How far into its paragraph each picture stands, and the declarations of
// the styles, as Qt's import pays for them.
void TestRichTextBounds::weighsPicturesByTheirParagraph()
{
    QFETCH(QString, html);
    QFETCH(qint64, pictureWeight);
    QFETCH(qint64, styleDeclarations);
    const RichTextBounds::Size size = RichTextBounds::measure(html);
    QVERIFY(!size.unclear);
    QCOMPARE(size.pictureWeight, pictureWeight);
    QCOMPARE(size.styleDeclarations, styleDeclarations);
}

// Rows come in pairs, one at a bound and one just past it. refusal() gives a single reason, so a
// text one past its bound must stay within the others, or the row would meet another sentence than
// the one expected.
void TestRichTextBounds::refusedJustPastEachBound_data()
{
    using B = RichTextBounds;
    using namespace zt::test;
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("refusal"); // empty where the text fits

    const qint64 list = B::MaximumListLength;
    const qint64 items = B::MaximumListItems;
    const qint64 elements = B::MaximumElements;
    const qint64 style = B::MaximumStyleLength;
    // Two below the nesting bound, so that the nested texts are judged by their number of elements
    // and not refused for their depth.
    const int deep = B::MaximumNesting - 2;
    QTest::newRow("a list at the bound") << listsText(list, list) << QString();
    // This text has as many items in total as its one list, list + 1, and that total still has to
    // lie within MaximumListItems for the list's own reason to be given.
    QTest::newRow("a list one past the bound")
        << listsText(list + 1, list + 1)
        << QStringLiteral("A list holds at most %L1 items; this text would hold one of %L2.").arg(list).arg(list + 1);
    QTest::newRow("list items at the bound") << listsText(items, list) << QString();
    QTest::newRow("list items one past the bound")
        << listsText(items + 1, list)
        << QStringLiteral("The lists of a text hold at most %L1 items together; this one would hold %L2.")
               .arg(items)
               .arg(items + 1);
    const QString tooManyElements
        = QStringLiteral("A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, "
                         "pictures); this one would be made of %L2. Paste it in smaller parts or with fewer changes "
                         "of format.")
              .arg(elements)
              .arg(elements + 1);
    QTest::newRow("elements at the bound, nested") << nestedText(elements, deep) << QString();
    QTest::newRow("elements one past the bound, nested") << nestedText(elements + 1, deep) << tooManyElements;
    // The same count reached by elements side by side gets the same sentence, so the bound does
    // not depend on how the elements are arranged.
    QTest::newRow("elements one past the bound, runs")
        << elementsText(QStringLiteral("<b>x</b>"), elements + 1) << tooManyElements;
    QTest::newRow("a style at the bound") << styleText(QStringLiteral("a:b;"), style) << QString();
    // The sentence names %L2 before %L1. Each arg() call fills the lowest number left, so the
    // bound is still passed first and the actual length second.
    QTest::newRow("a style one past the bound")
        << styleText(QStringLiteral("a:b;"), style + 1)
        << QStringLiteral("One format of this text is described in %L2 characters; a format may take at most %L1.")
               .arg(style)
               .arg(style + 1);

    const qint64 pictures = B::MaximumPictures;
    QTest::newRow("pictures at the bound") << picturesText(pictures) << QString();
    QTest::newRow("pictures one past the bound")
        << picturesText(pictures + 1)
        << QStringLiteral("A text shows at most %L1 pictures; this one would show %L2.")
               .arg(pictures)
               .arg(pictures + 1);
    // Bound by no count: their paragraph's layout is tried (TextTrial).
    QTest::newRow("pictures far into a long paragraph") << pictureWeightText(2 * heavyPictureWeight) << QString();
    const qint64 declarations = B::MaximumStyleDeclarations;
    QTest::newRow("style declarations at the bound") << styleDeclarationsText(declarations) << QString();
    QTest::newRow("style declarations one past the bound")
        << styleDeclarationsText(declarations + 1)
        << QStringLiteral("The formats of a text are described in at most %L1 declarations; this one would need %L2. "
                          "Paste it in smaller parts or with fewer changes of format.")
               .arg(declarations)
               .arg(declarations + 1);
    const qint64 anchors = B::MaximumAnchors;
    QTest::newRow("anchors at the bound") << anchorsText(anchors) << QString();
    QTest::newRow("anchors one past the bound")
        << anchorsText(anchors + 1)
        << QStringLiteral("A text holds at most %L1 link targets; this one would hold %L2.")
               .arg(anchors)
               .arg(anchors + 1);

    const qint64 sheets = B::MaximumStyleSheets;
    QTest::newRow("style sheets at the bound") << styleSheetsText(sheets) << QString();
    QTest::newRow("style sheets one past the bound")
        << styleSheetsText(sheets + 1)
        << QStringLiteral("A text holds at most %L1 style sheets; this one would hold %L2.")
               .arg(sheets)
               .arg(sheets + 1);

    const qint64 characters = B::MaximumCharacters;
    QTest::newRow("no-break spaces at the character bound") << noBreakSpacesText(characters) << QString();
    QTest::newRow("no-break spaces one past the character bound")
        << noBreakSpacesText(characters + 1)
        << QStringLiteral("A text holds at most %L1 characters; this one would hold %L2.")
               .arg(characters)
               .arg(characters + 1);

    // Tables Qt nests one level deeper than the editor lets tables nest.
    const QString unclear = QStringLiteral("This text holds markup that can be read in more than one way.");
    // One past the depth allowed for tables. The reason expected is nevertheless that of unclear
    // markup: the reading turns these placements away as such instead of giving a depth for them.
    const int tables = SafeTextDocument::MaximumTableNesting + 1;
    QTest::newRow("captions after the rows, nested past the table bound") << captionsAfterRowsText(tables) << unclear;
    QTest::newRow("tables right in a row, nested past the table bound") << tablesInARowText(tables) << unclear;
}

// Each bound of one text holds at its value and refuses one past it, with
// the reason the user is told.
void TestRichTextBounds::refusedJustPastEachBound()
{
    QFETCH(QString, html);
    QFETCH(QString, refusal);
    const RichTextBounds::Size size = RichTextBounds::measure(html);
    // The exact sentence is compared, so a change of wording in refusal() has to be made in the
    // rows above too.
    QCOMPARE(RichTextBounds::refusal(size), refusal);
    QCOMPARE(RichTextBounds::fits(size), refusal.isEmpty());
}

// Rows need no figures: for a clear text the test asks Qt for them. An element left open at the
// end of a row goes on to hold the marker, so a tag read otherwise than Qt reads it shows as a
// different depth.
void TestRichTextBounds::spellingsCountedAsBuilt_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("clear");

    const auto row = [](const char *name, const QString &html, bool clear) { QTest::newRow(name) << html << clear; };
    // Deeper than a text may nest: a count that reads these otherwise than
    // Qt lets the text through or refuses it wrongly.
    const int deep = 150;

    // Names and end tags.
    row("plain", QStringLiteral("<div><div>"), inForm);
    // Two elements are left open once the end tags are matched without regard to case. Matched by
    // case, the end tags would close nothing and more would stay open.
    row("upper and mixed case", QStringLiteral("<DIV><Div></DIV><div></dIv><DIV>"), inForm);
    row("blank before an end tag's >", QStringLiteral("<div><div></div ><div>"), inForm);
    row("blank after <", QStringLiteral("< div><\n\tdiv>"), outsideForm);
    row("blank before an end tag's slash", QStringLiteral("<div><div>< /div><div>"), outsideForm);
    row("blank after an end tag's slash", QStringLiteral("<div></ div><div>"), outsideForm);
    // The end tags match nothing and must not close a div in their stead, so three are left open.
    row("end tags matching nothing", QStringLiteral("<div></x><div></x><div></p>"), inForm);
    row("end tag closing elements within", QStringLiteral("<div><b><i></div><div>"), inForm);
    row("end tag of an element that holds nothing", QStringLiteral("<div><br></br><div>"), inForm);
    // As Qt writes a list that it takes to hold a table after its item.
    row("end tag of a list item closing a table around it",
        QStringLiteral("<ol><li>a<table><tr><td>b<ol><li>c</li></ol></li></ol>d</td></tr></table><div>"), inForm);
    row("end-tag names cut at . or ,", QStringLiteral("<q.><b></q,>").repeated(deep), outsideForm);
    row("element without a name", QStringLiteral("<div><>x<div>"), outsideForm);
    row("name with a hyphen", QStringLiteral("<x-y><div>"), outsideForm);
    row("character reference in a name", QStringLiteral("<d&#105;v><d&#x69;v></d&#105;v><div>"), outsideForm);
    row("tag cut short by <", QStringLiteral("<div<div><div x<div>"), outsideForm);
    row("end tag cut short by <", QStringLiteral("<div><div></div<div>"), outsideForm);

    // Comments, declarations, instructions.
    row("comment", QStringLiteral("<!-- <div><div> --><div>"), inForm);
    row("comment opened by <!-->", QStringLiteral("<!--><div>--><div>"), inForm);
    row("comments of dashes", QStringLiteral("<!----><!-----><!-- a--b --><div>"), inForm);
    // If a quote in the comment were taken as the start of a quoted value, the 150 elements after
    // it would be swallowed and the depth would fall far short.
    row("quote inside a comment", QStringLiteral("<!-- ' \" -->") + QStringLiteral("<b>").repeated(deep), inForm);
    row("bang without a comment", QStringLiteral("<!x><div><!- x -><div>"), outsideForm);
    row("character data section", QStringLiteral("<![CDATA[<div>]]><div>"), outsideForm);
    row("document type", QStringLiteral("<!DOCTYPE html><div>"), inForm);
    row("document type with quotes",
        QStringLiteral("<!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" 'strict.dtd'><div>"), inForm);
    row("document type holding <", QStringLiteral("<!DOCTYPE <div>><div>"), outsideForm);
    row("document type cut short", QStringLiteral("<!DOC><div>"), outsideForm);
    row("processing instruction", QStringLiteral("<?pi x?><div>"), outsideForm);
    row("empty instructions", QStringLiteral("<?>").repeated(deep), outsideForm);

    // Attributes.
    row("attribute without quotes", QStringLiteral("<div title=a>b><div title=c>"), inForm);
    row("attributes without a value", QStringLiteral("<div hidden><div hidden title=\"x\">"), inForm);
    row("blanks around =", QStringLiteral("<div title = \"a\"><div>"), inForm);
    row("quoted >", QStringLiteral("<div title=\"a>b\"><div title='c>d'>"), inForm);
    row("quotes of the other kind inside quotes", QStringLiteral("<div title=\"it's\"><div title='say \"x\"'>"),
        inForm);
    row("single quote inside a value without quotes",
        QStringLiteral("<i x=a'b>") + QStringLiteral("<b>").repeated(deep), outsideForm);
    row("double quote inside a value without quotes",
        QStringLiteral("<div title=a\"b>") + QStringLiteral("<b>").repeated(deep) + QStringLiteral("\">"), outsideForm);
    row("quoted value followed by a name", QStringLiteral("<div title=\"a\"b><div>"), outsideForm);
    row("equals sign in a value without quotes", QStringLiteral("<div title=a=b><div>"), outsideForm);
    row("slash in a value without quotes", QStringLiteral("<div title=c/d><div>"), outsideForm);
    row("closed by a slash", QStringLiteral("<div/><div /><div a=\"b\"/><div a=b /><div>"), inForm);
    row("slash then more in a tag", QStringLiteral("<div /x><div>"), outsideForm);
    row("slash in a name or value", QStringLiteral("<div/ x><div a=x/ ><div>"), outsideForm);

    // Elements holding nothing, and those only other readings take so.
    row("elements that hold nothing", QStringLiteral("<img><br><hr><meta><IMG/><div>"), inForm);
    row("elements unknown to the parser", QStringLiteral("<input><wbr><col><area><x1>"), inForm);
    // Nine names repeated 150 / 9 + 1 = 17 times make 153 elements, each inside the one before.
    // HTML elsewhere takes these as empty, so treating them that way would miss the whole depth.
    row("elements empty elsewhere nest here",
        QStringLiteral("<col><wbr><area><base><embed><input><param><source><track>").repeated(deep / 9 + 1), inForm);

    // Where elements stand.
    row("paragraphs side by side", QStringLiteral("<p>a</p><p>b</p><p>"), inForm);
    row("paragraph beside a paragraph", QStringLiteral("<p><b><p><i><p>"), outsideForm);
    row("paragraph in a block in a paragraph", QStringLiteral("<p><div><p>"), inForm);
    row("paragraph in a cell in a paragraph", QStringLiteral("<p><table><tr><td><p>"), inForm);
    row("list item in a paragraph", QStringLiteral("<p><b><li><p>"), inForm);
    row("list items side by side", QStringLiteral("<ul><li>a</li><li>b</li><li>"), inForm);
    row("list item beside a list item", QStringLiteral("<li><li><b><li>"), outsideForm);
    row("list item in an element in a list item", QStringLiteral("<li><b><li>"), inForm);
    row("lists nested", QStringLiteral("<ul><li>a<ul><li>b<ol><li>"), inForm);
    row("definitions", QStringLiteral("<dl><dt>a</dt><dd>b</dd><dd>"), inForm);
    row("definition data in a term", QStringLiteral("<dl><dt><dd><dd><div><dt>"), outsideForm);
    row("definition term outside a list", QStringLiteral("<dt>a"), outsideForm);
    row("cell without a row", QStringLiteral("<td><td><div><td>"), outsideForm);
    row("lists side by side", QStringLiteral("<ol><li>a</li></ol><ol><li>b</li><li>c</li></ol><ul><li>"), inForm);
    row("list item in a table in a list", QStringLiteral("<ol><li>a</li><table><tr><td><li>b</li><li>"), inForm);
    row("list items after their list", QStringLiteral("<ol><li>a</li></ol><li>b</li><li>"), inForm);
    row("list right in a list", QStringLiteral("<ul><ul><li>a</li><li>b</li></ul><li>"), inForm);
    row("list closed by a slash", QStringLiteral("<ol/><li>a</li><li>"), inForm);
    row("captions before the rows", QStringLiteral("<table><caption>a</caption><caption>b</caption><tr><td>"), inForm);
    // A caption counts as clear only before the rows: the row above with two captions ahead of the
    // first row is accepted, this one is not.
    row("caption after the rows", QStringLiteral("<table><tr><td>x</td></tr><caption>"), outsideForm);
    row("caption after a section", QStringLiteral("<table><tbody></tbody><caption>"), outsideForm);
    row("table right in a row after a cell", QStringLiteral("<table><tr><td>x</td><table><tr><td>"), outsideForm);
    row("table right in a row", QStringLiteral("<table><tr><table><tr><td>"), outsideForm);
    // An element left open right in a table holds the tables after it, which
    // the parser nests each in the last cell of the one before.
    row("tables in an element right in a table",
        QStringLiteral("<table>") + QStringLiteral("<h><table><tr><td></table>").repeated(3), outsideForm);
    row("paragraph right in a row", QStringLiteral("<table><tr><p>x</p><td>"), outsideForm);
    row("table right in a section", QStringLiteral("<table><tbody><table><tr><td>"), outsideForm);
    row("table right in a table", QStringLiteral("<table><table><tr><td>"), outsideForm);
    row("row without a table", QStringLiteral("<div><tr><td>x<tbody><tr><td>"), outsideForm);
    row("cell right in a table", QStringLiteral("<table><td>"), outsideForm);
    row("caption's cells nest tables", QStringLiteral("<table><tr><td>x<caption><td><caption><td><caption><td>"),
        outsideForm);
    row("table with sections",
        QStringLiteral("<table><thead><tr><th>h</th></tr></thead><tbody><tr><td>a</td><td>b</td></tr></tbody>"
                       "<tfoot><tr><td>"),
        inForm);
    // Four tables, each in the cell of the one before, which tells whether table nesting is
    // counted apart from the nesting of elements.
    row("tables nested", QStringLiteral("<table><tr><td>").repeated(4), inForm);
    row("table with a caption", QStringLiteral("<table><caption>c</caption><tr><td>a</td></tr></table><div>"), inForm);
    row("tables without cells", QStringLiteral("<table></table><table><tr></tr></table><div>"), inForm);
    row("table without cells around one with them",
        QStringLiteral("<table><caption><table><tr><td>a</td></tr></table></caption></table><div>"), inForm);
    row("tables in captions",
        QStringLiteral("<table><tr><td>a<table><caption><table><caption><table><tr><td>b</td></tr></table>"
                       "</caption><tr><td>c</td></tr></table></caption><tr><td>d</td></tr></table>"),
        inForm);
    row("row without cells", QStringLiteral("<table><tr><td>a</td></tr><tr></tr></table><div>"), inForm);
    row("row and cell closed by a slash", QStringLiteral("<table><tr/><tr><td/><td>a</td></tr></table><div>"), inForm);
    row("tables side by side and nested",
        QStringLiteral("<table><tr><td>a</td><td>b</td></tr></table><table><tr><td><table><tr><td>c</td></tr>"
                       "<tr><td>"),
        inForm);
    row("document, head and body", QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><div>"), inForm);
    row("head in the body", QStringLiteral("<body><head><div>"), outsideForm);
    row("document inside an element", QStringLiteral("<div><html><div>"), outsideForm);

    // Style sheets.
    const QString underline = QStringLiteral("span { text-decoration: underline; }");
    // The rule underlines spans, and the marker stands in spans. An underlined marker therefore
    // shows that Qt read the sheet, which the test compares with whether the reading found one
    // that is not empty.
    row("sheet", QStringLiteral("<style>%1</style>").arg(underline), inForm);
    row("sheet with a type", QStringLiteral("<style type=\"text/css\">%1</style>").arg(underline), inForm);
    row("sheet in the head", QStringLiteral("<html><head><style>%1</style></head><body>").arg(underline), inForm);
    row("sheet in upper case", QStringLiteral("<STYLE>%1</STYLE>").arg(underline), inForm);
    row("sheet ended after a blank", QStringLiteral("<style>%1</style\n>").arg(underline), inForm);
    // A sheet with nothing between its tags is clear, but its begin and end are the same, so it
    // does not count as one that was read.
    row("empty sheet", QStringLiteral("<style></style><div>"), inForm);
    row("sheet after a blank", QStringLiteral("< style>%1</style>").arg(underline), outsideForm);
    row("sheet named by a character reference", QStringLiteral("<st&#121;le>%1</style>").arg(underline), outsideForm);
    // A sheet inside a comment is a sheet neither for Qt nor for the reading, and the marker must
    // stay without its underline.
    row("sheet in a comment", QStringLiteral("<!-- <style>%1</style> -->").arg(underline), inForm);
    row("sheet closed by a slash", QStringLiteral("<style/>%1</style>").arg(underline), inForm);
    row("sheet holding an element", QStringLiteral("<style>%1<b></b></style>").arg(underline), outsideForm);
    row("sheet holding a comment", QStringLiteral("<style><!-- %1 --></style>").arg(underline), outsideForm);
    row("sheet and end tags matching nothing", QStringLiteral("<style>%1</x></b></style>").arg(underline), outsideForm);
    row("sheet closed with its parent", QStringLiteral("<div><style>%1</div>").arg(underline), outsideForm);
    row("sheet cut short", QStringLiteral("<style>%1").arg(underline), outsideForm);

    // Cells spanning others.
    const auto table = [](const char *rows) { return QStringLiteral("<table>%1</table>").arg(QLatin1String(rows)); };
    // The text writes two cells, but the table Qt lays out has two rows of three columns. A count
    // of the td elements alone would fall short of that grid.
    row("columns spanned", table("<tr><td colspan=\"3\">a</td></tr><tr><td>b</td></tr>"), inForm);
    row("rows spanned", table("<tr><td rowspan=\"2\">a</td><td>b</td></tr><tr><td>c</td></tr>"), inForm);
    row("rows spanned below the table", table("<tr><td rowspan=\"3\">a</td><td>b</td></tr><tr><td>c</td></tr>"),
        inForm);
    row("both spanned",
        table("<tr><td colspan=\"2\" rowspan=\"2\">a</td><td>b</td></tr><tr><td>c</td></tr>"
              "<tr><td>d</td><td>e</td><td>f</td></tr>"),
        inForm);
    row("spans beside spans",
        table("<tr><td rowspan=\"3\">a</td><td colspan=\"2\" rowspan=\"2\">b</td></tr><tr></tr>"
              "<tr><td>c</td><td>d</td><td>e</td></tr>"),
        inForm);
    row("span without quotes, in upper case", table("<TR><TD COLSPAN=2 ROWSPAN='2'>a</TD></TR><tr><td>b</td></tr>"),
        inForm);
    row("wide span", table("<tr><td colspan=\"500\">a</td></tr><tr><td>b</td></tr>"), inForm);
    row("span of 0", table("<tr><td colspan=\"0\" rowspan=\"0\">a</td><td>b</td></tr><tr><td>c</td></tr>"), inForm);
    row("span given twice", table("<tr><td colspan=\"3\" colspan=\"2\">a</td></tr><tr><td>b</td></tr>"), inForm);
    // Judged by its value, which is 3, and not by its number of digits, so the long spelling is
    // clear.
    row("span with leading zeros", table("<tr><td colspan=\"000000000000000000000000003\">a</td></tr>"), inForm);
    row("span on an element not a cell", QStringLiteral("<div colspan=\"x\" rowspan>a</div>"), inForm);
    // From here on the spans are ones that parsers may read differently, so each makes the text
    // unclear instead of being given a value.
    row("span not a number", table("<tr><td colspan=\"x\">a</td></tr>"), outsideForm);
    row("span with more after its number", table("<tr><td rowspan=\"2x\">a</td></tr>"), outsideForm);
    row("span with a blank before its number", table("<tr><td colspan=\" 2\">a</td></tr>"), outsideForm);
    row("span with a sign", table("<tr><td colspan=\"+2\">a</td></tr>"), outsideForm);
    row("empty span", table("<tr><td colspan=\"\">a</td></tr>"), outsideForm);
    row("span without a value", table("<tr><td colspan>a</td></tr>"), outsideForm);
    // This is 2 to the power of 31, one more than a signed 32-bit int can hold.
    row("span beyond what the parser reads", table("<tr><td rowspan=\"2147483648\">a</td></tr>"), outsideForm);

    // Characters.
    row("references", QStringLiteral("a&amp;b&lt;&#65;&#x42;&nbsp;&quot;&gt;&&x"), inForm);
    // The parser makes an item of each paragraph a list item holds.
    row("paragraph separators in a list item",
        QStringLiteral("<ul><li>a%1b%1</li></ul>").arg(QChar::ParagraphSeparator), inForm);
    row("line breaks between tags",
        QStringLiteral("<meta name=\"qrichtext\" content=\"1\" /><p>a</p>\n<p>b</p>\r\n<table>\n<tr>\n<td>"), inForm);
    row("line breaks between tags without Qt's declaration",
        QStringLiteral("<p>a</p>\n<p>b</p>\n<pre>c<!---->\n<!---->d</pre>\n<p>"), inForm);
    row("no-break spaces",
        QStringLiteral("<meta name=\"qrichtext\" content=\"1\" /><p>a\u00a0\u00a0\u00a0b</p>\n<p>\u00a0</p>\n<p>"),
        inForm);
    row("blanks between blocks", QStringLiteral("<p>a</p>  \n <p>b</p>"), inForm);
    // Malformed, unknown and too large references, and "&Lt;", whose name differs from "&lt;" only
    // in case. All stay text and count with their full length.
    row("references Qt shows as written", QStringLiteral("&#;&abcdefghij;&#xZZ;&#99999999;&Lt;"), inForm);
    row("reference beyond the basic plane", QStringLiteral("&#x1F600;"), inForm);

    // Qt writes a frame as a table of one cell, and builds it again as a
    // frame.
    row("frame", QStringLiteral("<table border=\"1\" style=\"-qt-table-type: frame;\"><tr><td>a</td></tr></table>"),
        inForm);
}

// Every count a text is charged by is that of the document Qt builds from
// it, or the text is unclear: how deep its elements and tables nest, the
// cells its tables lay out, whether a style sheet is read at all and the
// characters it shows.
void TestRichTextBounds::spellingsCountedAsBuilt()
{
    QFETCH(QString, html);
    QFETCH(bool, clear);

    // The marker goes last, so that whatever the row leaves open holds it. Both readings, Qt's and
    // the one tested, get this same text.
    const QString text = html + marker;
    keepAsSeed(text);
    const RichTextReading reading = RichTextReading::read(text);
    QCOMPARE(!reading.unclear(), clear);
    // For an unclear text it is enough to be refused. What Qt makes of it does not matter, and the
    // counts are not compared.
    if (!clear)
        return;
    QTextDocument document;
    document.setHtml(text);
    QCOMPARE(reading.nesting(), builtDepth(text));
    // Where the reading counts otherwise than Qt builds.
    const char *frame = "a frame is read as a table of one cell";
    // QEXPECT_FAIL covers only the next check and only the row of this name, so it is repeated
    // before the second one. Should the counts come to agree, QtTest reports an unexpected pass
    // and these lines have to go.
    QEXPECT_FAIL("frame", frame, Continue);
    QCOMPARE(reading.tableNesting(), zt::test::tableNesting(document.rootFrame()));
    QEXPECT_FAIL("frame", frame, Continue);
    QCOMPARE(reading.tableCells(), zt::test::builtTableCells(document.rootFrame()));
    // Sheets without content are left out, since an empty one can leave no mark on the marker to
    // compare with.
    const bool charged = std::any_of(reading.styleSheets().cbegin(), reading.styleSheets().cend(),
        [](const RichTextReading::StyleSheet &sheet) { return sheet.end > sheet.begin; });
    QCOMPARE(charged, markerFormat(text).fontUnderline());
    // Lists are compared on their own account because the separators in a list item make items
    // that no li in the text announces.
    const zt::test::BuiltLists lists = zt::test::builtLists(document);
    QCOMPARE(reading.listItems(), lists.items);
    QCOMPARE(reading.largestList(), lists.largest);
    // Never fewer characters than Qt shows; as many, but where Qt drops some
    // of a run of blanks between blocks.
    QVERIFY2(reading.characters() >= zt::test::shownCharacters(document),
        qPrintable(QStringLiteral("%1 < %2").arg(reading.characters()).arg(zt::test::shownCharacters(document))));
    // Each names a different row, so at most one applies to the comparison below. The check above
    // has already made sure that the difference is on the side of counting too many.
    QEXPECT_FAIL("blanks between blocks", "blanks beside a line break between blocks count whole", Continue);
    QEXPECT_FAIL("line breaks between tags without Qt's declaration",
        "a line break Qt drops, or makes a paragraph of, counts as a character", Continue);
    QCOMPARE(reading.characters(), zt::test::shownCharacters(document));
}

// Collects HTML as Qt and the application's own editor and document write it, along with texts
// kept from elsewhere. The test then demands that none of it is unclear or too large.
void TestRichTextBounds::everythingTheEditorWritesIsClear_data()
{
    QTest::addColumn<QString>("html");

    using Write = std::function<void(QTextCursor &)>;
    // Builds a document through a cursor and stores only the HTML written from it. Each row starts
    // from an empty document of its own, so no format carries over from one to the next.
    const auto written = [](const char *name, const Write &write) {
        SafeTextDocument document;
        QTextCursor cursor(&document);
        write(cursor);
        QTest::newRow(name) << document.toHtml();
    };
    // Does the same through the editor widget, so that its own setters are what puts the formats
    // into the text.
    const auto formatted = [](const char *name, const std::function<void(RichTextEditor &)> &format) {
        RichTextEditor editor;
        editor.setText(QStringLiteral("Double click to edit..."));
        format(editor);
        QTest::newRow(name) << editor.toHtml();
    };

    formatted("a new text", [](RichTextEditor &) {});
    formatted("the editor's formats", [](RichTextEditor &editor) {
        editor.setFontBold(true);
        editor.setFontItalic(true);
        editor.setFontUnderline(true);
        editor.setFontPointSize(31.5);
    });
    // The indents of 2 and 3 set the later lists deeper than the first, for which Qt writes lists
    // nested in one another. The prefix and suffix bring further list properties into the written
    // styles.
    written("lists nested", [](QTextCursor &cursor) {
        cursor.insertList(QTextListFormat::ListDisc);
        cursor.insertText(QStringLiteral("one"));
        QTextListFormat inner;
        inner.setStyle(QTextListFormat::ListLowerRoman);
        inner.setIndent(2);
        inner.setNumberPrefix(QStringLiteral("("));
        inner.setNumberSuffix(QStringLiteral(")"));
        cursor.insertList(inner);
        cursor.insertText(QStringLiteral("one.one"));
        // A new block takes over the format of the current one, so this item joins the inner list
        // without another insertList.
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("one.two"));
        QTextListFormat numbered;
        numbered.setStyle(QTextListFormat::ListUpperAlpha);
        numbered.setIndent(3);
        cursor.insertList(numbered);
        cursor.insertText(QStringLiteral("deep"));
    });
    written("checkbox list items", [](QTextCursor &cursor) {
        QTextBlockFormat item;
        item.setMarker(QTextBlockFormat::MarkerType::Checked);
        cursor.insertList(QTextListFormat::ListDisc);
        cursor.mergeBlockFormat(item);
        cursor.insertText(QStringLiteral("done"));
        item.setMarker(QTextBlockFormat::MarkerType::Unchecked);
        // The new item starts with the checked marker of the one before, so the unchecked one is
        // merged only after the block exists.
        cursor.insertBlock();
        cursor.mergeBlockFormat(item);
        cursor.insertText(QStringLiteral("to do"));
    });
    written("tables with merged cells and header rows", [](QTextCursor &cursor) {
        QTextTableFormat format;
        format.setHeaderRowCount(1);
        format.setBorder(2);
        format.setCellPadding(3);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 80));
        format.setBackground(QColor(250, 240, 230));
        QTextTable *table = cursor.insertTable(4, 4, format);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                table->cellAt(row, column)
                    .firstCursorPosition()
                    .insertText(QStringLiteral("%1%2").arg(row).arg(column));
        // The three merged areas do not overlap: columns 0 to 2 of the header row, a square of
        // rows and columns 1 to 2, and column 3 from row 1 down. Cells (3, 0) and (3, 1) stay
        // single for the steps below.
        table->mergeCells(0, 0, 1, 3);
        table->mergeCells(1, 1, 2, 2);
        table->mergeCells(1, 3, 3, 1);
        QTextCursor inCell = table->cellAt(3, 0).lastCursorPosition();
        // A table within a cell, with a merged cell of its own, so that spans and table nesting
        // have to be counted together.
        QTextTable *inner = inCell.insertTable(2, 2);
        inner->mergeCells(0, 0, 2, 1);
        QTextTableCellFormat cell;
        cell.setBackground(Qt::yellow);
        cell.setTopPadding(4);
        table->cellAt(3, 1).setFormat(cell);
    });
    written("images", [](QTextCursor &cursor) {
        QTextImageFormat image;
        image.setName(QStringLiteral("data:image/png;base64,iVBORw0KGgo="));
        image.setWidth(30);
        image.setHeight(20);
        cursor.insertImage(image);
        // A name with both kinds of quotes and an ampersand must come out escaped. A bare double
        // quote would end the attribute early and leave a name right behind it, which the reading
        // calls unclear.
        image.setName(QStringLiteral("/home/user/my \"best\" & 'other' pictures/\u00e9t\u00e9.png"));
        image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        cursor.insertImage(image, QTextFrameFormat::FloatRight);
        cursor.insertText(QStringLiteral("after"));
    });
    written("anchors", [](QTextCursor &cursor) {
        QTextCharFormat link;
        link.setAnchor(true);
        // Holds a blank, an ampersand and both kinds of quotes inside an address, for the same
        // reason as the picture's name. The second run has two anchor names instead of one.
        link.setAnchorHref(QStringLiteral("https://example.org/a b?x=1&y=\"2\"#'z'"));
        cursor.insertText(QStringLiteral("link"), link);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({ QStringLiteral("first"), QStringLiteral("second place") });
        cursor.insertText(QStringLiteral("target"), named);
    });
    written("every character format", [](QTextCursor &cursor) {
        // Starts every run from a fresh format, so that each property is written by itself and a
        // failure can be traced to one of them.
        const auto run = [&cursor](const std::function<void(QTextCharFormat &)> &set) {
            QTextCharFormat format;
            set(format);
            cursor.insertText(QStringLiteral("run "), format);
        };
        run([](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
        run([](QTextCharFormat &f) { f.setFontWeight(QFont::DemiBold); });
        run([](QTextCharFormat &f) { f.setFontItalic(true); });
        run([](QTextCharFormat &f) { f.setFontUnderline(true); });
        run([](QTextCharFormat &f) {
            f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            f.setUnderlineColor(Qt::red);
        });
        run([](QTextCharFormat &f) { f.setFontStrikeOut(true); });
        run([](QTextCharFormat &f) { f.setFontOverline(true); });
        run([](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
        run([](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
        // One family name holds double quotes and one an apostrophe, so no single kind of quote
        // can enclose them all in a style that itself stands in a quoted attribute.
        run([](QTextCharFormat &f) {
            f.setFontFamilies({ QStringLiteral("DejaVu Sans Mono"), QStringLiteral("My \"Quoted\" Font"),
                QStringLiteral("It's Mine") });
        });
        run([](QTextCharFormat &f) { f.setFontPointSize(7.25); });
        // Set as a bare property because QTextCharFormat has no setter for it; the size adjustment
        // on the next line is the same.
        run([](QTextCharFormat &f) { f.setProperty(QTextFormat::FontPixelSize, 40); });
        run([](QTextCharFormat &f) { f.setProperty(QTextFormat::FontSizeAdjustment, 2); });
        // Half transparent, which a colour of the form #rrggbb cannot express, so the writer has
        // to choose another spelling.
        run([](QTextCharFormat &f) { f.setForeground(QColor(10, 20, 30, 128)); });
        run([](QTextCharFormat &f) { f.setBackground(QColor(200, 100, 50)); });
        run([](QTextCharFormat &f) { f.setFontLetterSpacing(150); });
        run([](QTextCharFormat &f) {
            f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            f.setFontLetterSpacing(2.5);
        });
        run([](QTextCharFormat &f) { f.setFontWordSpacing(4); });
        run([](QTextCharFormat &f) { f.setFontCapitalization(QFont::SmallCaps); });
        run([](QTextCharFormat &f) { f.setFontStretch(QFont::Condensed); });
        run([](QTextCharFormat &f) { f.setTextOutline(QPen(Qt::blue, 2)); });
    });
    written("block formats", [](QTextCursor &cursor) {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignJustify);
        block.setTopMargin(12);
        block.setLeftMargin(8);
        block.setIndent(2);
        block.setTextIndent(10);
        block.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        block.setBackground(QColor(230, 230, 255));
        block.setNonBreakableLines(true);
        cursor.setBlockFormat(block);
        // Runs of several blanks show whether blanks a user typed survive in the written form and
        // are read as clear text.
        cursor.insertText(QStringLiteral("justified  and   kept"));
        QTextBlockFormat heading;
        heading.setHeadingLevel(2);
        heading.setAlignment(Qt::AlignCenter);
        cursor.insertBlock(heading);
        cursor.insertText(QStringLiteral("heading"));
        QTextBlockFormat rule;
        rule.setProperty(
            QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 50));
        cursor.insertBlock(rule);
        // A format is passed on purpose: without one the new block would take over the ruler of
        // the block before.
        cursor.insertBlock(QTextBlockFormat());
        // Qt writes the line separator as a br element inside the paragraph, not as a new
        // paragraph.
        cursor.insertText(QStringLiteral("line") + QChar(QChar::LineSeparator) + QStringLiteral("\tbreak"));
    });
    written("right to left", [](QTextCursor &cursor) {
        QTextBlockFormat block;
        block.setLayoutDirection(Qt::RightToLeft);
        cursor.setBlockFormat(block);
        cursor.insertText(QStringLiteral("\u0645\u0631\u062d\u0628\u0627 hello"));
        // AlignAbsolute keeps the left side the left one. Without it, alignment in a paragraph
        // that runs from right to left is mirrored.
        block.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        cursor.insertBlock(block);
        cursor.insertText(QStringLiteral("\u05e9\u05dc\u05d5\u05dd"));
    });
    // The pasted HTML leaves paragraphs, items and cells open and crosses b with i. The row holds
    // not this text but what Qt writes after parsing it, and that has to be clear.
    written("a rich paste from a web page", [](QTextCursor &cursor) {
        cursor.insertText(QStringLiteral("Before "));
        cursor.insertHtml(QStringLiteral(
            "<meta charset='utf-8'><p style=\"color: rgb(32, 33, 36); font-family: Roboto, Arial, sans-serif; "
            "font-size: 14px;\">First <b>bold <i>both</b> italic</i><br>next line<p>Second &amp; last"
            "<span style=\"background-color: rgb(255, 255, 255); text-decoration-line: underline;\"> under</span>"
            "<a href=\"https://example.org/?q=1&amp;r=2\" target=_blank>a link</a><ul><li>one<li>two</ul>"
            "<table style=\"border-collapse: collapse\"><tr><td colspan=2>wide<tr><td>a<td>b</table>"
            "<img src=\"https://example.org/x.png\" alt=\"x\" width=\"10\"><!--EndFragment-->"));
        cursor.insertText(QStringLiteral(" after"));
    });
    written("text with markup characters and other scripts", [](QTextCursor &cursor) {
        // Markup characters inserted as plain text, so the writer must turn them into references;
        // otherwise "<b>" here and the comment two lines on would come back as markup.
        cursor.insertText(QStringLiteral("AT&T <b> &amp; \"quoted\" 'single' a > b caf\u00e9 \u65e5\u672c\u8a9e "
                                         "\U0001F600 \u00a0 non-breaking\ttab  two blanks"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("  leading blanks and -- dashes <!-- not a comment -->"));
    });

    // As the editor of Qt 5 wrote it.
    const QString qt5 = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
        "p, li { white-space: pre-wrap; }\n"
        "</style></head><body style=\" font-family:'Sans Serif'; font-size:9pt; font-weight:400; "
        "font-style:normal;\">\n"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
        "text-indent:0px;\">Double <span style=\" font-weight:600;\">click</span> to edit...</p>\n"
        "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
        "-qt-block-indent:0; text-indent:0px;\"><br /></p></body></html>");
    // Taken as it stands, without a document in between, so the reading meets the older spelling
    // itself. The row after it has the same text loaded and written again by the Qt in use.
    QTest::newRow("Qt 5") << qt5;
    written("Qt 5 text written again", [&qt5](QTextCursor &cursor) { cursor.document()->setHtml(qt5); });

    // Many short cells, items, lines or runs, as the application stores
    // them: where Qt writes the most markup beside the characters.
    for (const zt::test::NamedText &text : zt::test::qtWrittenTexts())
        QTest::newRow(qPrintable(QStringLiteral("stored: ") + text.name)) << text.html;
}

// Whatever a user makes with the editor's means, and what Qt 5 wrote, is in
// the form stored texts are read in and fits one text.
void TestRichTextBounds::everythingTheEditorWritesIsClear()
{
    QFETCH(QString, html);
    // Checked first because an empty text would count as clear and small, and the rest would pass
    // without having tested anything.
    QVERIFY2(!html.isEmpty(), "the application would not store it");
    keepAsSeed(html);
    const RichTextBounds::Size size = RichTextBounds::measure(html);
    if (size.unclear) {
        // Searched for only on failure, since it reads starts of the text again and again.
        const qsizetype at = clearUpTo(html);
        // Shows up to 60 characters before the place and about 20 after it. Near the start of the
        // text the window begins at 0 instead of before it.
        QFAIL(
            qPrintable(QStringLiteral("unclear at %1: %2").arg(at).arg(html.mid(std::max<qsizetype>(at - 60, 0), 80))));
    }
    // The reason is taken from refusal(), so a failing row names the bound it broke.
    QVERIFY2(RichTextBounds::fits(size), qPrintable(RichTextBounds::refusal(size)));
    // What it holds is counted as Qt builds it.
    QTextDocument document;
    // Built by a plain QTextDocument, so that the figures compared are Qt's own. No row here is
    // expected to differ, unlike the frame among the spellings above.
    document.setHtml(html);
    QCOMPARE(size.tableNesting, zt::test::tableNesting(document.rootFrame()));
    QCOMPARE(size.tableCells, zt::test::builtTableCells(document.rootFrame()));
}

// The include below it is needed because the class with Q_OBJECT is declared in this source and
// not in a header, so the code moc generates has to be compiled together with it.
ZT_TEST_MAIN(TestRichTextBounds)
#include "tst_richtextbounds.moc"
