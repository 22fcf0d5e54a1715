// Build tool: renders one SVG into a PNG at a whole multiple of its own size.
//   svgtopng IN.svg OUT.png SCALE
// The scale multiplies the size the SVG's width and height give, so icons are
// drawn in their logical pixels and shipped at double resolution.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: svgtopng IN.svg OUT.png SCALE\n");
        return 2;
    }
    bool ok = false;
    const int scale = args.at(3).toInt(&ok);
    if (!ok || scale < 1 || scale > 16) {
        std::fprintf(stderr, "svgtopng: the scale must be a whole number from 1 to 16\n");
        return 2;
    }

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: %s is not a readable SVG file\n", qPrintable(args.at(1)));
        return 1;
    }
    const QSize size = renderer.defaultSize() * scale;
    if (size.isEmpty() || size.width() > 4096 || size.height() > 4096) {
        std::fprintf(stderr, "svgtopng: %s has no usable size\n", qPrintable(args.at(1)));
        return 1;
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(args.at(2), "PNG")) {
        std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
