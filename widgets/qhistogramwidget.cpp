/*
 * Turns a picture into 256 relative brightness counts and paints them as side-by-side bars.
 * setImage computes the bins once and stores them, so a repaint only reads numbers and does no
 * image work. A null image leaves the bins empty, which paintEvent shows as plain background.
 */
#include "qhistogramwidget.h"

#include <QPainter>

QHistogramWidget::QHistogramWidget(QWidget *parent)
    : QWidget(parent)
{
}

QList<double> QHistogramWidget::histogram(const QImage &image)
{
    if (image.isNull())
        return {};
    // Scaling to 256 pixels wide bounds the counting for wide pictures, and ARGB32 lets each scan
    // line be read as an array of QRgb.
    const QImage small = image.scaledToWidth(256, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
    QList<double> bins(256, 0.0);
    for (int y = 0; y < small.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(small.constScanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            const QRgb pixel = line[x];
            // Only pixels with the top alpha bit set are counted, that is, alpha 128 and above.
            if (!(pixel & 0x80000000u))
                continue;
            // Luma with weights 11, 16 and 5 over 32.
            const int luma = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
            // The weights add up to 32, so white gives 32 * 255 >> 5 = 255 and the index stays
            // within the 256 bins.
            bins[luma] += 1.0;
        }
    }
    const double largest = *std::max_element(bins.cbegin(), bins.cend());
    if (largest > 0) {
        for (double &bin : bins)
            bin /= largest;
    }
    return bins;
}

void QHistogramWidget::setImage(QImage image)
{
    m_bins = histogram(image);
    update();
}

void QHistogramWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void QHistogramWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const qsizetype n = m_bins.size();
    if (n == 0) {
        painter.fillRect(rect(), m_backgroundColor);
        return;
    }
    const QColor bar(244, 244, 244);
    for (qsizetype i = 0; i < n; ++i) {
        // Both edges are computed from the index, so rounding leaves no gaps: with w = 300 and n =
        // 256, bar 5 covers 5 to 7 and bar 6 covers 7 to 8.
        const int left = int(i * w / n);
        const int right = i + 1 < n ? int((i + 1) * w / n) : w;
        // In a widget narrower than the number of bins some bars get no width.
        if (right <= left)
            continue;
        const int top = int(h - m_bins.at(i) * h);
        painter.fillRect(QRect(left, 0, right - left, top), m_backgroundColor);
        painter.fillRect(QRect(left, top, right - left, h - top), bar);
    }
}
