#pragma once

class QIODevice;

// Whether a JPEG file holds all of its picture: true when the end-of-image
// marker follows the scans, and also when only that marker is missing (some
// writers omit it) but every scan's data is there. False when scan data was
// cut off, which a decoder would fill with grey. Streams that are not JPEG, or
// devices that are not files, answer true and are left to the decoder.
bool jpegIsComplete(QIODevice *device);
