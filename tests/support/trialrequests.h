#pragma once

#include "domwriter.h"
#include "textcontent.h"
#include "texttrialrequest.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QRect>

// Requests of the trial of texts (TextTrial) as a canvas makes them.
namespace zt::test {

// A text item's element as a project holds it, holding html; body, where
// given, its rectangle. An item laid out holds html as it would have saved
// it; a stand-in's is written with a short text in its place and the size
// of that, so html is never laid out here.
enum class Written { LaidOut, StandIn };
inline QString textElement(const QString &html, const QRect &body = QRect(), Written written = Written::LaidOut)
{
    TextContent item(false, nullptr, 0);
    item.setHtml(written == Written::LaidOut ? html : QStringLiteral("StandInForTheBody"));
    if (body.isValid())
        item.setContentRect(body, false);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("text"));
    document.appendChild(element);
    item.writeXml(element, QDir::current());
    QDomElement text = element.firstChildElement(QStringLiteral("html-text"));
    while (text.hasChildNodes())
        text.removeChild(text.firstChild());
    text.appendChild(document.createTextNode(html));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    DomWriter::write(element, &buffer, -1);
    return QString::fromUtf8(bytes);
}

// The element of an item whose text, html, follows the curve a new curve
// has.
inline QString curvedTextElement(const QString &html)
{
    TextContent item(false, nullptr, 0);
    item.setHtml(html);
    item.setShapeEditing(true);
    item.setShapeEditing(false);
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("text"));
    document.appendChild(element);
    item.writeXml(element, QDir::current());
    return document.toString(-1);
}

// The texts as an open of a project holding them tries them.
inline TextTrialRequest projectRequest(const QList<TextTrialRequest::Text> &texts)
{
    TextTrialRequest request;
    request.folder = QDir::currentPath();
    request.oneProject = true;
    request.texts = texts;
    return request;
}

} // namespace zt::test
