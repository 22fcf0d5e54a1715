// Draws the mosaic's mask templates and their menu icons.
//
//   zt_maskart OUTPUT_FOLDER
//
// Writes mask_1.png .. mask_8.png (300 x 300) and mask_N_small.png (60 x 60),
// all 8-bit RGBA. Only a template's alpha channel matters: opaque inside the
// shape. The icons show the same shape in a light grey that reads on the dark
// menus.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

constexpr double size = 300.0;
constexpr QPointF centre(150.0, 150.0);

QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

QPainterPath square(double inset)
{
    QPainterPath path;
    path.addRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset));
    return path;
}

// Points every `step` along the edges of the square inset by `inset`.
QList<QPointF> edgePoints(double inset, double step)
{
    QList<QPointF> points;
    const double length = size - 2 * inset;
    const int n = qRound(length / step);
    for (int i = 0; i <= n; ++i) {
        const double t = inset + length * i / n;
        points << QPointF(t, inset) << QPointF(t, size - inset);
        if (i > 0 && i < n)
            points << QPointF(inset, t) << QPointF(size - inset, t);
    }
    return points;
}

QPainterPath fullSquare()
{
    return square(0);
}

// A postage stamp: round bites taken out all along the edge.
QPainterPath perforatedStamp()
{
    QPainterPath bites;
    for (const QPointF &p : edgePoints(8, 24))
        bites.addPath(circle(p, 8.5));
    return square(8).subtracted(bites);
}

// A lace edge of small scallops with a line of transparent dots inside it.
QPainterPath laceEdge()
{
    QPainterPath shape = square(22);
    for (const QPointF &p : edgePoints(22, 20))
        shape = shape.united(circle(p, 11));
    QPainterPath dots;
    for (const QPointF &p : edgePoints(38, 12))
        dots.addPath(circle(p, 3));
    return shape.subtracted(dots);
}

// An ornamental edge: large lobes with curled notches between them.
QPainterPath scrolledEdge()
{
    QPainterPath shape = square(40);
    const QList<QPointF> lobes = edgePoints(40, 44);
    for (const QPointF &p : lobes)
        shape = shape.united(circle(p, 26));
    QPainterPath curls;
    for (int i = 0; i < lobes.size(); ++i) {
        // A small curl cut into each lobe, turned away from the centre.
        const QPointF p = lobes[i];
        const QPointF away = p - centre;
        const double len = std::hypot(away.x(), away.y());
        const QPointF dir = len > 0 ? away / len : QPointF(0, -1);
        curls.addPath(circle(p + dir * 12, 6));
    }
    return shape.subtracted(curls);
}

QPainterPath starPolygon(int points, double outer, double inner, double rotation)
{
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = rotation + M_PI * i / points;
        polygon << centre + QPointF(r * std::sin(a), -r * std::cos(a));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// A round seal: a toothed rim with a thin transparent ring inside it.
QPainterPath toothedSeal()
{
    const QPainterPath rim = starPolygon(48, 149, 137, 0);
    QPainterPath ring = circle(centre, 124).subtracted(circle(centre, 119));
    return rim.subtracted(ring);
}

QPainterPath scallopedCircle()
{
    QPainterPath shape = circle(centre, 122);
    const int scallops = 24;
    for (int i = 0; i < scallops; ++i) {
        const double a = 2 * M_PI * i / scallops;
        shape = shape.united(circle(centre + QPointF(122 * std::cos(a), 122 * std::sin(a)), 21));
    }
    return shape;
}

QPainterPath heart()
{
    QPainterPath path;
    path.moveTo(150, 282);
    path.cubicTo(92, 232, 8, 176, 12, 100);
    path.cubicTo(16, 40, 92, 12, 150, 78);
    path.cubicTo(208, 12, 284, 40, 288, 100);
    path.cubicTo(292, 176, 208, 232, 150, 282);
    path.closeSubpath();
    return path;
}

QPainterPath fivePointedStar()
{
    // The inner radius of a regular pentagram: outer x sin(18 deg) / sin(54 deg).
    const double outer = 148;
    return starPolygon(5, outer, outer * std::sin(M_PI / 10) / std::sin(3 * M_PI / 10), 0).translated(0, 8);
}

QImage draw(const QPainterPath &shape, int side, const QColor &colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / size, side / size);
    painter.fillPath(shape, colour);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const std::function<QPainterPath()> shapes[]
        = { fullSquare, perforatedStamp, laceEdge, scrolledEdge, toothedSeal, scallopedCircle, heart, fivePointedStar };
    int n = 1;
    for (const auto &shape : shapes) {
        const QPainterPath path = shape();
        const QString base = QDir(folder).filePath(QStringLiteral("mask_%1").arg(n++));
        if (!draw(path, 300, QColor(24, 24, 24)).save(base + QLatin1String(".png"), "PNG")
            || !draw(path, 60, QColor(220, 220, 220)).save(base + QLatin1String("_small.png"), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(base));
            return 1;
        }
    }
    return 0;
}
