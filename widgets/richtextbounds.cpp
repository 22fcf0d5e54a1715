#include "richtextbounds.h"

#include "richtextreading.h"

RichTextBounds::Size RichTextBounds::sizeOf(const RichTextReading &reading)
{
    return { reading.characters(), reading.markup(), reading.nesting(), reading.tableNesting(), reading.tableCells(),
        reading.unclear() };
}

RichTextBounds::Size RichTextBounds::measure(QStringView html)
{
    return sizeOf(RichTextReading::read(html));
}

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
    if (size.markup > markupAllowance(size.characters))
        return tr("This text carries more formatting than its %L1 characters allow. Paste it in smaller parts or with "
                  "fewer changes of format.")
            .arg(size.characters);
    return QString();
}
