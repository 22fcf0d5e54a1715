// Compares the strict reading of stored rich texts (RichTextReading) with the
// document Qt builds from the same text. Every bound on a stored text is
// taken from that reading, so a count that falls short of what Qt builds
// lets a text past its bound; this target looks for one.
//
// Each input is read whole and in two pieces, cut where a hash of the input
// says, as a stream reader hands a text over; the two readings agree on
// every count. Only a text the reading finds clear and within RichTextBounds
// is ever stored, so only such a text is then imported by Qt (setHtml of the
// application's own document, no layout), and what Qt built stays within
// what the reading counted:
// - its tables nest at most tableNesting() deep and lay out at most
//   tableCells() cells;
// - its characters, less the separators and markers Qt adds (U+2029 a block,
//   U+2028 a line break, U+FDD0 and U+FDD1 a frame or cell, U+FFFC an
//   image), are at most characters();
// - its list items are at most those counted, and none of its lists is
//   longer than the longest counted (once the reading counts lists);
// - its blocks, frames, formats and text fragments, the import's work that
//   can be counted, are at most a few for each element, character and cell
//   counted.
// A mismatch aborts with both sides' counts. An import that works out of
// proportion in time is left to libFuzzer's -timeout.
//
// The bytes are read as UTF-8, malformed sequences as U+FFFD: the markup is
// ASCII, and libFuzzer mutates bytes and inserts its dictionary's spellings
// at any offset, which in UTF-8 stay whole and readable, while every other
// character (U+00A0, U+3000, ...) is a few bytes away. In UTF-16 half of
// every input would go on zero bytes and a spelling inserted at an odd
// offset would read as other characters. Lone surrogates are out of reach,
// as they are for a project, which is UTF-8 XML.
//
// Bounds need long texts (lists of thousands of items, elements nested past
// a hundred), so two bytes no stored text holds repeat a piece of the input:
// 0x01 opens a group, and 0x02 followed by a byte n closes the innermost one,
// which then stands n times (0 to 255); a 0x02 with no group open repeats
// everything before it, and a group still open at the end stands once.
// Groups nest: "\x01<li>x</li>\x02\xff" is 255 list items. The text grows to
// at most expandedLimit UTF-16 units; a copy that would pass it is left out.
//
// Where an element stands decides what Qt builds of it, and a text whose
// tags libFuzzer changed byte by byte is mostly out of the form, so few
// texts try an element in a new place. An input that starts with the byte
// 0x03 is therefore not the text but the choices that write it, one a byte:
// its two low bits choose an end tag of the innermost element open, a start
// tag, a piece of text or a repetition byte, the rest of the byte which one
// (markupFrom()). Every such text is whole tags, and a byte changed moves,
// adds or drops one element or piece of text. Begin a corpus with such an
// input (the one byte 0x03 will do) beside the texts.

#include "builtdocument.h"
#include "offscreenapplication.h"
#include "richtextbounds.h"
#include "richtextreading.h"
#include "safetextdocument.h"
#include "tablenesting.h"

#include <QTextBlock>
#include <QTextList>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Room for every bound on lists and tables (16,000 cells are 64 Ki units of
// "<td>"), small enough that even the largest text imports in a fraction
// of a second.
constexpr qsizetype expandedLimit = qsizetype(1) << 17;
constexpr char groupOpen = '\x01';
constexpr char groupClose = '\x02';

// Blocks, frames, formats and fragments Qt may make for each element,
// character and cell the reading counts (the texts of the reading's tests
// make at most two thirds of one), and for an empty document.
constexpr qint64 structurePerCount = 4;
constexpr qint64 structureBase = 16;

void appendRepeated(QString &to, const QString &piece, int times)
{
    for (int i = 0; i < times && to.size() + piece.size() <= expandedLimit; ++i)
        to += piece;
}

QString expanded(std::string_view input)
{
    std::vector<QString> groups(1);
    size_t literal = 0; // where the run of text being read starts
    const auto takeLiteral = [&](size_t end) {
        appendRepeated(groups.back(), QString::fromUtf8(input.substr(literal, end - literal)), 1);
    };
    for (size_t at = 0; at < input.size(); ++at) {
        if (input[at] == groupOpen) {
            takeLiteral(at);
            groups.emplace_back();
        } else if (input[at] == groupClose) {
            takeLiteral(at);
            const int times = at + 1 < input.size() ? uint8_t(input[++at]) : 1;
            const QString group = std::exchange(groups.back(), QString());
            if (groups.size() > 1)
                groups.pop_back();
            appendRepeated(groups.back(), group, times);
        } else {
            continue;
        }
        literal = at + 1;
    }
    takeLiteral(input.size());
    while (groups.size() > 1) {
        const QString group = std::move(groups.back());
        groups.pop_back();
        appendRepeated(groups.back(), group, 1);
    }
    return groups.front();
}

constexpr char writtenByChoices = '\x03';

// What a choice of markupFrom() writes: elements the parser places by rules
// of their own or lays out as blocks, some with the attributes that change
// that, and the white space and references the reading must count as Qt
// does.
constexpr std::string_view startTags[] = { "<table>", "<tr>", "<td>", "<th>", "<caption>", "<thead>", "<tbody>",
    "<tfoot>", "<td colspan=\"2\">", "<td rowspan=\"3\">", "<table style=\"-qt-table-type: frame;\">", "<p>",
    "<p style=\"white-space:pre\">", "<pre>", "<ol>", "<ul>", "<li>", "<dl>", "<dt>", "<dd>", "<div>", "<blockquote>",
    "<h1>", "<b>", "<span>", "<a href=\"x\">", "<html>", "<head>", "<body>", "<img>", "<br>", "<hr>" };
constexpr std::string_view texts[] = { "x", "xy z", " ", "\n", "\r\n", "\t", "  \n  ", "\xc2\xa0", "\xe3\x80\x80",
    "\xe2\x80\xa8", "&nbsp;", "&amp;", "&#160;", "<!-- c -->" };
constexpr uint8_t repeats[] = { 2, 3, 8, 40, 130, 255 };

bool holdsNothing(std::string_view name)
{
    return name == "img" || name == "br" || name == "hr";
}

std::string markupFrom(std::string_view choices)
{
    std::string markup;
    std::vector<std::string_view> open; // names of the elements open
    for (const char choice : choices) {
        const size_t which = uint8_t(choice) >> 2;
        switch (uint8_t(choice) & 3) {
        case 0:
            if (!open.empty()) {
                markup.append("</").append(open.back()).append(">");
                open.pop_back();
            }
            break;
        case 1: {
            const std::string_view tag = startTags[which % std::size(startTags)];
            markup += tag;
            const std::string_view name = tag.substr(1, tag.find_first_of(" >") - 1);
            if (!holdsNothing(name))
                open.push_back(name);
            break;
        }
        case 2:
            markup += texts[which % std::size(texts)];
            break;
        default:
            if (which % 2 == 0) {
                markup += groupOpen;
            } else {
                markup += groupClose;
                markup += char(repeats[which / 2 % std::size(repeats)]);
            }
            break;
        }
    }
    return markup;
}

// Where the input is cut in two: anywhere, the same for the same input.
qsizetype cutOf(std::string_view input, qsizetype length)
{
    quint64 hash = 14695981039346656037ull;
    for (const char c : input)
        hash = (hash ^ uint8_t(c)) * 1099511628211ull;
    return qsizetype(hash % quint64(length + 1));
}

struct Counts
{
    bool unclear = false;
    qint64 characters = 0;
    qint64 markup = 0;
    qint64 elements = 0;
    int nesting = 0;
    int tableNesting = 0;
    qint64 tableCells = 0;
    qint64 listItems = 0;
    qint64 largestList = 0;
    qint64 longestStyle = 0;
    qint64 pictureWeight = 0;
    qint64 styleDeclarations = 0;
    QList<std::pair<qsizetype, qsizetype>> styleSheets;

    bool operator==(const Counts &) const = default;
};

// The counts a reading has made.
Counts countsOf(const RichTextReading &reading)
{
    Counts counts { reading.unclear(), reading.characters(), reading.markup(), reading.elements(), reading.nesting(),
        reading.tableNesting(), reading.tableCells(), reading.listItems(), reading.largestList(),
        reading.longestStyle(), reading.pictureWeight(), reading.styleDeclarations(), {} };
    for (const RichTextReading::StyleSheet &sheet : reading.styleSheets())
        counts.styleSheets.append({ sheet.begin, sheet.end });
    return counts;
}

// What Qt built, in the terms the reading counts.
struct Built
{
    int tableNesting = 0;
    qint64 tableCells = 0;
    qint64 characters = 0;
    qint64 listItems = 0;
    qint64 largestList = 0;
    qint64 structure = 0; // blocks, frames, formats and fragments
};

qint64 framesBelow(const QTextFrame *frame)
{
    qint64 frames = 1;
    for (const QTextFrame *child : frame->childFrames())
        frames += framesBelow(child);
    return frames;
}

Built builtFrom(const QTextDocument &document)
{
    Built built { zt::test::tableNesting(document.rootFrame()), zt::test::builtTableCells(document.rootFrame()),
        zt::test::shownCharacters(document) };
    built.structure = document.blockCount() + framesBelow(document.rootFrame()) + document.allFormats().size();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            ++built.structure;
    }
    const zt::test::BuiltLists lists = zt::test::builtLists(document);
    built.listItems = lists.items;
    built.largestList = lists.largest;
    return built;
}

// libFuzzer sees the reading's code only: Qt's import is not instrumented.
// What Qt built is handed to it as coverage of its own, for each comparison
// the magnitudes of the count and of what Qt built, so that a text that
// brings a new pair is kept and the corpus grows towards documents Qt
// builds deeper or larger, where the reading is likelier to fall short.
enum Measure {
    TableNestingMeasure,
    TableCellsMeasure,
    ListItemsMeasure,
    CharactersMeasure,
    StructureMeasure,
    Measures
};
constexpr int magnitudes = 16;
__attribute__((section("__libfuzzer_extra_counters"))) uint8_t builtCoverage[Measures][magnitudes][magnitudes];

// The value itself up to 7, then one step for each doubling.
int magnitude(qint64 value)
{
    if (value < 8)
        return int(std::max<qint64>(value, 0));
    return std::min(magnitudes - 1, int(std::bit_width(quint64(value))) + 4);
}

void cover(Measure measure, qint64 counted, qint64 built)
{
    builtCoverage[measure][magnitude(counted)][magnitude(built)] = 1;
}

// The text as far as a report needs it, with what a terminal would not show
// spelled out.
QByteArray printable(const QString &html)
{
    constexpr qsizetype shown = 600;
    QByteArray out;
    for (const QChar c : QStringView(html).first(std::min(html.size(), shown))) {
        if (c == QLatin1Char('\\'))
            out += "\\\\";
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += char(c.unicode());
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
    }
    if (html.size() > shown)
        out += QByteArrayLiteral("... (") + QByteArray::number(html.size()) + " units)";
    return out;
}

void printCounts(const char *title, const Counts &counts)
{
    std::fprintf(stderr,
        "%s: unclear %d, characters %lld, markup %lld, elements %lld, nesting %d, table nesting %d, cells %lld, "
        "list items %lld, largest list %lld, longest style %lld, picture weight %lld, style declarations %lld, "
        "style sheets %lld\n",
        title, int(counts.unclear), counts.characters, counts.markup, counts.elements, counts.nesting,
        counts.tableNesting, counts.tableCells, counts.listItems, counts.largestList, counts.longestStyle,
        counts.pictureWeight, counts.styleDeclarations, qint64(counts.styleSheets.size()));
}

void printBuilt(const Built &built)
{
    std::fprintf(stderr,
        "Qt built: table nesting %d, cells %lld, characters %lld, list items %lld, largest list %lld, blocks, "
        "frames, formats and fragments %lld\n",
        built.tableNesting, built.tableCells, built.characters, built.listItems, built.largestList, built.structure);
}

// The kinds of mismatch, each reported from a frame of its own, eight deep in
// the stack of the abort: with ASAN_OPTIONS=dedup_token_length=8 the stack's
// token names the kind, and libFuzzer's -minimize_crash keeps to it instead
// of wandering off to a shorter text of another kind.
enum class Mismatch {
    Pieces,
    TableNesting,
    TableCells,
    ListItems,
    LargestList,
    Structure,
    Characters,
};

template <Mismatch kind> [[noreturn, gnu::noinline]] void differ(const char *what, const QString &html)
{
    std::fprintf(stderr, "==== %s (mismatch %d)\ntext: %s\n", what, int(kind), printable(html).constData());
    std::abort();
}

// Qt built no more of something than the reading counted, or the whole
// comparison is reported.
template <Mismatch kind>
void expectWithin(
    const char *what, qint64 counted, qint64 built, const Counts &counts, const Built &document, const QString &html)
{
    if (built <= counted)
        return;
    std::fprintf(stderr, "%s: counted %lld, Qt built %lld\n", what, counted, built);
    printCounts("reading", counts);
    printBuilt(document);
    differ<kind>("Qt built more than the reading counted", html);
}

// The pieces of an input that a change of placement moves whole: a tag (to
// its ">"), a run of text up to the next tag, a repetition byte (a closing
// one with its count).
std::vector<std::string_view> piecesOf(std::string_view input)
{
    std::vector<std::string_view> pieces;
    for (size_t at = 0; at < input.size();) {
        size_t end = at + 1;
        if (input[at] == '<') {
            end = std::min(input.find('>', at), input.size() - 1) + 1;
        } else if (input[at] == groupClose) {
            end = std::min(at + 2, input.size());
        } else if (input[at] != groupOpen) {
            const char pieceEnds[] = { '<', groupOpen, groupClose };
            end = std::min(input.find_first_of(std::string_view(pieceEnds, std::size(pieceEnds)), at), input.size());
        }
        pieces.push_back(input.substr(at, end - at));
        at = end;
    }
    return pieces;
}

// One change of placement: a piece dropped, doubled, moved or swapped with
// another, or a run of up to four pieces copied elsewhere.
std::vector<std::string_view> rearranged(std::vector<std::string_view> pieces, std::minstd_rand &random)
{
    const auto any = [&random](size_t count) { return size_t(random() % count); };
    const size_t from = any(pieces.size());
    switch (random() % 5) {
    case 0:
        pieces.erase(pieces.begin() + qsizetype(from));
        break;
    case 1:
        pieces.insert(pieces.begin() + qsizetype(from), pieces[from]);
        break;
    case 2: {
        const std::string_view piece = pieces[from];
        pieces.erase(pieces.begin() + qsizetype(from));
        pieces.insert(pieces.begin() + qsizetype(any(pieces.size() + 1)), piece);
        break;
    }
    case 3:
        std::swap(pieces[from], pieces[any(pieces.size())]);
        break;
    default: {
        const size_t length = std::min(1 + any(4), pieces.size() - from);
        const std::vector<std::string_view> run(
            pieces.begin() + qsizetype(from), pieces.begin() + qsizetype(from + length));
        pieces.insert(pieces.begin() + qsizetype(any(pieces.size() + 1)), run.begin(), run.end());
        break;
    }
    }
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QApplication *application = offscreenApplication("fuzz_richtextreading");
    Q_UNUSED(application);

    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::string markup = input.starts_with(writtenByChoices) ? markupFrom(input.substr(1)) : std::string(input);
    const QString html = expanded(markup);
    const RichTextReading whole = RichTextReading::read(html);
    RichTextReading pieces;
    const qsizetype cut = cutOf(markup, html.size());
    pieces.feed(QStringView(html).first(cut));
    pieces.feed(QStringView(html).sliced(cut));
    pieces.finish();
    const Counts counts = countsOf(whole);
    if (countsOf(pieces) != counts) {
        printCounts("whole", counts);
        printCounts(qPrintable(QStringLiteral("cut at %1").arg(cut)), countsOf(pieces));
        differ<Mismatch::Pieces>("the text read in two pieces counts otherwise than read whole", html);
    }

    if (!RichTextBounds::fits(RichTextBounds::sizeOf(whole)))
        return 0;
    SafeTextDocument document;
    document.setHtml(html);
    const Built built = builtFrom(document);
    const qint64 structure
        = structureBase + structurePerCount * (counts.elements + counts.characters + counts.tableCells);
    cover(TableNestingMeasure, counts.tableNesting, built.tableNesting);
    cover(TableCellsMeasure, counts.tableCells, built.tableCells);
    cover(ListItemsMeasure, counts.listItems, built.listItems);
    cover(CharactersMeasure, counts.characters, built.characters);
    cover(StructureMeasure, structure, built.structure);
    // The structure first, what the characters stand in last: a text whose
    // blanks Qt reads otherwise still tells how its tables nest.
    using enum Mismatch;
    expectWithin<TableNesting>("table nesting", counts.tableNesting, built.tableNesting, counts, built, html);
    expectWithin<TableCells>("table cells", counts.tableCells, built.tableCells, counts, built, html);
    expectWithin<ListItems>("list items", counts.listItems, built.listItems, counts, built, html);
    expectWithin<LargestList>("largest list", counts.largestList, built.largestList, counts, built, html);
    expectWithin<Structure>("blocks, frames, formats and fragments", structure, built.structure, counts, built, html);
    expectWithin<Characters>("characters", counts.characters, built.characters, counts, built, html);
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

// libFuzzer's own mutations change bytes, and nearly every byte changed in a
// tag takes a text out of the form the reading follows: few inputs reach Qt,
// and fewer try an element in a new place. Every other mutation therefore
// moves whole pieces of markup instead (rearranged()).
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    // Choices change element by element already.
    if (input.starts_with(writtenByChoices))
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::vector<std::string_view> pieces = piecesOf(input);
    if (random() % 2 == 0 || pieces.size() < 2)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::string mutated;
    for (const std::string_view piece : rearranged(pieces, random))
        mutated += piece;
    if (mutated.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(mutated.cbegin(), mutated.cend(), data);
    return mutated.size();
}
