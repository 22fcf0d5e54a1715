// What saving a project costs, for projects whose texts hold markup in
// bulk: the project at every bound of all texts, five texts at the bound of
// characters as Qt writes them (weight and colour changing every three
// characters), and a text holding a comment of 3,000,000 "<". For each, in
// turn, RUNS times: the preview painted on its own; the project's document
// made (its preview included); that document written through a QSaveFile as
// Save writes it now, and as QDomDocument::save() wrote it before (the
// previous Save: the same document, then QDom's writer); and the whole Save
// (saveCollageFile). Medians of the GUI thread's processor time and of wall
// time, in ms. A box the open or a save shows is answered at once and named
// under the table: nothing waits on one. The benchmark also builds in a
// checkout from before the one-pass writer, for comparison: there it times
// the preview and the whole Save alone.
//   bench_projectsave [RUNS] [NAME-FILTER]
#include "boundtexts.h"
#include "canvas.h"
#include "collagefile.h"
#include "editortexts.h"
#include "hostilecases.h"
#include "threadtimes.h"

#include <QApplication>
#include <QDomDocument>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

#if __has_include("domwriter.h")
#include "domwriter.h"
#define ZT_ONE_PASS_WRITER 1
#endif
#if __has_include("builttexttrial.h")
#include "builttexttrial.h"
#else
inline void useBuiltTextTrial()
{
}
#endif

namespace {

struct Project
{
    QString name;
    QStringList texts;
};

QList<Project> projects()
{
    using namespace zt::test;
    const QString atTheBound = zt::bench::formattedEveryThree(int(RichTextBounds::MaximumCharacters));
    // The markup a comment takes needs characters beside it.
    const qint64 comment = 3000000;
    const qint64 room = (comment + RichTextBounds::MarkupBase) / RichTextBounds::MarkupPerCharacter + 1;
    const QString commented = storedText(
        QStringLiteral("<!--%1--><p>%2</p>").arg(QString(comment, QLatin1Char('<')), QString(room, QLatin1Char('x'))));
    return {
        { QStringLiteral("project at every bound"), textsAtEveryBound() },
        // As many as a project's elements allow.
        { QStringLiteral("two Qt-written texts at the character bound"), QStringList(2, atTheBound) },
        { QStringLiteral("a comment of 3,000,000 <"), { commented } },
    };
}

#ifdef ZT_ONE_PASS_WRITER
bool writeWithDomWriter(const QDomDocument &document, const QString &path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && DomWriter::write(document, &file, 2) && file.commit();
}
#endif

bool writeWithQDom(const QDomDocument &document, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&file);
    document.save(stream, 2, QDomNode::EncodingFromDocument);
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

// Answers every message box as it shows, with its accepting button, and
// keeps what it said.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                said << box->windowTitle() + QStringLiteral(": ") + box->text().left(200);
                box->accept();
            }
        });
        m_timer.start();
    }
    QStringList said;

private:
    QTimer m_timer;
};

QString ms(const Times &times)
{
    return QStringLiteral("%1 / %2").arg(qRound(times.cpu)).arg(qRound(times.wall));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useBuiltTextTrial();
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = std::max(1, arguments.value(1, QStringLiteral("3")).toInt());
    const QString filter = arguments.value(2);

    BoxAnswerer boxes;
    QTemporaryDir folder;
    std::printf("%d runs, alternated; medians, CPU / wall ms\n\n", runs);
    std::printf("| project | file KiB | preview | document (preview included) | write now | write before (QDom) "
                "| Save now | Save before (document + QDom) |\n|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    for (const Project &project : projects()) {
        if (!filter.isEmpty() && !project.name.contains(filter))
            continue;
        const QString source = folder.filePath(QStringLiteral("source.rvx2"));
        const QString saved = folder.filePath(QStringLiteral("saved.rvx2"));
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(textProject(project.texts)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(source));
            return 1;
        }
        file.close();
        Canvas canvas(96, 96, nullptr);
        if (!loadCollageFile(source, &canvas, false)) {
            std::fprintf(stderr, "%s does not open: %s\n", qPrintable(project.name),
                qPrintable(boxes.said.join(QLatin1String("; "))));
            boxes.said.clear();
            continue;
        }
        Samples preview, made, now, before, saveNow;
        bool written = true;
        for (int run = 0; run < runs; ++run) {
            preview.add(
                timed([&] { canvas.renderImage(QSize(48, 48), Qt::KeepAspectRatio, true, QImage::Format_ARGB32); }));
#ifdef ZT_ONE_PASS_WRITER
            QDomDocument document;
            made.add(timed([&] { document = collageDocument(&canvas); }));
            now.add(timed([&] { written = writeWithDomWriter(document, saved) && written; }));
            before.add(timed([&] { written = writeWithQDom(document, saved) && written; }));
#endif
            saveNow.add(timed([&] { written = saveCollageFile(saved, &canvas) && written; }));
        }
        // -1 where this checkout has no such step.
        const Times document = made.median();
        const Times old = before.median();
        std::printf("| %s | %lld | %s | %s | %s | %s | %s | %s |%s\n", qPrintable(project.name),
            QFileInfo(saved).size() / 1024, qPrintable(ms(preview.median())), qPrintable(ms(document)),
            qPrintable(ms(now.median())), qPrintable(ms(old)), qPrintable(ms(saveNow.median())),
            qPrintable(ms({ document.cpu + old.cpu, document.wall + old.wall })), written ? "" : " (a write failed)");
        std::fflush(stdout);
    }
    for (const QString &box : std::as_const(boxes.said))
        std::printf("\nA box showed: %s\n", qPrintable(box));
    return 0;
}
