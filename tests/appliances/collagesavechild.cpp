// Saves a collage under a file-size limit, for the test of a write that fails
// partway (a full disk, a quota). Usage: collagesavechild PATH LIMIT
// The process may write at most LIMIT bytes to any one file; the project it
// saves is larger. SIGXFSZ is ignored, so a write past the limit fails with
// EFBIG instead of killing the process. It prints what the user would see:
//   saved: yes|no, modified: yes|no, recent: N, box: TITLE, text: TEXT
// With "held" for LIMIT, termination signals are handled as the application
// handles them; the project is saved once ("saved: yes|no"), then saved over
// and over without the event loop ever running again, after "saving".
#include "canvas.h"
#include "collagefile.h"
#include "modaldialogs.h"
#include "settings.h"
#include "terminationsignals.h"
#include "textcontent.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;

    Canvas canvas(96, 96, nullptr);
    TextContent *text = canvas.createText(QPoint(100, 100));
    text->setPlainText(QString(40000, QLatin1Char('x')));
    Settings::instance();

    if (arguments.at(2) == QLatin1String("held")) {
        const TerminationSignals termination;
        say(QStringLiteral("saved: %1").arg(saveCollageFile(arguments.at(1), &canvas) ? "yes" : "no"));
        say(QStringLiteral("saving"));
        for (;;)
            saveCollageFile(arguments.at(1), &canvas);
    }

    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = arguments.at(2).toULong();
    const rlimit small { limit, limit };
    if (setrlimit(RLIMIT_FSIZE, &small) != 0)
        return 3;

    // The error box, answered as a user would.
    zt::test::Box box;
    zt::test::noteMessageBox(&box);

    const bool saved = saveCollageFile(arguments.at(1), &canvas);
    say(QStringLiteral("saved: %1").arg(saved ? "yes" : "no"));
    say(QStringLiteral("modified: %1").arg(canvas.isModified() ? "yes" : "no"));
    say(QStringLiteral("recent: %1").arg(Settings::instance()->recentUrls().size()));
    say(QStringLiteral("box: ") + box.title);
    say(QStringLiteral("text: ") + box.text);
    return 0;
}
