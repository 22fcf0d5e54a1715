#pragma once

#include <QSize>
#include <QWidget>

class FloatingWidgetContainer;

// Base of everything that floats over a FloatingWidgetContainer. It starts
// hidden, tracks the container's size and swallows the mouse so clicks on it do
// not reach the widgets underneath.
class FloatingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FloatingWidget(FloatingWidgetContainer *container);

    QSize containerSize() const { return m_containerSize; }
    void setContainerSize(const QSize &size);

    bool takesFocus() const { return m_takesFocus; }
    void setTakesFocus(bool takesFocus) { m_takesFocus = takesFocus; }

    virtual void updatePosition() { }

public slots:
    void hide();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private slots:
    void onContainerResized(QSize container);

private:
    QSize m_containerSize { -1, -1 };
    bool m_takesFocus = false;
};
