#pragma once

#include "domwriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QDomNode>
#include <QTextStream>

#include <algorithm>
#include <utility>
#include <vector>

// The project writer (DomWriter) against what QDomDocument::save() writes of
// the same tree: equal byte for byte once the attributes of every start tag
// stand in one order, since QDom writes them in an order that changes from
// one process to the next.
namespace zt::test {

// What QDomNode::save() writes of node, as UTF-8.
inline QByteArray savedByQDom(const QDomNode &node, int indent = 2)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    node.save(stream, indent);
    stream.flush();
    return bytes;
}

// What DomWriter writes of node: a document as save() writes it, any other
// node one level deep, where save() puts it.
inline QByteArray writtenByDomWriter(const QDomNode &node, int indent = 2)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    DomWriter::write(node, &buffer, indent, node.isDocument() ? 0 : 1);
    return bytes;
}

// xml, as QDom writes it, with the attributes of each start tag in order
// of their names. In what QDom writes a "<" starts markup only: text and
// attribute values hold it escaped.
inline QByteArray withAttributesInOrder(const QByteArray &xml)
{
    QByteArray ordered;
    ordered.reserve(xml.size());
    qsizetype i = 0;
    const auto copyThrough = [&](const char *end) {
        const qsizetype at = xml.indexOf(end, i);
        const qsizetype stop = at < 0 ? xml.size() : at + qsizetype(qstrlen(end));
        ordered += xml.sliced(i, stop - i);
        i = stop;
    };
    while (i < xml.size()) {
        const qsizetype open = xml.indexOf('<', i);
        if (open < 0) {
            ordered += xml.sliced(i);
            break;
        }
        ordered += xml.sliced(i, open - i);
        i = open;
        const QByteArray rest = QByteArray::fromRawData(xml.constData() + i, xml.size() - i);
        if (rest.startsWith("<!--")) {
            copyThrough("-->");
        } else if (rest.startsWith("<![CDATA[")) {
            copyThrough("]]>");
        } else if (rest.startsWith("<?") || rest.startsWith("<!") || rest.startsWith("</")) {
            copyThrough(">");
        } else {
            // A start tag: its name, then name="value" pairs (a value holds
            // no double quote), then ">" or "/>".
            qsizetype at = i + 1;
            while (at < xml.size() && xml.at(at) != ' ' && xml.at(at) != '>' && xml.at(at) != '/')
                ++at;
            ordered += xml.sliced(i, at - i);
            std::vector<QByteArray> attributes;
            while (at < xml.size() && xml.at(at) == ' ') {
                const qsizetype quote = xml.indexOf('"', at);
                const qsizetype close = quote < 0 ? -1 : xml.indexOf('"', quote + 1);
                if (close < 0)
                    break;
                attributes.push_back(xml.sliced(at, close + 1 - at));
                at = close + 1;
            }
            std::sort(attributes.begin(), attributes.end());
            for (const QByteArray &attribute : attributes)
                ordered += attribute;
            i = at;
        }
    }
    return ordered;
}

// Empty when DomWriter writes node as QDom does (attributes in order); else
// where the two first differ.
inline QString domWriterDifference(const QDomNode &node, int indent = 2)
{
    const QByteArray expected = withAttributesInOrder(savedByQDom(node, indent));
    const QByteArray written = withAttributesInOrder(writtenByDomWriter(node, indent));
    if (written == expected)
        return QString();
    const auto [w, e] = std::mismatch(written.cbegin(), written.cend(), expected.cbegin(), expected.cend());
    const qsizetype at = qsizetype(w - written.cbegin());
    const qsizetype from = std::max<qsizetype>(0, at - 60);
    return QStringLiteral("written %1 bytes, QDom %2; first difference at %3:\nwritten: %4\nQDom:    %5")
        .arg(written.size())
        .arg(expected.size())
        .arg(at)
        .arg(QString::fromUtf8(written.mid(from, 120)), QString::fromUtf8(expected.mid(from, 120)));
}

} // namespace zt::test
