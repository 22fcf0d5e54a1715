#pragma once

class QImage;
class QLabel;

// Shows a picture in a step's preview label: fitted into the label less a
// 5-pixel margin on each side, at the screen's pixel density, centred.
void showMosaicPreview(QLabel *label, const QImage &picture);
