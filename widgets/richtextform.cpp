#include "richtextform.h"

#include "richtextreading.h"
#include "xmlcharacters.h"

#include <QSet>
#include <QTextDocument>

namespace {

// The marks a document's raw text holds where a table or frame, or a cell
// of it, begins and ends.
constexpr QChar frameStart(0xfdd0);
constexpr QChar frameEnd(0xfdd1);

bool isFrameEdge(QChar c)
{
    return c == frameStart || c == frameEnd;
}

// The document's characters and blocks as keepsText() compares them: its
// raw text as it is stored, less the empty blocks beside the edge of a table
// or cell. Such an edge is a mark of its own in the raw text, and an empty
// block beside it a paragraph separator next to it.
QString textKey(const QTextDocument &document)
{
    const QString raw = XmlCharacters::cleaned(document.toRawText());
    QString key;
    key.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size();) {
        if (raw.at(i) != QChar::ParagraphSeparator) {
            key += raw.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < raw.size() && raw.at(end) == QChar::ParagraphSeparator)
            ++end;
        const bool besideEdge = (i > 0 && isFrameEdge(raw.at(i - 1))) || (end < raw.size() && isFrameEdge(raw.at(end)));
        if (!besideEdge)
            key += QStringView(raw).sliced(i, end - i);
        i = end;
    }
    return key;
}

// The HTML Qt writes for the document, as a project file can hold it.
QString writtenHtml(const QTextDocument &document)
{
    return XmlCharacters::cleaned(document.toHtml());
}

} // namespace

void RichTextForm::QtReading::read(SafeTextDocument &into, const QString &html) const
{
    into.readAsQt(html);
    into.setMetaInformation(QTextDocument::DocumentTitle, QString());
}

QString RichTextForm::QtReading::written(const SafeTextDocument &document) const
{
    return writtenHtml(document);
}

RichTextForm::Stored RichTextForm::store(QTextDocument &document, const QFont &defaultFont, const QtReading &qt)
{
    document.setMetaInformation(QTextDocument::DocumentTitle, QString());
    QString html = writtenHtml(document);

    Stored stored;
    stored.document = std::make_unique<SafeTextDocument>();
    stored.document->setDefaultFont(defaultFont);
    QSet<QString> outside;
    for (;;) {
        qt.read(*stored.document, html);
        // Qt's reading of stray end tags may differ from the editor's
        // document (a list item whose list they closed reads as a
        // paragraph): what is stored is then Qt's reading, which an open
        // shows the same.
        stored.reading = RichTextReading::read(html);
        if (!stored.reading.unclear() && (!stored.reading.strayEndTags() || stored.readings > 0))
            break;
        outside.insert(html);
        html = qt.written(*stored.document);
        if (++stored.readings > MaximumReadings || outside.contains(html)) {
            stored.refusal = refusal();
            return stored;
        }
    }
    if (!keepsText(document, *stored.document)) {
        stored.refusal = refusal();
        return stored;
    }
    stored.html = std::move(html);
    return stored;
}

bool RichTextForm::keepsText(const QTextDocument &original, const QTextDocument &stored)
{
    return textKey(original) == textKey(stored);
}

QString RichTextForm::refusal()
{
    return tr("The formatting of this text cannot be kept as it is. Simplify the formatting where you changed it last, "
              "for instance by taking a table out of a list, and try again.");
}
