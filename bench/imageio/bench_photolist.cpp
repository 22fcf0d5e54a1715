// How fast the photo list shows a large folder of camera-sized photos.
//
//   bench_photolist [photos=2000] [runs=3] [heic-every=0]
//
// Makes the photos (4000 x 3000 JPEGs; with heic-every = n, every n-th one a
// HEIC with the 320-pixel thumbnail phones store) in a temporary folder, then per run
// lists them in a fresh, shown photo list and reports, as medians over the
// runs: the time until the list has all rows (its count signal), until every
// tile on the first screen has its thumbnail, until the look-ahead rows are
// done too, and for one page of scrolling down.

#include "imagefilereader.h"
#include "imagefixtures.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "staticimageplugins.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

namespace {

constexpr QSize PhotoSize(4000, 3000);
constexpr int DistinctPhotos = 8;
constexpr int DistinctHeics = 2; // HEVC encoding takes seconds per photo

// Photo-like content: smooth gradients, a pattern and sensor-like noise, so
// the decoder has realistic work (a flat image decodes unrealistically fast).
QImage makePhoto(int seed)
{
    QImage image(PhotoSize, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double wave = std::sin((x + seed * 300) * 0.004) * std::cos(y * 0.006);
            const int r = std::clamp(int(80 + 100 * x / image.width() + 40 * wave) + noise(random), 0, 255);
            const int g = std::clamp(int(60 + 120 * y / image.height() - 30 * wave) + noise(random), 0, 255);
            const int b = std::clamp(int(140 + 60 * wave + seed * 10) + noise(random), 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

// The photo files: a few distinct encodes, each linked under many names (hard
// links where the file system allows, copies elsewhere), so 2,000 files take
// neither minutes to encode nor gigabytes of disk. With heicEvery = n, every
// n-th file is a HEIC.
QStringList makePhotoFiles(const QString &folder, int count, int heicEvery)
{
    QStringList jpegs;
    for (int i = 0; i < DistinctPhotos; ++i) {
        const QString path = QStringLiteral("%1/source_%2.jpg").arg(folder).arg(i);
        if (!makePhoto(i).save(path, "JPEG", 90))
            qFatal("cannot write %s", qPrintable(path));
        jpegs << path;
    }
    QStringList heics;
    for (int i = 0; heicEvery > 0 && i < DistinctHeics; ++i) {
        const QString path = QStringLiteral("%1/source_%2.heic").arg(folder).arg(i);
        const QImage photo = makePhoto(DistinctPhotos + i);
        const QByteArray bytes = fixtures::makeHeif({ photo }, 0, heif_orientation_normal, photo, 320);
        QFile file(path);
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        heics << path;
    }
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const bool heic = heicEvery > 0 && i % heicEvery == heicEvery - 1;
        const QString &source = heic ? heics.at((i / heicEvery) % DistinctHeics) : jpegs.at(i % DistinctPhotos);
        const QString path = QStringLiteral("%1/IMG_%2.%3")
                                 .arg(folder)
                                 .arg(i, 5, 10, QLatin1Char('0'))
                                 .arg(heic ? QStringLiteral("heic") : QStringLiteral("jpg"));
        std::error_code error;
        std::filesystem::create_hard_link(source.toStdString(), path.toStdString(), error);
        if (error && !QFile::copy(source, path))
            qFatal("cannot make %s", qPrintable(path));
        files << path;
    }
    return files;
}

struct RunFigures
{
    double listMs = 0;
    double firstScreenMs = 0;
    double lookAheadMs = 0;
    double scrollPageMs = 0;
    int visibleTiles = 0;
    int thumbnailsMade = 0;
};

RunFigures runOnce(const QStringList &files)
{
    RunFigures figures;
    {
        // The scrolling direction is judged against the last value any list
        // saw; each run starts as a fresh application would.
        IQThumbsViewer reset;
        reset.loadVisibleThumbs(0);
    }
    IQThumbsViewer list;
    list.setLoadingIcon(QStringLiteral(":/data/icon_loading.png"));
    list.setErrorIcon(QStringLiteral(":/data/icon_loading_error.png"));
    list.resize(1280, 800);
    list.show();
    if (!QTest::qWaitForWindowExposed(&list))
        qFatal("the list was not shown");

    QElapsedTimer clock;
    // When each source row got its thumbnail, in milliseconds since the start.
    std::vector<double> madeAt(size_t(files.size()), -1);
    QAbstractItemModel *source = qobject_cast<QSortFilterProxyModel *>(list.model())->sourceModel();
    QObject::connect(source, &QAbstractItemModel::dataChanged, &list,
        [&](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                if (madeAt[size_t(row)] < 0 && source->index(row, 0).data(IQThumbsViewer::ThumbLoadedRole).toBool())
                    madeAt[size_t(row)] = clock.nsecsElapsed() / 1e6;
            }
        });
    QObject::connect(&list, &IQThumbsViewer::countChanged, &list, [&](int) {
        if (figures.listMs == 0)
            figures.listMs = clock.nsecsElapsed() / 1e6;
    });

    clock.start();
    QList<IQThumbsViewer::ItemPtr> items;
    items.reserve(files.size());
    for (const QString &file : files)
        items.append(std::make_shared<IQImageFileItem>(file));
    list.addItems(items);
    figures.lookAheadMs = clock.nsecsElapsed() / 1e6;

    const QRect viewport(QPoint(0, 0), list.viewport()->size());
    for (int row = 0; row < list.count(); ++row) {
        if (!viewport.intersects(list.visualRect(list.model()->index(row, 0))))
            continue;
        ++figures.visibleTiles;
        figures.firstScreenMs = std::max(figures.firstScreenMs, madeAt[size_t(row)]);
    }
    figures.thumbnailsMade = int(std::count_if(madeAt.begin(), madeAt.end(), [](double t) { return t >= 0; }));

    QElapsedTimer scroll;
    scroll.start();
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->value() + list.viewport()->height());
    figures.scrollPageMs = scroll.nsecsElapsed() / 1e6;
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installImageReaderAllocationLimit();
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const int heicEvery = argc > 3 ? std::max(0, atoi(argv[3])) : 0;

    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder");
    QElapsedTimer making;
    making.start();
    const QStringList files = makePhotoFiles(folder.path(), count, heicEvery);
    std::printf("made %d photos of %dx%d (%s) in %.1f s\n", count, PhotoSize.width(), PhotoSize.height(),
        heicEvery > 0 ? qPrintable(QStringLiteral("every %1th a HEIC").arg(heicEvery)) : "all JPEG",
        making.elapsed() / 1000.0);

    // The decoder alone, for comparison: thumbnails of the first photos, by kind.
    std::vector<double> decodeJpeg, decodeHeic;
    for (int i = 0; i < std::min<int>(count, 4 * DistinctPhotos * std::max(1, heicEvery)); ++i) {
        QElapsedTimer one;
        one.start();
        const QImage thumbnail = readImageThumbnail(files.at(i), QSize(120, 120));
        (files.at(i).endsWith(QLatin1String(".heic")) ? decodeHeic : decodeJpeg).push_back(one.nsecsElapsed() / 1e6);
        if (thumbnail.isNull())
            qFatal("cannot read %s", qPrintable(files.at(i)));
    }

    std::vector<double> list, firstScreen, lookAhead, scrollPage;
    RunFigures last;
    for (int run = 0; run < runs; ++run) {
        last = runOnce(files);
        list.push_back(last.listMs);
        firstScreen.push_back(last.firstScreenMs);
        lookAhead.push_back(last.lookAheadMs);
        scrollPage.push_back(last.scrollPageMs);
        std::printf("run %d: list %.1f ms, first screen %.1f ms, look-ahead done %.1f ms, page scroll %.1f ms\n",
            run + 1, last.listMs, last.firstScreenMs, last.lookAheadMs, last.scrollPageMs);
    }
    std::printf("median of %d runs (%d photos, %d tiles on screen, %d thumbnails made):\n", runs, count,
        last.visibleTiles, last.thumbnailsMade);
    std::printf("  list (count signal)          %8.1f ms\n", median(list));
    std::printf("  first screen of thumbnails   %8.1f ms\n", median(firstScreen));
    std::printf("  look-ahead rows done         %8.1f ms\n", median(lookAhead));
    std::printf("  one page scrolled and filled %8.1f ms\n", median(scrollPage));
    std::printf("  one JPEG thumbnail alone     %8.1f ms\n", median(decodeJpeg));
    if (!decodeHeic.empty())
        std::printf("  one HEIC thumbnail alone     %8.1f ms\n", median(decodeHeic));
    return 0;
}
