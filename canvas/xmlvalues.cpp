/*
 * Converts numbers and colours to and from the text of XML elements. The readers report no
 * failure: text that does not parse gives a fallback value, so a caller cannot tell it from a
 * written 0 or black.
 */
#include "xmlvalues.h"

#include <QDomDocument>

#include <cmath>

namespace XmlValues {

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString colorName(const QColor &color)
{
    // Setting the top byte discards the alpha and keeps leading zeros: blue gives ff0000ff, not
    // ff.
    return QString::number(color.rgb() | 0xff000000u, 16);
}

double readDouble(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double readCoordinate(const QString &text)
{
    constexpr double limit = 1 << 24;
    const double value = readDouble(text);
    // The limit itself passes: 16777216 is kept, 16777217 reads as 0.
    return std::abs(value) <= limit ? value : 0.0;
}

int readInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QColor readColor(const QString &text)
{
    // "ff" followed by six digits does not fit an int: read it unsigned.
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    return QColor::fromRgb((ok ? value : 0u) | 0xff000000u);
}

QDomElement appendTextElement(QDomElement &parent, const QString &name, const QString &text)
{
    QDomDocument document = parent.ownerDocument();
    QDomElement element = document.createElement(name);
    if (!text.isEmpty())
        element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
    return element;
}

} // namespace XmlValues
