#pragma once

#include "clickablelabel.h"

#include <QColor>

class QPaintEvent;

// A clickable colour swatch. Its colour changes only through setColor;
// a click reports clicked() and leaves the colour alone.
class QColorSelectorButton : public ClickableLabel
{
    Q_OBJECT

public:
    explicit QColorSelectorButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // With block true the colour is stored silently (loading from a model);
    // otherwise a new colour is stored and reported once, an equal one ignored.
    void setColor(const QColor &color, bool block);

signals:
    void colorChanged(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};
