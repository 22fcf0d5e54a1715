/*
 * Drives the retouch step, where a finished mosaic is regenerated with other options, cut by a
 * mask, decorated and exported. init gives the shared generator a master and tile photos, mosaicOf
 * makes a real mosaic from them, and a Fixture opens the step on it. Tests then click the panel's
 * widgets or trigger mask menu actions and look at the canvas picture, the step's parameters and
 * its modified flag. Since Generate reads the shared generator again, its master and photos must
 * stay in place while a test runs, unless a failure is wanted. Message boxes and file dialogs are
 * answered by helpers set up before the click that opens them.
 */
#include "testmain.h"

#include "canvas.h"
#include "cpixmap.h"
#include "modefixture.h"
#include "mosaicgenerator.h"
#include "mosaicmask.h"
#include "mosaicmaskmenu.h"
#include "mosaicsteptesthelpers.h"
#include "pendingtimers.h"
#include "photofile.h"
#include "picturecontent.h"
#include "qdoubleslider.h"
#include "qsliderwidget.h"
#include "qwaitingdialog.h"
#include "sceneview.h"
#include "settings.h"
#include "tarmenoretouchappliance.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using zt::test::answerFileDialog;
using zt::test::Box;
using zt::test::child;
using zt::test::noteMessageBox;
using zt::test::runTimersDueWithin;

namespace {

// A master with a smooth pattern; with `cutLeft` its left third is
// transparent.
QImage masterPicture(int w, int h, bool cutLeft)
{
    // The format has an alpha channel just for the cut master; RGB32 ignores the alpha written
    // below. At width 150 the cut takes columns 0 to 49, as 150 / 3 = 50.
    QImage image(w, h, cutLeft ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(60 + (x * 150) / w, 80 + (y * 120) / h, 140, cutLeft && x < w / 3 ? 0 : 255));
    return image;
}

// Tiles are square here; the options not set keep the defaults of MosaicParameters, among them the
// layout and the mask.
MosaicParameters options(int columns, int tile)
{
    MosaicParameters params;
    params.columns = columns;
    params.tileWidth = params.tileHeight = tile;
    return params;
}

// A mosaic of the generator's current master and photos.
QPixmap mosaicOf(const MosaicParameters &params)
{
    // The mask image that comes with the mosaic is dropped. A failed run gives a null pixmap, so a
    // size check on the canvas would catch it.
    QPixmap pixmap;
    QImage mask;
    const int code = generateMosaic(MosaicGenerator::instance(), params, &pixmap, &mask);
    return code == MosaicSuccess ? pixmap : QPixmap();
}

// The canvas's background picture as shown.
QImage shownMosaic(const Canvas *canvas)
{
    // One common format lets two results be compared pixel by pixel and gives an alpha value even
    // for an opaque mosaic. Without a picture the image is null.
    const PictureContent *picture = canvas->backPicture();
    return picture && picture->pixmap() ? picture->pixmap()->toImage().convertToFormat(QImage::Format_ARGB32)
                                        : QImage();
}

// Takes the point as fractions of the picture, so one test point fits mosaics of different sizes.
// Scaling by width - 1 keeps 1.0 inside: 0.01 of a width of 2000 is int(19.99) = 19. The image
// must not be null.
int alphaAt(const QImage &image, double fx, double fy)
{
    return qAlpha(image.pixel(int(fx * (image.width() - 1)), int(fy * (image.height() - 1))));
}

// Calls `seen` whenever a busy dialog is shown.
class BusyDialogWatch : public QObject
{
public:
    explicit BusyDialogWatch(std::function<void()> seen)
        : m_seen(std::move(seen))
    {
        // A filter on the application sees the events of each widget, so the dialog need not exist
        // yet. QObject's destructor takes the filter off again.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // The callback runs inside the delivery of the show event, before the dialog handles it,
        // so it sees the state at that very moment.
        if (event->type() == QEvent::Show && qobject_cast<QWaitingDialog *>(object))
            m_seen();
        // The event is passed on; returning true would keep it from the dialog.
        return false;
    }

private:
    std::function<void()> m_seen;
};

// The retouch step on its own canvas, closed as the workflow closes it.
struct Fixture : ModeFixture<TarmenoRetouchAppliance>
{
    // Takes the mosaic as a finished pixmap, so the step never learns which options made it. The
    // generator must hold its master and photos before mosaicOf is called for the argument.
    explicit Fixture(const QPixmap &mosaic)
        : ModeFixture(freshCanvas(), mosaic)
    {
        appliance->viewContainer()->resize(900, 600);
    }
    template <typename Widget> Widget *widget(const char *name) const
    {
        return child<Widget>(appliance->formHost(), name);
    }
    void click(const char *name) const { widget<QAbstractButton>(name)->click(); }
    // Finds a template by the number in its action's data, not by its place in the menu. A number
    // the menu lacks gives a null pointer, which the callers here trigger unchecked.
    QAction *templateAction(int n) const
    {
        for (QAction *action : appliance->maskMenu()->templateActions())
            if (action->data().toInt() == n)
                return action;
        return nullptr;
    }
};

} // namespace

class TestTarmenoRetouchAppliance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void minimumZoom_data();
    void minimumZoom();
    void optionsGenerate_data();
    void optionsGenerate();
    void layoutFollowsTheCheckedButton();
    void returnGenerates();
    void returnTakesTheTypedValue_data();
    void returnTakesTheTypedValue();
    void failedGenerateKeepsTheMosaic();
    void exportDecidesTheQuestion_data();
    void exportDecidesTheQuestion();
    void editsAfterExportAskAgain();
    void selectionSwapsThePanel_data();
    void selectionSwapsThePanel();
    void masterShapeSurvivesEffects();
    void templateShapesMosaicAndNextGenerate();
    void generateAfterAMaskWritesNothing();
    void restoreGivesTheMastersShape_data();
    void restoreGivesTheMastersShape();
    void maskWorkRunsBehindTheBusyDialog_data();
    void maskWorkRunsBehindTheBusyDialog();
    void localMask_data();
    void localMask();

private:
    void exportTo(Fixture &fixture, const QString &path);

    // Replaced in init, so each test and each data row starts with an empty folder, and the old
    // one is removed with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTarmenoRetouchAppliance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    MosaicGenerator *generator = MosaicGenerator::instance();
    // The 150 x 100 shape decides the row counts expected throughout: 60 columns give 40 rows, 100
    // give 67 and 150 give 100.
    generator->setMaster(masterPicture(150, 100, false));
    // Tile photos: one upright, one stored turned with an EXIF orientation.
    generator->tileFiles = QStringList { zt::test::writeJpeg(*m_dir, QStringLiteral("upright.jpg"), 308, 231, 4),
        zt::test::writeFile(
            *m_dir, QStringLiteral("turned.jpg"), zt::test::orientedJpeg(zt::test::photoPicture(231, 308, 5), 6)),
        zt::test::writeJpeg(*m_dir, QStringLiteral("sample.jpg"), 320, 213, 6) };
}

// The answer is set before the click that opens the dialog. The tests read the file and the
// modified flag right afterwards, so the export must be finished when this returns. An empty path
// stands for a cancelled dialog.
void TestTarmenoRetouchAppliance::exportTo(Fixture &fixture, const QString &path)
{
    answerFileDialog(path);
    fixture.click("bSaveImage");
}

void TestTarmenoRetouchAppliance::minimumZoom_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("zoom");
    // The longer side decides, not the area: 10000 x 100 has far fewer pixels than 9999 x 9999 and
    // still gets the smaller zoom. The steps lie at 10000 and 20000, with 19999 the last size on
    // the middle one.
    QTest::newRow("9999 x 9999") << QSize(9999, 9999) << 0.05;
    QTest::newRow("10000 x 100") << QSize(10000, 100) << 0.03;
    QTest::newRow("100 x 20000") << QSize(100, 20000) << 0.01;
    QTest::newRow("19999 x 19999") << QSize(19999, 19999) << 0.03;
    QTest::newRow("600 x 400") << QSize(600, 400) << 0.05;
}

void TestTarmenoRetouchAppliance::minimumZoom()
{
    QFETCH(QSize, size);
    QFETCH(double, zoom);
    QCOMPARE(TarmenoRetouchAppliance::minimumZoom(size), zoom);
    // The canvases that fit a test's memory take it on as well.
    if (qint64(size.width()) * size.height() > 4000000)
        return;
    // Three rows get here: 10000 x 100, 100 x 20000 and 600 x 400. They check that the view and
    // the zoom slider both take the limit the static function gives.
    QPixmap mosaic(size);
    mosaic.fill(Qt::darkGreen);
    Fixture fixture(mosaic);
    QCOMPARE(fixture.canvas->sceneSize(), size);
    QCOMPARE(fixture.appliance->view()->minimumScale(), zoom);
    QCOMPARE(fixture.widget<QDoubleSlider>("scaleSlider")->minimum(), zoom);
}

void TestTarmenoRetouchAppliance::optionsGenerate_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QSize>("mosaicSize");
    // The generator lays out at least 60 columns; the panel keeps the choice.
    QTest::newRow("20 columns, tile 37") << 20 << 37 << QSize(60 * 37, 40 * 37);
    // 59 is one below the least count and is raised to 60: 60 * 10 = 600 wide, 40 rows * 10 = 400
    // high.
    QTest::newRow("59 columns, tile 10") << 59 << 10 << QSize(600, 400);
    // Rows follow the master's shape, rounded: 80 * 100 / 150 = 53.3 gives 53 rows. Above the
    // minimum the chosen count is used as it is.
    QTest::newRow("80 columns, tile 30") << 80 << 30 << QSize(2400, 53 * 30);
}

void TestTarmenoRetouchAppliance::optionsGenerate()
{
    QFETCH(int, columns);
    QFETCH(int, tile);
    QFETCH(QSize, mosaicSize);
    // This mosaic has 60 columns of 10 pixels, yet the panel is expected to start at 100 and 20:
    // it does not work its values out from the picture.
    Fixture fixture(mosaicOf(options(60, 10)));
    // The panel shows the options the first mosaic was made with.
    QCOMPARE(fixture.widget<QSliderWidget>("columnCountWidget")->findChild<QSpinBox *>()->value(), 100);
    QCOMPARE(fixture.widget<QSliderWidget>("tileSizeWidget")->findChild<QSpinBox *>()->value(), 20);

    // The user types the values.
    fixture.widget<QSliderWidget>("columnCountWidget")->findChild<QSpinBox *>()->setValue(columns);
    fixture.widget<QSliderWidget>("tileSizeWidget")->findChild<QSpinBox *>()->setValue(tile);
    // The values reach the parameters at once, before a run, and 20 stays 20 there although the
    // mosaic will have 60 columns.
    QCOMPARE(fixture.appliance->parameters().columns, columns);
    QCOMPARE(fixture.appliance->parameters().tileWidth, tile);
    QCOMPARE(fixture.appliance->parameters().tileHeight, tile);

    // The click returns only when the new mosaic is on the canvas, so no wait is needed. Scene and
    // picture must change size together, or the mosaic would no longer fill its canvas.
    fixture.click("generateButton");
    QCOMPARE(fixture.canvas->sceneSize(), mosaicSize);
    QCOMPARE(fixture.canvas->backPicture()->pixmap()->size(), mosaicSize);
    QVERIFY(fixture.appliance->isModified());
}

void TestTarmenoRetouchAppliance::layoutFollowsTheCheckedButton()
{
    Fixture fixture(mosaicOf(options(60, 10)));
    QVERIFY(fixture.widget<QRadioButton>("tileRadioButton")->isChecked());
    QVERIFY(fixture.widget<QCheckBox>("matchColorCheckBox")->isChecked());
    fixture.click("interlaceRadioButn");
    QCOMPARE(fixture.appliance->parameters().layout, int(Interlace));
    // The button turning off reports as well; it must not undo the choice.
    fixture.click("tileRadioButton");
    QCOMPARE(fixture.appliance->parameters().layout, int(Tile));
    fixture.click("matchColorCheckBox");
    QVERIFY(!fixture.appliance->parameters().matchColor);
}

void TestTarmenoRetouchAppliance::returnGenerates()
{
    Fixture fixture(mosaicOf(options(60, 10)));
    fixture.widget<QSliderWidget>("tileSizeWidget")->findChild<QSpinBox *>()->setValue(12);
    QWidget *form = fixture.appliance->formHost();
    // Key presses for a shortcut need an active window, so the form is shown and waited for before
    // Return is sent.
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_Return);
    // A shortcut clicks its button as the user sees it: down, then up a
    // moment later.
    QTRY_COMPARE(fixture.canvas->sceneSize(), QSize(100 * 12, 67 * 12));
}

void TestTarmenoRetouchAppliance::returnTakesTheTypedValue_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("mosaicSize");
    // The panel shows 100 columns of 20 px; the master is 150 x 100.
    QTest::newRow("Column Count") << "columnCountWidget"
                                  << "150" << QSize(150 * 20, 100 * 20);
    // The row count follows the column count and not the tile size: 100 * 100 / 150 = 66.7 rounds
    // to 67 rows, and 67 * 12 = 804 pixels high.
    QTest::newRow("Tile Size") << "tileSizeWidget"
                               << "12" << QSize(100 * 12, 67 * 12);
}

void TestTarmenoRetouchAppliance::returnTakesTheTypedValue()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QSize, mosaicSize);
    Fixture fixture(mosaicOf(options(60, 10)));
    QWidget *form = fixture.appliance->formHost();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto *box = fixture.widget<QSliderWidget>(qPrintable(row))->findChild<QSpinBox *>();
    box->setFocus();
    // Selected first, so that the typed digits replace the old number; without it they would be
    // added to the 100 or 20 already there.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Return goes to the spin box, not to the form. It has to take over the text still being typed
    // and also start the run; with the old value the size below would never be reached.
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(fixture.canvas->sceneSize(), mosaicSize);
    QCOMPARE(box->value(), typed.toInt());
}

void TestTarmenoRetouchAppliance::failedGenerateKeepsTheMosaic()
{
    const QPixmap first = mosaicOf(options(60, 10));
    Fixture fixture(first);
    // Kept to show later that the very same picture object is still on the canvas, not a new one
    // with equal pixels.
    const PictureContent *picture = fixture.canvas->backPicture();
    const QImage before = shownMosaic(fixture.canvas.get());

    // No master: the run ends with code 2.
    MosaicGenerator::instance()->setMaster(QImage());
    Box seen;
    // The pointer empties itself if the timer is deleted before the end of the test, so the delete
    // at the end cannot hit it twice.
    QPointer<QTimer> watcher = noteMessageBox(&seen);
    // The box follows from the event loop, after the click has returned.
    fixture.click("generateButton");
    QCOMPARE(seen.shown, 0);
    QTRY_COMPARE(seen.shown, 1);
    QCOMPARE(seen.text, QStringLiteral("Unknown error happened."));
    QCOMPARE(seen.title, QGuiApplication::applicationDisplayName());
    // Gives a second box time to come up; the count after it must still be 1.
    QVERIFY(runTimersDueWithin(200));
    QCOMPARE(seen.shown, 1);
    QCOMPARE(fixture.canvas->backPicture(), picture);
    QCOMPARE(shownMosaic(fixture.canvas.get()), before);
    QVERIFY(fixture.appliance->isModified());

    // The picture gave back its working copy for the run; a mask chosen now
    // still shows the mosaic's own pixels.
    fixture.templateAction(7)->trigger();
    // The mask cuts the corner while the centre keeps its exact colour, so the heart was laid over
    // the mosaic's real pixels and not over an empty or stale copy.
    const QImage heart = shownMosaic(fixture.canvas.get());
    QCOMPARE(alphaAt(heart, 0.01, 0.01), 0);
    const QPoint centre(before.width() / 2, before.height() / 2);
    QCOMPARE(heart.pixel(centre), before.pixel(centre));
    delete watcher;
}

void TestTarmenoRetouchAppliance::exportDecidesTheQuestion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("modified");
    // Only a file really written clears the modified flag; a cancelled dialog and a failed write
    // both leave the mosaic unsaved.
    QTest::newRow("written") << "mosaic.png" << false;
    QTest::newRow("cancelled") << "" << true;
    // A folder that is a plain file refuses new files even to the superuser.
    QTest::newRow("not written") << "plain/mosaic.png" << true;
}

void TestTarmenoRetouchAppliance::exportDecidesTheQuestion()
{
    QFETCH(QString, name);
    QFETCH(bool, modified);
    QFile plain(m_dir->filePath(QStringLiteral("plain")));
    // Creates the ordinary file that the last row uses as if it were a folder.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    Fixture fixture(mosaicOf(options(60, 10)));
    // A mosaic counts as modified from the start, before it has been edited, because it has not
    // been exported.
    QVERIFY(fixture.appliance->isModified());
    Box seen;
    QPointer<QTimer> watcher = noteMessageBox(&seen);
    exportTo(fixture, name.isEmpty() ? QString() : m_dir->filePath(name));
    QCOMPARE(fixture.appliance->isModified(), modified);
    if (!modified)
        QCOMPARE(QImage(m_dir->filePath(name)).size(), QSize(600, 400));
    // A box is expected for the failed write alone; cancelling is the user's own choice and stays
    // silent.
    QCOMPARE(seen.shown, name.startsWith(QLatin1String("plain/")) ? 1 : 0);
    delete watcher;
}

void TestTarmenoRetouchAppliance::editsAfterExportAskAgain()
{
    Fixture fixture(mosaicOf(options(60, 10)));
    exportTo(fixture, m_dir->filePath(QStringLiteral("mosaic.png")));
    QVERIFY(!fixture.appliance->isModified());
    // A text written on the mosaic after the export is not in the file.
    fixture.click("bText");
    // The mosaic is itself one of the contents, so the new text makes two.
    QCOMPARE(fixture.canvas->contentCount(), 2);
    QVERIFY(fixture.appliance->isModified());
}

void TestTarmenoRetouchAppliance::selectionSwapsThePanel_data()
{
    QTest::addColumn<bool>("sticker");
    QTest::newRow("text") << false;
    QTest::newRow("sticker") << true;
}

void TestTarmenoRetouchAppliance::selectionSwapsThePanel()
{
    QFETCH(bool, sticker);
    Fixture fixture(mosaicOf(options(60, 10)));
    QWidget *stepPanel = fixture.widget<QWidget>("canvasPropertiesBox");
    QWidget *itemBox = fixture.widget<QWidget>("propertiesBox");
    QLayout *itemLayout = itemBox->layout();

    // A sticker is selected by hand here, as the last and so newest content. For a text the test
    // selects nothing, so adding one has to bring up its panel by itself.
    if (sticker) {
        zt::test::chooseFiles({ m_dir->filePath(QStringLiteral("sample.jpg")) });
        fixture.click("bPicture");
        QCOMPARE(fixture.canvas->contentCount(), 2);
        fixture.canvas->contents().last()->setSelected(true);
    } else {
        fixture.click("bText");
    }
    QTRY_COMPARE(itemLayout->count(), 1);
    // The guarded pointer turns null when the panel is deleted, so the wait further down shows it
    // is destroyed and not just hidden or taken out of the layout.
    QPointer<QWidget> panel = itemLayout->itemAt(0)->widget();
    QVERIFY(panel);
    QVERIFY(stepPanel->isHidden());
    QVERIFY(!itemBox->isHidden());

    fixture.canvas->clearSelection();
    QTRY_VERIFY(!panel);
    QCOMPARE(itemLayout->count(), 0);
    QVERIFY(!stepPanel->isHidden());
    QVERIFY(itemBox->isHidden());
}

void TestTarmenoRetouchAppliance::masterShapeSurvivesEffects()
{
    // Replaces the opaque master from init, and must come before mosaicOf, which reads the current
    // one. At 0.1 of the width the mosaic is inside the cut third, at 0.8 outside it.
    MosaicGenerator::instance()->setMaster(masterPicture(150, 100, true));
    Fixture fixture(mosaicOf(options(60, 10)));
    QImage shown = shownMosaic(fixture.canvas.get());
    QCOMPARE(alphaAt(shown, 0.1, 0.5), 0);
    QCOMPARE(alphaAt(shown, 0.8, 0.5), 255);

    PictureEffect brighter;
    brighter.type = 17;
    brighter.param = 40;
    // Applying an effect works the picture's pixels out again; the transparent part has to survive
    // that and not turn opaque.
    fixture.canvas->applyBackEffect(brighter);
    shown = shownMosaic(fixture.canvas.get());
    QCOMPARE(alphaAt(shown, 0.1, 0.5), 0);
    QCOMPARE(alphaAt(shown, 0.8, 0.5), 255);
}

void TestTarmenoRetouchAppliance::templateShapesMosaicAndNextGenerate()
{
    const MosaicParameters large = options(150, 20);
    Fixture fixture(mosaicOf(large));
    QCOMPARE(fixture.canvas->sceneSize(), QSize(3000, 2000));
    // Clears the modified flag, so that the check after the template can tell whether choosing a
    // mask sets it.
    exportTo(fixture, m_dir->filePath(QStringLiteral("plain.bmp")));
    QVERIFY(!fixture.appliance->isModified());

    fixture.templateAction(7)->trigger();
    QImage shown = shownMosaic(fixture.canvas.get());
    QCOMPARE(alphaAt(shown, 0.5, 0.5), 255);
    for (const QPointF corner : { QPointF(0.01, 0.01), QPointF(0.99, 0.01), QPointF(0.01, 0.99), QPointF(0.99, 0.99) })
        QCOMPARE(alphaAt(shown, corner.x(), corner.y()), 0);
    // The chosen mask is shown at once and also stored in the parameters, which is how the next
    // run comes to use it.
    QCOMPARE(fixture.appliance->parameters().maskMode, int(MaskImage));
    QCOMPARE(fixture.appliance->parameters().mask, MosaicMask::fromTemplate(7));
    QVERIFY(!fixture.appliance->isModified());

    // The panel still stands at 100 columns, as the mosaic came in from outside. Without this line
    // the next one would be 2000 x 1340 instead of 3000 x 2000.
    fixture.widget<QSliderWidget>("columnCountWidget")->findChild<QSpinBox *>()->setValue(150);
    fixture.click("generateButton");
    shown = shownMosaic(fixture.canvas.get());
    QCOMPARE(shown.size(), QSize(3000, 2000));
    QCOMPARE(alphaAt(shown, 0.5, 0.5), 255);
    QCOMPARE(alphaAt(shown, 0.01, 0.01), 0);
    QCOMPARE(alphaAt(shown, 0.99, 0.99), 0);
}

void TestTarmenoRetouchAppliance::generateAfterAMaskWritesNothing()
{
    // Pictures spill into the temporary folder: this test's own.
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_dir->path()));
    // Runs on each way out, including the early return of a failed check. A variable that was not
    // set is removed again, not left behind as an empty one.
    const auto restoreTmp = qScopeGuard([tmp] {
        if (tmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
    });
    // A spill is a temporary file this process keeps open, often without a
    // name in the folder: the open files tell. The tile photos in the same
    // folder are open too while the generator reads them.
    const QString spillStart = QDir(m_dir->path()).canonicalPath() + QStringLiteral("/zt-picture-");
    // Counts this process's open files whose path starts with the spill prefix; the tile photos
    // lie in the same folder under other names and are not counted.
    const auto spills = [spillStart] {
        qsizetype count = 0;
        const QFileInfoList open = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System);
        for (const QFileInfo &fd : open)
            count += fd.symLinkTarget().startsWith(spillStart) ? 1 : 0;
        return count;
    };

    Fixture fixture(mosaicOf(options(60, 10)));
    // A mask choice gives the mosaic a working copy.
    fixture.templateAction(7)->trigger();
    // The test rests on this: without a working copy there would be nothing to spill, and the
    // counts of 0 below would prove nothing.
    QVERIFY(fixture.canvas->backPicture()->pixmap()->hasWorkingImage());

    // The copy is replaced by the new mosaic: nothing is written for it, not
    // before the busy dialog shows nor while it is up.
    qsizetype spillsWhenBusy = -1;
    // The starting value -1 can't come from a count, so the check for 0 also fails if no busy
    // dialog is shown at all.
    BusyDialogWatch watch([&] { spillsWhenBusy = spills(); });
    fixture.click("generateButton");
    QCOMPARE(spillsWhenBusy, 0);
    QCOMPARE(spills(), 0);
    const QImage shown = shownMosaic(fixture.canvas.get());
    // The panel's 100 columns of 20 pixels, not the 60 of 10 the mosaic came with: 100 * 20 = 2000
    // and 67 * 20 = 1340.
    QCOMPARE(shown.size(), QSize(2000, 1340));
    QCOMPARE(alphaAt(shown, 0.5, 0.5), 255);
    QCOMPARE(alphaAt(shown, 0.01, 0.01), 0);
}

void TestTarmenoRetouchAppliance::restoreGivesTheMastersShape_data()
{
    QTest::addColumn<bool>("masterHasAlpha");
    QTest::newRow("master without alpha: the whole mosaic") << false;
    QTest::newRow("master with alpha: its shape") << true;
}

void TestTarmenoRetouchAppliance::restoreGivesTheMastersShape()
{
    QFETCH(bool, masterHasAlpha);
    MosaicGenerator::instance()->setMaster(masterPicture(150, 100, masterHasAlpha));
    Fixture fixture(mosaicOf(options(60, 10)));
    fixture.templateAction(8)->trigger();
    // Makes sure the template really cut the corner, so that the last check shows the restore
    // bringing it back.
    QCOMPARE(alphaAt(shownMosaic(fixture.canvas.get()), 0.01, 0.01), 0);

    fixture.appliance->maskMenu()->restoreAction()->trigger();
    // Restoring goes back to the master's own alpha and drops the template, so a later run does
    // not use it again.
    QCOMPARE(fixture.appliance->parameters().maskMode, int(SourceAlpha));
    QVERIFY(fixture.appliance->parameters().mask.isNull());
    const QImage shown = shownMosaic(fixture.canvas.get());
    // The left third is clear just when the master is cut there. The other two points are opaque
    // for either master, the corner the template had removed among them.
    QCOMPARE(alphaAt(shown, 0.1, 0.5), masterHasAlpha ? 0 : 255);
    QCOMPARE(alphaAt(shown, 0.8, 0.5), 255);
    QCOMPARE(alphaAt(shown, 0.99, 0.01), 255);
}

void TestTarmenoRetouchAppliance::maskWorkRunsBehindTheBusyDialog_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("a template") << false;
    QTest::newRow("restore to original") << true;
}

void TestTarmenoRetouchAppliance::maskWorkRunsBehindTheBusyDialog()
{
    QFETCH(bool, restore);
    Fixture fixture(mosaicOf(options(60, 10)));
    fixture.showInHost();
    // Restoring needs a mask to take away; otherwise the picture would be the same before and
    // after, and the comparison at the end would fail.
    if (restore)
        fixture.templateAction(8)->trigger();
    const QImage before = shownMosaic(fixture.canvas.get());

    // The dialog comes up while the picture still shows what it showed: the
    // mask's pixels are worked out behind it, the picture changes after.
    int shows = 0;
    bool unchangedWhenShown = false;
    BusyDialogWatch watch([&] {
        ++shows;
        // Compares all pixels while the dialog is coming up. The captured variables are declared
        // before the watch, so they outlive it.
        unchangedWhenShown = shownMosaic(fixture.canvas.get()) == before;
    });
    if (restore)
        fixture.appliance->maskMenu()->restoreAction()->trigger();
    else
        fixture.templateAction(7)->trigger();
    // Exactly one dialog per choice, and by the time the trigger returns it must be closed again,
    // with the picture already changed.
    QCOMPARE(shows, 1);
    QVERIFY(unchangedWhenShown);
    QVERIFY(!QApplication::activeModalWidget());
    const QImage after = shownMosaic(fixture.canvas.get());
    QVERIFY(after != before);
    QCOMPARE(alphaAt(after, 0.01, 0.01), restore ? 255 : 0);
    QCOMPARE(alphaAt(after, 0.5, 0.5), 255);
}

void TestTarmenoRetouchAppliance::localMask_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("folderKept");

    QTest::newRow("opaque with alpha: accepted") << "opaque"
                                                 << "" << true;
    // A picture without alpha is refused, yet its folder is remembered because the file could be
    // read. The unreadable file in the next row leaves the remembered folder alone.
    QTest::newRow("no alpha: refused") << "flat"
                                       << "The selected photo has no alpha layer." << true;
    QTest::newRow("not a picture: refused") << "text"
                                            << "The selected photo is not supported or damaged." << false;
}

void TestTarmenoRetouchAppliance::localMask()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    QFETCH(bool, folderKept);

    // Each kind gets a folder of its own, so the remembered folder tells whether this choice was
    // taken note of.
    QDir(m_dir->path()).mkpath(kind);
    const QString path = m_dir->filePath(kind + QStringLiteral("/mask.png"));
    if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a list of shapes, not a picture\n");
    } else {
        // The pixels are the same for both kinds, fully opaque; just the format differs. What
        // counts for acceptance is that an alpha layer exists, not that something in it is
        // transparent.
        QImage picture(90, 60, kind == QLatin1String("opaque") ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        picture.fill(QColor(20, 20, 20, 255));
        QVERIFY(picture.save(path, "PNG"));
    }
    const QString earlier = m_dir->filePath(QStringLiteral("earlier"));
    QDir(m_dir->path()).mkpath(QStringLiteral("earlier"));
    // Set to a folder other than the mask's, which shows both that the dialog opens in the
    // remembered one and whether it changes afterwards.
    Settings::instance()->setLastMaskDir(earlier);

    Fixture fixture(mosaicOf(options(60, 10)));
    // Puts another mask in place first, so a refused file can be seen to leave it untouched. The
    // export then clears the modified flag for the last check.
    fixture.templateAction(5)->trigger();
    exportTo(fixture, m_dir->filePath(QStringLiteral("out.png")));
    QVERIFY(!fixture.appliance->isModified());
    const QImage sealMask = fixture.appliance->parameters().mask;

    QString openedIn;
    QPointer<QTimer> dialog = zt::test::whenModalShown<QFileDialog>([&](QFileDialog *files) {
        // Read before the path is typed, so it is the folder the dialog opened in and not the one
        // the choice leads to.
        openedIn = files->directory().absolutePath();
        zt::test::typeFileName(files, path);
        QMetaObject::invokeMethod(files, "accept");
    });
    Box seen;
    QPointer<QTimer> watcher = noteMessageBox(&seen);
    fixture.appliance->maskMenu()->localMaskAction()->trigger();
    QCOMPARE(openedIn, earlier);
    if (warning.isEmpty()) {
        // No box is expected on this branch, so the watcher is stopped here instead of being left
        // waiting for one.
        delete watcher;
        QCOMPARE(seen.shown, 0);
        QCOMPARE(fixture.appliance->parameters().maskMode, int(MaskImage));
        // A fully opaque mask cuts nothing, so the corner the earlier template had cleared is
        // filled again.
        QCOMPARE(alphaAt(shownMosaic(fixture.canvas.get()), 0.01, 0.01), 255);
    } else {
        QCOMPARE(seen.shown, 1);
        QCOMPARE(seen.text, warning);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        // After a refusal both the stored mask and the picture are still those of the earlier
        // template.
        QCOMPARE(fixture.appliance->parameters().mask, sealMask);
        QCOMPARE(alphaAt(shownMosaic(fixture.canvas.get()), 0.01, 0.01), 0);
    }
    QCOMPARE(Settings::instance()->lastMaskDir(), folderKept ? m_dir->filePath(kind) : earlier);
    // Neither an accepted nor a refused mask counts as an edit, the same rule the template test
    // checks.
    QVERIFY(!fixture.appliance->isModified());
}

ZT_TEST_MAIN(TestTarmenoRetouchAppliance)
#include "tst_tarmenoretouchappliance.moc"
