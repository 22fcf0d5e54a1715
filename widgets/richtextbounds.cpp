/*
 * Turns the counts of one reading of a text into a Size, and a Size that breaks a bound into a
 * sentence for the user. measure() reads the HTML itself, while sizeOf() takes a reading already
 * made, which saves a caller holding one a second pass.
 */
#include "richtextbounds.h"

#include "richtextreading.h"

RichTextBounds::Size RichTextBounds::sizeOf(const RichTextReading &reading)
{
    // Filled by position, so the order must follow the fields of Size; most are qint64, and two
    // swapped values would still compile.
    return { reading.characters(), reading.markup(), reading.nesting(), reading.tableNesting(), reading.tableCells(),
        reading.unclear(), reading.elements(), reading.listItems(), reading.largestList(), reading.longestStyle(),
        reading.pictures(), reading.anchors(), reading.styleSheets().size(), reading.pictureWeight(),
        reading.styleDeclarations() };
}

RichTextBounds::Size RichTextBounds::measure(QStringView html)
{
    return sizeOf(RichTextReading::read(html));
}

// Returns at the first bound broken, so a text over several gets one reason. The tests must cover
// the same bounds as fits(), or a text could be turned down without a reason. A value equal to its
// bound passes: 100,000 characters fit, 100,001 do not.
QString RichTextBounds::refusal(const Size &size)
{
    if (size.unclear)
        return tr("This text holds markup that can be read in more than one way.");
    if (size.characters > MaximumCharacters)
        return tr("A text holds at most %L1 characters; this one would hold %L2.")
            .arg(MaximumCharacters)
            .arg(size.characters);
    if (size.nesting > MaximumNesting)
        return tr("This text nests its formatting more than %L1 levels deep.").arg(MaximumNesting);
    if (size.tableCells > MaximumTableCells)
        return tr("The tables of a text hold at most %L1 cells; this one would hold %L2.")
            .arg(MaximumTableCells)
            .arg(size.tableCells);
    // One list of 7,000 items is reported here; two of 3,500 pass this test and fail the next,
    // with 7,000 against 6,000.
    if (size.largestList > MaximumListLength)
        return tr("A list holds at most %L1 items; this text would hold one of %L2.")
            .arg(MaximumListLength)
            .arg(size.largestList);
    if (size.listItems > MaximumListItems)
        return tr("The lists of a text hold at most %L1 items together; this one would hold %L2.")
            .arg(MaximumListItems)
            .arg(size.listItems);
    if (size.elements > MaximumElements)
        return tr("A text is made of at most %L1 formatted pieces (paragraphs, runs of one format, cells, pictures); "
                  "this one would be made of %L2. Paste it in smaller parts or with fewer changes of format.")
            .arg(MaximumElements)
            .arg(size.elements);
    if (size.pictures > MaximumPictures)
        return tr("A text shows at most %L1 pictures; this one would show %L2.")
            .arg(MaximumPictures)
            .arg(size.pictures);
    if (size.anchors > MaximumAnchors)
        return tr("A text holds at most %L1 link targets; this one would hold %L2.")
            .arg(MaximumAnchors)
            .arg(size.anchors);
    if (size.styleSheets > MaximumStyleSheets)
        return tr("A text holds at most %L1 style sheets; this one would hold %L2.")
            .arg(MaximumStyleSheets)
            .arg(size.styleSheets);
    if (size.styleDeclarations > MaximumStyleDeclarations)
        return tr("The formats of a text are described in at most %L1 declarations; this one would need %L2. Paste it "
                  "in smaller parts or with fewer changes of format.")
            .arg(MaximumStyleDeclarations)
            .arg(size.styleDeclarations);
    // arg() fills the lowest-numbered marker first, so the maximum goes to %L1 although %L2 stands
    // earlier in the sentence.
    if (size.longestStyle > MaximumStyleLength)
        return tr("One format of this text is described in %L2 characters; a format may take at most %L1.")
            .arg(MaximumStyleLength)
            .arg(size.longestStyle);
    // The one bound that varies with the text: 1,000 characters in 10 elements allow 8,192 +
    // 32,000 + 2,560 = 42,752 characters of markup.
    if (size.markup > markupAllowance(size))
        return tr("This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with "
                  "fewer changes of format.")
            .arg(size.characters);
    return QString();
}
