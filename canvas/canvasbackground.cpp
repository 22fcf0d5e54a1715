/*
 * Converts a canvas's background settings to and from the children of one project element. Writing
 * puts out every element; reading overlays the caller's values, replacing the mode and the ratio
 * only where their elements exist but the colours in every case. The checker switch is neither
 * written nor read here, so it keeps the caller's value.
 */
#include "canvasbackground.h"

#include "xmlvalues.h"

#include <QDomElement>

namespace CanvasBackgroundXml {

namespace {

// Stores a colour as three child elements holding decimal numbers. The alpha is not written, so a
// translucent colour comes back opaque.
void writeColor(QDomElement &parent, const QString &name, const QColor &color)
{
    QDomElement element = XmlValues::appendTextElement(parent, name, QString());
    XmlValues::appendTextElement(element, QStringLiteral("red"), QString::number(color.red()));
    XmlValues::appendTextElement(element, QStringLiteral("green"), QString::number(color.green()));
    XmlValues::appendTextElement(element, QStringLiteral("blue"), QString::number(color.blue()));
}

QColor readColor(const QDomElement &element)
{
    auto component = [&element](const char *name) {
        // A missing child gives a null element whose text is empty, so no separate check is
        // needed.
        return XmlValues::readInt(element.firstChildElement(QLatin1String(name)).text());
    };
    const int red = component("red");
    const int green = component("green");
    const int blue = component("blue");
    // One bad component spoils the whole colour: a red of 256 is not clamped to 255.
    auto inRange = [](int value) { return value >= 0 && value <= 255; };
    // Built invalid directly: QColor would warn about each bad component.
    if (!inRange(red) || !inRange(green) || !inRange(blue))
        return QColor();
    return QColor(red, green, blue);
}

} // namespace

void write(QDomElement &backgroundElement, const Values &values)
{
    using XmlValues::appendTextElement;
    appendTextElement(backgroundElement, QStringLiteral("mode"), QString::number(values.background.mode));
    QDomElement properties = appendTextElement(backgroundElement, QStringLiteral("back-properties"), QString());
    // The ratio is stored as the number of its Qt enum value, so Qt::KeepAspectRatioByExpanding is
    // written as 2.
    properties.setAttribute(QStringLiteral("ratio"), QString::number(int(values.ratio)));
    QDomElement gradient = appendTextElement(backgroundElement, QStringLiteral("background-Gradient-color"), QString());
    writeColor(gradient, QStringLiteral("top"), values.background.gradientTop);
    writeColor(gradient, QStringLiteral("bottom"), values.background.gradientBottom);
    writeColor(backgroundElement, QStringLiteral("background-color"), values.background.color);
    writeColor(backgroundElement, QStringLiteral("foreground-color"), values.borderColor);
}

void read(const QDomElement &backgroundElement, Values *values)
{
    const QDomElement mode = backgroundElement.firstChildElement(QStringLiteral("mode"));
    // The number is kept as read, without a range check; CanvasBackdrop::paintFill paints nothing
    // for a mode other than 0, 1 or 2.
    if (!mode.isNull())
        values->background.mode = XmlValues::readInt(mode.text());

    const QDomElement properties = backgroundElement.firstChildElement(QStringLiteral("back-properties"));
    if (!properties.isNull()) {
        const int ratio = XmlValues::readInt(properties.attribute(QStringLiteral("ratio")));
        // The range is checked before the cast, so that no number outside the enum is stored: 3 or
        // -1 turns into Qt::IgnoreAspectRatio.
        values->ratio = ratio >= Qt::IgnoreAspectRatio && ratio <= Qt::KeepAspectRatioByExpanding
            ? Qt::AspectRatioMode(ratio)
            : Qt::IgnoreAspectRatio;
    }

    const QDomElement gradient = backgroundElement.firstChildElement(QStringLiteral("background-Gradient-color"));
    // If the gradient element is missing, the lookups below run on a null element and find
    // nothing, which gives black at both ends.
    values->background.gradientTop = readColor(gradient.firstChildElement(QStringLiteral("top")));
    values->background.gradientBottom = readColor(gradient.firstChildElement(QStringLiteral("bottom")));
    values->background.color = readColor(backgroundElement.firstChildElement(QStringLiteral("background-color")));
    values->borderColor = readColor(backgroundElement.firstChildElement(QStringLiteral("foreground-color")));
}

} // namespace CanvasBackgroundXml
