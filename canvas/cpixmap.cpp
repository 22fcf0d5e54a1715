#include "cpixmap.h"

#include "imagespill.h"

#include "availablememory.h"
#include "pictureadjuster.h"

#include <QLoggingCategory>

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

// The mask (white where opaque, stretched to the picture) becomes the
// picture's alpha. Converting first keeps setAlphaChannel from copying a
// buffer shared with the working copy before it converts it.
void applyMask(QImage &image, const QImage &mask)
{
    if (!image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setAlphaChannel(mask);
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
}

CPixmap::CPixmap(const QPixmap &pixmap, const QImage &mask)
    : QPixmap(pixmap)
    , m_alphaMask(mask)
{
    initEffects();
}

CPixmap::~CPixmap() = default;

void CPixmap::setMemoryCheck(MemoryCheck check)
{
    memoryCheck = check ? check : &zt::fitsInAvailableMemory;
}

void CPixmap::initEffects()
{
    static constexpr struct
    {
        int type;
        double param;
        bool enabled;
    } defaults[SlotCount] = {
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
    m_effectList.clear();
    for (const auto &d : defaults)
        m_effectList.append(
            QSharedPointer<PictureEffect>::create(PictureEffect { d.type, d.param, QRect(), d.enabled }));
}

void CPixmap::initAlphaMask(const QImage &image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return;
    m_alphaMask = image.createAlphaMask();
    m_alphaMask.invertPixels();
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

void CPixmap::setEffects(const PictureEffectList &effects)
{
    const SlotValues before = slotValues();
    for (const QSharedPointer<PictureEffect> &effect : effects) {
        if (!effect)
            continue;
        const int index = slotOf(effect->type);
        if (index < 0)
            continue;
        if (index != FlipHorizontalSlot && index != FlipVerticalSlot)
            slot(index).param = effect->param;
        slot(index).enabled = effect->enabled;
    }
    rerenderOrRestore(before);
}

void CPixmap::resetEffects()
{
    const SlotValues before = slotValues();
    for (const QSharedPointer<PictureEffect> &effect : std::as_const(m_effectList))
        effect->enabled = false;
    rerenderOrRestore(before);
}

void CPixmap::setAlphaMask(const QImage &mask)
{
    if (isNull())
        return;
    const std::int64_t pixels = std::int64_t(width()) * height();
    // The working copy if it must be made, the picture with alpha, the mask
    // converted to 8 bits and the new pixmap.
    const std::int64_t bytes = (hasWorkingImage() ? 0 : 3 * pixels) + 4 * pixels + pixels;
    if (!memoryAllows(bytes) || !ensureWorkingImage())
        return;
    QImage masked = m_workingImage;
    applyMask(masked, mask);
    if (masked.isNull())
        return;
    QPixmap::operator=(QPixmap::fromImage(std::move(masked)));
    m_alphaMask = mask;
}

void CPixmap::dropWorkingImage()
{
    if (m_workingImage.isNull())
        return;
    if (!m_spill) {
        m_spill = ImageSpill::write(m_workingImage);
        if (!m_spill)
            return;
    }
    m_workingImage = QImage();
}

bool CPixmap::ensureWorkingImage()
{
    if (!m_workingImage.isNull())
        return true;
    if (isNull())
        return false;
    if (m_spill)
        m_workingImage = m_spill->read();
    else
        m_workingImage = toImage().convertToFormat(QImage::Format_BGR888);
    return !m_workingImage.isNull();
}

void CPixmap::rerenderOrRestore(const SlotValues &before)
{
    if (!rerender())
        restoreSlots(before);
}

bool CPixmap::rerender()
{
    if (isNull())
        return true;

    bool adjust = false;
    for (int i = FirstFinetuneSlot; i <= LastFinetuneSlot; ++i)
        adjust = adjust || slot(i).enabled;
    const bool masked = !m_alphaMask.isNull();
    const bool flipH = slot(FlipHorizontalSlot).enabled;
    const bool flipV = slot(FlipVerticalSlot).enabled;

    // What the steps below allocate at most, besides what exists already.
    const std::int64_t pixels = std::int64_t(width()) * height();
    std::int64_t bytes = 4 * pixels; // the new pixmap
    if (!hasWorkingImage())
        bytes += 3 * pixels;
    if (adjust)
        bytes += 3 * pixels + 3 * pixels; // the copy and the filters' own buffers
    if (masked)
        bytes += 4 * pixels + pixels; // the picture with alpha, the 8-bit mask
    if (flipH || flipV)
        bytes += 4 * pixels;
    if (!memoryAllows(bytes) || !ensureWorkingImage())
        return false;
    if (!m_adjuster)
        m_adjuster = std::make_unique<PictureAdjuster>(m_workingImage.width(), m_workingImage.height());

    // Without adjustments the steps below convert into buffers of their own
    // and the working copy is merely shared, never written.
    QImage image = m_workingImage;
    if (adjust) {
        image = m_workingImage.copy();
        if (image.isNull())
            return false;
        // Every value takes part once any of them is enabled.
        PictureAdjustments record;
        record.saturation = int(slot(0).param);
        record.contrast = int(slot(1).param);
        record.brightness = int(slot(2).param);
        record.sharpness = int(slot(3).param);
        record.temperature = int(slot(4).param);
        record.tint = int(slot(5).param);
        m_adjuster->setAdjustments(record);
        m_adjuster->applyAdjustments(image.bits(), image.width(), image.height(), int(image.bytesPerLine()));
    }
    if (masked)
        applyMask(image, m_alphaMask);
    // The mask goes on before mirroring, so transparent areas turn with the
    // picture. A buffer of the render's own is mirrored in place; one shared
    // with the working copy into a new one.
    if (flipH || flipV)
        image = image.isDetached() ? std::move(image).mirrored(flipH, flipV) : image.mirrored(flipH, flipV);
    if (image.isNull())
        return false;
    QPixmap::operator=(QPixmap::fromImage(std::move(image)));
    return true;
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
