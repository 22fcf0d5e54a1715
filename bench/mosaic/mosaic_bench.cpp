// Builds one mosaic headless and prints the time of each phase.
//
//   mosaic_bench MASTER TILE_FOLDER [--columns N] [--tile PX] [--interlace]
//                [--no-match] [--out FILE]
//
// Prints the master's, the grid's and the output's sizes, then the time of
// each phase: plan (fit, small picture, tile choice), decode (the chosen
// photos, on every core the process may use), compose, convert (to a pixmap).
// Peak memory is the process's maximum resident set.

#include "mosaicgenerator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(2048);

    QStringList args = app.arguments().mid(1);
    MosaicParameters params;
    QString outFile;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--columns") && i + 1 < args.size())
            params.columns = args[++i].toInt();
        else if (a == QLatin1String("--tile") && i + 1 < args.size())
            params.tileWidth = params.tileHeight = args[++i].toInt();
        else if (a == QLatin1String("--interlace"))
            params.layout = Interlace;
        else if (a == QLatin1String("--no-match"))
            params.matchColor = false;
        else if (a == QLatin1String("--out") && i + 1 < args.size())
            outFile = args[++i];
        else
            positional << a;
    }
    if (positional.size() != 2) {
        std::fprintf(stderr,
            "usage: mosaic_bench MASTER TILE_FOLDER [--columns N] [--tile PX] [--interlace] "
            "[--no-match] [--out FILE]\n");
        return 2;
    }

    MosaicGenerator *generator = MosaicGenerator::instance();
    QElapsedTimer total;
    total.start();
    generator->setMaster(QImage(positional[0]));
    const QDir folder(positional[1]);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        generator->tileFiles << folder.filePath(name);

    const qint64 loadMs = total.elapsed();
    QElapsedTimer timer;
    timer.start();
    MosaicPlan plan;
    const int planned = MosaicStages::plan(generator, params, &plan);
    const qint64 planMs = timer.restart();
    if (planned != MosaicSuccess) {
        std::printf("result %d (no mosaic)\n", planned);
        return planned;
    }
    // Photos that cannot be read are left out as in a run of the application.
    MosaicTileCache cache;
    const int loaded = MosaicStages::loadChosenTiles(generator, params, &plan, &cache);
    const qint64 decodeMs = timer.restart();
    if (loaded != MosaicSuccess) {
        std::printf("result %d (no mosaic)\n", loaded);
        return loaded;
    }
    const QImage out = MosaicStages::compose(plan, cache, params);
    const qint64 composeMs = timer.restart();
    const QPixmap pixmap = QPixmap::fromImage(out);
    const qint64 convertMs = timer.restart();
    if (!outFile.isEmpty())
        out.save(outFile);

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("master %dx%d photos %lld used %lld grid %dx%d output %dx%d\n", generator->master.width(),
        generator->master.height(), qlonglong(generator->tileFiles.size()), qlonglong(cache.size()), plan.columns,
        plan.rows, out.width(), out.height());
    std::printf("master %lld ms, plan %lld ms, decode %lld ms, compose %lld ms, convert %lld ms, total %lld ms, "
                "peak %ld MB\n",
        loadMs, planMs, decodeMs, composeMs, convertMs, total.elapsed(), usage.ru_maxrss / 1024);
    return pixmap.isNull() ? 1 : 0;
}
