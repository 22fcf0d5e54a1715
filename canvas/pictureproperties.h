#pragma once

#include "ui_pictureproperties.h"

#include <QWidget>

// The "Fine-tuning" section of a picture's panel: the two mirror buttons and
// the six fine-tune controls. It has no state beyond its form; the picture
// that builds it wires the controls to its own requests.
class PictureProperties : public QWidget, public Ui::PictureProperties
{
    Q_OBJECT

public:
    explicit PictureProperties(QWidget *parent = nullptr);
};
