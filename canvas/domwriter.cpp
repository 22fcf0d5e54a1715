/*
 * Turns a DOM tree into XML text, gathered as UTF-16 in one buffer and encoded to UTF-8 a chunk at
 * a time. write() hands a single node, or each child of a document or fragment in turn, to
 * writeTree(), whose walk calls openElement(), writeLeaf() and closeElement(); these append to the
 * buffer and leave the device alone. Only flush() encodes and writes, and it remembers a failure.
 * finish() has to come last, because it sends the remaining text and reports whether every write
 * succeeded.
 */
#include "domwriter.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QIODevice>
#include <QStringEncoder>

#include <algorithm>
#include <vector>

namespace {

// Characters gathered before they are encoded and handed to the device.
constexpr qsizetype chunkSize = 64 * 1024;

// What a value is escaped as: the text of an element, text standing
// elsewhere (QDom escapes its quotes too), or an attribute's value, whose
// line feeds, carriage returns and tabs a reader would otherwise normalise
// to blanks.
enum class Escape { ElementText, OtherText, AttributeValue };

// Holds the state of one output: buffer, encoder and success flag are shared by all trees written
// through it. The device is borrowed and must outlive the writer.
class Writer
{
public:
    Writer(QIODevice *device, int indent)
        : m_device(device)
        , m_indent(indent)
        , m_encoder(QStringEncoder::Utf8)
    {
        // The buffer is checked only after text has been appended, so it overshoots the chunk
        // size; the spare room takes small overshoots without reallocating, and a longer value
        // simply grows it.
        m_buffer.reserve(chunkSize + 256);
    }

    // Writes top and everything below it, top at depth.
    void writeTree(const QDomNode &top, int depth);
    bool finish()
    {
        flush();
        return m_ok;
    }

private:
    void openElement(const QDomNode &node, int depth);
    void closeElement(const QDomNode &node, int depth);
    void writeLeaf(const QDomNode &node, int depth);
    void writeEscaped(QStringView value, Escape escape);
    void writeAttributes(const QDomNode &node);

    // A node starts on a line of its own, and ends its line, except beside
    // text, which would gain the blanks.
    void indentUnlessAfterText(const QDomNode &node, int depth)
    {
        // A missing sibling does not count as text, so a first child is indented and a last child
        // ends its line.
        if (!node.previousSibling().isText())
            writeIndentation(depth);
    }
    void endLineUnlessBeforeText(const QDomNode &node)
    {
        if (!node.nextSibling().isText())
            writeEndOfLine();
    }
    void writeIndentation(int depth);
    void writeEndOfLine()
    {
        // An indent of -1 puts out no line breaks at all, while 0 keeps the breaks but adds no
        // blanks.
        if (m_indent != -1)
            m_buffer += u'\n';
    }
    void flushWhenFull()
    {
        if (m_buffer.size() >= chunkSize)
            flush();
    }
    void flush();

    QIODevice *m_device;
    int m_indent;
    QStringEncoder m_encoder;
    QString m_buffer;
    bool m_ok = true;
};

void Writer::writeTree(const QDomNode &top, int depth)
{
    // Depth first without recursion: an element read from a project nests
    // as deep as the project did.
    QDomNode node = top;
    for (;;) {
        if (node.isElement()) {
            // An element without children is finished by this call; closeElement() is reached only
            // by climbing back from a child.
            openElement(node, depth);
            if (node.hasChildNodes()) {
                node = node.firstChild();
                ++depth;
                continue;
            }
        } else {
            writeLeaf(node, depth);
        }
        // Climbs while there is no next sibling, closing each parent on the way. For a holding b
        // holding a text, the text at depth 2 leads to b closed at depth 1, then a at depth 0.
        // Stopping at top keeps the walk from running into top's own siblings.
        while (node != top && node.nextSibling().isNull()) {
            node = node.parentNode();
            --depth;
            closeElement(node, depth);
        }
        if (node == top)
            return;
        node = node.nextSibling();
        flushWhenFull();
    }
}

void Writer::openElement(const QDomNode &node, int depth)
{
    indentUnlessAfterText(node, depth);
    m_buffer += u'<';
    m_buffer += node.nodeName();
    writeAttributes(node);
    if (!node.hasChildNodes()) {
        m_buffer += u"/>";
        endLineUnlessBeforeText(node);
        return;
    }
    m_buffer += u'>';
    if (!node.firstChild().isText())
        writeEndOfLine();
}

void Writer::closeElement(const QDomNode &node, int depth)
{
    // Mirrors the opening tag: blanks before the closing tag would become part of a text that ends
    // the element.
    if (!node.lastChild().isText())
        writeIndentation(depth);
    m_buffer += u"</";
    m_buffer += node.nodeName();
    m_buffer += u'>';
    endLineUnlessBeforeText(node);
}

void Writer::writeAttributes(const QDomNode &node)
{
    const QDomNamedNodeMap map = node.attributes();
    const int count = map.count();
    if (count == 0)
        return;
    std::vector<QDomAttr> attributes;
    attributes.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        attributes.push_back(map.item(i).toAttr());
    // Names are compared by code unit, not by locale, so the order is the same on every machine.
    std::sort(
        attributes.begin(), attributes.end(), [](const QDomAttr &a, const QDomAttr &b) { return a.name() < b.name(); });
    for (const QDomAttr &attribute : attributes) {
        m_buffer += u' ';
        m_buffer += attribute.name();
        m_buffer += u"=\"";
        writeEscaped(attribute.value(), Escape::AttributeValue);
        m_buffer += u'"';
    }
}

void Writer::writeLeaf(const QDomNode &node, int depth)
{
    switch (node.nodeType()) {
    case QDomNode::TextNode:
        // Text directly below a fragment, or without a parent, takes the variant that escapes
        // quotes.
        writeEscaped(node.nodeValue(), node.parentNode().isElement() ? Escape::ElementText : Escape::OtherText);
        break;
    case QDomNode::CDATASectionNode:
        // No escaping here: inside CDATA a reader takes "&lt;" literally, so it would change the
        // content.
        m_buffer += u"<![CDATA[";
        m_buffer += node.nodeValue();
        m_buffer += u"]]>";
        break;
    case QDomNode::CommentNode: {
        indentUnlessAfterText(node, depth);
        const QString value = node.nodeValue();
        m_buffer += u"<!--";
        m_buffer += value;
        // "--->" would end the comment badly.
        if (value.endsWith(u'-'))
            m_buffer += u' ';
        m_buffer += u"-->";
        endLineUnlessBeforeText(node);
        break;
    }
    case QDomNode::ProcessingInstructionNode:
        m_buffer += u"<?";
        m_buffer += node.nodeName();
        m_buffer += u' ';
        m_buffer += node.nodeValue();
        m_buffer += u"?>";
        writeEndOfLine();
        break;
    case QDomNode::EntityReferenceNode:
        m_buffer += u'&';
        m_buffer += node.nodeName();
        m_buffer += u';';
        break;
    default:
        // Document types, entities and notations belong to a document's
        // declarations, which nothing written here holds.
        break;
    }
}

void Writer::writeEscaped(QStringView value, Escape escape)
{
    const bool quotes = escape != Escape::ElementText;
    const bool blanks = escape == Escape::AttributeValue;
    // Start of the run not yet copied. For "a<b" the match at 1 appends "a" and "&lt;" and moves
    // this to 2; the "b" follows after the loop.
    qsizetype from = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        QStringView replacement;
        switch (value[i].unicode()) {
        case u'<':
            replacement = u"&lt;";
            break;
        case u'&':
            replacement = u"&amp;";
            break;
        case u'>':
            // Only where it would end a CDATA section.
            if (i >= 2 && value[i - 1] == u']' && value[i - 2] == u']')
                replacement = u"&gt;";
            break;
        case u'"':
            if (quotes)
                replacement = u"&quot;";
            break;
        case u'\r':
            replacement = u"&#xd;";
            break;
        case u'\n':
            if (blanks)
                replacement = u"&#xa;";
            break;
        case u'\t':
            if (blanks)
                replacement = u"&#x9;";
            break;
        default:
            break;
        }
        if (replacement.isEmpty())
            continue;
        m_buffer += value.sliced(from, i - from);
        m_buffer += replacement;
        from = i + 1;
        // Flushing within a value is harmless: everything before from is already in the buffer,
        // which ends with a complete replacement, so no surrogate pair is split.
        flushWhenFull();
    }
    m_buffer += value.sliced(from);
}

void Writer::writeIndentation(int depth)
{
    static const QString blanks(256, u' ');
    // Both -1 and 0 give no blanks. Widening depth before the multiplication keeps deep nesting
    // from overflowing an int.
    qsizetype count = m_indent < 1 ? 0 : qsizetype(depth) * m_indent;
    while (count > 0) {
        // Takes slices of one shared string; depth 100 with indent 4 needs 400 blanks, appended as
        // 256 and 144.
        const qsizetype part = std::min(count, blanks.size());
        m_buffer += QStringView(blanks).first(part);
        count -= part;
    }
}

void Writer::flush()
{
    if (m_buffer.isEmpty())
        return;
    const QByteArray bytes = m_encoder.encode(m_buffer);
    // A short write counts as failure. After the first one nothing more is sent, but the buffer is
    // still emptied, so the walk can run to its end without piling up text.
    if (m_ok && m_device->write(bytes) != bytes.size())
        m_ok = false;
    // Keeps the buffer's room for the next chunk.
    m_buffer.resize(0);
}

} // namespace

namespace DomWriter {

// A null node writes nothing and yields true. The children of a document all start at the given
// depth.
bool write(const QDomNode &node, QIODevice *device, int indent, int depth)
{
    Writer writer(device, indent);
    if (node.isDocument() || node.isDocumentFragment()) {
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            writer.writeTree(child, depth);
    } else {
        writer.writeTree(node, depth);
    }
    return writer.finish();
}

} // namespace DomWriter
