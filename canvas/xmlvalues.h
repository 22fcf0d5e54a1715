#pragma once

#include <QColor>
#include <QDomElement>
#include <QString>

// How the project file writes and reads the numbers and colours of its item
// elements. Readers never trust a number: whatever fails to parse, or is not
// finite, reads as 0, and the callers range-check the rest.
namespace XmlValues {

// General format with six significant digits: 10, 0.5, 1234.57, 1.5e+06.
QString number(double value);
// Eight lowercase hexadecimal digits, "ff" then red, green and blue.
QString colorName(const QColor &color);

double readDouble(const QString &text);
// A coordinate or size: beyond +-2^24, where integer rectangles and float
// pixels stop being exact, it reads as 0.
double readCoordinate(const QString &text);
int readInt(const QString &text);
// The written form read back as an opaque colour; malformed text is black.
QColor readColor(const QString &text);

// Appends <name>text</name> to parent and returns the new element. An
// empty text adds no node, so the element is what a parser reads back from
// the project written: read and written again, the project is written the
// same, byte for byte (a text node, even an empty one, puts the element's
// first child on its start tag's line).
QDomElement appendTextElement(QDomElement &parent, const QString &name, const QString &text);

} // namespace XmlValues
