#pragma once

#include <QDomElement>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <optional>

class RichTextReading;

// The texts whose layout and paint cost a bounded amount, so the application
// shows them without a trial of their own (TextTrial). The envelope admits
// only what it can show to be cheap and says no where it is unsure: a text it
// refuses is tried, never lost. Inside it a text holds only the elements,
// attributes, declarations and character references the editor writes for
// plain formatting, each read as Qt's parser reads it (a spelling Qt may read
// another way takes a text out), each value within a bound, and every count
// of what its layout and paint depend on is bounded too:
// - the characters, elements and markup (RichTextReading counts them);
// - its fonts: families and sizes apart, and every size it declares, on any
//   element, a character or not, as Qt sizes it (a "font" element's size and
//   a heading's are a factor of the item's default font, whatever size is
//   declared around them), below the size of Qt's glyph cache in device
//   pixels: the editor shows the text at its own sizes, and a glyph past
//   the cache is filled as an outline, costing what it covers;
// - its margins and indents;
// - its longest run of characters without a blank, which a line cannot
//   break, and its longest run of marks and format characters, which shape
//   as one cluster;
// - how far the item stretches its glyphs: the item measures its text one
//   line a paragraph, each fragment from its font's ascent to its descent
//   (and its ink beyond) and by its advance (QFontMetrics::boundingRect,
//   horizontalAdvance), and stretches that to its body. Where the stretch
//   is not given, the envelope bounds that rectangle from below and from
//   above by the characters it can measure alone (letters, digits,
//   punctuation and symbols of scripts that shape one glyph a character), at
//   the least and the largest of the fonts that may show each: the height
//   of the paragraphs Qt surely makes and the width of the finest lines it
//   may make, and the other way round, with a safety factor. Every glyph
//   at the largest stretch that allows stays below the glyph cache; where
//   a view zoomed in draws them past it (as outlines, if the stretch is
//   uneven), the stretch is no more uneven than MaximumUnevenStretch: a
//   text squeezed one way shows thousands of outlines at once.
// What the envelope does not know (a picture, a table, a style sheet of the
// text's own, a declaration or reference it does not read, a tilted item)
// takes a text out of it: such a text is tried.
//
// What an admitted text costs: costBound() gives, in the trial's references
// (TextTrialRunner::referenceText), an upper bound of its item's side as the
// trial's runner measures it (Qt's import, the item's layout, a paint at
// 100 %, at the largest zoom and whole), its fonts loaded and its glyphs
// cached:
//   bound = 0.025 + 0.00007 characters + 0.0008 complex characters
//           + 0.0013 elements + 0.000004 markup
//           (+ 0.0105 a character that draws, on a curve)
// where the characters and elements are RichTextReading's, markup its
// characters of markup, and the complex characters those that shape with
// others or run right to left; glyphs along a curve are drawn one by one,
// each turned its own way, and those past its end all land on its end
// point, where a view zoomed in meets them all. How large the glyphs are counts for nothing
// below the glyph cache. Each factor was calibrated with bench_texttrial
// --corners, the worst text at each corner of the envelope tried in full, as
// the least that keeps every corner's measured cost (the median of 3 to 5
// runs, in the reference measured beside it) under its bound by about half as
// much again, for a busier machine:
//   corner                                    measured  bound
//   one character                               0.017   0.036
//   characters at the largest font admitted     0.088   0.177
//   elements: runs of their own format          0.512   1.073
//   elements: paragraphs                        0.418   0.945
//   elements: list items                        0.533   0.950
//   markup: declarations at their bound         0.673   1.230
//   families and sizes, every run another       0.667   1.163
//   margins and indents at their bounds         0.602   1.186
//   unbroken runs of Latin and Hebrew           0.512   0.882
//   marks at their bound after every letter     0.101   1.456
//   characters in the largest body admitted     0.069   0.176
//   characters squeezed across the most         0.062   0.176
//   periods in the largest body admitted        0.055   0.175
//   periods squeezed across the most            0.047   0.175
//   30 lines of 66 characters, 1.2 x 1          0.155   0.217
//   characters on a curve at the largest font  12.234  16.883
// An ordinary text of 490 characters in 62 runs comes to 0.18 references,
// one of 40 characters to 0.05. Beside it, what a process shows first costs
// once: a font it loads (another family, a script of another font) or a
// glyph it caches at a new size, up to some half a reference for a text
// (measured over the texts fuzz_textenvelope found), never again.
class TextEnvelope
{
public:
    static constexpr qint64 MaximumCharacters = 2000;
    static constexpr qint64 MaximumElements = 600;
    static constexpr int MaximumFamilies = 8;
    static constexpr int MaximumSizes = 8;
    static constexpr double MaximumMargin = 500;
    static constexpr int MaximumIndent = 10;
    static constexpr qint64 MaximumUnbrokenRun = 300;
    // Marks and format characters in a row: they join the character before
    // them into one cluster, which the shaper takes whole.
    static constexpr int MaximumMarkRun = 8;
    // Declarations of "style" attributes, beside those of every element.
    static constexpr qint64 MaximumDeclarationsPerElement = 8;
    // Every glyph is drawn below this size in device pixels: the largest
    // Qt's raster engine draws from its glyph cache rather than as an
    // outline.
    static constexpr double GlyphCachePixels = 64;
    // How much more the item may stretch its glyphs one way than the other
    // where a view zoomed in draws them past the glyph cache: it draws them
    // as outlines, as many as show.
    static constexpr double MaximumUnevenStretch = 4;
    // The largest item at 100 %.
    static constexpr double MaximumBodyArea = 4000.0 * 4000.0;
    // How far below the item's text rectangle the envelope's measure of it
    // may be: shaping in context (kerning, ligatures) against characters
    // measured alone.
    static constexpr double InkSafety = 0.85;

    // The item a text is shown in, and how the screen shows it.
    struct Item
    {
        // The default font's size, in points, and family (empty for the
        // application font's).
        double pointSize = 32;
        QString family;
        // Where the item lays its text out at another default size than its
        // editor shows it at: that size (an item read from a project lays
        // its text out before it takes the project's default font, at a
        // new text's); 0 for pointSize.
        double laidOutPointSize = 0;
        // How the item stretches its text, where known (an edit keeps the
        // stretch the item has); else the item's body at 100 % (as a project
        // stores it), from which the stretch is bounded; neither for a text
        // shown at its own size.
        std::optional<QSizeF> stretch;
        QSizeF body;
        // A tilted item: Qt fills every glyph of it as an outline.
        bool tilted = false;
        // An item whose text follows a curve: it draws each glyph apart,
        // turned as the curve turns.
        bool curved = false;
        // The screen's logical resolution and device pixels per pixel.
        double logicalDpi = screenLogicalDpi();
        double pixelRatio = screenPixelRatio();
    };

    // What the envelope found of a text in an item.
    struct Measure
    {
        bool admitted = false;
        // Why not, for tests and benchmarks; empty for an admitted text.
        QString refusal;
        qint64 characters = 0;
        // Characters that shape with others (marks, scripts that join, an
        // emoji), or run right to left.
        qint64 complexCharacters = 0;
        qint64 elements = 0;
        qint64 markup = 0;
        // The largest font any element declares, in device pixels, and the
        // largest glyph the item draws at its stretch.
        double largestFont = 0;
        double largestGlyph = 0;
        // The stretch the envelope found (given, or bounded from the body),
        // across and down, and how much more it may be one way than the
        // other.
        QSizeF stretch;
        double unevenStretch = 1;
        // The characters that draw, and their glyphs at that stretch, each
        // (its size in device pixels / 64) squared, summed.
        qint64 glyphs = 0;
        double glyphArea = 0;
        bool curved = false;
    };

    // The item a project's "text" element describes.
    static Item itemOf(const QDomElement &element);

    static Measure measure(QStringView html, const RichTextReading &reading, const Item &item);
    // Whether a text stored as html, read as reading, shown in item, is
    // inside the envelope.
    static bool admits(QStringView html, const RichTextReading &reading, const Item &item);
    // Whether what a paste brings, in the MIME format given, is inside the
    // envelope as a text of its own, so that importing it costs little:
    // HTML in the stored form that the envelope admits, or plain text of no
    // more characters and lines than it admits.
    static bool admitsPaste(const QString &format, QStringView data, const Item &item);

    // An upper bound, in references, of what the item's side of an admitted
    // text costs (see above); infinity for a text not admitted.
    static double costBound(const Measure &measure);
    static double costBound(QStringView html, const RichTextReading &reading, const Item &item);

    // The primary screen's, where there is one; else 96 and 1.
    static double screenLogicalDpi();
    static double screenPixelRatio();
};
