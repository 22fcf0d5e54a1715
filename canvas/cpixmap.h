#pragma once

#include "longwork.h"
#include "pictureeffect.h"

#include <QImage>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ImageSpill;
class PictureAdjuster;
class PictureAdjustments;

// The displayed pixmap of one canvas picture with its effects. Beside the
// pixmap it keeps an untouched 8-bit BGR working copy of the picture, an
// optional 1-bit alpha mask (white where opaque) and nine effect slots, in
// this order: saturation, contrast, brightness, sharpness, temperature, tint
// (types 15 to 20), flip horizontal (1), flip vertical (2) and opacity (7).
//
// Every change renders the pixmap again from the working copy with all the
// slots applied in one fixed order (adjust, mask, mirror), so effects never
// pile up on each other. A render writes over the pixmap's own pixels where
// it can, so a slider drag allocates nothing per step. A render or mask
// change whose buffers the memory cannot hold changes nothing.
//
// The working copy is made by the first render that changes a pixel: a
// render with every slot off and no mask, over a pixmap that shows the
// picture as it is, has nothing to draw, so a picture read without effects
// costs the memory of its pixmap alone.
class CPixmap : public QPixmap
{
public:
    // The pixmap from the image; a soft alpha channel stays as it is until
    // the first render, which applies it as a 1-bit mask (opaque from 128).
    // An alpha opaque everywhere by that measure keeps no mask: the picture
    // renders as one without alpha.
    explicit CPixmap(QImage image);
    // The pixmap as given; the mask (white where opaque) is applied from the
    // first render on.
    CPixmap(const QPixmap &pixmap, const QImage &mask);
    ~CPixmap();
    CPixmap(const CPixmap &) = delete;
    CPixmap &operator=(const CPixmap &) = delete;

    // Positions in effects(): the fine-tune values in FinetuneWidget's order,
    // then the flips and the opacity.
    enum Slot {
        FirstFinetuneSlot = 0,
        LastFinetuneSlot = 5,
        FlipHorizontalSlot = 6,
        FlipVerticalSlot = 7,
        OpacitySlot = 8,
        SlotCount = 9,
    };

    // The nine slots; the records are shared with the pixmap, not copied.
    PictureEffectList effects() const;
    // Types 15 to 20 set and enable their slot, 1 and 2 toggle their flip,
    // 7 sets the opacity slot without rendering (the item applies opacity),
    // -1 resets; every other type is ignored.
    void applyEffect(const PictureEffect &effect);
    // Whether anything may paint the picture while a render's work runs.
    enum class Seen { Meanwhile, NotYet };
    // Effects read from a project: types 15 to 20 and 7 give their slot
    // their value and enabled flag, the flips their enabled flag; then one
    // render. False when memory refused the render: the slots are as they
    // were. The render's work over the picture's pixels goes to run, so the
    // calling thread stays free. A picture that may be seen meanwhile keeps
    // showing until the new one is complete, which takes pixels of its own;
    // one that nothing shows yet is written over its own pixels and is null
    // while the work runs.
    bool setEffects(
        const PictureEffectList &effects, const LongWorkRunner &run = runInPlace, Seen seen = Seen::Meanwhile);
    // Disables every slot, keeping their values, and renders.
    void resetEffects();
    // Shows the working copy under the mask (white where opaque, stretched
    // to the picture); the slots act again from the next render on. All the
    // work over the picture's pixels goes to run, so the calling thread
    // stays free while it runs; the rest happens on the calling thread.
    void setAlphaMask(const QImage &mask, const LongWorkRunner &run = runInPlace);
    QImage alphaMask() const { return m_alphaMask; }
    // Gives the working copy's memory back. Later renders show exactly what
    // they would have shown without the drop: the pixmap already shows the
    // effects and mask, so the copy is kept in a temporary file and mapped
    // back instead of being made again from the pixmap. When the file cannot
    // be written the copy stays. The buffer kept for the next fine-tune step
    // is freed too.
    void dropWorkingImage();
    // Gives the working copy's memory back without keeping it, for a picture
    // about to be replaced: nothing is written, and the memory goes back to
    // the system off the calling thread. Should the picture stay after all,
    // the next render makes the copy again from the spill of an earlier drop,
    // else from the pixmap, which already carries the effects and mask.
    void discardWorkingImage();
    bool hasWorkingImage() const { return !m_workingImage.isNull(); }

    // What rendering takes beyond the pixmap: what stays with the picture
    // (its working copy) and what the render needs besides only while it
    // runs (its buffers, a new pixmap).
    struct RenderBytes
    {
        std::int64_t kept = 0;
        std::int64_t passing = 0;
    };
    // For a picture of `pixels` pixels made from a photo (with an alpha
    // channel when `alpha`, which its first render applies as a mask unless
    // it is opaque everywhere), whose first render takes the records of a
    // project before anything shows it (setEffects, Seen::NotYet); nothing
    // when that render has nothing to draw. The render writes over the
    // photo's own pixels: a decoded photo becomes a pixmap of 32-bit pixels
    // that the picture alone holds.
    static RenderBytes firstRenderBytes(std::int64_t pixels, bool alpha, const PictureEffectList &records);

    // Whether `bytes` more may be allocated now; zt::fitsInAvailableMemory
    // unless a test puts a smaller budget in place (null restores it).
    using MemoryCheck = bool (*)(std::int64_t bytes);
    static void setMemoryCheck(MemoryCheck check);

private:
    using SlotValues = std::array<PictureEffect, SlotCount>;

    void initEffects();
    void initAlphaMask(const QImage &image);
    // Where a render writes: over the pixmap's own pixels, which spares a
    // new picture's allocation and page faults (each step of a slider drag,
    // the first render of a picture not shown yet), or into a new picture
    // while the shown one stays, for work that runs while the picture may
    // be painted. Over its own pixels the pixmap is null until the work is
    // done, so that is only for work that nothing paints meanwhile. Where
    // the pixels are shared or too small for the picture, a new one is
    // written all the same.
    enum class Target { OverOwn, NewPicture };
    // Renders; on false (memory refused) the slots get `before` back.
    bool rerenderOrRestore(
        const SlotValues &before, Target target = Target::OverOwn, const LongWorkRunner &run = runInPlace);
    bool rerender(Target target, const LongWorkRunner &run);
    // Whether a render may write over the pixmap's own pixels as they are.
    bool ownPixelsTakeRender() const;
    // The pixels shown; the pixmap is null from here on.
    QImage takePixels();
    // Shows a picture that compose wrote.
    void showComposed(QImage &&composed, bool translucent);
    PictureAdjustments adjustments() const;
    // What a render's work calls for the working copy: taken here, on this
    // thread, read there (null when memory runs out).
    std::function<QImage()> workingSource() const;
    // Whether the pixmap, as it is, has the form of a render without
    // effects and mask.
    bool showsPlainForm() const;
    bool memoryAllows(std::int64_t newBytes) const;
    static RenderBytes renderBytes(std::int64_t pixels, bool makesWorkingCopy, bool adjusts, bool newPicture);
    SlotValues slotValues() const;
    void restoreSlots(const SlotValues &values);
    PictureEffect &slot(int index) { return *m_effectList[index]; }
    const PictureEffect &slot(int index) const { return *m_effectList[index]; }

    QImage m_workingImage;
    QImage m_alphaMask;
    // The pixmap shows the picture with nothing applied, in the form a render
    // writes: a render with every slot off and no mask would not change a
    // byte of it.
    bool m_plain = false;
    PictureEffectList m_effectList;
    std::unique_ptr<PictureAdjuster> m_adjuster;
    // The working copy, once dropped.
    std::unique_ptr<ImageSpill> m_spill;
};
