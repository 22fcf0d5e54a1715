#pragma once

// One picture a renderer composes into or holds for a moment: the canvas,
// the ring's wrap canvas, a grid row strip, a warped photo or a piece of
// one. A 24-bit image, locked while `locked` says so, its coverage mask and
// the canvas rectangle it stands for. Released (unlocked first) on every
// path out of a render.

#include "image.h"
#include "mask.h"
#include "wincompat.h"

#include <memory>

struct PanoLayer
{
    PanoLayer() = default;
    PanoLayer(const PanoLayer &) = delete;
    PanoLayer &operator=(const PanoLayer &) = delete;
    ~PanoLayer() { Release(); }

    bool IsMade() const { return image != nullptr; }
    // Locks the image again after a step that handed it out unlocked.
    bool Relock()
    {
        locked = image && image->Lock() == PanoOk;
        return locked;
    }
    void Release()
    {
        if (image && locked)
            image->Unlock();
        image.reset();
        mask = CMask();
        locked = false;
    }
    // Takes over what another layer holds.
    void Take(PanoLayer &other)
    {
        Release();
        image = std::move(other.image);
        mask = std::move(other.mask);
        locked = other.locked;
        rect = other.rect;
        other.mask = CMask();
        other.locked = false;
    }

    std::unique_ptr<CImage> image;
    CMask mask;
    bool locked = false;
    RECT rect {};
};
