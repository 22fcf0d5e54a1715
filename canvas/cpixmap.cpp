#include "cpixmap.h"

#include "imagerelease.h"
#include "imagespill.h"
#include "picturecompose.h"
#include "renderscratch.h"

#include "availablememory.h"
#include "pictureadjuster.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcPicture, "zt.canvas.picture")

namespace {

int slotOf(int type)
{
    switch (type) {
    case PictureEffect::Saturation:
    case PictureEffect::Contrast:
    case PictureEffect::Brightness:
    case PictureEffect::Sharpness:
    case PictureEffect::Temperature:
    case PictureEffect::Tint:
        return type - PictureEffect::Saturation;
    case PictureEffect::FlipHorizontal:
        return CPixmap::FlipHorizontalSlot;
    case PictureEffect::FlipVertical:
        return CPixmap::FlipVerticalSlot;
    case PictureEffect::Opacity:
        return CPixmap::OpacitySlot;
    default:
        return -1;
    }
}

bool isFinetune(int type)
{
    return type >= PictureEffect::Saturation && type <= PictureEffect::Tint;
}

// The nine slots as a new picture has them.
PictureEffectList defaultSlots()
{
    static constexpr struct
    {
        int type;
        double param;
        bool enabled;
    } defaults[CPixmap::SlotCount] = {
        { PictureEffect::Saturation, 0, false },
        { PictureEffect::Contrast, 0, false },
        { PictureEffect::Brightness, 0, false },
        { PictureEffect::Sharpness, 0, false },
        { PictureEffect::Temperature, 5000, false },
        { PictureEffect::Tint, 10, false },
        { PictureEffect::FlipHorizontal, 0, false },
        { PictureEffect::FlipVertical, 0, false },
        { PictureEffect::Opacity, 1.0, true },
    };
    PictureEffectList slotList;
    for (const auto &d : defaults)
        slotList.append(QSharedPointer<PictureEffect>::create(PictureEffect { d.type, d.param, QRect(), d.enabled }));
    return slotList;
}

// Records read from a project into the slots: the fine-tune values and the
// opacity take value and flag, the flips their flag.
void takeRecords(const PictureEffectList &slotList, const PictureEffectList &records)
{
    for (const QSharedPointer<PictureEffect> &record : records) {
        if (!record)
            continue;
        const int index = slotOf(record->type);
        if (index < 0)
            continue;
        PictureEffect &slot = *slotList.at(index);
        if (index != CPixmap::FlipHorizontalSlot && index != CPixmap::FlipVerticalSlot)
            slot.param = record->param;
        slot.enabled = record->enabled;
    }
}

// Whether any fine-tune slot is on.
bool adjusts(const PictureEffectList &slotList)
{
    for (int i = CPixmap::FirstFinetuneSlot; i <= CPixmap::LastFinetuneSlot; ++i)
        if (slotList.at(i)->enabled)
            return true;
    return false;
}

CPixmap::MemoryCheck memoryCheck = &zt::fitsInAvailableMemory;

} // namespace

CPixmap::CPixmap(QImage image)
{
    initEffects();
    // The mask first: the image's pixels move into the pixmap below.
    initAlphaMask(image);
    QPixmap::operator=(QPixmap::fromImage(std::move(image)));
    if (isNull())
        m_alphaMask = QImage();
    m_plain = showsPlainForm();
}

CPixmap::CPixmap(const QPixmap &pixmap, const QImage &mask)
    : QPixmap(pixmap)
    , m_alphaMask(mask)
{
    initEffects();
    m_plain = showsPlainForm();
}

CPixmap::~CPixmap() = default;

void CPixmap::setMemoryCheck(MemoryCheck check)
{
    memoryCheck = check ? check : &zt::fitsInAvailableMemory;
}

void CPixmap::initEffects()
{
    m_effectList = defaultSlots();
}

void CPixmap::initAlphaMask(const QImage &image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return;
    QImage mask = image.createAlphaMask();
    mask.invertPixels();
    // An alpha opaque everywhere (from 128) would leave every render as it
    // is without one, at the price of the mask's work in each.
    if (!PictureCompose::leavesOpaque(mask))
        m_alphaMask = std::move(mask);
}

PictureEffectList CPixmap::effects() const
{
    return m_effectList;
}

void CPixmap::applyEffect(const PictureEffect &effect)
{
    const SlotValues before = slotValues();
    const int index = slotOf(effect.type);
    if (isFinetune(effect.type)) {
        slot(index).param = effect.param;
        slot(index).enabled = true;
        rerenderOrRestore(before);
    } else if (effect.type == PictureEffect::FlipHorizontal || effect.type == PictureEffect::FlipVertical) {
        slot(index).enabled = !slot(index).enabled;
        rerenderOrRestore(before);
    } else if (effect.type == PictureEffect::Opacity) {
        slot(index).param = effect.param;
        slot(index).enabled = true;
    } else if (effect.type == PictureEffect::Reset) {
        resetEffects();
    }
}

bool CPixmap::setEffects(const PictureEffectList &effects, const LongWorkRunner &run, Seen seen)
{
    const SlotValues before = slotValues();
    takeRecords(m_effectList, effects);
    return rerenderOrRestore(before, seen == Seen::NotYet ? Target::OverOwn : Target::NewPicture, run);
}

void CPixmap::resetEffects()
{
    const SlotValues before = slotValues();
    for (const QSharedPointer<PictureEffect> &effect : std::as_const(m_effectList))
        effect->enabled = false;
    rerenderOrRestore(before);
}

void CPixmap::setAlphaMask(const QImage &mask, const LongWorkRunner &run)
{
    if (isNull())
        return;
    // The working copy if it must be made, and the new pixmap.
    const std::int64_t pixels = std::int64_t(width()) * height();
    const std::int64_t bytes = (hasWorkingImage() ? 0 : 3 * pixels) + 4 * pixels;
    if (!memoryAllows(bytes))
        return;

    // The work reads only what is taken here. The pixmap keeps showing until
    // the new one is complete, so the new one has pixels of its own. Nothing
    // here or below goes over the whole picture on this thread.
    const std::function<QImage()> source = workingSource();
    QImage working;
    QImage masked;
    bool translucent = false;
    run([&] {
        working = source();
        if (working.isNull())
            return;
        masked = QImage(working.size(), PictureCompose::outputFormat(!mask.isNull()));
        if (masked.isNull())
            return;
        // The slots wait for the next render.
        translucent = PictureCompose::compose(working, mask, false, false, masked);
    });
    if (masked.isNull()) {
        releaseOffThread(std::move(working));
        return;
    }

    m_workingImage = std::move(working);
    showComposed(std::move(masked), translucent);
    m_alphaMask = mask;
    m_plain = mask.isNull();
}

void CPixmap::dropWorkingImage()
{
    // Whoever frees memory now is about to need it: the buffer kept for the
    // next fine-tune step goes too.
    RenderScratch::release();
    if (m_workingImage.isNull())
        return;
    if (!m_spill) {
        m_spill = ImageSpill::write(m_workingImage);
        if (!m_spill)
            return;
    }
    m_workingImage = QImage();
}

void CPixmap::discardWorkingImage()
{
    RenderScratch::release();
    // Moved out: null from here on.
    releaseOffThread(std::move(m_workingImage));
}

bool CPixmap::rerenderOrRestore(const SlotValues &before, Target target, const LongWorkRunner &run)
{
    if (rerender(target, run))
        return true;
    restoreSlots(before);
    return false;
}

CPixmap::RenderBytes CPixmap::renderBytes(std::int64_t pixels, bool makesWorkingCopy, bool adjusts, bool newPicture)
{
    // The mask is worked out band by band into the picture written, so it
    // adds nothing of the picture's size.
    RenderBytes bytes;
    // A new picture beside the shown one; written over its own pixels, the
    // picture takes none.
    if (newPicture)
        bytes.passing = 4 * pixels;
    if (makesWorkingCopy)
        bytes.kept += 3 * pixels;
    // The adjustments' own steps (sharpening among them) work in bands of
    // rows.
    if (adjusts)
        bytes.passing += 3 * pixels; // the render buffer
    return bytes;
}

CPixmap::RenderBytes CPixmap::firstRenderBytes(std::int64_t pixels, bool alpha, const PictureEffectList &records)
{
    // The slots a new picture starts with, given the records.
    const PictureEffectList slotList = defaultSlots();
    takeRecords(slotList, records);
    const bool adjust = adjusts(slotList);
    const bool flip = slotList.at(FlipHorizontalSlot)->enabled || slotList.at(FlipVerticalSlot)->enabled;
    if (!adjust && !flip && !alpha)
        return {};
    return renderBytes(pixels, true, adjust, false);
}

bool CPixmap::rerender(Target target, const LongWorkRunner &run)
{
    if (isNull())
        return true;

    const bool adjust = adjusts(m_effectList);
    const bool flipH = slot(FlipHorizontalSlot).enabled;
    const bool flipV = slot(FlipVerticalSlot).enabled;
    // Nothing to draw: the render would write the very bytes shown.
    if (!adjust && !flipH && !flipV && m_alphaMask.isNull() && m_plain)
        return true;

    const bool overOwn = target == Target::OverOwn && ownPixelsTakeRender();
    // What the steps below may allocate, besides what exists already.
    const RenderBytes bytes = renderBytes(std::int64_t(width()) * height(), !hasWorkingImage(), adjust, !overOwn);
    if (!memoryAllows(bytes.kept + bytes.passing))
        return false;

    // The work reads and writes only what is taken here.
    const std::function<QImage()> source = workingSource();
    QImage working;
    QImage adjusted;
    PictureAdjustments record;
    if (adjust) {
        adjusted = RenderScratch::take(size());
        if (adjusted.isNull())
            return false;
        if (!m_adjuster)
            m_adjuster = std::make_unique<PictureAdjuster>(width(), height());
        record = adjustments();
    }
    PictureAdjuster *adjuster = m_adjuster.get();
    const QImage mask = m_alphaMask;
    const QImage::Format format = PictureCompose::outputFormat(!mask.isNull());
    // Taken last: the pixmap is null from here until the work is done.
    QImage own = overOwn ? takePixels() : QImage();
    QImage composed;
    bool translucent = false;
    run([&] {
        working = source();
        if (working.isNull())
            return;
        if (adjust) {
            PictureCompose::copyPixels(working, adjusted);
            adjuster->setAdjustments(record);
            adjuster->applyAdjustments(
                adjusted.bits(), adjusted.width(), adjusted.height(), int(adjusted.bytesPerLine()));
        }
        // The working copy is made by now, so the pixels shown are no
        // longer read.
        composed = PictureCompose::outputOver(own, working.size(), format);
        if (!composed.isNull())
            translucent = PictureCompose::compose(adjust ? adjusted : working, mask, flipH, flipV, composed);
    });

    if (!working.isNull())
        m_workingImage = std::move(working);
    if (adjust)
        RenderScratch::keep(std::move(adjusted));
    const bool shown = !composed.isNull();
    if (shown) {
        showComposed(std::move(composed), translucent);
        m_plain = !adjust && !flipH && !flipV && m_alphaMask.isNull();
    } else if (!own.isNull()) {
        // Untouched: the work stopped before it wrote a pixel.
        QPixmap::operator=(QPixmap::fromImage(std::move(own), Qt::NoFormatConversion));
    }
    // Pixels of its own that a new picture replaced.
    releaseOffThread(std::move(own));
    return shown;
}

std::function<QImage()> CPixmap::workingSource() const
{
    // Without a working copy it is made from the spill of an earlier drop,
    // else from the pixels shown (a raster pixmap hands out its own image,
    // no copy), which the work lets go of once converted.
    if (!m_workingImage.isNull())
        return [working = m_workingImage] { return working; };
    if (const ImageSpill *spill = m_spill.get())
        return [spill] { return spill->read(); };
    return [shown = std::make_shared<QImage>(toImage())] {
        const QImage pixels = std::exchange(*shown, QImage());
        return PictureCompose::converted(pixels, QImage::Format_BGR888);
    };
}

PictureAdjustments CPixmap::adjustments() const
{
    // Every value takes part once any of them is enabled.
    PictureAdjustments record;
    record.saturation = int(slot(0).param);
    record.contrast = int(slot(1).param);
    record.brightness = int(slot(2).param);
    record.sharpness = int(slot(3).param);
    record.temperature = int(slot(4).param);
    record.tint = int(slot(5).param);
    return record;
}

bool CPixmap::ownPixelsTakeRender() const
{
    // A raster pixmap hands out its own image here, without a copy; whether
    // an image of those pixels is held elsewhere shows once the pixmap lets
    // go of them.
    return isDetached() && PictureCompose::takesOutput(toImage(), size());
}

QImage CPixmap::takePixels()
{
    QImage pixels = toImage();
    QPixmap::operator=(QPixmap());
    return pixels;
}

void CPixmap::showComposed(QImage &&composed, bool translucent)
{
    QImage before = toImage();
    QPixmap::operator=(PictureCompose::pixmapOf(std::move(composed), translucent));
    // The last reference to the old pixels, when nothing else holds them.
    releaseOffThread(std::move(before));
}

bool CPixmap::showsPlainForm() const
{
    // A render without alpha writes opaque RGB32; a raster pixmap hands out
    // its own image here, without a copy.
    return !isNull() && m_alphaMask.isNull() && toImage().format() == PictureCompose::outputFormat(false);
}

bool CPixmap::memoryAllows(std::int64_t newBytes) const
{
    if (memoryCheck(newBytes))
        return true;
    qCWarning(lcPicture) << "not enough memory to render a picture of" << size() << "needing" << newBytes << "bytes";
    return false;
}

CPixmap::SlotValues CPixmap::slotValues() const
{
    SlotValues values;
    for (int i = 0; i < SlotCount; ++i)
        values[i] = slot(i);
    return values;
}

void CPixmap::restoreSlots(const SlotValues &values)
{
    for (int i = 0; i < SlotCount; ++i)
        slot(i) = values[i];
}
