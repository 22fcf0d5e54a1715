#pragma once

#include "longwork.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSize>

class QPainter;
class QPixmap;

// The canvas's background picture as a view shows it. Sampling a 24-megapixel
// photo or a mosaic of several hundred megapixels smoothly on every exposure
// stalls panning and zooming, so the screen is painted from a copy of the
// visible part of the picture scaled to the device pixels it covers: each
// frame then costs about the same whatever the picture's size. The copy is
// made on a worker thread; until it is there a frame samples the picture
// quickly (nearest pixel), or stretches the previous copy of the same picture,
// and ready() asks the owner to repaint once it arrives. Output (export,
// print) never comes here: it draws the picture itself at full quality.
class BackdropCache : public QObject
{
    Q_OBJECT

public:
    explicit BackdropCache(QObject *parent = nullptr);
    ~BackdropCache() override;

    // Draws picture fitted into box by mode (as the picture item draws its
    // body for output), for the painter's current transform and device.
    void paint(QPainter *painter, const QPixmap &picture, const QRect &box, Qt::AspectRatioMode mode);
    // Forgets the copy (the picture went away).
    void clear();
    // The picture changed in place (a new mask): makes the copy the last
    // paint drew again from it, with the scaling handed to run, so that the
    // next paint shows it smoothly at once. Without such a copy, nothing.
    void remake(const QPixmap &picture, const LongWorkRunner &run);
    // Whether the last paint drew from a copy made for it, and that copy's
    // size in device pixels.
    bool lastPaintWasExact() const { return m_lastPaintExact; }
    QSize copySize() const { return m_copy.size(); }

    // The part sourceRect of source smoothly scaled to size; the part is read
    // in place, not copied first.
    static QImage scaledCopy(const QImage &source, const QRect &sourceRect, const QSize &size);

signals:
    void ready();

private:
    struct Key
    {
        qint64 pictureKey = 0;
        QRect sourceRect;
        QSize size;

        friend bool operator==(const Key &, const Key &) = default;
    };

    void request(const Key &key, const QPixmap &picture);
    void start(const Key &key, const QImage &source);
    void collect();

    Key m_key;
    QImage m_copy;
    // The job running, and the one wanted after it (null picture: none).
    Key m_jobKey;
    // Set by clear(): the running job's copy is of a picture gone.
    bool m_jobStale = false;
    QFutureWatcher<QImage> m_watcher;
    Key m_nextKey;
    QImage m_nextSource;
    bool m_lastPaintExact = false;
};
