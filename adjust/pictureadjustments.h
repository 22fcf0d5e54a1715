#pragma once

// What a picture's effects ask of the adjustment processor. A plain record:
// the ranges in the comments are those of the controls and of the steps'
// own clamps; the record itself holds any int.

enum PictureEffectKind : int {
    PictureEffectNone = 0,
    PictureEffectFilm = 1, // the built-in film-look table
    PictureEffectGrayscale = 2,
    PictureEffectSepia = 3,
};

class PictureAdjustments
{
public:
    PictureAdjustments();
    PictureAdjustments(const PictureAdjustments &other);
    PictureAdjustments &operator=(const PictureAdjustments &other);

    // True when every field, spareValue included, holds its default.
    bool isDefault() const;
    // The same copy under another name.
    void copyFrom(const PictureAdjustments &other);

    int effect; // a PictureEffectKind; other values apply nothing
    int toneBlue; // toning colour; only the low 8 bits are used
    int toneGreen;
    int toneRed;
    int toneStrength;
    bool tonePreserveLuminance;
    int contrast; // -100..100
    int saturation; // -100..100
    int vignette;
    int detailLevel; // only values above 0 act
    int spareValue; // read by no step
    int brightness; // -100..100
    int sharpness; // 0..100
    int temperature; // kelvin, 2000..12000
    int tint; // -150..150
    int curve;
    int vibrance; // clamped to -100..100 by its step
};
