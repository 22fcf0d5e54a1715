// Opens one file as the application does and reports what it cost, for the
// test of hostile projects and photos:
//   hostileopenchild project PATH [MB]  the collage: the project read into a
//                                       fresh canvas, then the collage mode
//                                       shown and painted once; with MB, the
//                                       address space capped at that many
//                                       megabytes instead of 3 GB
//   hostileopenchild resave PATH         the same, the project saved
//                                       unchanged into a folder of its own
//                                       after the opening and that file
//                                       opened into another canvas
//   hostileopenchild panorama PATH...   a row panorama stitched on the
//                                       stitching thread
// Message boxes are noted and answered. It prints one "key: value" line each:
//   box: TITLE, text: TEXT (line feeds as \n), fits: yes|no (the box within
//   the screen), details: N (lines of detailed text), items: N, leftOut: N
//   (the pictures the opening left out),
//   resourceBytes: N (the decoded resources the texts hold),
//   redCharacters: N (characters the texts show in pure red),
//   pictureBytes: N (the photos the pictures hold decoded), workingBytes: N
//   (their working copies), startAddressKB: VmSize before the opening,
//   code: N,
//   leftover: FILES (in the work folder or beside the photos),
//   outOfMemory: N (allocations Qt reported as failed), peakKB: VmHWM,
//   addressPeakKB: VmPeak, perPictureKB: the resident memory the opening
//   added for each picture it opened,
//   stallMs: the longest gap between ticks of a 5 ms timer on the GUI thread,
//   busyMs: the most processor time the GUI thread spent in one such gap,
//   and after a resave: saved: yes|no, savedBytes: N, and the box, its
//   text, the items and the pictures left out of the second opening as
//   reopenBox, reopenText, reopenItems and reopenLeftOut.
// The address space is capped so that a file that still exhausts memory
// fails here quickly instead of taking the machine down.
#include "abstractcontent.h"
#include "availablememory.h"
#include "canvas.h"
#include "collageappliance.h"
#include "collagefile.h"
#include "cpixmap.h"
#include "imagefilereader.h"
#include "iqstitchthread.h"
#include "panoramastate.h"
#include "picturecontent.h"
#include "safetextdocument.h"
#include "sceneview.h"
#include "testhost.h"
#include "texttrial.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr rlim_t addressSpaceCap = rlim_t(3) << 30;

int outOfMemory = 0;
QtMessageHandler defaultHandler = nullptr;

void noteMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("out of memory"), Qt::CaseInsensitive))
        ++outOfMemory;
    if (type != QtDebugMsg && type != QtInfoMsg && defaultHandler)
        defaultHandler(type, context, message);
}

void say(const QString &key, const QString &value)
{
    QString line = value;
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    std::fputs(qPrintable(key + QLatin1String(": ") + line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The longest time the GUI thread went without running its event loop, as
// wall-clock time and as the processor time the thread itself spent in that
// gap. On a busy machine the wall-clock gap grows with the load; the thread's
// own time is the freeze the same work causes on an idle one.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            const qint64 busy = threadMs();
            m_longest = qMax(m_longest, now - m_last);
            m_longestBusy = qMax(m_longestBusy, busy - m_lastBusy);
            m_last = now;
            m_lastBusy = busy;
            if (m_ready && m_ready()) {
                m_ready = nullptr;
                m_action();
            }
        });
        m_clock.start();
        m_lastBusy = threadMs();
        m_timer.start();
    }
    qint64 longest() const { return m_longest; }
    qint64 longestBusy() const { return m_longestBusy; }
    // Runs action at the first tick at which ready answers true; that tick
    // has measured everything before it.
    void when(std::function<bool()> ready, std::function<void()> action)
    {
        m_ready = std::move(ready);
        m_action = std::move(action);
    }

private:
    static qint64 threadMs()
    {
        timespec time {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_lastBusy = 0;
    qint64 m_longestBusy = 0;
    std::function<bool()> m_ready;
    std::function<void()> m_action;
};

// Notes every message box once it is laid out and answers it, its keys
// after prefix.
class BoxNoter : public QObject
{
public:
    QString prefix;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                QMetaObject::invokeMethod(
                    box,
                    [box, prefix = prefix] {
                        const auto key = [&prefix](const char *name) {
                            const QString key = QLatin1String(name);
                            return prefix.isEmpty() ? key : prefix + key.first(1).toUpper() + key.sliced(1);
                        };
                        const QScreen *screen = box->screen();
                        say(key("box"), box->windowTitle());
                        say(key("text"), box->text());
                        say(key("fits"),
                            screen && box->frameGeometry().height() <= screen->availableGeometry().height()
                                ? QStringLiteral("yes")
                                : QStringLiteral("no"));
                        say(key("details"),
                            QString::number(box->detailedText().isEmpty()
                                    ? 0
                                    : box->detailedText().split(QLatin1Char('\n')).size()));
                        box->accept();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

// Whether a widget has painted.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget)
        : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    bool painted = false;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void finish(const StallMeter &meter)
{
    say(QStringLiteral("outOfMemory"), QString::number(outOfMemory));
    say(QStringLiteral("peakKB"), QString::number(zt::processStatusBytes("VmHWM") / 1024));
    say(QStringLiteral("addressPeakKB"), QString::number(zt::processStatusBytes("VmPeak") / 1024));
    say(QStringLiteral("stallMs"), QString::number(meter.longest()));
    say(QStringLiteral("busyMs"), QString::number(meter.longestBusy()));
    QCoreApplication::quit();
}

// Saves canvas unchanged into a folder of its own and opens that file into
// another canvas.
void saveAndReopen(Canvas *canvas, BoxNoter &noter)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.rvx2"));
    say(QStringLiteral("saved"), saveCollageFile(path, canvas) ? QStringLiteral("yes") : QStringLiteral("no"));
    say(QStringLiteral("savedBytes"), QString::number(QFileInfo(path).size()));
    Canvas reopened(96, 96, nullptr);
    noter.prefix = QStringLiteral("reopen");
    loadCollageFile(path, &reopened, false);
    noter.prefix.clear();
    say(QStringLiteral("reopenItems"), QString::number(reopened.contents().size()));
    say(QStringLiteral("reopenLeftOut"), QString::number(reopened.leftOutCount()));
}

// Everything in the folder but the given names.
QStringList leftIn(const QString &folder, const QStringList &expected = {})
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : expected)
        names.removeAll(name);
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    const rlim_t capBytes = argc > 3 && std::strcmp(argv[1], "project") == 0
        ? rlim_t(std::strtoull(argv[3], nullptr, 10)) << 20
        : addressSpaceCap;
    const rlimit cap { capBytes, capBytes };
    if (setrlimit(RLIMIT_AS, &cap) != 0)
        return 3;
    zt::shareAllocatorArenasUnderAddressSpaceLimit();
    defaultHandler = qInstallMessageHandler(noteMessages);

    // Set up as the application starts.
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    installImageReaderAllocationLimit();
    // A case may name another trial program (one that cannot be started).
    if (const QString trial = qEnvironmentVariable("HOSTILE_TEXT_TRIAL"); !trial.isEmpty())
        TextTrial::setProgram(trial);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const QString mode = arguments.at(1);

    BoxNoter noter;
    app.installEventFilter(&noter);
    StallMeter meter;

    auto *canvas = new Canvas(96, 96, nullptr);
    TestHost host;
    std::unique_ptr<CollageAppliance> appliance;

    const bool resave = mode == QLatin1String("resave");
    if (mode == QLatin1String("project") || resave) {
        QTimer::singleShot(0, [&] {
            QElapsedTimer clock;
            clock.start();
            const qint64 residentBefore = zt::processStatusBytes("VmRSS");
            say(QStringLiteral("startAddressKB"), QString::number(zt::processStatusBytes("VmSize") / 1024));
            loadCollageFile(arguments.at(2), canvas, true);
            say(QStringLiteral("loadMs"), QString::number(clock.elapsed()));
            const qint64 residentAdded = zt::processStatusBytes("VmRSS") - residentBefore;
            say(QStringLiteral("items"), QString::number(canvas->contents().size()));
            qint64 resources = 0;
            qint64 redCharacters = 0;
            qint64 pictureBytes = 0;
            qint64 workingBytes = 0;
            for (const QObject *item : canvas->contents()) {
                for (const SafeTextDocument *document : item->findChildren<SafeTextDocument *>()) {
                    resources += SafeTextDocument::ResourceBudget - document->resourceBudgetLeft();
                    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                            if (fragment.fragment().charFormat().foreground().color() == QColor(Qt::red))
                                redCharacters += fragment.fragment().length();
                }
                if (const auto *picture = dynamic_cast<const PictureContent *>(item); picture && picture->pixmap()) {
                    const qint64 pixels = qint64(picture->pixmap()->width()) * picture->pixmap()->height();
                    pictureBytes += pixels * picture->pixmap()->depth() / 8;
                    workingBytes += picture->pixmap()->hasWorkingImage() ? 3 * pixels : 0;
                }
            }
            say(QStringLiteral("resourceBytes"), QString::number(resources));
            say(QStringLiteral("redCharacters"), QString::number(redCharacters));
            say(QStringLiteral("pictureBytes"), QString::number(pictureBytes));
            say(QStringLiteral("workingBytes"), QString::number(workingBytes));
            const auto pictures = canvas->contents().size()
                - std::count_if(canvas->contents().cbegin(), canvas->contents().cend(),
                    [](const QObject *item) { return !dynamic_cast<const PictureContent *>(item); });
            say(QStringLiteral("perPictureKB"), QString::number(pictures > 0 ? residentAdded / 1024 / pictures : 0));
            say(QStringLiteral("leftOut"), QString::number(canvas->leftOutCount()));
            if (resave)
                saveAndReopen(canvas, noter);
            appliance = std::make_unique<CollageAppliance>(canvas, nullptr);
            auto *watch = new PaintWatch(appliance->view()->viewport());
            appliance->addToContainer(&host);
            host.show();
            meter.when([watch] { return watch->painted; }, [&meter] { finish(meter); });
        });
    } else if (mode == QLatin1String("panorama")) {
        const QStringList photos = arguments.mid(2);
        const QString photoFolder = QFileInfo(photos.first()).absolutePath();
        QStringList photoNames;
        for (const QString &photo : photos)
            photoNames << QFileInfo(photo).fileName();
        PanoramaState &state = PanoramaState::instance();
        state.createEngine(0, 0);
        auto *thread = new IQStitchThread(&state, photos);
        QObject::connect(
            thread, &IQStitchThread::threadFinished, &app, [&meter, photoFolder, photoNames](const QImage &, int code) {
                say(QStringLiteral("code"), QString::number(code));
                const QString work
                    = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1String("/Panorama");
                say(QStringLiteral("leftover"),
                    (leftIn(work) + leftIn(photoFolder, photoNames)).join(QLatin1Char(' ')));
                meter.when([] { return true; }, [&meter] { finish(meter); });
            });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
    } else {
        return 2;
    }

    const int result = app.exec();
    if (appliance)
        appliance->removeFromContainer();
    appliance.reset();
    delete canvas;
    return result;
}
