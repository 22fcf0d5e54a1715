/*
 * Holds a canvas's size, resolution and mode number and moves them to and from the project's mode
 * element. Sides are not checked when set; isValid decides later whether they count and whether
 * they are written. On reading, unusable text becomes 0, which fails that same test.
 */
#include "canvassizemode.h"

#include "xmlvalues.h"

#include <QDomElement>

#include <cmath>

namespace {

// The size is read in single precision, as the project format always has.
// Beyond 2^24 a float no longer holds every integer, and no scene that big
// could be rendered anyway.
double readSide(const QString &text)
{
    constexpr float limit = 1 << 24;
    bool ok = false;
    const float value = text.toFloat(&ok);
    // Text that is empty or no number clears ok and gives 0. The limit is inclusive and applies
    // after rounding to float: 16777216 passes, 16777218 does not. A negative side such as -1
    // passes too and still leaves the size invalid.
    return ok && std::isfinite(value) && std::abs(value) <= limit ? double(value) : 0.0;
}

double readResolution(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok && std::isfinite(value) ? double(value) : 0.0;
}

} // namespace

void CanvasSizeMode::setSize(const QSizeF &size)
{
    m_width = size.width();
    m_height = size.height();
}

void CanvasSizeMode::setDpi(float dpiX, float dpiY)
{
    m_dpiX = dpiX;
    m_dpiY = dpiY;
}

void CanvasSizeMode::writeXml(QDomElement &modeElement) const
{
    using namespace XmlValues;
    appendTextElement(modeElement, QStringLiteral("id"), QString::number(m_modeId));
    // An adaptive canvas stores its id alone, without a size or resolution.
    if (!isValid())
        return;
    QDomElement size = appendTextElement(modeElement, QStringLiteral("size"), QString());
    appendTextElement(size, QStringLiteral("w"), number(m_width));
    appendTextElement(size, QStringLiteral("h"), number(m_height));
    appendTextElement(size, QStringLiteral("dpiX"), number(m_dpiX));
    appendTextElement(size, QStringLiteral("dpiY"), number(m_dpiY));
}

void CanvasSizeMode::readXml(const QDomElement &modeElement)
{
    const QDomElement size = modeElement.firstChildElement(QStringLiteral("size"));
    if (!size.isNull()) {
        m_width = readSide(size.firstChildElement(QStringLiteral("w")).text());
        m_height = readSide(size.firstChildElement(QStringLiteral("h")).text());
        const double dpiX = readResolution(size.firstChildElement(QStringLiteral("dpiX")).text());
        const double dpiY = readResolution(size.firstChildElement(QStringLiteral("dpiY")).text());
        // The axes are taken as a pair: 300 by 0 changes neither, so the two never come from
        // different sources.
        if (dpiX > 1 && dpiY > 1) {
            m_dpiX = dpiX;
            m_dpiY = dpiY;
        }
    }
    // Read outside the size check, because an adaptive canvas has an id but no size element.
    m_modeId = XmlValues::readInt(modeElement.firstChildElement(QStringLiteral("id")).text());
}
