#pragma once

#include "pixmapbutton.h"

// A PixmapButton with a white text label to the right of its icon.
class PixmapTextButton : public PixmapButton
{
    Q_OBJECT

public:
    explicit PixmapTextButton(QWidget *parent = nullptr);

    // Where the text starts for an icon of `pixmapSize` pixels (null when
    // there is none) on a button `buttonHeight` high.
    static int textLeft(const QSize &pixmapSize, int buttonHeight);

protected:
    void paintEvent(QPaintEvent *event) override;
};
