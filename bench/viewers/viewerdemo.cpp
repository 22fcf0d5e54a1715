// Shows a picture and a warmer copy of it in the comparison viewer, side by
// side and synchronised, zoomed in on the centre.
//
//   viewerdemo [picture]

#include "baimageviewerwidget.h"
#include "imageviewerwidget.h"

#include <QApplication>
#include <QImageReader>
#include <QSplitter>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZT_DEMO_PICTURE);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
        return 1;
    }
    // RGB32 holds four bytes a pixel, so a scan line can be walked as QRgb whatever format the
    // file had. Writing through scanLine detaches warmer from picture, which keeps its own
    // colours. The shift of 30 is clamped: a red of 240 becomes 255, a blue of 20 becomes 0.
    QImage warmer = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < warmer.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(warmer.scanLine(y));
        for (int x = 0; x < warmer.width(); ++x)
            row[x] = qRgb(qMin(255, qRed(row[x]) + 30), qGreen(row[x]), qMax(0, qBlue(row[x]) - 30));
    }

    QSplitter window(Qt::Vertical);
    window.setStyleSheet("background: #222222;");
    auto *comparison = new BAImageViewerWidget(&window);
    auto *single = new ImageViewerWidget(&window);
    window.resize(1400, 900);
    window.show();
    comparison->setSideBySide(true);
    // The pending show and layout events are handled before a picture is set, so that the scale
    // read and multiplied below comes from viewers that already have their size.
    QCoreApplication::processEvents();

    const QPixmap before = QPixmap::fromImage(picture);
    comparison->displayImages(&before, std::make_unique<QPixmap>(QPixmap::fromImage(warmer)));
    comparison->slotZoom(comparison->currentScale() * 1.8);
    single->displayImage(picture);
    single->setFitMode(FitWidth);
    return app.exec();
}
