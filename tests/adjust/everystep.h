#pragma once

#include "pictureadjuster.h"

// An adjustment record with every step switched on, each with a telling value.
inline PictureAdjustments everyStep()
{
    PictureAdjustments a;
    a.vibrance = 40;
    a.contrast = 25;
    a.saturation = 30;
    a.brightness = 20;
    a.sharpness = 60;
    a.curve = 10;
    a.temperature = 6200;
    a.tint = 25;
    a.effect = PictureEffectFilm;
    a.toneRed = 240;
    a.toneGreen = 200;
    a.toneBlue = 150;
    a.toneStrength = 40;
    a.detailLevel = 100;
    a.vignette = 50;
    return a;
}
