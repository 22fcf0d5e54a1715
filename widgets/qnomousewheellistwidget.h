#pragma once

#include <QListWidget>

class QWheelEvent;

// A list for side panels: the mouse wheel is left to the panel, which
// scrolls, so scrolling past the control never changes its value.
class QNoMouseWheelListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit QNoMouseWheelListWidget(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
