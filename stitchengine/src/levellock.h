#pragma once

// One photo's level image, attached and locked for the length of a stage and
// handed back when the stage ends: unlocked, and for a reloadable level (the
// full-size photo) released to the decoder, so at most the photos of the pair
// at hand are held at full size.

#include "image.h"

struct PanoImageEntry;

class PanoLevelLock
{
public:
    PanoLevelLock(PanoImageEntry &entry, int level);
    ~PanoLevelLock();
    PanoLevelLock(const PanoLevelLock &) = delete;
    PanoLevelLock &operator=(const PanoLevelLock &) = delete;

    // The level exists and is a locked 24-bit image.
    bool IsLocked() const { return m_locked; }
    CImage &Image() { return m_image; }
    const PanoImageEntry &Entry() const { return m_entry; }
    int Level() const { return m_level; }

private:
    PanoImageEntry &m_entry;
    int m_level;
    CImage m_image;
    bool m_locked = false;
};
