#pragma once

#include <QLabel>

class QMouseEvent;

// A label that reports a click: clicked() on the release of any mouse button
// pressed on it, wherever the pointer is by then.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit ClickableLabel(const QString &text, QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
