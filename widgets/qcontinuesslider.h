#pragma once

#include <QSlider>

class QMouseEvent;
class QWheelEvent;

// A side-panel slider for integers. A press off the handle jumps straight to
// the pressed position and reports at once; a handle drag reports intermediate
// positions through valueChanging and, with tracking off, reports only once on
// release; the mouse wheel is left to the enclosing panel.
class QContinuesSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QContinuesSlider(QWidget *parent = nullptr);

    // When false the slider stays silent during a handle drag and reports the
    // final value once on release. Owners set it directly.
    bool tracking = true;
    // True from a press off the handle until the next release.
    bool jumped = false;

public slots:
    // Moves the slider silently, then (unless block is set) emits
    // valueChanged(value) with the value as passed, even if the slider clamped
    // it and even when the caller had blocked this slider's signals.
    void setValue(int value, bool block);
    void setValue(int value);

signals:
    void valueChanging(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
