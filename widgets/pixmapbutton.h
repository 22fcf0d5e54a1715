#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QSize>

// A flat button that paints one double-resolution icon centred, with rounded
// hover and checked backgrounds and an optional faded look while idle.
class PixmapButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QSize fixedSize READ fixedSize WRITE setFixedSize)
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(bool fadeInactive READ fadeInactive WRITE setFadeInactive)

public:
    explicit PixmapButton(QWidget *parent = nullptr);

    QSize fixedSize() const { return m_fixedSize; }
    void setFixedSize(const QSize &size);
    void setFixedSize(int w, int h) { setFixedSize(QSize(w, h)); }

    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);

    bool fadeInactive() const { return m_fadeInactive; }
    void setFadeInactive(bool fade);

    bool isHovered() const { return m_hovered; }
    qreal pixmapRatio() const { return m_pixmapRatio; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // The checked outline and the hover fill; `hoverWhenDisabled` also shows
    // the hover fill on a disabled button.
    void paintBackground(QPainter &painter, bool hoverWhenDisabled) const;

private:
    QSize m_fixedSize { 32, 32 };
    QPixmap m_pixmap;
    bool m_fadeInactive = false;
    bool m_hovered = false;
    qreal m_screenRatio = 1.0;
    qreal m_pixmapRatio = 1.0;
    bool m_hiDpi = false;
};
