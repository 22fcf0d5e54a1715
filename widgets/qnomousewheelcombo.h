#pragma once

#include <QComboBox>

class QWheelEvent;

// A combo box for side panels: the mouse wheel is left to the panel, which
// scrolls, so scrolling past the control never changes its value.
class QNoMouseWheelCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit QNoMouseWheelCombo(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
