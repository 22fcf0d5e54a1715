/*
 * Gives an adjustment record its starting values, copies it and tells whether it still holds them.
 * The constructor is the one place where the defaults are written; the comparison builds a fresh
 * record from it, and both ways of copying go through the same field-by-field routine. A new field
 * therefore has to be added to the constructor, the copy and the comparison alike.
 */
#include "pictureadjustments.h"

PictureAdjustments::PictureAdjustments()
    : effect(PictureEffectNone)
    , toneBlue(255)
    , toneGreen(255)
    , toneRed(255)
    , toneStrength(50)
    , tonePreserveLuminance(true)
    , contrast(0)
    , saturation(0)
    , vignette(0)
    , detailLevel(0)
    , spareValue(50)
    , brightness(0)
    , sharpness(0)
    , temperature(5000)
    , tint(10)
    , curve(0)
    , vibrance(0)
{
}

// The fields have no initialisers of their own, so one that copyFrom() skipped would be
// indeterminate in the new record.
PictureAdjustments::PictureAdjustments(const PictureAdjustments &other)
{
    copyFrom(other);
}

PictureAdjustments &PictureAdjustments::operator=(const PictureAdjustments &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void PictureAdjustments::copyFrom(const PictureAdjustments &other)
{
    effect = other.effect;
    toneBlue = other.toneBlue;
    toneGreen = other.toneGreen;
    toneRed = other.toneRed;
    toneStrength = other.toneStrength;
    tonePreserveLuminance = other.tonePreserveLuminance;
    contrast = other.contrast;
    saturation = other.saturation;
    vignette = other.vignette;
    detailLevel = other.detailLevel;
    spareValue = other.spareValue;
    brightness = other.brightness;
    sharpness = other.sharpness;
    temperature = other.temperature;
    tint = other.tint;
    curve = other.curve;
    vibrance = other.vibrance;
}

bool PictureAdjustments::isDefault() const
{
    // Zero is not the default everywhere: a record with tint 0 compares unequal, because the
    // constructor sets 10.
    const PictureAdjustments d;
    return effect == d.effect && toneBlue == d.toneBlue && toneGreen == d.toneGreen && toneRed == d.toneRed
        && toneStrength == d.toneStrength && tonePreserveLuminance == d.tonePreserveLuminance && contrast == d.contrast
        && saturation == d.saturation && vignette == d.vignette && detailLevel == d.detailLevel
        && spareValue == d.spareValue && brightness == d.brightness && sharpness == d.sharpness
        && temperature == d.temperature && tint == d.tint && curve == d.curve && vibrance == d.vibrance;
}
