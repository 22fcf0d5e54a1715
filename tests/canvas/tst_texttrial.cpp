// Texts shown first in a process of their own, under a budget (TextTrial),
// unless their every cost is bounded (TextEnvelope): the shapes of text whose
// layout or paint no count of their markup foresees are refused where a user
// makes them, in the editor (at a paste and at OK) and at a paste onto the
// canvas, and what the user had is kept; the ordinary texts are not tried at
// all, or accepted.
#include "abstractscene.h"
#include "canvas.h"
#include "canvastesthelpers.h"
#include "costlytexts.h"
#include "envelopeinput.h"
#include "modaldialogs.h"
#include "qtwrittentexts.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "richtextreading.h"
#include "testmain.h"
#include "textcontent.h"
#include "textenvelope.h"
#include "texttrial.h"
#include "texttrialrunner.h"
#include "trialrequests.h"

#include <QBuffer>
#include <QClipboard>
#include <QDirIterator>
#include <QDomDocument>
#include <QMap>
#include <QMimeData>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <functional>
#include <sys/types.h>

using canvastest::NotingAsker;

namespace {

// The processes this one has started that still exist, zombies included.
QStringList childProcesses()
{
    QStringList children;
    const QString self = QString::number(QCoreApplication::applicationPid());
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString folder = processes.next();
        QFile status(folder + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("PPid:") && line.mid(5).trimmed() == self.toLatin1())
                children << folder;
    }
    return children;
}

// The processor time this thread spends on work.
qint64 threadNs(const std::function<void()> &work)
{
    const auto now = [] {
        timespec time {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    const qint64 from = now();
    work();
    return now() - from;
}

QStringList filesIn(const QString &folder)
{
    QStringList files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    return files;
}

TextEnvelope::Item stretchedBy(double across, double down)
{
    TextEnvelope::Item item;
    item.stretch = QSizeF(across, down);
    // On the screen of the tests, whatever this one is.
    item.logicalDpi = 96;
    item.pixelRatio = 1;
    return item;
}

TextEnvelope::Item natural()
{
    return stretchedBy(1, 1);
}

// An item of a project, whose body bounds the stretch.
TextEnvelope::Item storedIn(const QSizeF &body)
{
    TextEnvelope::Item item = natural();
    item.stretch.reset();
    item.body = body;
    return item;
}

// Eight small item texts of a project, each its own: the first of first
// characters, each after one longer.
QList<TextTrialRequest::Text> eightItems(int first)
{
    QList<TextTrialRequest::Text> texts;
    for (int i = 0; i < 8; ++i)
        texts.append(
            { QString(), zt::test::formattedRuns(first + i, 8), QSizeF(1, 1), {}, TextTrialRequest::ItemSide });
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(TextEnvelope::Item)

class TestTextTrial : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void envelope_data();
    void envelope();
    void ordinaryProjectsAdmitted_data();
    void ordinaryProjectsAdmitted();
    void costBoundGrows();
    void refusedInTheEditor_data();
    void refusedInTheEditor();
    void refusedOnTheCanvas();
    void editorRefusedAsItOpens_data();
    void editorRefusedAsItOpens();
    void editorTriedAhead();
    void triedAtTheSizeTheCommitGives_data();
    void triedAtTheSizeTheCommitGives();
    void inlinePicturesAccepted();
    void triedWhereAViewMeetsItsGlyphs_data();
    void triedWhereAViewMeetsItsGlyphs();
    void killedAtTheBudgetLeavesNothing();
    void interruptedProcess_data();
    void interruptedProcess();
    void sameVerdictsSideBySide_data();
    void sameVerdictsSideBySide();
    void judgedBeforeTheReference_data();
    void judgedBeforeTheReference();
    void projectJudgedAfterTheReference_data();
    void projectJudgedAfterTheReference();
    void unstartableProgramTriesNothing();
    void budgetCountedFromReadiness();
    void verdictKept();
    void programBesideTheApplication();
};

void TestTextTrial::init()
{
    TextTrial::forgetVerdicts();
}

void TestTextTrial::envelope_data()
{
    using namespace zt::test;
    QTest::addColumn<QString>("html");
    QTest::addColumn<TextEnvelope::Item>("item");
    QTest::addColumn<bool>("admitted");

    TextEnvelope::Item stored = storedIn(QSizeF(3400, 30));
    stored.pointSize = 12;
    TextEnvelope::Item stretched = stored;
    stretched.body = QSizeF(3480, 828);
    const TextEnvelope::Item unevenly = stretchedBy(20, 1);

    QTest::newRow("a new text") << TextContent::storedPlainText(TextContent::placeholderText()).html << natural()
                                << true;
    QTest::newRow("a caption") << formattedRuns(40, 20) << natural() << true;
    QTest::newRow("490 characters in 62 runs") << formattedRuns(490, 8) << natural() << true;
    QTest::newRow("490 characters in 62 runs, stored at their size") << formattedRuns(490, 8) << stored << true;
    QTest::newRow("a note of lines") << TextContent::storedPlainText(QStringLiteral("one\ntwo\nthree")).html
                                     << natural() << true;
    QTest::newRow("a list") << storedText(QStringLiteral("<ul><li>one</li><li>two</li></ul>")) << natural() << true;
    // Out: an item stretched past the glyph cache, more characters than it
    // bounds, markup it does not read.
    QTest::newRow("490 characters stored 27 times their height") << formattedRuns(490, 8) << stretched << false;
    QTest::newRow("stretched unevenly") << formattedRuns(40, 20) << unevenly << false;
    QTest::newRow("2,001 characters") << storedText(
        QStringLiteral("<p>%1</p>").arg(QStringLiteral("xxxxxxxxx ").repeated(201).left(2001)))
                                      << natural() << false;
    QTest::newRow("a run of 301 letters")
        << storedText(QStringLiteral("<p>%1</p>").arg(QString(301, 'x'))) << natural() << false;
    QTest::newRow("a table") << storedText(QStringLiteral("<table><tr><td>x</td></tr></table>")) << natural() << false;
    QTest::newRow("a picture") << storedText(QStringLiteral("<p><img src=\"x.png\" /></p>")) << natural() << false;
    QTest::newRow("a style sheet of its own")
        << storedText(QStringLiteral("<p>x</p>"))
               .replace(QStringLiteral("</style>"), QStringLiteral("p { margin: 9px; }</style>"))
        << natural() << false;
    QTest::newRow("a line height") << storedText(QStringLiteral("<p style=\"line-height:400%\">x</p>")) << natural()
                                   << false;
    QTest::newRow("a margin past its bound")
        << storedText(QStringLiteral("<p style=\"margin-top:501px\">x</p>")) << natural() << false;
    QTest::newRow("a font past its bound")
        << storedText(QStringLiteral("<p style=\"font-size:73pt\">x</p>")) << natural() << false;
    QString families;
    for (int family = 0; family < TextEnvelope::MaximumFamilies; ++family)
        families += QStringLiteral("<span style=\"font-family:'f%1'\">x </span>").arg(family);
    QTest::newRow("one family more than it bounds")
        << storedText(QStringLiteral("<p>%1</p>").arg(families)) << natural() << false;
    QString sizes;
    for (int size = 1; size <= TextEnvelope::MaximumSizes; ++size)
        sizes += QStringLiteral("<span style=\"font-size:%1pt\">x </span>").arg(size);
    QTest::newRow("one size more than it bounds")
        << storedText(QStringLiteral("<p>%1</p>").arg(sizes)) << natural() << false;
    // Every shape of costly text.
    for (const CostlyText &text : costlyTexts())
        QTest::newRow(qPrintable(text.name)) << text.html << natural() << false;

    // Out, though no glyph is drawn large: every size declared counts, the
    // editor shows each as it is. Lines of breaks, or empty paragraphs, at
    // a size whose lines the editor lays out for ever.
    const QString words = QStringLiteral("abcdefghij ").repeated(70);
    QTest::newRow("70 words, then 560 breaks at 10,000 pt")
        << storedText(QStringLiteral("<p>%1</p><p style=\"font-size:10000pt\">%2</p>")
                          .arg(words, QStringLiteral("<br />").repeated(560)))
        << natural() << false;
    QTest::newRow("70 words, then 560 empty paragraphs at 10,000 pt") << storedText(
        QStringLiteral("<p>%1</p>%2").arg(words, QStringLiteral("<p style=\"font-size:10000pt\"></p>").repeated(560)))
                                                                      << natural() << false;
    // A font element's size, and a heading's, is a factor of the item's
    // default font.
    TextEnvelope::Item large = natural();
    large.pointSize = 72;
    TextEnvelope::Item mid = natural();
    mid.pointSize = 24;
    const QString sizeSeven = storedText(QStringLiteral("<p>ab <font size=\"7\">cd</font></p>"));
    QTest::newRow("a font element of size 7 in an item of 72 pt") << sizeSeven << large << false;
    QTest::newRow("a font element of size 7 in an item of 24 pt") << sizeSeven << mid << false;
    QTest::newRow("a heading in an item of 24 pt") << storedText(QStringLiteral("<h1>ab</h1>")) << mid << false;
    // Qt keeps a reference it does not read as it is written: the
    // characters of "&ab ab ... ;" show, here at a size past the cache.
    QTest::newRow("characters of a reference Qt does not read, at 72 pt")
        << storedText(QStringLiteral("<p><span style=\"font-size:8pt\">%1</span><span style=\"font-size:72pt\">&amp;%2;"
                                     "</span></p>")
                          .arg(QStringLiteral("x").repeated(500), QStringLiteral("ab ").repeated(160))
                          .replace(QStringLiteral("&amp;ab"), QStringLiteral("&ab")))
        << natural() << false;
    QTest::newRow("a reference Qt reads as a paragraph")
        << storedText(QStringLiteral("<p>ab&#8233;cd</p>")) << natural() << false;
    // The item's rectangle is as high as a line of its font, and a body
    // 1716 pixels high stretches a line of periods past the glyph cache.
    QTest::newRow("1,900 periods in runs of 250 at 3000 x 1716") << storedText(
        QStringLiteral("<p>%1</p>").arg((QString(250, QLatin1Char('.')) + QLatin1Char(' ')).repeated(8).left(1907)))
                                                                 << storedIn(QSizeF(3000, 1716)) << false;
    QTest::newRow("1,990 letters at 72 pt") << storedText(
        QStringLiteral("<p style=\"font-size:72pt\">%1</p>").arg(QStringLiteral("abcdefghi ").repeated(199)))
                                            << natural() << false;
    QTest::newRow("1,990 letters at 47 pt stretched 1.5 times") << storedText(
        QStringLiteral("<p style=\"font-size:47pt\">%1</p>").arg(QStringLiteral("abcdefghi ").repeated(199)))
                                                                << stretchedBy(1.5, 1) << false;
    // A screen of two device pixels a pixel draws every glyph twice as large.
    TextEnvelope::Item doubled = natural();
    doubled.pixelRatio = 2;
    QTest::newRow("a caption on a screen of pixel ratio 2") << formattedRuns(40, 20) << doubled << false;
    // Glyphs stretched more one way than the other are drawn as outlines
    // in a view zoomed in, as many as show: squeezed, thousands.
    QTest::newRow("stretched 5 times more across than down")
        << formattedRuns(490, 8) << stretchedBy(1.4, 0.28) << false;
    QTest::newRow("490 characters squeezed 16 times across in a project")
        << formattedRuns(490, 8) << storedIn(QSizeF(6191.0 / 16, 70)) << false;
    QTest::newRow("1,990 letters at 47 pt") << storedText(
        QStringLiteral("<p style=\"font-size:47pt\">%1</p>").arg(QStringLiteral("abcdefghi ").repeated(199)))
                                            << natural() << true;
}

// What lies inside the envelope, and so is shown without a trial.
void TestTextTrial::envelope()
{
    QFETCH(QString, html);
    QFETCH(TextEnvelope::Item, item);
    QFETCH(bool, admitted);
    // The rows are the seeds of the envelope's fuzz target.
    if (const QString seeds = qEnvironmentVariable("ZT_ENVELOPE_SEEDS"); !seeds.isEmpty()) {
        QDir().mkpath(seeds);
        QFile seed(QDir(seeds).filePath(
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('/'), QLatin1Char('-'))));
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(zt::test::EnvelopeInput::of(html, item).bytes());
    }
    const TextEnvelope::Measure measure = TextEnvelope::measure(html, RichTextReading::read(html), item);
    QVERIFY2(measure.admitted == admitted, qPrintable(measure.refusal));
}

void TestTextTrial::ordinaryProjectsAdmitted_data()
{
    using namespace zt::test;
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("copies"); // of each text in the project
    QTest::newRow("1000 short formatted texts") << QStringList { formattedRuns(40, 10) } << 1000;
    QTest::newRow("1000 long formatted texts") << QStringList { formattedRuns(490, 8) } << 1000;
    QStringList twoFamilies;
    const QString words = QStringLiteral("Photographs taken along the river at dawn show the mist lifting. ");
    for (int text = 0; text < 60; ++text) {
        QString body;
        for (int written = 0, run = 0; written < 490; written += 20, ++run)
            body += QStringLiteral("<span style=\" font-family:'%1'; font-size:%2pt;\">%3</span>")
                        .arg(run % 2 ? QStringLiteral("Serif") : QStringLiteral("Sans"))
                        .arg(12 + (text + run) % 4 * 4)
                        .arg(words.repeated(10).mid(text + written, std::min(20, 490 - written)));
        twoFamilies << storedText(QStringLiteral("<p>%1</p>").arg(body));
    }
    QTest::newRow("60 texts of 490 characters in 2 families") << twoFamilies << 1;
}

// The items a project holds of ordinary texts, at their own size, are read
// from their elements inside the envelope, and what they may cost together
// is within a project's budget: such a project opens untried.
void TestTextTrial::ordinaryProjectsAdmitted()
{
    QFETCH(QStringList, texts);
    QFETCH(int, copies);
    double bound = 0;
    for (const QString &html : std::as_const(texts)) {
        QDomDocument document;
        QVERIFY(document.setContent(zt::test::textElement(html)));
        const TextEnvelope::Item item = TextEnvelope::itemOf(document.documentElement());
        const TextEnvelope::Measure measure = TextEnvelope::measure(html, RichTextReading::read(html), item);
        QVERIFY2(measure.admitted, qPrintable(measure.refusal));
        bound += copies * TextEnvelope::costBound(measure);
    }
    QVERIFY2(bound <= TextTrial::ProjectBudget, qPrintable(QString::number(bound)));
}

// The cost bound of an admitted text grows with each count it is taken
// from, and a refused text has none.
void TestTextTrial::costBoundGrows()
{
    const auto bound = [](const QString &body, bool curved = false) {
        const QString html = zt::test::storedText(body);
        TextEnvelope::Item item = natural();
        item.curved = curved;
        return TextEnvelope::costBound(html, RichTextReading::read(html), item);
    };
    const QString words = QStringLiteral("abcdefghi ").repeated(20);
    const double base = bound(QStringLiteral("<p>%1</p>").arg(words));
    QVERIFY(std::isfinite(base));
    QVERIFY(bound(QStringLiteral("<p>%1</p>").arg(words.repeated(4))) > base);
    QVERIFY(bound(QStringLiteral("<p>%1</p>").arg(QString(words).replace(QLatin1Char('e'), QChar(0x05d0)))) > base);
    QVERIFY(bound(QStringLiteral("<p>%1</p>").arg(QStringLiteral("<b>abcdefghi </b>").repeated(20))) > base);
    QVERIFY(bound(QStringLiteral("<p style=\"color:#123456; text-decoration: underline;\">%1</p>").arg(words)) > base);
    QVERIFY(bound(QStringLiteral("<p>%1</p>").arg(words), true) > base);
    QCOMPARE(bound(QStringLiteral("<p style=\"font-size:72pt\">%1</p>").arg(words)),
        std::numeric_limits<double>::infinity());
}

void TestTextTrial::refusedInTheEditor_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("atOk"); // else at a paste
    // At OK the text is in this process's editor, which lays it out on one
    // line: so only the shapes whose cost that leaves out are tried there
    // (each costly in the editor alone).
    const QStringList onOneLine { QStringLiteral("a paragraph at 10,000 pt"),
        QStringLiteral("100,000 letters without a break") };
    for (const zt::test::CostlyText &text : zt::test::costlyTexts()) {
        QTest::newRow(qPrintable(text.name + QStringLiteral(", pasted"))) << text.html << false;
        if (onOneLine.contains(text.name))
            QTest::newRow(qPrintable(text.name + QStringLiteral(", at OK"))) << text.html << true;
    }
    // The 20,000 colours cost their editor some 1.8 times its bar quiet,
    // near enough for a core shared with busier work to take them under it;
    // 30,000 cost it more than the bar of an open (twice a made text's), and
    // their item about a third of its own.
    QTest::newRow("30,000 colours without a blank, at OK") << zt::test::colouredRuns(30000) << true;
    // Qt's import alone of this one takes minutes.
    QTest::newRow("20,000 font families, pasted") << zt::test::runsText(
        20000, [](int run) { return QStringLiteral("font-family:'f%1';").arg(run); }, QStringLiteral("xy "))
                                                  << false;
}

// A costly text pasted into the editor is not pasted: the user is told why,
// the editor keeps what was typed and the item its text. What a paste brings
// is tried before this process imports any of it: meanwhile this thread
// spends a fraction of what the trial's process spent before it was stopped.
// OK tries what the item shows: a text costly in its editor alone is taken,
// and its editor's side, tried once the item holds it, keeps its editor from
// opening again, and says why.
void TestTextTrial::refusedInTheEditor()
{
    QFETCH(QString, html);
    QFETCH(bool, atOk);
    NotingAsker asker;
    Canvas canvas(96, 96, nullptr);
    canvas.addText();
    auto *item = static_cast<TextContent *>(canvas.contents().constLast());
    const QString before = item->toHtml();

    // The dialog is not shown: its editor lays nothing out here.
    RichTextEditorDialog dialog;
    item->prepareEditor(dialog);
    RichTextEditor *editor = dialog.editor();
    if (atOk) {
        editor->setLineWrapMode(QTextEdit::NoWrap);
        editor->setHtml(html);
    } else {
        auto *mime = new QMimeData;
        mime->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(mime);
    }
    const QString typed = editor->toHtml();
    QList<TextTrial::Verdict> verdicts;
    TextTrial::setObserver(
        [&verdicts](const TextTrialRequest &, const TextTrial::Verdict &verdict) { verdicts << verdict; });
    qint64 pasteNs = 0;
    qint64 waitMs = 0;
    if (atOk) {
        dialog.accept();
    } else {
        // In place of the whole text: the text the paste makes holds the
        // pasted text alone.
        editor->selectAll();
        QElapsedTimer wait;
        wait.start();
        pasteNs = threadNs([editor] { editor->paste(); });
        waitMs = wait.elapsed();
    }
    TextTrial::setObserver(nullptr);

    if (!atOk) {
        QCOMPARE(verdicts.size(), 1);
        const TextTrial::Verdict &verdict = verdicts.constFirst();
        // Stopped at a budget of some hundred references, or past it; this
        // thread only reads what the paste brings (the envelope's scan, the
        // request), a seventh of the editor's budget at most even for the
        // 400 KB of the sizes, beside its event loop's turns while it waits
        // (about a hundredth of the wait: the longer a busy machine makes
        // the wait, the more of them), a twentieth at most.
        QVERIFY(verdict.referenceMs > 0);
        QVERIFY2(double(pasteNs) < TextTrial::EditorBudget / 7 * verdict.referenceMs * 1e6 + double(waitMs) * 1e6 / 20,
            qPrintable(QStringLiteral("%1 ms; the reference %2 ms, the wait %3 ms")
                           .arg(pasteNs / 1e6)
                           .arg(verdict.referenceMs)
                           .arg(waitMs)));
    }
    if (atOk) {
        QCOMPARE(asker.told, QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        item->commitEdit(dialog);
        QVERIFY(item->toHtml() != before);
        QTRY_VERIFY_WITH_TIMEOUT(!TextTrial::tryingAhead(), 600000);
        // Known from the trial ahead: no process is needed.
        const QString program = TextTrial::program();
        TextTrial::setProgram(QStringLiteral("/nonexistent/zenvoro-tarmeno-texttrial"));
        const bool opened = item->editorSideTried(nullptr);
        TextTrial::setProgram(program);
        QVERIFY(!opened);
        QCOMPARE(asker.told.size(), 1);
        QVERIFY2(asker.told.constFirst().contains(QLatin1String("cannot be opened in the editor"))
                && asker.told.constFirst().contains(QLatin1String("too long")),
            qPrintable(asker.told.constFirst()));
        return;
    }
    QCOMPARE(asker.told.size(), 1);
    QVERIFY2(asker.told.constFirst().contains(QLatin1String("too long")), qPrintable(asker.told.constFirst()));
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(editor->toHtml(), typed);
    QCOMPARE(item->toHtml(), before);
}

// A long text pasted onto the canvas is tried before anything here imports
// it: a text too costly to show, or past the bounds of a text, makes no item
// and says why, and this thread spends a fraction of what importing it alone
// takes.
void TestTextTrial::refusedOnTheCanvas()
{
    NotingAsker asker;
    Canvas canvas(96, 96, nullptr);
    const QString text = QStringLiteral("x\n").repeated(50000);
    const qint64 importNs = threadNs([&text] { TextContent::storedPlainText(text); });
    QGuiApplication::clipboard()->setText(text);
    const qint64 pasteNs = threadNs([&canvas] { canvas.pasteFromClipboard(); });
    QCOMPARE(canvas.contentCount(), 0);
    QCOMPARE(asker.told.size(), 1);
    QVERIFY2(pasteNs * 4 < importNs, qPrintable(QStringLiteral("%1 of %2").arg(pasteNs).arg(importNs)));
}

void TestTextTrial::editorRefusedAsItOpens_data()
{
    QTest::addColumn<QString>("html");
    // Their items cost little; their editors lay them out for ever.
    const QStringList editorOnly { QStringLiteral("a paragraph at 10,000 pt"),
        QStringLiteral("two pictures 5,000,000 pixels high") };
    for (const zt::test::CostlyText &text : zt::test::costlyTexts())
        if (editorOnly.contains(text.name))
            QTest::newRow(qPrintable(text.name)) << text.html;
}

// A text's editor is tried as it opens, on the item's text: one whose editor
// costs past what an opened text may take does not open, the user is told
// why, and the item keeps its text.
void TestTextTrial::editorRefusedAsItOpens()
{
    QFETCH(QString, html);
    NotingAsker asker;
    Canvas canvas(96, 96, nullptr);
    canvas.addText();
    auto *item = static_cast<TextContent *>(canvas.contents().constLast());
    item->setHtml(html);
    const QString before = item->toHtml();
    bool shown = false;
    QPointer<QTimer> watcher = zt::test::whenModalShown<RichTextEditorDialog>(
        [&shown](RichTextEditorDialog *dialog) {
            shown = true;
            dialog->reject();
        },
        600000);
    item->editText();
    delete watcher;
    QVERIFY(!shown);
    QCOMPARE(asker.told.size(), 1);
    QVERIFY2(asker.told.constFirst().contains(QLatin1String("cannot be opened in the editor")),
        qPrintable(asker.told.constFirst()));
    QCOMPARE(item->toHtml(), before);
}

// The editors' sides of texts an open tried are tried while the user looks
// at the canvas: an editor then opens on its text without a trial (here, one
// could not even be made).
void TestTextTrial::editorTriedAhead()
{
    NotingAsker asker;
    Canvas canvas(96, 96, nullptr);
    QList<TextContent *> texts;
    for (int i = 0; i < 3; ++i) {
        canvas.addText();
        texts << static_cast<TextContent *>(canvas.contents().constLast());
        texts.last()->setHtml(zt::test::formattedRunsIn(490 + i, 8, zt::test::twelveFamilies()));
        QVERIFY(!texts.last()->editorTrial().texts.isEmpty());
        texts.last()->tryEditorAhead();
    }
    QVERIFY(TextTrial::tryingAhead());
    QTRY_VERIFY_WITH_TIMEOUT(!TextTrial::tryingAhead(), 600000);

    const QString program = TextTrial::program();
    TextTrial::setProgram(QStringLiteral("/nonexistent/zenvoro-tarmeno-texttrial"));
    QList<bool> opened;
    for (TextContent *text : std::as_const(texts))
        opened << text->editorSideTried(nullptr);
    TextTrial::setProgram(program);
    QCOMPARE(opened, QList<bool>(texts.size(), true));
    QCOMPARE(asker.told, QStringList());
}

void TestTextTrial::triedAtTheSizeTheCommitGives_data()
{
    QTest::addColumn<QSizeF>("stretch");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a new item, at its own size") << QSizeF(1, 1) << true;
    QTest::newRow("stretched 20 times across by its handles") << QSizeF(20, 1) << false;
}

// An edit is tried in the item as the commit will show it: at the item's
// own size, or stretched as the user stretched it, so that glyphs drawn from
// the glyph cache at one size and filled as outlines at another get the
// verdict of the size they will be shown at.
void TestTextTrial::triedAtTheSizeTheCommitGives()
{
    QFETCH(QSizeF, stretch);
    QFETCH(bool, accepted);
    NotingAsker asker;
    Canvas canvas(96, 96, nullptr);
    canvas.addText();
    auto *item = static_cast<TextContent *>(canvas.contents().constLast());
    const QRect body = item->contentRect();
    item->setContentRect(QRect(QPoint(body.left() * int(stretch.width()), body.top() * int(stretch.height())),
                             QSize(body.width() * int(stretch.width()), body.height() * int(stretch.height()))),
        false);
    const QString before = item->toHtml();

    RichTextEditorDialog dialog;
    item->prepareEditor(dialog);
    dialog.editor()->setHtml(zt::test::formattedEveryThree(100000));
    dialog.accept();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(asker.told.isEmpty(), accepted);
    if (accepted) {
        item->commitEdit(dialog);
        QCOMPARE(item->layoutStretch().width(), stretch.width());
    } else {
        QCOMPARE(item->toHtml(), before);
    }
}

// A paragraph of lines with small pictures, which a count of its pictures'
// weight would have refused, is tried and accepted, pasted and at OK.
void TestTextTrial::inlinePicturesAccepted()
{
    const QString html = zt::test::inlinePictures();
    QVERIFY(!TextEnvelope::admits(html, RichTextReading::read(html), natural()));
    NotingAsker asker;
    Canvas canvas(96, 96, nullptr);
    RichTextEditorDialog dialog;
    TextContent *item = canvastest::pasteIntoNewText(canvas, dialog, html);
    dialog.accept();
    QCOMPARE(asker.told, QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    item->commitEdit(dialog);
    QVERIFY(item->toHtml().contains(QLatin1String("line 149 of the note")));
}

void TestTextTrial::triedWhereAViewMeetsItsGlyphs_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QRect>("body"); // null: the text's own size
    QTest::addColumn<double>("zoom"); // 0: the item whole in a view

    // A line of large red letters below forty lines of a small period: a
    // view on the item's corner shows none of them.
    const QString below = zt::test::storedText(QStringLiteral("<p>.</p>").repeated(40)
        + QStringLiteral("<p><span style=\" font-size:72pt; color:#ff0000;\">%1</span></p>")
              .arg(QString(40, QLatin1Char('W'))));
    QTest::newRow("100 %, glyphs below the corner") << below << QRect() << 1.0;
    QTest::newRow("the largest zoom, glyphs below the corner") << below << QRect() << AbstractScene::MaximumViewScale;
    // Red letters stretched a hundred times their height, the item centred
    // on the canvas: the corner shows only the blank above them.
    const QString letters
        = zt::test::storedText(QStringLiteral("<p><span style=\" font-size:72pt; color:#ff0000;\">%1</span></p>")
                                   .arg(QString(60, QLatin1Char('W'))));
    QTest::newRow("whole, glyphs stretched down") << letters << QRect(-5000, -5000, 10000, 10000) << 0.0;
}

// The item's side paints where a view meets the item's glyphs, though none
// shows where a view on its corner would: where they crowd at 100 % and at
// the largest zoom, and the item whole where it is larger than a view.
void TestTextTrial::triedWhereAViewMeetsItsGlyphs()
{
    QFETCH(QString, html);
    QFETCH(QRect, body);
    QFETCH(double, zoom);
    const TextTrialRequest::Text text { zt::test::textElement(html, body), QString(), QSizeF(), {},
        TextTrialRequest::ItemSide };
    TextTrialRequest::Display display = TextTrial::display();
    display.view = QSize(800, 600);
    TextTrialRunner runner(display, QDir::currentPath(), true);
    runner.prepare(text);
    runner.take(text);
    if (zoom > 0)
        runner.paint(zoom);
    else
        runner.paintWhole();
    // The last paint shows the red letters; whole, along the view's width.
    QRect inked;
    const QImage &painted = runner.lastPaint();
    for (int y = 0; y < painted.height(); y += 2) {
        for (int x = 0; x < painted.width(); x += 2) {
            const QRgb pixel = painted.pixel(x, y);
            if (qAlpha(pixel) > 128 && qRed(pixel) > 160 && qGreen(pixel) < 96)
                inked |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!inked.isEmpty());
    if (zoom == 0)
        QVERIFY2(inked.width() > painted.width() / 2, qPrintable(QString::number(inked.width())));
    runner.finish();
}

// A process killed at its budget leaves neither a process nor a file behind.
void TestTextTrial::killedAtTheBudgetLeavesNothing()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    qputenv("TMPDIR", temporary.path().toUtf8());

    const TextTrialRequest request = zt::test::projectRequest(
        { { zt::test::textElement(zt::test::costlyTexts().constFirst().html, QRect(), zt::test::Written::StandIn),
            QString() } });
    TextTrialRequest shown = request;
    shown.display = TextTrial::display();
    const QStringList before = childProcesses();
    TextTrial::setProcesses(1);
    const TextTrial::Verdict verdict = TextTrial::run(shown);
    TextTrial::setProcesses(0);
    qunsetenv("TMPDIR");
    QCOMPARE(verdict.outcome, TextTrial::Outcome::TooLong);
    QCOMPARE(verdict.text, 0);
    // The trial takes a process kept from an earlier one, if any: of those
    // kept, one fewer is left at least (those kept for text shown otherwise
    // are let go too); none is new.
    const QStringList after = childProcesses();
    QVERIFY(after.size() <= std::max<qsizetype>(0, before.size() - 1));
    for (const QString &child : after)
        QVERIFY2(before.contains(child), qPrintable(child));
    QCOMPARE(filesIn(temporary.path()), QStringList());
}

void TestTextTrial::interruptedProcess_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("everyProcess");
    QTest::addColumn<QString>("html");
    QTest::addColumn<TextTrial::Outcome>("outcome");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("processes");
    const QString costly = zt::test::costlyTexts().constFirst().html;
    const QString ordinary = zt::test::formattedRuns(3000, 8);
    // The process tried anew decides; tried again in vain, the text is not
    // tried, and the user is told why; so too where several try its sides.
    QTest::newRow("killed once") << int(SIGKILL) << false << costly << TextTrial::Outcome::TooLong << QString() << 1;
    QTest::newRow("starved once") << int(SIGSTOP) << false << costly << TextTrial::Outcome::TooLong << QString() << 1;
    QTest::newRow("killed every time") << int(SIGKILL) << true << ordinary << TextTrial::Outcome::NotTried
                                       << QStringLiteral("it ended without an answer") << 1;
    QTest::newRow("starved every time") << int(SIGSTOP) << true << ordinary << TextTrial::Outcome::NotTried
                                        << QStringLiteral("it did not answer in time") << 1;
    QTest::newRow("two processes killed every time") << int(SIGKILL) << true << ordinary << TextTrial::Outcome::NotTried
                                                     << QStringLiteral("it ended without an answer") << 2;
}

// A process killed or stopped from outside while it tries a text: the
// verdict is what a process wrote, never how one ended, and neither a
// process nor a file is left.
void TestTextTrial::interruptedProcess()
{
    QFETCH(int, signal);
    QFETCH(bool, everyProcess);
    QFETCH(QString, html);
    QFETCH(TextTrial::Outcome, outcome);
    QFETCH(QString, detail);
    QFETCH(int, processes);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    qputenv("TMPDIR", temporary.path().toUtf8());
    TextTrial::setProcesses(processes);
    // A stopped process gains no processor time; one starved by a busy
    // machine gains some within this, however busy.
    TextTrial::setStallLimitMs(3000);
    QStringList struck;
    QTimer strike;
    strike.callOnTimeout([&] {
        for (const QString &child : childProcesses()) {
            if (struck.contains(child) || (!everyProcess && !struck.isEmpty()))
                continue;
            struck << child;
            ::kill(pid_t(QFileInfo(child).fileName().toLongLong()), signal);
        }
    });
    strike.start(5);

    // A text for each process.
    TextTrialRequest request = zt::test::projectRequest(QList<TextTrialRequest::Text>(
        processes, { zt::test::textElement(html, QRect(), zt::test::Written::StandIn), QString() }));
    request.display = TextTrial::display();
    const TextTrial::Verdict verdict = TextTrial::run(request);
    strike.stop();
    TextTrial::setStallLimitMs(0);
    TextTrial::setProcesses(0);
    qunsetenv("TMPDIR");

    QVERIFY(!struck.isEmpty());
    QVERIFY2(verdict.outcome == outcome, qPrintable(verdict.detail));
    QCOMPARE(verdict.detail, detail);
    QCOMPARE(childProcesses(), QStringList());
    QCOMPARE(filesIn(temporary.path()), QStringList());
}

void TestTextTrial::sameVerdictsSideBySide_data()
{
    QTest::addColumn<int>("processes");
    QTest::newRow("one process") << 1;
    QTest::newRow("two processes") << 2;
    QTest::newRow("three processes") << 3;
}

// However many processes share a project's texts, each comes to the same
// verdict. Each item costs 11 references more than it would, far from its
// budget; beside 300 references of texts shown untried, the project's
// budget (360) holds the first five of eight, whatever order the processes
// tried them in, and refuses the rest by its total.
void TestTextTrial::sameVerdictsSideBySide()
{
    QFETCH(int, processes);
    const QList<TextTrialRequest::Text> texts = eightItems(200);
    TextTrialRequest request = zt::test::projectRequest(texts);
    request.display = TextTrial::display();
    TextTrial::Options options;
    options.bar = TextTrial::Bar::Opened;
    options.untriedCost = 300;
    TextTrial::setProcesses(processes);
    TextTrial::setAddedCost(11);
    // The cores each process may run on, as last seen while it tries texts,
    // and any core two of them kept to at once.
    QMap<QString, QString> seen;
    QStringList shared;
    QTimer look;
    look.callOnTimeout([&] {
        QStringList now;
        for (const QString &child : childProcesses()) {
            QFile status(child + QStringLiteral("/status"));
            if (!status.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> lines = status.readAll().split('\n');
            if (lines.contains("State:\tZ (zombie)"))
                continue;
            for (const QByteArray &line : lines)
                if (line.startsWith("Cpus_allowed_list:"))
                    now << (seen[child] = QString::fromLatin1(line.mid(18).trimmed()));
        }
        if (now.size() <= QThread::idealThreadCount())
            for (const QString &core : std::as_const(now))
                if (!core.contains(u'-') && now.count(core) > 1)
                    shared << core;
    });
    look.start(5);
    const TextTrial::Verdict verdict = TextTrial::run(request, options);
    look.stop();
    const QStringList cores = seen.values();
    TextTrial::setAddedCost(0);
    TextTrial::setProcesses(0);

    QList<TextTrial::Outcome> expected(5, TextTrial::Outcome::Accepted);
    expected.append(QList<TextTrial::Outcome>(3, TextTrial::Outcome::ProjectTooLong));
    QCOMPARE(QList<TextTrial::Outcome>(verdict.outcomes.cbegin(), verdict.outcomes.cend()), expected);
    QCOMPARE(verdict.outcome, TextTrial::Outcome::ProjectTooLong);
    QCOMPARE(verdict.text, 5);
    QVERIFY2(verdict.projectCost >= 355 && verdict.projectCost <= TextTrial::ProjectBudget,
        qPrintable(QString::number(verdict.projectCost)));

    // Each process keeps to one core, measuring its reference and its texts
    // there; processes side by side to cores of their own, where there are
    // enough.
    QVERIFY(cores.size() >= processes);
    for (const QString &core : cores)
        QVERIFY2(!core.contains(u'-') && !core.contains(u','), qPrintable(core));
    QCOMPARE(shared, QStringList());
}

void TestTextTrial::judgedBeforeTheReference_data()
{
    QTest::addColumn<double>("slowdown");
    QTest::addColumn<bool>("measured");
    // An ordinary text at an open costs far less than its budget counted in
    // the least reference: accepted before its process measured one.
    QTest::newRow("ordinary") << 1.0 << false;
    // Seen a hundred times slower, it costs more than that: tried again after
    // a reference, and accepted against it, as on a slower machine.
    QTest::newRow("past what the least reference allows") << 100.0 << true;
}

void TestTextTrial::judgedBeforeTheReference()
{
    QFETCH(double, slowdown);
    QFETCH(bool, measured);
    TextTrialRequest request = zt::test::projectRequest({ { QString(), zt::test::formattedRuns(300, 8) } });
    request.display = TextTrial::display();
    // Shown otherwise than in the tests before: a process of its own.
    request.display.logicalDpi += 1;
    TextTrial::Options options;
    options.bar = TextTrial::Bar::Opened;
    TextTrial::setSlowdown(slowdown);
    const TextTrial::Verdict verdict = TextTrial::run(request, options);
    TextTrial::setSlowdown(1);
    QCOMPARE(verdict.outcome, TextTrial::Outcome::Accepted);
    QCOMPARE(verdict.referenceMs > 0, measured);
    QVERIFY(verdict.costs.at(0).item >= 0);
}

void TestTextTrial::projectJudgedAfterTheReference_data()
{
    QTest::addColumn<int>("processes");
    QTest::newRow("one process") << 1;
    QTest::newRow("three processes") << 3;
}

// A project's texts tried before a reference are accepted while what they
// may cost at most fits in its budget; past it, every item is tried again
// after one, and the budget counts what they cost. Seen 20 times slower,
// the items of eight small texts may cost at most more than the 60
// references left beside texts shown untried, though they cost some
// references together: the budget holds them all, and the texts known
// accepted on the way stay so.
void TestTextTrial::projectJudgedAfterTheReference()
{
    QFETCH(int, processes);
    const QList<TextTrialRequest::Text> texts = eightItems(600);
    TextTrialRequest request = zt::test::projectRequest(texts);
    request.display = TextTrial::display();
    request.display.logicalDpi += 2;
    TextTrial::setProcesses(processes);
    TextTrial::setSlowdown(20);
    TextTrial::Options options;
    options.bar = TextTrial::Bar::Opened;
    // Processes that have shown text, so that no first text pays for fonts
    // and caches.
    TextTrialRequest warming = request;
    warming.texts = QList<TextTrialRequest::Text>(
        processes, { QString(), zt::test::formattedRuns(50, 8), QSizeF(1, 1), {}, TextTrialRequest::ItemSide });
    QVERIFY(TextTrial::run(warming, options).accepted());
    options.untriedCost = TextTrial::ProjectBudget - 60;
    QList<TextTrial::Outcome> seen;
    TextTrial::Verdict verdict;
    {
        TextTrial::Pending pending(request, options);
        for (int i = 0; i < texts.size(); ++i)
            seen << pending.outcomeOf(i, false);
        verdict = pending.verdict();
    }
    TextTrial::setSlowdown(1);
    TextTrial::setProcesses(0);

    QCOMPARE(seen, QList<TextTrial::Outcome>(texts.size(), TextTrial::Outcome::Accepted));
    QCOMPARE(QList<TextTrial::Outcome>(verdict.outcomes.cbegin(), verdict.outcomes.cend()), seen);
    QVERIFY(verdict.referenceMs > 0);
    QVERIFY2(verdict.projectCost - options.untriedCost < 30, qPrintable(QString::number(verdict.projectCost)));
}

// Where the trial's program cannot be started nothing is tried, and the
// reason names it.
void TestTextTrial::unstartableProgramTriesNothing()
{
    const QString program = TextTrial::program();
    TextTrial::setProgram(QStringLiteral("/nonexistent/zenvoro-tarmeno-texttrial"));
    TextTrialRequest request = zt::test::projectRequest({ { QString(), zt::test::formattedRuns(3000, 8) } });
    request.display = TextTrial::display();
    const TextTrial::Verdict verdict = TextTrial::run(request);
    TextTrial::setProgram(program);
    QCOMPARE(verdict.outcome, TextTrial::Outcome::NotTried);
    QVERIFY2(
        verdict.detail.contains(QLatin1String("/nonexistent/zenvoro-tarmeno-texttrial")), qPrintable(verdict.detail));
    QVERIFY2(TextTrial::refusal(verdict).contains(verdict.detail), qPrintable(TextTrial::refusal(verdict)));
}

// A process that takes long to start, longer than any budget, still tries
// its texts in full: the budgets count from its readiness.
void TestTextTrial::budgetCountedFromReadiness()
{
    const QString program = TextTrial::program();
    qputenv("SLOW_START_PROGRAM", program.toLocal8Bit());
    // Past the item's budget on a quick machine, however slow this one.
    qputenv("SLOW_START_MS", "3000");
    TextTrial::setProgram(QStringLiteral(SLOW_START_CHILD));
    TextTrialRequest request = zt::test::projectRequest({ { QString(), zt::test::formattedRuns(3000, 8) } });
    request.display = TextTrial::display();
    const TextTrial::Verdict verdict = TextTrial::run(request);
    TextTrial::setProgram(program);
    QCOMPARE(verdict.outcome, TextTrial::Outcome::Accepted);
    QVERIFY(verdict.costs.at(0).item >= 0);
    QVERIFY(verdict.costs.at(0).editor >= 0);
}

// A verdict stands for the same text shown alike for the process's life:
// the second trial of a text needs no process, a text shown otherwise (on a
// screen of another resolution or pixel ratio, with another font) does.
void TestTextTrial::verdictKept()
{
    TextTrialRequest request = zt::test::projectRequest({ { QString(), zt::test::formattedRuns(3000, 8) } });
    request.display = TextTrial::display();
    const TextTrial::Verdict first = TextTrial::run(request);
    QVERIFY(first.accepted());
    QVERIFY(first.costs.at(0).item >= 0);
    const QString program = TextTrial::program();
    TextTrial::setProgram(QStringLiteral("/nonexistent/zenvoro-tarmeno-texttrial"));
    const TextTrial::Verdict again = TextTrial::run(request);
    QList<TextTrialRequest> others(4, request);
    others[0].texts[0].html += QStringLiteral(" ");
    others[1].display.logicalDpi *= 1.5;
    others[2].display.pixelRatio = 2;
    others[3].display.font = QFont(QStringLiteral("Serif"), 15).toString();
    QList<TextTrial::Outcome> outcomes;
    for (const TextTrialRequest &other : std::as_const(others))
        outcomes << TextTrial::run(other).outcome;
    TextTrial::setProgram(program);
    QVERIFY(again.accepted());
    QCOMPARE(outcomes, QList<TextTrial::Outcome>(others.size(), TextTrial::Outcome::NotTried));
}

// The application tries texts with the program installed beside it, whatever
// its environment names.
void TestTextTrial::programBesideTheApplication()
{
    const QString program = TextTrial::program();
    qputenv("ZT_TEXT_TRIAL", "/tmp/elsewhere");
    TextTrial::setProgram(QString());
    const QString beside = TextTrial::program();
    TextTrial::setProgram(program);
    qunsetenv("ZT_TEXT_TRIAL");
    QCOMPARE(beside, QCoreApplication::applicationDirPath() + QStringLiteral("/zenvoro-tarmeno-texttrial"));
}

ZT_TEST_MAIN(TestTextTrial)
#include "tst_texttrial.moc"
