// Feeds arbitrary bytes as a collage project to the project reader, on a
// fresh canvas each time, then shows the canvas in the application's own
// view, fitted to a small window and at 100 % in a window of a common
// screen's size, so what the items and their effects cache and load for the
// screen is reached at the scales and within the viewports the screen gives
// them; and each text as its editor shows it, laid out whole at the
// editor's width. The error boxes the reader shows are closed as soon as
// they appear.

#include "canvas.h"
#include "collagefile.h"
#include "imagefilereader.h"
#include "offscreenapplication.h"
#include "picturereadahead.h"
#include "richtexteditor.h"
#include "sceneview.h"
#include "textcontent.h"
#include "texttrial.h"
#include "texttrialrunner.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBlock>

#include <utility>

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

        // As the application reads a project: pictures up to its allocation
        // limit, and the photos of a project within what memory has to
        // spare, here a machine with a gigabyte free (libFuzzer's default RSS
        // limit is 2 GB).
        installImageReaderAllocationLimit();
        PictureReadAhead::setMemorySource([]() -> std::int64_t { return std::int64_t(1) << 30; });
        // Texts are tried here, not in a process of their own for each
        // input: a text whose layout never ends is libFuzzer's time-out.
        TextTrial::setInProcess(true);

        project = folder.filePath(QStringLiteral("fuzz.rvx2"));
        // The pictures the seeds name by a path relative to their project,
        // which the tests that write them keep beside it.
        for (const auto &[name, colour] : { std::pair { "red.png", Qt::red }, std::pair { "blue.png", Qt::blue } }) {
            QImage picture(60, 40, QImage::Format_RGB32);
            picture.fill(colour);
            picture.save(folder.filePath(QLatin1String(name)));
        }

        // A small window, on screen before any project: a canvas that
        // follows its view takes the viewport's size, as in the application.
        // Never deleted, as the application object is not: Qt's own globals
        // are gone by the time this environment is destroyed at exit.
        view = new SceneView;
        view->resize(256, 192);
        view->show();
        editor = new RichTextEditor;
        editor->setFrameStyle(0);
        editor->resize(TextTrialRunner::editorArea());
        editor->setAttribute(Qt::WA_DontShowOnScreen);
        editor->show();
    }

    QApplication *app = nullptr;
    BoxCloser closer;
    QTemporaryDir folder;
    QString project;
    SceneView *view = nullptr;
    RichTextEditor *editor = nullptr;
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
    // Paths relative to the project resolve in its folder, where the seeds'
    // pictures are.
    canvas->baseDir = QDir(environment.folder.path());
    if (loadCollageFile(environment.project, canvas, false)) {
        // The whole canvas in the window, as "Fit in" shows it: the items
        // paint their on-screen copies, and effects their pixmaps, at the
        // view's scale and clipped to its viewport.
        SceneView &view = *environment.view;
        view.setScene(canvas);
        view.zoomToFit();
        view.viewport()->grab();
        // At 100 %, in a window of a common screen's size.
        view.resize(1280, 800);
        view.setViewScale(1);
        view.viewport()->grab();
        view.setScene(nullptr);
        view.resize(256, 192);
        // Each text in its editor, as a double click shows it.
        for (AbstractContent *item : canvas->contents()) {
            if (auto *text = dynamic_cast<TextContent *>(item)) {
                RichTextEditor &editor = *environment.editor;
                editor.load(text->editorHtml());
                QTextDocument *document = editor.document();
                document->documentLayout()->blockBoundingRect(document->lastBlock());
                editor.viewport()->grab();
            }
        }
    }
    delete canvas;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
