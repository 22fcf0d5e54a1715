#pragma once

#include "framestyle.h"

#include <QList>

class Frame;

// Frame classes by id: 0 none, 1 standard, 2 heart, 4 rounded rectangle,
// 5 ellipse, 6 star, 7 home tile (which reports 4); other ids have no class.
// The catalogue also holds the process-wide class given to new items, which
// follows the last frame set on any item.
namespace FrameCatalog {

// A new frame of the class with that class's default style, owned by the
// caller; null for 0 and every id without a class.
Frame *createFrame(uint frameClass);
FrameStyle defaultStyle(uint frameClass);
// The classes the frame chooser offers, in its order; 0 is "no frame".
QList<uint> offeredClasses();
int defaultClass();
void setDefaultClass(int frameClass);
Frame *createDefaultFrame();

} // namespace FrameCatalog
