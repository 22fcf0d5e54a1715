// Cutting the engine's output to its crop rectangle, and outlining a
// rectangle in an image (a debugging aid).

#include "panoengine.h"
#include "renderstep.h"
#include "stitchblend.h"

#include <algorithm>

int CStitchBlend::CropOutput()
{
    CImage image;
    if (!engine->output || image.Attach(engine->output) != PanoOk)
        return PanoBadInput;
    if (const int code = CopyRect(image, engine->cropRect); code != PanoOk) {
        image.Detach();
        return code;
    }
    // CopyRect has freed the old block, so engine->output must take the handle of the copy here.
    engine->output = image.Detach();
    return PanoOk;
}

int CStitchBlend::CopyRect(CImage &image, const RECT &rect)
{
    PanoLayer copy;
    if (image.BitCount() != 24 || PanoCreateLayer(*this, copy, rect) != PanoOk)
        return PanoMissingArgument;
    if (image.Lock() != PanoOk)
        return PanoBadInput;
    PanoCopyRows(image, rect, *copy.image);
    image.Unlock();
    copy.image->Unlock();
    copy.locked = false;
    // The source's block goes; the image holds the copy from now on.
    PanoFree(image.Handle());
    // The handle just freed must leave the image before the copy's is attached.
    image.Detach();
    // Detach takes the block away from the layer, so this function has to free it if Attach fails.
    const PanoDibHandle made = copy.image->Detach();
    if (image.Attach(made) != PanoOk) {
        PanoFree(made);
        return PanoBadInput;
    }
    return PanoOk;
}

void CStitchBlend::OutlineRect(CImage &image, const RECT &rect)
{
    if (image.BitCount() != 24 || image.Lock() != PanoOk)
        return;
    // Each pixel is clipped on its own, so a rectangle partly or wholly outside the image is
    // accepted.
    const auto paint = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height())
            return;
        std::uint8_t *pixel = image.Row(y) + 3 * x;
        pixel[0] = 0;
        pixel[1] = 255;
        pixel[2] = 0;
    };
    // right and bottom are exclusive: left 0 and right 10 paint columns 0 to 9, and the lower edge
    // lies on row bottom - 1.
    for (int x = rect.left; x < rect.right; ++x) {
        paint(x, rect.top);
        paint(x, rect.bottom - 1);
    }
    for (int y = rect.top; y < rect.bottom; ++y) {
        paint(rect.left, y);
        paint(rect.right - 1, y);
    }
    image.Unlock();
}
