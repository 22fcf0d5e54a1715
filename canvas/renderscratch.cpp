#include "renderscratch.h"

#include "imagerelease.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

constexpr int keepMs = 3000;

QImage &kept()
{
    static QImage image;
    return image;
}

QTimer *releaseTimer()
{
    static QPointer<QTimer> timer;
    if (!timer && QCoreApplication::instance()) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(keepMs);
        // Its memory goes back off this thread: a picture's buffer takes
        // tens of milliseconds to unmap, and the timer fires on the GUI
        // thread while the user works.
        QObject::connect(timer, &QTimer::timeout, &RenderScratch::releaseOffThread);
    }
    return timer;
}

} // namespace

QImage RenderScratch::take(const QSize &size)
{
    QImage image = std::move(kept());
    kept() = QImage();
    if (image.size() == size && image.isDetached())
        return image;
    image = QImage();
    return QImage(size, QImage::Format_BGR888);
}

void RenderScratch::keep(QImage image)
{
    QTimer *timer = releaseTimer();
    if (!timer)
        return;
    kept() = std::move(image);
    timer->start();
}

void RenderScratch::release()
{
    kept() = QImage();
}

void RenderScratch::releaseOffThread()
{
    if (QTimer *timer = releaseTimer())
        timer->stop();
    ::releaseOffThread(std::exchange(kept(), QImage()));
}

bool RenderScratch::isKept()
{
    return !kept().isNull();
}
