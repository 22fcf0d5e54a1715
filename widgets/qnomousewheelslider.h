#pragma once

#include <QSlider>

class QWheelEvent;

// A slider for side panels: the mouse wheel is left to the panel, which
// scrolls, so scrolling past the control never changes its value.
class QNoMouseWheelSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QNoMouseWheelSlider(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
