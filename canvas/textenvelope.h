#pragma once

#include <QDomElement>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <optional>

class RichTextReading;

// The texts whose layout and paint cost a bounded amount, so the application
// shows them without a trial of their own (TextTrial). Inside the envelope a
// text holds only the elements, attributes and style declarations the editor
// writes for plain formatting, each value within a bound, and every count of
// what its layout and paint depend on is bounded too:
// - the characters and elements (RichTextReading counts them);
// - its largest font, its margins and indents;
// - the fonts it uses: families and sizes apart;
// - its longest run of characters without a blank, which a line cannot
//   break;
// - how far the item stretches its glyphs: a glyph past the glyph cache is
//   filled as an outline, costing what it covers.
// What the envelope does not know (a picture, a table, a style sheet of the
// text's own, a declaration it does not read) takes a text out of it: such a
// text is tried.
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
    // The largest glyph an item draws at 100 %: its font's size times the
    // item's stretch.
    static constexpr double MaximumGlyphPixels = 96;
    // The largest item at 100 %.
    static constexpr double MaximumBodyArea = 4000.0 * 4000.0;

    // What the envelope measures of a text, in pixels at 96 dots per inch.
    struct Measure
    {
        bool known = true; // everything in it is something the envelope reads
        double largestFont = 0;
        int families = 0;
        int sizes = 0;
        double largestMargin = 0;
        int largestIndent = 0;
        qint64 longestRun = 0;
        // Characters that advance the pen, and the sum of their fonts'
        // squared sizes: an area the text takes at the least.
        qint64 spacingCharacters = 0;
        double spacingArea = 0;
    };

    // The item a text is shown in.
    struct Item
    {
        // The default font's size of the item, in points.
        double pointSize = 32;
        // How the item stretches its text, where known (an edit keeps the
        // stretch the item has); else the item's body at 100 % (as a project
        // stores it), from which the stretch is bounded; neither for a text
        // shown at its own size.
        std::optional<QSizeF> stretch;
        QSizeF body;
    };

    // The item a project's "text" element describes.
    static Item itemOf(const QDomElement &element);

    static Measure measure(QStringView html, double defaultPointSize);
    // Whether a text stored as html, read as reading, shown in item, is
    // inside the envelope.
    static bool admits(QStringView html, const RichTextReading &reading, const Item &item);
    // Whether what a paste brings, in the MIME format given, is inside the
    // envelope as a text of its own, so that importing it costs little:
    // HTML in the stored form that the envelope admits, or plain text of no
    // more characters and lines than it admits.
    static bool admitsPaste(const QString &format, QStringView data, const Item &item);
    // At most what the item's side of an admitted text costs, in references
    // (TextTrial): what the texts a project shows untried take of its
    // budget.
    static double costBound(QStringView html, const RichTextReading &reading, const Item &item);
    // The same for what measure() found.
    static bool admits(const Measure &measure, const RichTextReading &reading, const Item &item);
};
