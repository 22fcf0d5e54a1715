#pragma once

#include <QFontComboBox>

class QWheelEvent;

// A font combo box for side panels: the mouse wheel is left to the panel, which
// scrolls, so scrolling past the control never changes its value.
class QNoMouseWheelFontCombo : public QFontComboBox
{
    Q_OBJECT

public:
    explicit QNoMouseWheelFontCombo(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
