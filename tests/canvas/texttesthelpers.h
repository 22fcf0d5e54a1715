#pragma once

#include "textcontent.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QTextDocument>

namespace texttest {

// Paragraphs in DejaVu Sans at 32 points, which the set-up installs and which
// covers Latin, Hebrew and Arabic.
inline QString paragraph(const QString &text, const QString &attributes = QString())
{
    return QStringLiteral("<p %1 style=\"font-family:'DejaVu Sans'; font-size:32pt;\">%2</p>")
        .arg(attributes, text.toHtmlEscaped());
}

inline QString html(const QStringList &paragraphs)
{
    QString body;
    for (const QString &text : paragraphs)
        body += paragraph(text);
    return QStringLiteral("<html><body>%1</body></html>").arg(body);
}

// What the item shows.
inline QString plainText(const TextContent &item)
{
    return item.findChild<QTextDocument *>()->toPlainText();
}

// The item's top-left corner in renderBody()'s image.
inline QPoint renderOrigin(const TextContent &item)
{
    return item.boundingRect().toAlignedRect().topLeft();
}

// The item's body drawn alone, into an image of the item's bounds: whatever
// is drawn outside them is lost, as it would be on the screen.
inline QImage renderBody(const TextContent &item)
{
    const QRect bounds = item.boundingRect().toAlignedRect();
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-bounds.topLeft());
    const QRect body = item.contentRect();
    painter.translate(body.topLeft());
    item.paintBody(&painter, QRect(QPoint(0, 0), body.size()), Qt::IgnoreAspectRatio);
    return image;
}

inline bool inked(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 96;
}

// The bounds of the clearly drawn pixels within area (null when none).
inline QRect inkRect(const QImage &image, const QRect &area)
{
    QRect ink;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (inked(image, x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

inline QRect inkRect(const QImage &image)
{
    return inkRect(image, image.rect());
}

// The bands of rows holding ink, top to bottom, each with its ink's bounds.
inline QList<QRect> inkBands(const QImage &image)
{
    QList<QRect> bands;
    int top = -1;
    for (int y = 0; y <= image.height(); ++y) {
        bool any = false;
        for (int x = 0; y < image.height() && x < image.width() && !any; ++x)
            any = inked(image, x, y);
        if (any && top < 0)
            top = y;
        if (!any && top >= 0) {
            bands << inkRect(image, QRect(0, top, image.width(), y - top));
            top = -1;
        }
    }
    return bands;
}

// The mean difference of alpha between two images of drawn text, each cropped
// to its ink and compared over the larger of the two, 0 to 255.
inline double inkDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.copy(inkRect(a));
    const QImage right = b.copy(inkRect(b));
    const int w = std::max(left.width(), right.width());
    const int h = std::max(left.height(), right.height());
    if (w == 0 || h == 0)
        return 255;
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int p = left.rect().contains(x, y) ? qAlpha(left.pixel(x, y)) : 0;
            const int q = right.rect().contains(x, y) ? qAlpha(right.pixel(x, y)) : 0;
            sum += std::abs(p - q);
        }
    return sum / (double(w) * h);
}

} // namespace texttest
