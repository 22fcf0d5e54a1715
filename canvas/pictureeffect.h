#pragma once

#include <QList>
#include <QMetaType>
#include <QRect>
#include <QSharedPointer>

// A request to change one picture, copied by value. Types 15 to 20 are the
// six fine-tune values (15 + FinetuneWidget::FinetuneType), 1 and 2 the
// horizontal and vertical flips, 7 the item's opacity and -1 a reset of every
// effect; pictures ignore every other type.
struct PictureEffect
{
    enum Type : int {
        Reset = -1,
        FlipHorizontal = 1,
        FlipVertical = 2,
        Opacity = 7,
        Saturation = 15,
        Contrast = 16,
        Brightness = 17,
        Sharpness = 18,
        Temperature = 19,
        Tint = 20,
    };

    // The value brought into the range the type's control produces (the
    // fine-tune values as FinetuneWidget offers them, opacity 0 to 1); the
    // values of other types pass unchanged. For values read from files.
    static double boundedParam(int type, double param);

    int type = 0;
    // The value of a fine-tune or opacity effect; the flips ignore it.
    double param = 0;
    // Carried along and never read.
    QRect rect;
    bool enabled = false;
};

using PictureEffectList = QList<QSharedPointer<PictureEffect>>;

Q_DECLARE_METATYPE(PictureEffect)
