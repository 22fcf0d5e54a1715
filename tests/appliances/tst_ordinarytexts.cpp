// Texts a user makes with the editor, as Qt writes them: a user who pastes
// one into a new text item and presses OK keeps it, and the project saved
// with it opens again with it, on this machine and on one three times
// slower (the trial of texts counts its budgets in what a reference workload
// takes the machine). Both sides of the trial of a text made by a user are
// held to the budgets a project's open allows the half of, so a text
// accepted once is accepted again however busy the machine.
#include "canvas.h"
#include "canvastesthelpers.h"
#include "collagefile.h"
#include "modaldialogs.h"
#include "qtwrittentexts.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "testmain.h"
#include "textcontent.h"
#include "texttrial.h"

#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

using canvastest::NotingAsker;

namespace {

// What became of a text along its way: refused at the paste (told), refused
// at OK (told), or kept; and whether the project saved with it opened again
// with it, without a box.
struct Way
{
    QStringList told;
    bool pasted = false;
    bool accepted = false;
    bool reopened = false;
};

// Pastes html into a new text item in place of what it says, presses OK,
// saves the project and opens it again into a new canvas.
Way pasteSaveReopen(const QString &html, const QString &folder)
{
    Way way;
    NotingAsker asker;
    Canvas canvas(96, 96, nullptr);
    RichTextEditorDialog dialog;
    TextContent *item = canvastest::pasteIntoNewText(canvas, dialog, html);
    way.pasted = asker.told.isEmpty();
    if (!way.pasted) {
        // Given to the editor as a user would type it, for OK.
        dialog.editor()->setHtml(html);
    }
    dialog.accept();
    way.accepted = dialog.result() == QDialog::Accepted;
    way.told = asker.told;
    if (!way.accepted)
        return way;
    item->commitEdit(dialog);
    const QString path = folder + QStringLiteral("/made.rvx2");
    if (!saveCollageFile(path, &canvas))
        return way;
    Canvas reopened(96, 96, nullptr);
    zt::test::Box box;
    QPointer<QTimer> watcher = zt::test::noteMessageBox(&box, 600000);
    const bool loaded = loadCollageFile(path, &reopened, false);
    delete watcher;
    way.reopened = loaded && box.shown == 0 && reopened.contentCount() == 1
        && static_cast<TextContent *>(reopened.contents().constFirst())->toHtml() == item->toHtml();
    return way;
}

} // namespace

class TestOrdinaryTexts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void madeAndOpened_data();
    void madeAndOpened();
    void nearBudgetKeptOnceKept_data();
    void nearBudgetKeptOnceKept();
    void editorTriedAsItOpens();

private:
    QTemporaryDir m_dir;
};

void TestOrdinaryTexts::init()
{
    TextTrial::forgetVerdicts();
}

void TestOrdinaryTexts::cleanup()
{
    TextTrial::setSlowdown(1);
}

void TestOrdinaryTexts::madeAndOpened_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<double>("slowdown");
    for (const zt::test::NamedText &text : zt::test::qtWrittenTexts())
        for (const double slowdown : { 1.0, 3.0 })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 times slower").arg(text.name).arg(slowdown)))
                << text.html << slowdown;
}

// Pasted into a new text, kept at OK, saved and opened again.
void TestOrdinaryTexts::madeAndOpened()
{
    QFETCH(QString, html);
    QFETCH(double, slowdown);
    QVERIFY(m_dir.isValid());
    TextTrial::setSlowdown(slowdown);
    const Way way = pasteSaveReopen(html, m_dir.path());
    QVERIFY2(way.pasted && way.accepted, qPrintable(way.told.join(QLatin1Char('\n'))));
    QVERIFY(way.reopened);
}

void TestOrdinaryTexts::nearBudgetKeptOnceKept_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("100,000 x") << QStringLiteral("<p>%1</p>").arg(QString(100000, QLatin1Char('x')));
    QTest::newRow("a letter with 99,999 combining accents")
        << QStringLiteral("<p>a%1</p>").arg(QString(99999, QChar(0x0301)));
}

// A text near a budget: pasted, it is kept at OK; kept at OK, it opens
// again. Refused at the paste and given to the editor otherwise, it is tried
// afresh at OK, and near its bar either verdict may stand.
void TestOrdinaryTexts::nearBudgetKeptOnceKept()
{
    QFETCH(QString, html);
    QVERIFY(m_dir.isValid());
    const Way way = pasteSaveReopen(html, m_dir.path());
    if (way.pasted)
        QVERIFY(way.accepted);
    QCOMPARE(way.reopened, way.accepted);
}

// An open tries only what it shows, the items; a text's editor is tried as
// it opens, before it lays the text out. A table of 16,000 cells takes its
// editor about half the editor's budget.
void TestOrdinaryTexts::editorTriedAsItOpens()
{
    QVERIFY(m_dir.isValid());
    const QList<zt::test::NamedText> texts = zt::test::qtWrittenTexts();
    const auto table = std::find_if(texts.cbegin(), texts.cend(),
        [](const zt::test::NamedText &text) { return text.name.contains(QLatin1String("400 x 40")); });
    QVERIFY(table != texts.cend());
    const QString path = m_dir.filePath(QStringLiteral("table.rvx2"));
    {
        Canvas canvas(96, 96, nullptr);
        canvas.addText();
        static_cast<TextContent *>(canvas.contents().constLast())->setHtml(table->html);
        QVERIFY(saveCollageFile(path, &canvas));
    }
    QList<TextTrialRequest::Side> tried;
    TextTrial::setObserver([&tried](const TextTrialRequest &request, const TextTrial::Verdict &verdict) {
        QVERIFY(verdict.accepted());
        for (const TextTrialRequest::Text &text : request.texts)
            tried << text.sides;
    });
    Canvas reopened(96, 96, nullptr);
    const bool loaded = loadCollageFile(path, &reopened, false);
    const QList<TextTrialRequest::Side> atOpen = std::exchange(tried, {});
    QList<TextTrialRequest::Side> whenShown;
    QPointer<QTimer> watcher
        = zt::test::whenModalShown<RichTextEditorDialog>([&](RichTextEditorDialog *) { whenShown = tried; }, 600000);
    auto *item = static_cast<TextContent *>(reopened.contents().value(0));
    if (item)
        item->editText();
    delete watcher;
    TextTrial::setObserver(nullptr);
    QVERIFY(loaded && item);
    QCOMPARE(atOpen, QList<TextTrialRequest::Side> { TextTrialRequest::ItemSide });
    QCOMPARE(whenShown, QList<TextTrialRequest::Side> { TextTrialRequest::EditorSide });
}

ZT_TEST_MAIN(TestOrdinaryTexts)
#include "tst_ordinarytexts.moc"
