#pragma once

#include <QGraphicsObject>
#include <QPointer>

class QAbstractAnimation;

// A graphics object with an animatable opacity for its own painting, which
// fades in when created and fades out before it deletes itself.
class AbstractDisposeable : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(double contentOpacity READ contentOpacity WRITE setContentOpacity NOTIFY contentOpacityChanged)

public:
    explicit AbstractDisposeable(bool fadeIn, QGraphicsItem *parent = nullptr);

    double contentOpacity() const { return m_contentOpacity; }
    void setContentOpacity(double opacity);

    // Deletes the object from the event loop, with animate after a 300 ms fade.
    virtual void disposeItem(bool animate);

signals:
    void contentOpacityChanged();

private:
    double m_contentOpacity = 1.0;
    QPointer<QAbstractAnimation> m_fadeIn;
};
