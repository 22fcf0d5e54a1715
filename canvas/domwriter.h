#pragma once

#include <QDomNode>

class QIODevice;

// Writes a DOM tree as XML text in UTF-8, in time proportional to what it
// writes. The text is what QDomNode::save() writes with the same
// indentation: each element on a line of its own, indented by its depth,
// "<x/>" for an empty one, one whose first child is text written inline; in
// text "<", "&", the ">" of "]]>" and a carriage return escaped; in an
// attribute's value also the double quote, line feed and tab; CDATA and
// comments as they are (a comment ending in "-" gets a blank before its end).
// Only the order of an element's attributes differs: QDom keeps them in a
// hash, whose order changes from one process to the next, and this writes
// them in the order of their names, so the same project is always written
// the same way.
namespace DomWriter {

// Writes node (for a document, all its children) to device as save() writes
// it, node at the given depth. False when the device refuses what is
// written.
bool write(const QDomNode &node, QIODevice *device, int indent, int depth = 0);

} // namespace DomWriter
