// Build tool: renders one SVG into a PNG.
//   svgtopng IN.svg OUT.png SCALE        at a whole multiple of the SVG's own size
//   svgtopng --size N IN.svg OUT.png     into an N x N square (a square SVG only)
// The scale multiplies the size the SVG's width and height give, so icons are
// drawn in their logical pixels and shipped at double resolution. The square
// form makes the desktop icons, whose sizes are fixed by the icon theme.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr,
        "usage: svgtopng IN.svg OUT.png SCALE\n"
        "       svgtopng --size N IN.svg OUT.png\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();

    bool square = false;
    int number = 0;
    bool ok = false;
    if (args.size() == 4 && args.at(0) == QLatin1String("--size")) {
        square = true;
        number = args.at(1).toInt(&ok);
        args = args.mid(2);
        if (!ok || number < 1 || number > 4096) {
            std::fprintf(stderr, "svgtopng: the size must be a whole number from 1 to 4096\n");
            return 2;
        }
    } else if (args.size() == 3) {
        number = args.at(2).toInt(&ok);
        if (!ok || number < 1 || number > 16) {
            std::fprintf(stderr, "svgtopng: the scale must be a whole number from 1 to 16\n");
            return 2;
        }
    } else {
        return usage();
    }
    const QString in = args.at(0);
    const QString out = args.at(1);

    QSvgRenderer renderer(in);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: %s is not a readable SVG file\n", qPrintable(in));
        return 1;
    }
    const QSize own = renderer.defaultSize();
    if (square && own.width() != own.height()) {
        std::fprintf(stderr, "svgtopng: %s is not square\n", qPrintable(in));
        return 1;
    }
    const QSize size = square ? QSize(number, number) : own * number;
    if (size.isEmpty() || size.width() > 4096 || size.height() > 4096) {
        std::fprintf(stderr, "svgtopng: %s has no usable size\n", qPrintable(in));
        return 1;
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(out, "PNG")) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
