#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QCloseEvent;
class QColorWidget;
class QMouseEvent;
class QPaintEvent;

// A frameless popup holding one colour chooser. It opens at the mouse cursor
// and is kept on the cursor's screen. Owners create it once, on first use,
// and keep it; it is a top-level popup whether or not it has a parent.
class QPopupColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QPopupColorWidget(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const;

signals:
    void colorChanged(QColor color);
    void colorSelected(QColor color);

public slots:
    void showAt(QPoint pos);
    // Places the popup on the screen under the cursor: a popup opened at the
    // cursor only ever moves up or left to stay on it.
    void setGeometry(QRect geom);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QColorWidget *m_colorWidget = nullptr;
};
