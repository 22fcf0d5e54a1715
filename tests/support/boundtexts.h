#pragma once

#include "richtextbounds.h"
#include "richtextreading.h"

#include <QBuffer>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <functional>

// Stored texts at a given count of what RichTextBounds bounds, as costly for
// Qt's import as that count may be, for the tests that refuse them one past
// a bound and the benchmark that times them at it.
namespace zt::test {

// A stored text, and what a test calls it.
struct NamedText
{
    QString name;
    QString html; // stored
};

// How an open tells the text it refuses: the reason, then the first words
// a user sees in the text.
inline QString namedRefusal(const QString &reason, const QString &firstWords)
{
    return QStringLiteral("%1 (the text beginning \"%2\")").arg(reason, firstWords);
}

// Qt's own head and body around body, as every stored text has them.
inline QString storedText(const QString &body)
{
    QTextDocument document;
    const QString html = document.toHtml();
    const qsizetype bodyEnd = html.indexOf(QLatin1Char('>'), html.indexOf(QLatin1String("<body"))) + 1;
    return html.left(bodyEnd) + QLatin1Char('\n') + body + QStringLiteral("</body></html>");
}

// body stored, with a paragraph after it of as many characters as its
// markup needs beside it.
inline QString storedWithRoom(const QString &body)
{
    const RichTextBounds::Size size = RichTextBounds::measure(storedText(body));
    const qint64 over = size.markup - RichTextBounds::markupAllowance(size);
    if (over <= 0)
        return storedText(body);
    const qint64 room = over / RichTextBounds::MarkupPerCharacter + 16;
    return storedText(body + QStringLiteral("<p>%1</p>").arg(QString(room, QLatin1Char('x'))));
}

// The text make(n) gives at the n for which count of it is target: make's
// count grows by one with n.
inline QString textCounting(qint64 target, const std::function<QString(qint64)> &make,
    const std::function<qint64(const RichTextBounds::Size &)> &count)
{
    const qint64 first = count(RichTextBounds::measure(make(target)));
    return make(2 * target - first);
}

// Lists of length items each, items in all, each item holding item.
inline QString listsText(qint64 items, qint64 length, const QString &item = QStringLiteral("x"))
{
    const QString element = QStringLiteral("<li>%1</li>").arg(item);
    QString body;
    for (qint64 left = items; left > 0; left -= length)
        body += QStringLiteral("<ol>%1</ol>").arg(element.repeated(std::min(left, length)));
    return storedText(body);
}

// Elements in all, of element repeated (one element each) as far as needed.
inline QString elementsText(const QString &element, qint64 elements)
{
    return textCounting(
        elements, [&element](qint64 n) { return storedWithRoom(element.repeated(std::max<qint64>(n, 0))); },
        [](const RichTextBounds::Size &size) { return size.elements; });
}

// Elements in all, most of them empty and nested depth deep.
inline QString nestedText(qint64 elements, int depth)
{
    const auto make = [depth](qint64 n) {
        const QString group = QStringLiteral("<b>").repeated(depth) + QStringLiteral("</b>").repeated(depth);
        return storedWithRoom(group.repeated(std::max<qint64>(n, 0) / depth)
            + QStringLiteral("<b></b>").repeated(std::max<qint64>(n, 0) % depth));
    };
    return textCounting(elements, make, [](const RichTextBounds::Size &size) { return size.elements; });
}

// A paragraph whose "style" attribute is declarations repeated to length
// characters.
inline QString styleText(const QString &declarations, qint64 length)
{
    const QString value = declarations.repeated(length / declarations.size() + 1).left(length);
    return storedWithRoom(QStringLiteral("<p style=\"%1\">x</p>").arg(value));
}

// Pictures, each its own and in a paragraph of its own.
inline QString picturesText(qint64 pictures)
{
    QString body;
    for (qint64 i = 0; i < pictures; ++i)
        body += QStringLiteral("<p><img src=\"data:,%1\" /></p>").arg(i);
    return storedWithRoom(body);
}

// What the pictures of a heavy text weigh: ten at the end of a paragraph of
// 50,000 characters. No count bounds the weight; its cost is the paragraph's
// layout, which the trial of a text measures.
constexpr qint64 heavyPictureWeight = 500000;

// Pictures at the end of a long paragraph, weighing weight in all (at least
// 10 * ElementWeight * 9 / 2): ten after the paragraph's characters, and one
// more in a paragraph of its own after the rest; the characters word over
// and over.
inline QString pictureWeightText(qint64 weight, const QString &word = QStringLiteral("x"))
{
    constexpr qint64 pictures = 10;
    const qint64 betweenPictures = RichTextReading::ElementWeight * pictures * (pictures - 1) / 2;
    const qint64 characters = weight - betweenPictures;
    const qint64 before = characters / pictures;
    return storedText(
        QStringLiteral("<p>%1%2</p><p>%3<img /></p>")
            .arg(word.repeated(int(before / word.size() + 1)).left(int(before)),
                QStringLiteral("<img />").repeated(pictures), QString(characters % pictures, QLatin1Char('y'))));
}

// Pictures along a paragraph, each after run, as many as weigh at most
// weight together.
inline QString picturesAlongText(const QString &run, qint64 weight)
{
    const auto text = [&run](qint64 pictures) {
        return storedWithRoom(QStringLiteral("<p>%1</p>").arg((run + QStringLiteral("<img />")).repeated(pictures)));
    };
    qint64 pictures = 1;
    while (pictures < RichTextBounds::MaximumPictures
        && RichTextBounds::measure(text(pictures + 1)).pictureWeight <= weight)
        ++pictures;
    return text(pictures);
}

// Paragraphs whose "style" attributes hold declarations "a:b" in all (those
// of Qt's head and body included), at most a thousand an attribute.
inline QString styleDeclarationsText(qint64 declarations)
{
    constexpr qint64 perStyle = 1000;
    declarations -= RichTextBounds::measure(storedText(QString())).styleDeclarations;
    const auto paragraph = [](qint64 count) {
        return QStringLiteral("<p style=\"%1\">x</p>").arg(QStringLiteral("a:b;").repeated(count));
    };
    return storedWithRoom(paragraph(perStyle).repeated(declarations / perStyle) + paragraph(declarations % perStyle));
}

// Links of names of their own, anchors in all.
inline QString anchorsText(qint64 anchors)
{
    QString body;
    for (qint64 i = 0; i < anchors; ++i)
        body += QStringLiteral("<a name=\"a%1\">x</a>").arg(i);
    return storedWithRoom(QStringLiteral("<p>%1</p>").arg(body));
}

// Qt's own style sheet and empty ones after it, sheets in all.
inline QString styleSheetsText(qint64 sheets)
{
    return storedWithRoom(QStringLiteral("<style></style>").repeated(sheets - 1) + QStringLiteral("<p>x</p>"));
}

// Tables of cells written one by one, rows of ten, cells in all, each cell
// holding content.
inline QString cellsText(qint64 cells, const QString &content = QStringLiteral("x"))
{
    const QString cell = QStringLiteral("<td>%1</td>").arg(content);
    const QString row = QStringLiteral("<tr>") + cell.repeated(10) + QStringLiteral("</tr>");
    QString body = QStringLiteral("<table>%1</table>").arg(row.repeated(cells / 10));
    if (cells % 10 > 0)
        body += QStringLiteral("<table><tr>%1</tr></table>").arg(cell.repeated(cells % 10));
    return storedText(body);
}

// characters in all, the last few thousand of them no-break spaces ending in
// a line break: a run Qt keeps whole.
inline QString noBreakSpacesText(qint64 characters)
{
    constexpr int run = 3000;
    return storedText(QStringLiteral("<p>%1</p><p>%2\n</p>")
                          .arg(QString(characters - run - 1, QLatin1Char('x')), QString(run, QChar(0xa0))));
}

// Tables Qt nests levels deep, each in the last cell of the one before: a
// caption after the rows holds the next table.
inline QString captionsAfterRowsText(int levels)
{
    return storedText(QStringLiteral("<table><tr><td>x</td></tr><caption>").repeated(levels) + QStringLiteral("y")
        + QStringLiteral("</caption></table>").repeated(levels));
}

// Tables Qt nests levels deep: a row holds a cell, then levels - 1 tables
// right in it, each of which Qt nests in the one before.
inline QString tablesInARowText(int levels)
{
    return storedText(QStringLiteral("<table><tr><td><p></p></td>")
        + QStringLiteral("<table><tr><td><p></p></td></tr></table>").repeated(levels - 1)
        + QStringLiteral("</tr></table>"));
}

// One paragraph of 150 short lines, each with a picture 16 pixels wide in
// it: a paragraph Qt lays out in a moment, whose pictures weigh more than
// the counts of a text would have let them.
inline QString inlinePictures()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString picture = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    QString body;
    for (int line = 0; line < 150; ++line)
        body
            += QStringLiteral("line %1 of the note, with a picture <img src=\"%2\" width=\"16\" height=\"16\" /><br />")
                   .arg(line, 3, 10, QLatin1Char('0'))
                   .arg(picture);
    return storedText(QStringLiteral("<p>%1</p>").arg(body));
}

} // namespace zt::test
