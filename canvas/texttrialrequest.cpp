/*
 * Turns a trial request into bytes and back, and builds its texts from item elements.
 * textInPlaceOf() empties an element's own text and hands the rest to textOf(), which writes it
 * out as a string. The two stream operators mirror each other: a field added, moved or retyped in
 * one must change alike in the other, or the values after it are read from the wrong bytes.
 */
#include "texttrialrequest.h"

#include "domwriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QDomElement>

#include <algorithm>

namespace {

// Set by both operators, so the encoding of Qt's types does not hang on the version a stream was
// made with.
constexpr int streamVersion = QDataStream::Qt_6_4;

} // namespace

TextTrialRequest::Text TextTrialRequest::textOf(const QDomElement &element, const QString &html)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    DomWriter::write(element, &buffer, -1);
    return { QString::fromUtf8(bytes), html };
}

TextTrialRequest::Text TextTrialRequest::textInPlaceOf(const QDomElement &element, const QString &html)
{
    // The shallow clone brings the attributes alone; the children follow as deep copies, except
    // html-text, which keeps its tag and attributes but loses its content.
    QDomElement bare = element.cloneNode(false).toElement();
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        bare.appendChild(child.cloneNode(child.nodeName() != QLatin1String("html-text")));
    return textOf(bare, html);
}

QDataStream &operator<<(QDataStream &stream, const TextTrialRequest &request)
{
    stream.setVersion(streamVersion);
    const TextTrialRequest::Display &display = request.display;
    stream << display.logicalDpi << display.pixelRatio << display.font << display.style << display.rightToLeft
           << display.view << display.largestZoom << request.folder << request.oneProject << qint32(request.sideBySide)
           << request.measureFirst << qint64(request.texts.size());
    for (const TextTrialRequest::Text &text : request.texts) {
        const TextTrialRequest::Paste &paste = text.paste;
        stream << text.element << text.html << text.stretch << quint8(text.sides) << paste.format << paste.data
               << paste.editorHtml << qint32(paste.anchor) << qint32(paste.position) << paste.defaultFont;
    }
    return stream;
}

QDataStream &operator>>(QDataStream &stream, TextTrialRequest &request)
{
    stream.setVersion(streamVersion);
    TextTrialRequest::Display &display = request.display;
    qint64 count = 0;
    qint32 sideBySide = 1;
    stream >> display.logicalDpi >> display.pixelRatio >> display.font >> display.style >> display.rightToLeft
        >> display.view >> display.largestZoom >> request.folder >> request.oneProject >> sideBySide
        >> request.measureFirst >> count;
    request.sideBySide = std::max(1, sideBySide);
    request.texts.clear();
    // The count is not used to reserve memory: a failed read ends the loop, and a negative count
    // gives no texts.
    for (qint64 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        TextTrialRequest::Text text;
        TextTrialRequest::Paste &paste = text.paste;
        quint8 sides = 0;
        qint32 anchor = 0;
        qint32 position = 0;
        stream >> text.element >> text.html >> text.stretch >> sides >> paste.format >> paste.data >> paste.editorHtml
            >> anchor >> position >> paste.defaultFont;
        // Drops bits that name no side: 7 becomes 3, both sides.
        text.sides = TextTrialRequest::Side(sides & TextTrialRequest::BothSides);
        paste.anchor = anchor;
        paste.position = position;
        request.texts.append(text);
    }
    return stream;
}
