#pragma once

#include <QString>
#include <QStringView>

// The characters an XML 1.0 document may hold. A project file is XML 1.0,
// which forbids the C0 controls other than tab, line feed and carriage
// return, the non-characters U+FFFE and U+FFFF, and a surrogate standing
// alone, written raw or as a reference alike: a file holding one does not
// parse. Text comes in with them all the same (a form feed or vertical tab
// in text copied from a PDF or a word processor, a file name on a Unix file
// system), so whatever is written is taken through here first.
namespace XmlCharacters {

// Whether XML 1.0 allows the code point.
bool allowed(char32_t codePoint);
// Whether text holds a character XML 1.0 forbids (a lone surrogate
// included).
bool holdsForbidden(QStringView text);
// The text without the characters XML 1.0 forbids.
QString withoutForbidden(QStringView text);
// The text as a user would have it stored: a forbidden control character
// separates what stands around it, so it becomes a blank; the rest of the
// forbidden characters go.
QString cleaned(QStringView text);
// The text with each forbidden character replaced by U+FFFD, to show a user
// where one stands (a file name a project cannot store).
QString withReplacements(QStringView text);

} // namespace XmlCharacters
