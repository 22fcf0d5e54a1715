#pragma once

// The interface of a corner detector over a rectangular region of a picture:
// the pair matcher cuts its patches around the corners it returns.

#include "wincompat.h"

class CCornerDetector
{
public:
    // Up to maxCount corners, strongest first and well spread, written to
    // points (room for maxCount) in image coordinates; returns their number.
    virtual int DetectCorners(int maxCount, POINT *points) = 0;
    // Scores every pixel of the region and keeps the candidates; false when
    // there is none.
    virtual bool CornerMeasure() = 0;

protected:
    // Never destroyed through the interface.
    ~CCornerDetector() = default;
};
