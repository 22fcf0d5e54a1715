/*
 * Fetches one level image of a photo, then attaches and locks it; destruction unlocks, detaches
 * and only then releases the level, even when locking failed.
 */
#include "levellock.h"

#include "panoengine.h"

PanoLevelLock::PanoLevelLock(PanoImageEntry &entry, int level)
    : m_entry(entry)
    , m_level(level)
{
    const PanoDibHandle handle = entry.LevelImage(level);
    if (!handle || m_image.Attach(handle) != PanoOk)
        return;
    m_locked = m_image.BitCount() == 24 && m_image.Lock() == PanoOk;
}

PanoLevelLock::~PanoLevelLock()
{
    if (m_locked)
        m_image.Unlock();
    m_image.Detach();
    m_entry.ReleaseLevel(m_level);
}
