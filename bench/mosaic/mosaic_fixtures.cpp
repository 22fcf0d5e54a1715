// Writes tile photos for the mosaic benchmark.
//
//   mosaic_fixtures FOLDER COUNT [WIDTH HEIGHT]
//
// COUNT JPEG photos (default 4000 x 3000) with varied colour and texture; every
// seventh carries an EXIF orientation of 6 (stored sideways), and two are
// unreadable (a cut-off file and a text file with a photo's name). Also writes
// master.jpg, a 1600 x 1200 picture to rebuild.

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>
#include <numeric>

namespace {

// Grain, so that the photos compress and decode like real ones rather than
// like smooth drawings.
void addGrain(QImage &image, quint32 seed)
{
    quint32 state = seed * 2654435761u + 1;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int d = int(state & 31) - 16;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + d, 255), qBound(0, qGreen(p) + d, 255), qBound(0, qBlue(p) + d, 255));
        }
    }
}

QImage drawing(int index, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    const QColor a = QColor::fromHsv((index * 47) % 360, 80 + (index * 13) % 150, 90 + (index * 29) % 150);
    const QColor b = QColor::fromHsv((index * 47 + 120) % 360, 120, 60 + (index * 17) % 180);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, w, h);
    gradient.setColorAt(0, a);
    gradient.setColorAt(1, b);
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        painter.setBrush(QColor::fromHsv((index * 31 + i * 67) % 360, 150, 200, 140));
        painter.setPen(Qt::NoPen);
        const int r = h / 10 + (i * 97 + index * 13) % (h / 4);
        painter.drawEllipse(QPoint((i * 733 + index * 101) % w, (i * 397 + index * 57) % h), r, r);
    }
    return image;
}

QImage picture(int index, int w, int h)
{
    QImage image = drawing(index, w / 4, h / 4).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    addGrain(image, quint32(index));
    return image;
}

// A JPEG with an EXIF block that holds only the orientation tag.
QByteArray withOrientation(const QByteArray &jpeg, quint16 orientation)
{
    QByteArray exif("Exif\0\0", 6);
    const char tiff[] = { 'I', 'I', 42, 0, 8, 0, 0, 0, // little-endian header, first IFD at 8
        1, 0, // one entry
        0x12, 0x01, 3, 0, 1, 0, 0, 0, // orientation, SHORT, count 1
        char(orientation), 0, 0, 0, // value
        0, 0, 0, 0 }; // no next IFD
    exif.append(tiff, sizeof tiff);
    QByteArray segment("\xff\xe1", 2);
    const int length = int(exif.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(exif);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: mosaic_fixtures FOLDER COUNT [WIDTH HEIGHT]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = atoi(argv[2]);
    const int w = argc == 5 ? atoi(argv[3]) : 4000;
    const int h = argc == 5 ? atoi(argv[4]) : 3000;
    QDir().mkpath(folder + QLatin1String("/tiles"));

    std::vector<int> indices(size_t(std::max(count - 2, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(indices, [&](int i) {
        const bool sideways = i % 7 == 3;
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture(i, sideways ? h : w, sideways ? w : h).save(&buffer, "JPEG", 88);
        if (sideways)
            jpeg = withOrientation(jpeg, 6);
        QFile file(QStringLiteral("%1/tiles/photo%2.jpg").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly))
            file.write(jpeg);
    });
    if (count >= 2) {
        QFile cut(folder + QLatin1String("/tiles/zz-cut.jpg"));
        QFile firstPhoto(folder + QLatin1String("/tiles/photo00000.jpg"));
        if (cut.open(QIODevice::WriteOnly) && firstPhoto.open(QIODevice::ReadOnly))
            cut.write(firstPhoto.read(600));
        QFile text(folder + QLatin1String("/tiles/zz-notes.jpg"));
        if (text.open(QIODevice::WriteOnly))
            text.write("not a photo\n");
    }
    picture(9999, 1600, 1200).save(folder + QLatin1String("/master.jpg"), "JPEG", 92);
    return 0;
}
