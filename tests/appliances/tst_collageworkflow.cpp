/*
 * Drives a collage through its life in a real host window: composed, saved, closed, reopened,
 * exported and printed, with each result compared to what went in. Each test starts from the
 * temporary directory, host and workflow that init makes, and openCollage waits until the workflow
 * shows a canvas. Free helpers reduce a canvas or a project file to text, positions or a pixel
 * difference, so that two states can be compared. Answers to modal dialogs are set up before the
 * click that opens them, because such a click does not return until the dialog has closed.
 */
#include "applicationappliancefactory.h"
#include "beziercubicitem.h"
#include "canvas.h"
#include "canvastesthelpers.h"
#include "collagefile.h"
#include "framecatalog.h"
#include "homescene.h"
#include "modaldialogs.h"
#include "picturecontent.h"
#include "printdialog.h"
#include "printtesthelpers.h"
#include "sceneview.h"
#include "settings.h"
#include "testhost.h"
#include "testmain.h"
#include "textcontent.h"
#include "texttesthelpers.h"
#include "workflow.h"

#include <QDomDocument>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using zt::test::answerFileDialog;
using zt::test::Box;
using zt::test::noteMessageBox;
using zt::test::whenModalShown;

namespace {

// The gradient runs from the top left to the bottom right corner, so a picture that is mirrored,
// shifted or swapped for another differs in its pixels, which a plain fill would hide.
QImage gradientPicture(const QSize &size, QColor from, QColor to)
{
    // A QImage made from a size starts with undefined pixels; the fill below covers the whole
    // rectangle, so the saved file is the same on each run.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    return image;
}

// The project's text without its preview, which is rendered anew each time.
QString withoutPreview(const QString &path)
{
    QFile file(path);
    // The message holds the path, so two different files that both fail to open still compare as
    // unequal instead of passing as two empty texts.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(unreadable %1)").arg(path);
    QString text = QString::fromUtf8(file.readAll());
    // The dot has to match line breaks because the preview may span lines, and the inverted
    // greediness makes ".*" stop at the first closing tag instead of the last.
    static const QRegularExpression preview(QStringLiteral("<preview>.*</preview>\n"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::InvertedGreedinessOption);
    return text.remove(preview);
}

// What a reader of the collage sees of one item.
QString describe(const AbstractContent *item)
{
    // An item that is not a PictureContent is labelled "text" here; the casts further down decide
    // which details are added.
    QString text = QStringLiteral("%1 at %2,%3 rect %4,%5 %6x%7 z %8 rotation %9 frame %10 %11 shadow %12 opacity %13")
                       .arg(QLatin1String(dynamic_cast<const PictureContent *>(item) ? "picture" : "text"))
                       .arg(item->pos().x())
                       .arg(item->pos().y())
                       .arg(item->contentRect().x())
                       .arg(item->contentRect().y())
                       .arg(item->contentRect().width())
                       .arg(item->contentRect().height())
                       .arg(item->zValue())
                       .arg(item->rotation())
                       .arg(item->frameClass())
                       .arg(item->frameColor().name())
                       .arg(item->shadowColor().name(QColor::HexArgb))
                       .arg(item->contentOpacity());
    if (const auto *picture = dynamic_cast<const PictureContent *>(item)) {
        QStringList effects;
        for (const QSharedPointer<PictureEffect> &effect : picture->effects())
            effects << QStringLiteral("%1=%2").arg(effect->type).arg(effect->param);
        // Effects and words are appended rather than passed through arg(), so a percent sign in a
        // user's text cannot be taken for a place marker. Effects keep their order, so a reordered
        // list counts as a difference.
        text += QStringLiteral(" effects ") + effects.join(QLatin1Char(' '));
    } else if (const auto *words = dynamic_cast<const TextContent *>(item)) {
        text += QStringLiteral(" text ") + texttest::plainText(*words);
    }
    return text;
}

// One line per item in the order of contents(), so comparing two lists also compares the number of
// items and their order.
QStringList describeAll(const Canvas &canvas)
{
    QStringList lines;
    for (const AbstractContent *item : canvas.contents())
        lines << describe(item);
    return lines;
}

// Where each item stands in a project file, in stacking order.
QList<QPointF> positionsIn(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    // An unreadable or malformed file gives the same empty list as a project without items, so
    // callers should also check the size they expect.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    QList<QPointF> positions;
    // A missing element yields a null one, whose children are null too, so a file without a canvas
    // or content simply skips the loop.
    const QDomElement content = document.documentElement()
                                    .firstChildElement(QStringLiteral("canvas"))
                                    .firstChildElement(QStringLiteral("content"));
    for (QDomElement item = content.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        const QDomElement pos = item.firstChildElement(QStringLiteral("pos"));
        // A missing or unreadable number becomes 0, so an item without a position is still
        // counted, at 0,0, and the list stays in step with the items.
        positions << QPointF(pos.firstChildElement(QStringLiteral("x")).text().toDouble(),
            pos.firstChildElement(QStringLiteral("y")).text().toDouble());
    }
    return positions;
}

QList<QPointF> positionsOf(const Canvas &canvas)
{
    QList<QPointF> positions;
    for (const AbstractContent *item : canvas.contents())
        positions << item->pos();
    return positions;
}

// The larger difference of any channel of any pixel.
int largestDifference(const QImage &a, const QImage &b)
{
    // Channels differ by at most 255, so 256 marks images of different sizes as worse than any
    // pixel difference and fails any tolerance below it.
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // For example, (200, 60, 20) against (198, 61, 20) gives differences of 2, 1 and 0, so
            // this pixel raises the result to at least 2.
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    }
    return largest;
}

} // namespace

class TestCollageWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void projectRoundTrip();
    void fromTheHomeScreenToPaper();
    void backAsksAboutChanges();
    void failedSaveStillAsksOnClose();
    void unreadableProjectOpensEmpty();
    void reopenedLayoutKeepsItsPlaces_data();
    void reopenedLayoutKeepsItsPlaces();

private:
    QString filePath(const QString &name) const { return m_dir->filePath(name); }
    // The canvas of the collage on top, once the workflow has opened it.
    Canvas *openCollage() const;
    template <typename T> T *part(const char *name) const { return m_host->part<T>(name); }

    // Members are destroyed in reverse order, so the workflow goes before the host it points to,
    // and the directory outlives both.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<Workflow> m_workflow;
    ApplicationApplianceFactory m_factory;
};

void TestCollageWorkflow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.1"));
    // The factory is a member of the test object, so the pointer handed over here stays valid
    // while the tests run.
    ApplianceFactory::setInstance(&m_factory);
}

void TestCollageWorkflow::init()
{
    // Assigning a new directory deletes the one of the test before, so no test finds files left by
    // another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_host = std::make_unique<TestHost>();
    m_host->show();
    m_workflow = std::make_unique<Workflow>(m_host.get());
}

void TestCollageWorkflow::cleanup()
{
    // The workflow was built on a raw pointer to the host, so it has to go first. The directory
    // stays until the next init or the end of the test object.
    m_workflow.reset();
    m_host.reset();
}

Canvas *TestCollageWorkflow::openCollage() const
{
    // Rewritten on each poll: a hidden view, or a visible one showing another kind of scene such
    // as the home screen, sets it back to null. After a time-out the caller therefore gets null.
    Canvas *canvas = nullptr;
    const auto shownCanvas = [this, &canvas] {
        const QList<SceneView *> views = m_host->findChildren<SceneView *>();
        for (SceneView *view : views) {
            canvas = view->isVisible() ? qobject_cast<Canvas *>(view->abstractScene()) : nullptr;
            if (canvas)
                return true;
        }
        return false;
    };
    // The wait runs the event loop, which lets a deferred opening take place. QVERIFY cannot be
    // used in a function that returns a value, so a time-out just warns here and callers verify
    // the pointer themselves.
    if (!QTest::qWaitFor(shownCanvas))
        qWarning("no collage was opened");
    return canvas;
}

void TestCollageWorkflow::projectRoundTrip()
{
    // The blank and the characters beyond ASCII check that such paths survive saving, loading and
    // the list of recent projects.
    const QString folder = filePath(QStringLiteral("Projekte Øst 東京"));
    QVERIFY(QDir().mkpath(folder));
    const QString photo = folder + QStringLiteral("/Brücke.png");
    QVERIFY(gradientPicture(QSize(320, 240), QColor(200, 60, 20), QColor(20, 80, 200)).save(photo));
    const QString wide = filePath(QStringLiteral("wide.png"));
    QVERIFY(gradientPicture(QSize(400, 200), Qt::yellow, Qt::darkGreen).save(wide));
    const QString back = filePath(QStringLiteral("back.png"));
    QVERIFY(gradientPicture(QSize(600, 400), QColor(90, 110, 130), QColor(200, 190, 170)).save(back));

    m_workflow->startCollageMode();
    Canvas *canvas = openCollage();
    QVERIFY(canvas);

    // Composed through the canvas as the panels would.
    canvas->sizeMode()->setSize(QSizeF(1200, 800));
    // Mode 1 keeps the size whatever the view, as in the fixed-size rows of the layout test. The
    // signal follows once both size and mode are set, so its receivers find them consistent.
    canvas->sizeMode()->setModeId(1);
    emit canvas->sceneSizeChanged();
    CanvasBackground background;
    background.gradientTop = QColor(250, 200, 10);
    background.gradientBottom = QColor(10, 60, 120);
    canvas->setBackConfig(background);
    CanvasBorder border;
    border.color = QColor(20, 180, 40);
    canvas->setBorder(border);
    QVERIFY(canvas->setBackPicture(back, QImage(back)));
    canvas->applyBackEffect(PictureEffect { PictureEffect::Contrast, 25, QRect(), false });

    QVERIFY(canvas->addPicture(photo, QImage(photo), QPoint(300, 250)));
    // The cast is unchecked: it relies on addPicture having just put the new picture last in
    // contents().
    auto *tuned = static_cast<PictureContent *>(canvas->contents().last());
    tuned->applyEffect(PictureEffect { PictureEffect::Brightness, 30, QRect(), false });
    tuned->applyEffect(PictureEffect { PictureEffect::FlipHorizontal, 0, QRect(), false });
    tuned->applyEffect(PictureEffect { PictureEffect::Opacity, 0.5, QRect(), false });
    tuned->setFrame(FrameCatalog::createFrame(2));
    tuned->setShadowColor(Qt::red);
    QVERIFY(canvas->addPicture(wide, QImage(wide), QPoint(800, 300)));
    canvas->contents().last()->setRotation(15);
    QVERIFY(canvas->addPicture(photo, QImage(photo), QPoint(600, 600)));
    // A project keeps one frame colour, which the panel gives both ends of
    // the frame's gradient; a new frame's own second colour is not kept.
    const QList<AbstractContent *> pictures = canvas->contents();
    for (AbstractContent *picture : pictures)
        picture->setFrameColor(QColor(170, 30, 60));
    TextContent *text = canvas->createText(QPoint(600, 150));
    text->setHtml(texttest::html({ QStringLiteral("Über den Fluss") }));
    // The descriptions do not list these points; a shape lost on reopening has to show in the
    // rendered image or in the text of the second save.
    text->shapeEditor()->setControlPoints({ { -150, 20 }, { -50, -60 }, { 150, 20 }, { 50, -60 } });
    canvas->clearSelection();
    QVERIFY(m_workflow->currentName() == QLatin1String("Collage"));

    // Both records are taken now because opening the project destroys this canvas, leaving nothing
    // to compare with.
    const QStringList composed = describeAll(*canvas);
    const QImage rendered = canvas->renderImage(QSize(1200, 800), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);

    Settings::instance()->setCollageSaveProjectDir(folder);
    // The name has no extension, yet the file is expected as "Reise.rvx2", so this also checks
    // that saving adds the suffix.
    answerFileDialog(QStringLiteral("Reise"));
    part<QToolButton>("bSaveProject")->click();
    const QString project = folder + QStringLiteral("/Reise.rvx2");
    QVERIFY(QFileInfo::exists(project));
    QCOMPARE(Settings::instance()->recentUrls().value(0), QUrl::fromLocalFile(project));

    // Reopened: the saved collage closes without a question and the project
    // opens in a new one.
    const QPointer<Canvas> composedCanvas = canvas;
    QVERIFY(m_workflow->openCollage(project));
    // The pointer clears itself when the canvas is destroyed. Without this wait, openCollage could
    // return the old canvas, still visible, and the comparison would be of the collage with
    // itself.
    QTRY_VERIFY(!composedCanvas);
    Canvas *reopened = openCollage();
    QVERIFY(reopened);
    QCOMPARE(describeAll(*reopened), composed);
    QCOMPARE(reopened->sizeMode()->size(), QSizeF(1200, 800));
    QCOMPARE(reopened->backConfig(), background);
    QCOMPARE(reopened->border().color, border.color);
    // The contrast of 25 applied to the background above is expected at index 1 of its effects,
    // not at 0.
    QCOMPARE(reopened->backPicture()->effects().at(1)->param, 25.0);
    const QImage again = reopened->renderImage(QSize(1200, 800), Qt::KeepAspectRatio, true, QImage::Format_ARGB32);
    // Two renderings may differ by up to 2 of 255 in a channel, which allows for rounding but not
    // for a lost effect, colour or item.
    QVERIFY2(largestDifference(again, rendered) <= 2, qPrintable(QString::number(largestDifference(again, rendered))));

    // Saved again, the same project but for its preview.
    const QString second = folder + QStringLiteral("/Reise 2.rvx2");
    QVERIFY(saveCollageFile(second, reopened));
    // Comparing the files also catches values that the project holds but the checks above do not
    // look at.
    QCOMPARE(withoutPreview(second), withoutPreview(project));
}

void TestCollageWorkflow::fromTheHomeScreenToPaper()
{
    const QStringList pictures { QStringLiteral("one.png"), QStringLiteral("two.png") };
    QVERIFY(gradientPicture(QSize(300, 200), Qt::red, Qt::blue).save(filePath(pictures.at(0))));
    QVERIFY(gradientPicture(QSize(200, 300), Qt::green, Qt::white).save(filePath(pictures.at(1))));
    // The dialogs below are answered with bare file names, which these settings make resolve
    // inside the temporary directory.
    Settings::instance()->setCollageLoadPicturesDir(m_dir->path());
    Settings::instance()->setCollageSaveProjectDir(m_dir->path());
    Settings::instance()->setCollageLoadProjectDir(m_dir->path());
    Settings::instance()->setLastCanvasDir(m_dir->path());

    // The collage tile of the home screen.
    auto *home = qobject_cast<HomeScene *>(m_host->findChild<SceneView *>()->abstractScene());
    QVERIFY(home);
    emit home->startCanvas();
    Canvas *canvas = openCollage();
    QVERIFY(canvas);

    // Quoted names separated by a blank are how a file dialog takes several files at once. With
    // the text added next, 2 + 1 gives the count of 3.
    answerFileDialog(QStringLiteral("\"one.png\" \"two.png\""));
    part<QToolButton>("bPicture")->click();
    part<QToolButton>("bText")->click();
    QCOMPARE(canvas->contentCount(), 3);

    answerFileDialog(QStringLiteral("album"));
    part<QToolButton>("bSaveProject")->click();
    const QString project = filePath(QStringLiteral("album.rvx2"));
    QVERIFY(QFileInfo::exists(project));

    // "Open Project" asks for the file, then replaces this collage.
    const QPointer<Canvas> saved = canvas;
    answerFileDialog(QStringLiteral("album.rvx2"));
    part<QToolButton>("bProject")->click();
    QTRY_VERIFY(!saved);
    canvas = openCollage();
    QVERIFY(canvas);
    QCOMPARE(canvas->contentCount(), 3);

    answerFileDialog(QStringLiteral("album.png"));
    part<QToolButton>("bSaveImage")->click();
    const QImage exported(filePath(QStringLiteral("album.png")));
    QCOMPARE(exported.size(), canvas->sceneSize());

    TestPrinters printers({}, QString(), m_dir->path());
    const QString pdf = filePath(QStringLiteral("album.pdf"));
    // Two modal dialogs are nested: the print dialog opens inside the click on "bPrint", and its
    // export button opens a file dialog. The inner answer is therefore set up inside the handler,
    // before that button is clicked.
    whenModalShown<PrintDialog>([&](PrintDialog *dialog) {
        answerFileDialog(pdf);
        dialog->findChild<QPushButton *>(QStringLiteral("exportPdfButton"))->click();
    });
    part<QToolButton>("bPrint")->click();
    QVERIFY(QFileInfo::exists(pdf));
    // The existence of the PDF is checked before this point, so without the tools just the checks
    // of its page are skipped.
    if (!pdfToolsFound())
        QSKIP("pdfinfo (poppler-utils, installed by scripts/setup.sh test) missing: the PDF's pages are not checked");
    const PdfFacts facts = readPdf(pdf);
    QCOMPARE(facts.pages, 1);
    // An A4 page in points: 210 mm / 25.4 * 72 is about 595.3 and 297 mm about 841.9, so one point
    // of tolerance covers rounding.
    QVERIFY2(qAbs(facts.pageSize.width() - 595) <= 1 && qAbs(facts.pageSize.height() - 842) <= 1,
        qPrintable(QStringLiteral("%1 x %2").arg(facts.pageSize.width()).arg(facts.pageSize.height())));
}

void TestCollageWorkflow::backAsksAboutChanges()
{
    canvastest::ScriptedAsker asker;
    m_workflow->startCollageMode();
    Canvas *canvas = openCollage();
    QVERIFY(canvas);
    // An untouched collage has nothing to save; the added text makes it modified, so leaving it
    // brings up the question.
    canvas->addText();

    asker.answers = { QMessageBox::Cancel };
    part<QToolButton>("bHome")->click();
    QTRY_COMPARE(asker.titles.size(), 1);
    QCOMPARE(asker.titles.first(), QStringLiteral("Closing File"));
    QCOMPARE(asker.texts.first(), QStringLiteral("Do you want to save your changes?"));
    QCOMPARE(m_workflow->currentName(), QStringLiteral("Collage"));
    // The same pointer shows that cancelling kept the very canvas, not a fresh one under the same
    // name.
    QCOMPARE(openCollage(), canvas);

    asker.answers = { QMessageBox::Discard };
    part<QToolButton>("bHome")->click();
    QTRY_COMPARE(m_workflow->currentName(), QStringLiteral("Home"));
}

void TestCollageWorkflow::failedSaveStillAsksOnClose()
{
    canvastest::ScriptedAsker asker;
    m_workflow->startCollageMode();
    Canvas *canvas = openCollage();
    QVERIFY(canvas);
    canvas->addText();

    // Save chosen on close, into a folder that takes no file: the collage
    // stays, still modified, and the next close asks again.
    const QString plain = filePath(QStringLiteral("plain-file"));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    asker.answers = { QMessageBox::Save };
    answerFileDialog(plain + QStringLiteral("/lost.rvx2"));
    Box box;
    noteMessageBox(&box);
    part<QToolButton>("bHome")->click();
    QTRY_COMPARE(box.title, QStringLiteral("File Error"));
    QCOMPARE(m_workflow->currentName(), QStringLiteral("Collage"));

    asker.answers = { QMessageBox::Discard };
    part<QToolButton>("bHome")->click();
    QTRY_COMPARE(m_workflow->currentName(), QStringLiteral("Home"));
    // The second question proves that the failed save did not mark the collage as saved; otherwise
    // the second click would have gone home without asking.
    QCOMPARE(asker.titles, (QStringList { QStringLiteral("Closing File"), QStringLiteral("Closing File") }));
}

void TestCollageWorkflow::unreadableProjectOpensEmpty()
{
    const QString broken = filePath(QStringLiteral("broken.rvx2"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The elements are left open, so the XML parser reports an error at the end of the file rather
    // than finding an empty project.
    file.write("<Collage format=\"2\"><canvas><content>");
    file.close();

    Box box;
    noteMessageBox(&box);
    // True here means that a collage was opened, not that the project was read: the error is seen
    // in the message box and in the empty canvas.
    QVERIFY(m_workflow->openCollage(broken));
    Canvas *canvas = openCollage();
    QVERIFY(canvas);
    QCOMPARE(box.title, QStringLiteral("Parsing error"));
    QCOMPARE(canvas->contentCount(), 0);
    // Earlier tests may have left entries in the list, so it need not be empty; the broken file
    // just must not be at its head.
    QVERIFY(Settings::instance()->recentUrls().isEmpty()
        || Settings::instance()->recentUrls().first() != QUrl::fromLocalFile(broken));
}

void TestCollageWorkflow::reopenedLayoutKeepsItsPlaces_data()
{
    QTest::addColumn<QList<QPoint>>("places"); // the last one a text, the others pictures
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<QSize>("viewport");

    // Laid out on a canvas of 1680 x 960, in the view's size at save time
    // or in a smaller one. Pictures are 300 x 200, so near an edge their
    // bodies reach beyond the layout and, near the top left, to negative
    // coordinates.
    const QList<std::pair<const char *, QList<QPoint>>> layouts {
        { "one over another", { { 840, 480 }, { 870, 509 }, { 901, 540 }, { 959, 599 }, { 840, 479 } } },
        { "near the corners", { { 12, 9 }, { 1668, 9 }, { 12, 951 }, { 1668, 951 }, { 1500, 60 } } },
        { "side by side", { { 900, 300 }, { 1300, 300 }, { 1100, 700 } } },
        // Written by hand: the canvas keeps such places on its edges.
        { "outside the layout", { { 1750, 500 }, { 800, 1010 }, { -40, 900 }, { 600, -30 }, { 1700, -20 } } },
    };
    // A canvas of a fixed size keeps it whatever the view: the smaller view
    // is the one that could move its items.
    const QList<std::pair<bool, QSize>> canvases { { false, QSize(1680, 960) }, { false, QSize(1200, 700) },
        { true, QSize(1200, 700) } };
    // Crosses 4 layouts with 3 canvases into 12 rows, named like "side by side, adaptive, view
    // 1200x700".
    for (const auto &[name, places] : layouts) {
        for (const auto &[fixed, viewport] : canvases) {
            QTest::addRow(
                "%s, %s, view %dx%d", name, fixed ? "fixed size" : "adaptive", viewport.width(), viewport.height())
                << places << fixed << viewport;
        }
    }
}

void TestCollageWorkflow::reopenedLayoutKeepsItsPlaces()
{
    QFETCH(QList<QPoint>, places);
    QFETCH(bool, fixedSize);
    QFETCH(QSize, viewport);
    const QSize layout(1680, 960);

    const QString photo = filePath(QStringLiteral("photo.png"));
    QVERIFY(gradientPicture(QSize(60, 40), Qt::red, Qt::blue).save(photo));
    const QString project = filePath(QStringLiteral("layout.rvx2"));
    {
        // The block destroys this canvas before the workflow starts, so what is compared later can
        // come from the file alone.
        Canvas canvas(96, 96, nullptr);
        if (fixedSize) {
            canvas.sizeMode()->setSize(QSizeF(layout));
            canvas.sizeMode()->setModeId(1);
        }
        // Stops one short of the end because the last place belongs to the text: five places make
        // four pictures and one text.
        for (int i = 0; i + 1 < places.size(); ++i) {
            PictureContent *picture = canvas.createPicture(places.at(i), false);
            QVERIFY(picture->loadImage(photo, QImage(photo), true, false, false));
            // The rectangle is centred on the item's position, so a picture at 12,9 covers -138 to
            // 162 across and -91 to 109 down.
            picture->setContentRect(QRect(-150, -100, 300, 200), false);
        }
        canvas.createText(places.constLast())->setPlainText(QStringLiteral("Hier"));
        QVERIFY(saveCollageFile(project, &canvas));
    }
    // Expectations start from the positions in the file rather than from the places asked for, so
    // an adjustment made while composing does not count as a fault of reopening.
    const QList<QPointF> written = positionsIn(project);
    QCOMPARE(written.size(), places.size());

    // The collage's view made the size asked for, then the project opened
    // in a collage of its own in the same place.
    m_workflow->startCollageMode();
    const QPointer<Canvas> empty = openCollage();
    QVERIFY(empty);
    SceneView *view = qobject_cast<SceneView *>(empty->firstView());
    QVERIFY(view);
    // Resizes the window by what the viewport lacks, taking the space around it as constant. A
    // viewport of 1000 x 600 in a window of 1100 x 700 that should be 1200 x 700 gives a window of
    // 1300 x 800.
    m_host->resize(m_host->size() + viewport - view->viewport()->size());
    QTRY_COMPARE(view->viewport()->size(), viewport);
    QVERIFY(m_workflow->openCollage(project));
    QTRY_VERIFY(!empty);
    Canvas *canvas = openCollage();
    QVERIFY(canvas);
    const QSize canvasSize = fixedSize ? layout : viewport;
    // An adaptive canvas takes its size from the view, which may settle after opening, so
    // positions are read once the size is right.
    QTRY_COMPARE(canvas->sceneSize(), canvasSize);

    // Each item where the file puts it, or, outside the canvas, on its edge.
    QList<QPointF> expected;
    for (const QPointF &place : written)
        expected << QPointF(std::clamp(place.x(), 0.0, double(canvasSize.width())),
            std::clamp(place.y(), 0.0, double(canvasSize.height())));
    QCOMPARE(positionsOf(*canvas), expected);
    // Moving items to the edge while opening must not count as a change, or closing an untouched
    // project would ask to save it.
    QVERIFY(!canvas->isModified());

    // Saved again, the places as they stand.
    const QString again = filePath(QStringLiteral("again.rvx2"));
    QVERIFY(saveCollageFile(again, canvas));
    // The second file is expected to hold the positions after the move to the edge, not those
    // first written, so a further opening at this size has nothing left to move.
    QCOMPARE(positionsIn(again), expected);
}

// The .moc file has to be included after this because a class with Q_OBJECT is defined in a source
// file, not in a header.
ZT_TEST_MAIN(TestCollageWorkflow)
#include "tst_collageworkflow.moc"
