/*
 * Limits an effect's value by a switch on its type: 150 becomes 100 for Saturation but stays 150
 * for Tint.
 */
#include "pictureeffect.h"

#include <algorithm>

double PictureEffect::boundedParam(int type, double param)
{
    switch (type) {
    case Saturation:
    case Contrast:
    case Brightness:
        return std::clamp(param, -100.0, 100.0);
    case Sharpness:
        return std::clamp(param, 0.0, 100.0);
    case Temperature:
        return std::clamp(param, 2000.0, 12000.0);
    case Tint:
        return std::clamp(param, -150.0, 150.0);
    case Opacity:
        return std::clamp(param, 0.0, 1.0);
    // The type is a plain int, so numbers outside the enum arrive here too.
    default:
        return param;
    }
}
