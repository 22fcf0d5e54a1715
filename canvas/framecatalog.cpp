/*
 * Maps frame class ids to default styles and new frame objects, and keeps the process-wide default
 * class. createFrame() stores the style it looked up in a shared record before building the frame
 * from it, and createDefaultFrame() passes the stored default class through the same path.
 */
#include "framecatalog.h"

#include "heartframe.h"
#include "homeframe.h"
#include "pentacleframe.h"
#include "roundframe.h"
#include "roundrectangleframe.h"
#include "standardframe.h"

#include <type_traits>

namespace {

struct CatalogRecord
{
    int defaultClass = 1;
    FrameStyle lastStyle;
};

// Nothing to destroy, so a frame created while the process exits still finds
// a usable record.
static_assert(std::is_trivially_destructible_v<CatalogRecord>);

CatalogRecord &record()
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static CatalogRecord catalog;
    return catalog;
}

FrameStyle style(const QColor &color1, const QColor &color2, int alpha, int margin)
{
    return FrameStyle { color1, color2, alpha, margin };
}

} // namespace

namespace FrameCatalog {

FrameStyle defaultStyle(uint frameClass)
{
    const QColor light(240, 240, 240, 200);
    switch (frameClass) {
    case 1:
    case 4:
    case 5:
        return style(light, light, 200, 10);
    case 2:
        return style(QColor(255, 0, 0, 200), QColor(196, 0, 0, 200), 200, 10);
    case 6:
        return style(QColor(240, 240, 0, 200), QColor(240, 240, 0, 200), 200, 10);
    case 7:
        return style(QColor(34, 34, 34, 200), QColor(34, 34, 34, 200), 0, 10);
    default:
        return style(QColor(), QColor(), 255, 0);
    }
}

Frame *createFrame(uint frameClass)
{
    // Overwritten by every call, including those that return null; s refers to this shared copy.
    record().lastStyle = defaultStyle(frameClass);
    const FrameStyle &s = record().lastStyle;
    switch (frameClass) {
    case 1:
        return new StandardFrame(s);
    case 2:
        return new HeartFrame(s);
    case 4:
        return new RoundRectangleFrame(s);
    case 5:
        return new RoundFrame(s);
    case 6:
        return new PentacleFrame(s);
    case 7:
        // The home tile takes no style, although its default was recorded above.
        return new HomeFrame;
    default:
        return nullptr;
    }
}

QList<uint> offeredClasses()
{
    return { 0, 1, 4, 5, 6, 2 };
}

int defaultClass()
{
    return record().defaultClass;
}

void setDefaultClass(int frameClass)
{
    // Stored unchecked: with 0, or an id without a class, createDefaultFrame() returns null.
    record().defaultClass = frameClass;
}

Frame *createDefaultFrame()
{
    return createFrame(uint(defaultClass()));
}

} // namespace FrameCatalog
