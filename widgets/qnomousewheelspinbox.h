#pragma once

#include <QSpinBox>

class QWheelEvent;

// A spin box for side panels: the mouse wheel is left to the panel, which
// scrolls, so scrolling past the control never changes its value.
class QNoMouseWheelSpinbox : public QSpinBox
{
    Q_OBJECT

public:
    explicit QNoMouseWheelSpinbox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
