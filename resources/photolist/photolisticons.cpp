// Draws the photo list's placeholder tiles: a ring of dots for a thumbnail
// still loading, a picture frame with a cross for a file that cannot be read.
// Run by the build: photolisticons <output folder>.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

constexpr int Side = 96;
const QColor Grey(0x8c, 0x8c, 0x8c);

QImage canvas()
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage loadingIcon()
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Twelve dots around the centre, fading from the leading one.
    constexpr int dots = 12;
    const QPointF centre(Side / 2.0, Side / 2.0);
    const double radius = Side * 0.32;
    for (int i = 0; i < dots; ++i) {
        const double angle = 2 * M_PI * i / dots - M_PI / 2;
        QColor colour = Grey;
        colour.setAlphaF(0.25 + 0.75 * (dots - i) / dots);
        painter.setBrush(colour);
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        painter.drawEllipse(at, Side * 0.055, Side * 0.055);
    }
    return image;
}

QImage errorIcon()
{
    QImage image = canvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A landscape picture frame with a mountain, crossed out in red.
    const QRectF frame(Side * 0.12, Side * 0.2, Side * 0.76, Side * 0.6);
    painter.setPen(QPen(Grey, Side * 0.045));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, Side * 0.05, Side * 0.05);
    QPainterPath mountain;
    mountain.moveTo(frame.left() + frame.width() * 0.1, frame.bottom() - frame.height() * 0.12);
    mountain.lineTo(frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.35);
    mountain.lineTo(frame.left() + frame.width() * 0.6, frame.top() + frame.height() * 0.6);
    mountain.lineTo(frame.left() + frame.width() * 0.72, frame.top() + frame.height() * 0.48);
    mountain.lineTo(frame.right() - frame.width() * 0.1, frame.bottom() - frame.height() * 0.12);
    mountain.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Grey);
    painter.drawPath(mountain);
    painter.setPen(QPen(QColor(0xd9, 0x3f, 0x3f), Side * 0.07, Qt::SolidLine, Qt::RoundCap));
    const double inset = Side * 0.3;
    painter.drawLine(QPointF(inset, inset), QPointF(Side - inset, Side - inset));
    painter.drawLine(QPointF(Side - inset, inset), QPointF(inset, Side - inset));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: photolisticons <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    if (!loadingIcon().save(out.filePath(QStringLiteral("icon_loading.png")), "PNG"))
        return 1;
    if (!errorIcon().save(out.filePath(QStringLiteral("icon_loading_error.png")), "PNG"))
        return 1;
    return 0;
}
