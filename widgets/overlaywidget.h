#pragma once

#include "floatingwidget.h"

#include <memory>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// Where an overlay sits inside its container.
enum OverlayPosition : int {
    Left = 0,
    Right = 1,
    Bottom = 2,
    Top = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
    Center = 8,
};

// A floating widget anchored at one of nine positions of its container, with
// margins, that can fade out instead of vanishing.
class OverlayWidget : public FloatingWidget
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)

public:
    explicit OverlayWidget(FloatingWidgetContainer *container);
    ~OverlayWidget() override;

    int horizontalMargin() const { return m_horizontalMargin; }
    void setHorizontalMargin(int margin);
    int verticalMargin() const { return m_verticalMargin; }
    void setVerticalMargin(int margin);

    OverlayPosition position() const { return m_position; }
    void setPosition(OverlayPosition position);

    void setFadeDuration(int msec);
    bool fadeEnabled() const { return m_fadeEnabled; }
    void setFadeEnabled(bool enabled) { m_fadeEnabled = enabled; }

    void updatePosition() override;

    // The top-left corner of a `size` overlay at `position` in a container of
    // `container`, with the horizontal and vertical margins where they apply.
    static QPoint placement(
        OverlayPosition position, const QSize &size, const QSize &container, int horizontalMargin, int verticalMargin);

public slots:
    void show();
    void hide();
    void hideAnimated();

private slots:
    void setOpacity(double opacity);
    double opacity() const;

private:
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    int m_horizontalMargin = 5;
    int m_verticalMargin = 35;
    bool m_fadeEnabled = false;
    std::unique_ptr<QPropertyAnimation> m_fadeAnimation;
    OverlayPosition m_position = Center;
};
