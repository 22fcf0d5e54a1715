// Feeds arbitrary bytes as a collage project to the project reader, on a
// fresh canvas each time, then paints the canvas once as a view would, so
// what the items cache and load for the screen is reached too. The error
// boxes the reader shows are closed as soon as they appear.

#include "canvas.h"
#include "collagefile.h"
#include "imagefilereader.h"
#include "offscreenapplication.h"
#include "picturereadahead.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>

namespace {

class BoxCloser : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

struct Environment
{
    Environment()
    {
        app = offscreenApplication("fuzz_collagefile");
        app->installEventFilter(&closer);
        // As the application reads pictures: up to its allocation limit, and
        // the photos of a project within what memory has to spare, here a
        // machine with a gigabyte free (libFuzzer's default RSS limit is 2 GB).
        installImageReaderAllocationLimit();
        PictureReadAhead::setMemorySource([]() -> std::int64_t { return std::int64_t(1) << 30; });
        project = folder.filePath(QStringLiteral("fuzz.rvx2"));
    }

    QApplication *app = nullptr;
    BoxCloser closer;
    QTemporaryDir folder;
    QString project;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Environment environment;

    QFile file(environment.project);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    auto *canvas = new Canvas(96, 96, nullptr);
    if (loadCollageFile(environment.project, canvas, false)) {
        // A small view of the whole canvas: the items paint their on-screen
        // copies at the scale the painter gives them.
        QImage view(256, 192, QImage::Format_ARGB32_Premultiplied);
        view.fill(Qt::transparent);
        QPainter painter(&view);
        canvas->render(&painter, QRectF(view.rect()), canvas->sceneRect());
    }
    delete canvas;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
