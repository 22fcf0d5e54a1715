#include "keptitem.h"

#include "domwriter.h"
#include "picturecontent.h"
#include "projectbounds.h"
#include "richtextreading.h"
#include "xmlcharacters.h"
#include "xmlvalues.h"

#include <QDir>
#include <QIODevice>

namespace {

// A project's indentation, and the depth of an item element in it:
// "Collage", "canvas", "content", the item.
constexpr int indentation = 2;
constexpr int itemDepth = 3;

// Takes what is written to it and keeps only its size.
class CountingDevice : public QIODevice
{
public:
    CountingDevice() { open(QIODevice::WriteOnly); }
    qint64 bytes = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        bytes += size;
        return size;
    }
};

// The bytes node takes written at depth in a project, as the project writes
// it.
qint64 writtenBytes(const QDomNode &node, int depth)
{
    CountingDevice device;
    DomWriter::write(node, &device, indentation, depth);
    return device.bytes;
}

bool isFileName(const QDomElement &element)
{
    return element.tagName() == QLatin1String("fileUrl") || element.tagName() == QLatin1String("relativeFilePath");
}

constexpr QLatin1String backgroundMark("set-as-background");

} // namespace

KeptItem::KeptItem(PictureContent &picture, const QDir &baseDir)
    : m_element(m_document.createElement(QStringLiteral("picture")))
{
    picture.writeXml(m_element, baseDir);

    // The file names are weighed last, in the order written, each kept
    // while the element stays within its bound with it, and with what
    // writing it back may add: the background's mark, a z value written
    // longer (XmlValues::number writes 13 characters at most).
    QList<QDomElement> names;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (isFileName(child))
            names << child;
    const QDomNode before = names.isEmpty() ? QDomNode() : names.last().nextSibling();
    for (QDomElement &name : names)
        m_element.removeChild(name);
    const QDomElement mark = m_document.createElement(backgroundMark);
    qint64 bytes = writtenBytes(m_element, itemDepth) + writtenBytes(mark, itemDepth + 1) + 12;
    for (const QDomElement &name : std::as_const(names)) {
        // Every character takes a byte at least: a name longer than the
        // bound is not written out to be weighed.
        if (name.firstChild().nodeValue().size() > ProjectBounds::MaximumKeptPictureBytes)
            continue;
        const qint64 more = writtenBytes(name, itemDepth + 1);
        if (bytes + more > ProjectBounds::MaximumKeptPictureBytes)
            continue;
        bytes += more;
        m_element.insertBefore(name, before);
    }
}

KeptItem::KeptItem(const QDomElement &text)
    : m_element(m_document.importNode(text, true).toElement())
{
    for (QDomElement mark = m_element.firstChildElement(backgroundMark); !mark.isNull();
         mark = m_element.firstChildElement(backgroundMark))
        m_element.removeChild(mark);
    const QString html = XmlCharacters::cleaned(m_element.firstChildElement(QStringLiteral("html-text")).text());
    m_textSize = RichTextBounds::sizeOf(RichTextReading::read(html));
}

void KeptItem::writeTo(QDomElement &content, double z, bool background) const
{
    QDomDocument document = content.ownerDocument();
    QDomElement element = document.importNode(m_element, true).toElement();
    // An element read without a z value gets one, so that it keeps its
    // place when read again.
    QDomElement zValue = element.firstChildElement(QStringLiteral("zvalue"));
    if (zValue.isNull())
        zValue = element.appendChild(document.createElement(QStringLiteral("zvalue"))).toElement();
    while (zValue.hasChildNodes())
        zValue.removeChild(zValue.firstChild());
    zValue.appendChild(document.createTextNode(XmlValues::number(z)));
    if (background)
        element.appendChild(document.createElement(backgroundMark));
    content.appendChild(element);
}
