#include "viewerpixmapitem.h"

#include <QPainter>
#include <QThreadPool>
#include <QtMath>

#include <cmath>
#include <thread>
#include <vector>

namespace {

void halveRows(const QImage &in, QImage &out, int firstRow, int endRow)
{
    const int lastInRow = in.height() - 1;
    const int lastInColumn = in.width() - 1;
    for (int y = firstRow; y < endRow; ++y) {
        const auto *top = reinterpret_cast<const quint32 *>(in.constScanLine(qMin(2 * y, lastInRow)));
        const auto *bottom = reinterpret_cast<const quint32 *>(in.constScanLine(qMin(2 * y + 1, lastInRow)));
        auto *row = reinterpret_cast<quint32 *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int left = qMin(2 * x, lastInColumn);
            const int right = qMin(2 * x + 1, lastInColumn);
            const quint32 a = top[left], b = top[right], c = bottom[left], d = bottom[right];
            // Two channels per 32-bit lane pair: sums of four bytes fit in
            // the 16 bits between them.
            const quint32 rb
                = ((a & 0x00ff00ffu) + (b & 0x00ff00ffu) + (c & 0x00ff00ffu) + (d & 0x00ff00ffu) + 0x00020002u) >> 2;
            const quint32 ag = (((a >> 8) & 0x00ff00ffu) + ((b >> 8) & 0x00ff00ffu) + ((c >> 8) & 0x00ff00ffu)
                                   + ((d >> 8) & 0x00ff00ffu) + 0x00020002u)
                >> 2;
            row[x] = (rb & 0x00ff00ffu) | ((ag & 0x00ff00ffu) << 8);
        }
    }
}

} // namespace

QImage ViewerPixmapItem::halved(const QImage &image)
{
    if (image.isNull())
        return QImage();
    QImage in = image;
    if (in.format() != QImage::Format_RGB32 && in.format() != QImage::Format_ARGB32_Premultiplied)
        in = in.convertToFormat(in.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QImage out(qMax(1, in.width() / 2), qMax(1, in.height() / 2), in.format());
    if (out.isNull())
        return out;

    // Row bands over the cores for large pictures; every output row depends
    // only on its own two input rows, so the result is the same either way.
    const int bands = out.width() * qint64(out.height()) >= (1 << 20)
        ? int(qBound(1u, std::thread::hardware_concurrency(), 8u))
        : 1;
    std::vector<std::thread> workers;
    const int rowsPerBand = (out.height() + bands - 1) / bands;
    for (int band = 1; band < bands; ++band) {
        const int first = band * rowsPerBand;
        const int end = qMin(out.height(), first + rowsPerBand);
        if (first < end)
            workers.emplace_back(halveRows, std::cref(in), std::ref(out), first, end);
    }
    halveRows(in, out, 0, qMin(out.height(), rowsPerBand));
    for (std::thread &worker : workers)
        worker.join();
    return out;
}

int ViewerPixmapItem::levelForScale(double devicePixelScale, const QSize &pixmapSize)
{
    int level = 0;
    if (!(devicePixelScale > 0.0))
        return level;
    while (std::ldexp(1.0, -(level + 1)) >= devicePixelScale && (pixmapSize.width() >> (level + 1)) >= 1
        && (pixmapSize.height() >> (level + 1)) >= 1)
        ++level;
    return level;
}

ViewerPixmapItem::ViewerPixmapItem()
{
    // The worker hands its copies over through the job record; the GUI
    // thread looks for them while a job runs, so no call ever crosses from
    // the worker into an item that may be gone.
    m_jobPoll.setInterval(15);
    QObject::connect(&m_jobPoll, &QTimer::timeout, [this] { collectLevels(); });
}

ViewerPixmapItem::~ViewerPixmapItem()
{
    cancelLevelJob();
}

void ViewerPixmapItem::cancelLevelJob()
{
    if (m_job)
        m_job->cancelled = true;
    m_job.reset();
    m_jobPoll.stop();
}

QImage ViewerPixmapItem::readyLevel(int level, int *readyAs)
{
    const QPixmap source = pixmap();
    if (m_levelsKey != source.cacheKey()) {
        cancelLevelJob();
        m_levels.clear();
        m_levelsKey = source.cacheKey();
    }
    if (int(m_levels.size()) < level && !m_job)
        startLevelJob(level);
    *readyAs = qMin(level, int(m_levels.size()));
    return *readyAs > 0 ? m_levels[*readyAs - 1] : QImage();
}

void ViewerPixmapItem::startLevelJob(int level)
{
    auto job = std::make_shared<LevelJob>();
    const QImage from = m_levels.empty() ? pixmap().toImage() : m_levels.back();
    const int count = level - int(m_levels.size());
    QThreadPool::globalInstance()->start([job, from, count] {
        std::vector<QImage> made;
        QImage current = from;
        for (int i = 0; i < count && !job->cancelled; ++i) {
            QImage half = halved(current);
            if (half.isNull())
                break; // out of memory: the copies made so far will do
            half.setDevicePixelRatio(1.0);
            made.push_back(half);
            current = std::move(half);
        }
        const std::lock_guard<std::mutex> lock(job->mutex);
        job->levels = std::move(made);
        job->done = true;
    });
    m_job = std::move(job);
    m_jobPoll.start();
}

void ViewerPixmapItem::collectLevels()
{
    if (!m_job) {
        m_jobPoll.stop();
        return;
    }
    std::vector<QImage> made;
    {
        const std::lock_guard<std::mutex> lock(m_job->mutex);
        if (!m_job->done)
            return;
        made = std::move(m_job->levels);
    }
    m_job.reset();
    m_jobPoll.stop();
    // A job is cancelled (and dropped) when the pixmap changes, so these
    // belong to the pixmap shown.
    for (QImage &level : made)
        m_levels.push_back(std::move(level));
    update();
}

void ViewerPixmapItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    const QPixmap source = pixmap();
    const QTransform &transform = painter->worldTransform();
    // Fast sampling and rotated views read the pixmap directly: their cost is
    // already bounded by the exposed area.
    if (source.isNull() || transformationMode() != Qt::SmoothTransformation || transform.type() > QTransform::TxScale) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    const qreal deviceRatio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const qreal scale = qMax(qAbs(transform.m11()), qAbs(transform.m22())) * deviceRatio / source.devicePixelRatio();
    const int k = levelForScale(scale, source.size());
    if (k == 0) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    int readyAs = 0;
    const QImage copy = readyLevel(k, &readyAs);
    painter->save();
    if (readyAs > 0) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawImage(QRectF(offset(), source.deviceIndependentSize()), copy, QRectF(copy.rect()));
    } else {
        // Until the copies are made: the quick frame.
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(offset(), source);
    }
    painter->restore();
}
