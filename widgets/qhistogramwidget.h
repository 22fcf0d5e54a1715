#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// The brightness histogram of a picture: 256 light bars on a dark background.
class QHistogramWidget : public QWidget
{
public:
    explicit QHistogramWidget(QWidget *parent = nullptr);

    void setImage(QImage image);
    void setBackgroundColor(const QColor &color);

    const QList<double> &bins() const { return m_bins; }
    QColor backgroundColor() const { return m_backgroundColor; }

    // 256 counts normalised so the largest is 1 (all 0 when no pixel is
    // opaque enough to count); empty for a null image.
    static QList<double> histogram(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_bins;
    QColor m_backgroundColor { 34, 34, 34 };
};
