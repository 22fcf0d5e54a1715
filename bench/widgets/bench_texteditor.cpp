// What the editor's OK and a rich paste into it cost: the "Edit Text" dialog
// opened on a canvas text as a double click opens it, then, timed, on the
// GUI thread:
//   ok     from the click on OK until the item holds the text again (the
//          check of the text, storing it, Qt's import and the item's
//          layout); the text: 100,000 characters as the editor writes them,
//          formatted anew every three characters;
//   paste  a paste of a 60-page page of a browser (HTML on the clipboard)
//          over the whole text, until the editor holds it.
// Medians of RUNS runs, the GUI thread's processor time and wall time in ms.
//   bench_texteditor [RUNS] [ok|paste]
#include "builttexttrial.h"
#include "canvas.h"
#include "editortexts.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "textcontent.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useBuiltTextTrial();
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = std::max(1, arguments.value(1, QStringLiteral("5")).toInt());
    const bool paste = arguments.value(2) == QLatin1String("paste");
    const QString html = paste ? zt::bench::browserPage(56) : zt::bench::formattedEveryThree(100000);

    std::vector<double> cpu;
    std::vector<double> wall;
    for (int run = 0; run < runs; ++run) {
        Canvas canvas(96, 96, nullptr);
        TextContent *item = canvas.createText(QPoint(0, 0));
        if (!paste)
            item->setHtml(html);
        double startCpu = 0;
        double endCpu = 0;
        QElapsedTimer clock;
        qint64 wallNs = 0;
        bool timed = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<RichTextEditorDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timed = true;
            if (paste) {
                auto *mime = new QMimeData;
                mime->setHtml(html);
                QGuiApplication::clipboard()->setMimeData(mime);
                dialog->editor()->selectAll();
                startCpu = threadMs();
                clock.start();
                dialog->editor()->paste();
                endCpu = threadMs();
                wallNs = clock.nsecsElapsed();
                dialog->reject();
                return;
            }
            QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
            startCpu = threadMs();
            clock.start();
            ok->click();
        });
        item->editText();
        if (!timed) {
            std::fprintf(stderr, "the dialog did not open\n");
            return 1;
        }
        if (!paste) {
            endCpu = threadMs();
            wallNs = clock.nsecsElapsed();
        }
        cpu.push_back(endCpu - startCpu);
        wall.push_back(double(wallNs) / 1e6);
    }
    std::printf("%s: %.0f / %.0f ms (CPU / wall), median of %d\n",
        paste ? "paste of a 60-page browser page" : "OK on 100,000 characters formatted every 3", middle(cpu),
        middle(wall), runs);
    return 0;
}
