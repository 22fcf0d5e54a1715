#pragma once

// How a viewer sizes a new picture, or how it was last sized.
enum ImageFitMode {
    FitWindow = 0, // the whole picture in the viewport
    FitWidth = 1, // the picture's width fills the viewport's width
    FitOriginal = 2, // one picture pixel per device pixel
    FitFree = 3, // set by any zoom; no rule applies
};

// How a scaled picture is sampled.
enum ScalingFilter {
    FilterNearest = 0, // Qt::FastTransformation
    FilterBilinear = 1, // Qt::SmoothTransformation
};

// How a viewer moves its picture on scroll requests: the viewers here always
// scroll smoothly.
enum ImageScrolling {
    ScrollingNone = 0,
    ScrollingSmooth = 1,
};
