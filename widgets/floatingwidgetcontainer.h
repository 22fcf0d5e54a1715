#pragma once

#include <QSize>
#include <QWidget>

// A plain container that reports its size, so floating widgets placed over its
// contents can follow it. Canvas views, photo lists and the main scene area sit
// in one.
class FloatingWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit FloatingWidgetContainer(QWidget *parent = nullptr);

signals:
    void resized(QSize size);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};
