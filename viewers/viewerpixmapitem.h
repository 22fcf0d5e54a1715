#pragma once

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// The picture of a GraphicsImageViewer. Zooming scales the item, never the
// pixmap; but sampling a 100-megapixel pixmap smoothly at 10 % on every frame
// is both slow and aliased. So below 50 % a smooth paint draws from a
// pre-scaled copy, the smallest one of a chain of halvings that is still at
// least as large as the picture on screen: every frame then costs about the
// same whatever the size of the picture. The halvings are made once per
// pixmap on a worker thread, the first time a frame needs them; until they
// are there, frames sample the pixmap quickly (nearest pixel), and the item
// repaints itself smoothly once they arrive.
class ViewerPixmapItem : public QGraphicsPixmapItem
{
public:
    enum { Type = UserType + 1201 };

    ViewerPixmapItem();
    ~ViewerPixmapItem() override;

    int type() const override { return Type; }
    // Smaller copies are being made in the background; the item repaints
    // itself once they are there.
    bool isMakingCopies() const { return m_job != nullptr; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The halving level a smooth paint at devicePixelScale (picture pixels
    // drawn per device pixel) reads from: the largest k with 2^-k >= scale,
    // 0 above 50 %, limited so that the copy keeps at least one pixel.
    static int levelForScale(double devicePixelScale, const QSize &pixmapSize);
    // Each output pixel the mean of a 2 x 2 block (rounded), in a 32-bit
    // format (premultiplied when the picture has alpha, so that transparent
    // pixels do not darken their neighbours). An odd last row or column is
    // left out.
    static QImage halved(const QImage &image);

private:
    struct LevelJob
    {
        std::mutex mutex;
        bool done = false;
        std::vector<QImage> levels;
        std::atomic<bool> cancelled { false };
    };

    // The best copy there is for `level` (halved at most that often; null
    // when there is none yet), starting the worker for the missing ones.
    QImage readyLevel(int level, int *readyAs);
    void startLevelJob(int level);
    void collectLevels();
    void cancelLevelJob();

    qint64 m_levelsKey = 0;
    std::vector<QImage> m_levels; // m_levels[k] is halving k + 1
    std::shared_ptr<LevelJob> m_job;
    QTimer m_jobPoll;
};
