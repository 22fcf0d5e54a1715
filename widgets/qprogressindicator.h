/*
 * Declares a spinner widget whose animation state is a timer id and an angle. startAnimation and
 * stopAnimation switch the timer, timerEvent moves the angle and paintEvent draws from it. The
 * setters work both while it runs and while it is stopped.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A spinner: twelve rounded capsules around the centre, fading behind the
// leading one, turning by one capsule per timer tick.
class QProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    explicit QProgressIndicator(QWidget *parent = nullptr);

    bool isAnimated() const { return m_timerId != -1; }
    int animationDelay() const { return m_delay; }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    QColor color() const { return m_color; }
    // In degrees, a multiple of 30 from 0 to 330.
    int angle() const { return m_angle; }

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(QColor color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    // The id from startTimer, or -1 while stopped.
    int m_timerId = -1;
    // Milliseconds per tick; at 40 a full turn of twelve steps takes about 480 ms.
    int m_delay = 40;
    bool m_displayedWhenStopped = false;
    QColor m_color = Qt::black;
};
