// What the "Edit Text" dialog costs as a user meets it, on a canvas text
// opened as a double click opens it, timed on the GUI thread (its processor
// time, and wall time):
//   open   from the double click until the dialog shows, for the text of
//          each case, held by a project opened a second and a half before
//          (as a user looks at it and reaches for the text);
//   at-once  the same, the double click as soon as the project shows;
//   ok     from the click on OK until the item holds the text again (the
//          check of the text, storing it, Qt's import and the item's
//          layout): the dialog opened on the text, OK pressed unchanged;
//   paste  a paste over the whole text of the dialog of a new item, a second
//          and a half after it shows (as a user reaches for the paste),
//          until the editor holds it: each process's first paste.
// The texts: a 60-page page of a browser (HTML, as a paste brings it) and
// 100,000 characters as the editor writes them, formatted anew every three
// characters; and, opened only, an ordinary text of 490 characters in 12
// installed families. Each run is a process of its own, started from this
// one, so that every paste is the first after the application starts;
// medians of RUNS runs, ms.
//   bench_texteditor [RUNS] [open|at-once|ok|paste]
//   bench_texteditor --one open|at-once|ok|paste page|formatted|ordinary
//                                                                   one run, here
#include "canvas.h"
#include "collagefile.h"
#include "costlytexts.h"
#include "editortexts.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "textcontent.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

// The benchmark also builds in a checkout from before the trial of texts,
// for comparison.
#if __has_include("builttexttrial.h")
#include "builttexttrial.h"
#else
inline void useBuiltTextTrial()
{
}
#endif

namespace {

double threadMs()
{
    timespec time {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double middle(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The page as a paste brings it; the formatted texts as the editor writes
// them.
QString textOf(const QString &name)
{
    if (name == QLatin1String("ordinary"))
        return zt::test::formattedRunsIn(490, 8, zt::test::twelveFamilies());
    return name == QLatin1String("page") ? zt::bench::browserPage(56) : zt::bench::formattedEveryThree(100000);
}

QString described(const QString &name)
{
    if (name == QLatin1String("ordinary"))
        return QStringLiteral("490 characters in 12 families");
    return name == QLatin1String("page") ? QStringLiteral("the 60-page page")
                                         : QStringLiteral("100,000 characters formatted every 3");
}

// The text as an item holds it once made: as Qt writes what it read.
QString heldText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toHtml();
}

// Calls act with the "Edit Text" dialog once it shows (the busy dialog of
// a trial may come before it).
void whenEditorShows(const std::function<void(RichTextEditorDialog *)> &act)
{
    auto *poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto *dialog = qobject_cast<RichTextEditorDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

// The item of a project holding html, saved and opened again as a user
// opens it: the open does what it does for such a text.
TextContent *openedText(Canvas &canvas, const QString &html, const QString &folder)
{
    {
        Canvas saved(96, 96, nullptr);
        saved.createText(QPoint(0, 0))->setHtml(html);
        if (!saveCollageFile(folder + QStringLiteral("/text.rvx2"), &saved))
            return nullptr;
    }
    if (!loadCollageFile(folder + QStringLiteral("/text.rvx2"), &canvas, false))
        return nullptr;
    for (AbstractContent *content : canvas.contents())
        if (auto *text = qobject_cast<TextContent *>(content))
            return text;
    return nullptr;
}

// Runs the event loop for ms.
void look(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One run of what, on the text named: prints "CPU WALL" in ms.
int one(const QString &what, const QString &name)
{
    const QString html = textOf(name);
    Canvas canvas(96, 96, nullptr);
    QTemporaryDir folder;
    TextContent *item = nullptr;
    if (what == QLatin1String("open") || what == QLatin1String("at-once")) {
        item = openedText(canvas, heldText(html), folder.path());
        if (!item) {
            std::fprintf(stderr, "the project did not open\n");
            return 1;
        }
        if (what == QLatin1String("open"))
            look(1500);
    } else {
        item = canvas.createText(QPoint(0, 0));
        if (what != QLatin1String("paste"))
            item->setHtml(heldText(html));
    }
    double startCpu = threadMs();
    QElapsedTimer clock;
    clock.start();
    double cpu = -1;
    double wall = -1;
    whenEditorShows([&](RichTextEditorDialog *dialog) {
        if (what == QLatin1String("open") || what == QLatin1String("at-once")) {
            cpu = threadMs() - startCpu;
            wall = double(clock.nsecsElapsed()) / 1e6;
            dialog->reject();
        } else if (what == QLatin1String("paste")) {
            QTimer::singleShot(1500, dialog, [&, dialog] {
                auto *mime = new QMimeData;
                mime->setHtml(html);
                QGuiApplication::clipboard()->setMimeData(mime);
                dialog->editor()->selectAll();
                startCpu = threadMs();
                clock.start();
                dialog->editor()->paste();
                cpu = threadMs() - startCpu;
                wall = double(clock.nsecsElapsed()) / 1e6;
                dialog->reject();
            });
        } else {
            QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            startCpu = threadMs();
            clock.start();
            ok->click();
        }
    });
    item->editText();
    if (what == QLatin1String("ok")) {
        cpu = threadMs() - startCpu;
        wall = double(clock.nsecsElapsed()) / 1e6;
    }
    if (cpu < 0) {
        std::fprintf(stderr, "the dialog did not open\n");
        return 1;
    }
    std::printf("%.1f %.1f\n", cpu, wall);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useBuiltTextTrial();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("--one"))
        return one(arguments.value(2), arguments.value(3));
    const int runs = std::max(1, arguments.value(1, QStringLiteral("5")).toInt());
    const QStringList whats = arguments.size() > 2 ? QStringList { arguments.at(2) }
                                                   : QStringList { QStringLiteral("open"), QStringLiteral("at-once"),
                                                         QStringLiteral("ok"), QStringLiteral("paste") };
    std::printf("%d runs, each a process of its own; medians, GUI thread CPU / wall, ms\n\n", runs);
    for (const QString &what : whats) {
        for (const QString &name :
            { QStringLiteral("page"), QStringLiteral("formatted"), QStringLiteral("ordinary") }) {
            if (what == QLatin1String("paste") && name != QLatin1String("page"))
                continue;
            if (what == QLatin1String("ok") && name != QLatin1String("formatted"))
                continue;
            std::vector<double> cpu;
            std::vector<double> wall;
            for (int run = 0; run < runs; ++run) {
                QProcess process;
                process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--one"), what, name });
                if (!process.waitForFinished(-1) || process.exitCode() != 0) {
                    std::fprintf(stderr, "a run failed\n");
                    return 1;
                }
                const QList<QByteArray> values = process.readAllStandardOutput().trimmed().split(' ');
                cpu.push_back(values.value(0).toDouble());
                wall.push_back(values.value(1).toDouble());
            }
            std::printf(
                "%s, %s: %.0f / %.0f\n", qPrintable(what), qPrintable(described(name)), middle(cpu), middle(wall));
            std::fflush(stdout);
        }
    }
    return 0;
}
