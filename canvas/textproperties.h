#pragma once

#include "ui_textproperties.h"

#include <QWidget>

// The "Curve" section of a text item's panel: a checkable button that shows
// the curve editor and a button that makes the text straight again. The text
// item binds both.
class TextProperties : public QWidget, public Ui::TextProperties
{
    Q_OBJECT

public:
    explicit TextProperties(QWidget *parent = nullptr);
};
