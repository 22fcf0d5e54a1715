#pragma once

// SIFT objects of synthetic regions, for the detector and matcher tests.

#include "SIFTObject.h"
#include "texturefixture.h"

// A new object for the picture (null when SiftCreate refuses it).
inline SiftObjectPtr siftObject(const TexturePicture &picture)
{
    SiftImage image;
    image.width = picture.width;
    image.height = picture.height;
    image.stride = picture.stride();
    image.pixels = picture.pixels.data();
    return SiftObjectPtr(SiftCreate(&image));
}

// The object with its keypoints detected (without progress); null when
// creation or detection fails.
inline SiftObjectPtr detectedObject(const TexturePicture &picture)
{
    SiftObjectPtr object = siftObject(picture);
    if (object && SiftDetect(object.get(), 0, 100, nullptr, nullptr) != 0)
        object.reset();
    return object;
}
