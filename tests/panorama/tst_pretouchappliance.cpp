/*
 * Exercises the panorama retouch step from the outside: a test hands an image to a fixture, works
 * the step through its child widgets, signals or slots, then reads the outcome back from the
 * canvas, the view, the labels and the preview. The test functions build their own fixtures, so no
 * canvas carries over from one to the next. What they do share is the default locale, set before
 * the first of them runs, and the settings object, whose canvas directory the saving test
 * redirects. Fitting, focus and panel removal may need the event loop, so those checks retry
 * instead of looking once.
 */
#include "canvas.h"
#include "colorborderwidget.h"
#include "modaldialogs.h"
#include "modefixture.h"
#include "picturecontent.h"
#include "pixmapbutton.h"
#include "pretouchappliance.h"
#include "qcontinuesslider.h"
#include "qdoubleslider.h"
#include "qtoolboxwidget.h"
#include "settings.h"
#include "testmain.h"
#include "testpictures.h"
#include "textcontent.h"

#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest>

using zt::test::answerFileDialog;

namespace {

// The retouch step in its own host on a fresh canvas, closed as the workflow
// closes it: the canvas goes first.
struct Fixture : ModeFixture<PRetouchAppliance>
{
    // The host is shown during construction, so a test can check visibility or wait for layout as
    // soon as it has its fixture.
    explicit Fixture(const QImage &panorama)
        : ModeFixture(freshCanvas(), panorama, nullptr)
    {
        showInHost();
    }

    FinetuneWidget *finetune() const { return host.findChild<FinetuneWidget *>(); }
    // Values come in the order findChildren walks the object tree, not by position on screen.
    // Reordering the spin boxes in that tree changes what the tests see at each index.
    QList<int> finetuneValues() const
    {
        QList<int> values;
        const QList<QSpinBox *> boxes = finetune()->findChildren<QSpinBox *>();
        for (const QSpinBox *box : boxes)
            values << box->value();
        return values;
    }
    QImage preview() const { return part<QLabel>("imageThumbLabel")->pixmap().toImage(); }
};

// Takes the image by value: setting the resolution detaches the copy, and the caller's image keeps
// its own.
QImage withDotsPerMeter(QImage image, int dotsPerMeter)
{
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// Sends the event to the viewport, where a scroll area receives its wheel input. sendEvent
// delivers it before returning, so the caller can check the new scale on the next line. A delta of
// 120 is one notch of an ordinary wheel, and the sign gives the direction.
void sendCtrlWheel(QWidget *viewport, int delta)
{
    const QPointF position = QRectF(viewport->rect()).center();
    QWheelEvent event(position, viewport->mapToGlobal(position), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

// Qt Test runs the private slots in the order declared here and pairs a slot with the one of the
// same name ending in _data, so renaming one means renaming both. Because the class with Q_OBJECT
// lives in a source file, the generated moc file has to be included at the end.
class TestPRetouchAppliance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void panels();
    void panoramaSetsTheCanvas_data();
    void panoramaSetsTheCanvas();
    void finetuneAppliesToThePanorama();
    void effectsWithoutPanoramaChangeNothing();
    void border();
    void zoomBar();
    void selectionsSwapPanels();
    void saving();
};

void TestPRetouchAppliance::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    // Numbers as an English interface writes them, whatever the system's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPRetouchAppliance::panels()
{
    Fixture fixture(TestPictures::halves(QSize(600, 200)));
    QCOMPARE(fixture.appliance->name(), QStringLiteral("Panorama"));
    QCOMPARE(fixture.host.title, QStringLiteral("Panorama"));
    // The panorama sits on a transparent canvas.
    QCOMPARE(fixture.canvas->backConfig().mode, 0);

    // The two lists are matched by index, so a button added to one needs its tip at the same place
    // in the other.
    const QStringList buttons { "bHome", "bPicture", "bText", "bSaveImage", "bPrint" };
    const QStringList tips { "Back", "Add Picture", "Add Text", "Save as Image", "Print" };
    for (int i = 0; i < buttons.size(); ++i) {
        auto *button = fixture.part<PixmapButton>(qPrintable(buttons.at(i)));
        QCOMPARE(button->toolTip(), tips.at(i));
        QCOMPARE(button->size(), QSize(48, 48));
        QVERIFY(!button->pixmap().isNull());
    }
    QCOMPARE(fixture.part<QLabel>("label_6")->text(), QStringLiteral("Fine-tuning & Decoration"));
    QCOMPARE(fixture.part<QLabel>("imageThumbLabel")->size(), QSize(200, 160));

    // Both sections open, fine-tuning first.
    const QList<QToolBoxWidget *> sections = fixture.part<QWidget>("scrollFrame")->findChildren<QToolBoxWidget *>();
    // A failed QCOMPARE leaves the function, so the indexing below is reached only with exactly
    // two sections.
    QCOMPARE(sections.size(), 2);
    QVERIFY(sections.at(0)->isAncestorOf(fixture.finetune()));
    QVERIFY(sections.at(1)->isAncestorOf(fixture.part<ColorBorderWidget>("borderColorWidget")));
    QVERIFY(sections.at(0)->isExpanded() && sections.at(1)->isExpanded());
}

void TestPRetouchAppliance::panoramaSetsTheCanvas_data()
{
    QTest::addColumn<QImage>("panorama");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<int>("dpi");

    // 11811 dots per metre times 0.0254 is 299.9994 dots per inch, expected as 300. This row has 3
    // million pixels and expects the sliders to track.
    QTest::newRow("3000 x 1000 at 300 dpi")
        << withDotsPerMeter(TestPictures::halves(QSize(3000, 1000)), 11811) << "3,000 x 1,000 Pix" << true << 300;
    // One dot per metre is about 0.025 dots per inch, and the canvas is expected to end up at 72
    // instead. At 4 million pixels the sliders are expected not to track.
    QTest::newRow("4000 x 1000, no resolution")
        << withDotsPerMeter(TestPictures::halves(QSize(4000, 1000)), 1) << "4,000 x 1,000 Pix" << false << 72;
}

void TestPRetouchAppliance::panoramaSetsTheCanvas()
{
    QFETCH(QImage, panorama);
    QFETCH(QString, sizeText);
    QFETCH(bool, tracking);
    QFETCH(int, dpi);

    Fixture fixture(panorama);
    const CanvasSizeMode *mode = fixture.canvas->sizeMode();
    QCOMPARE(mode->modeId(), 1);
    QCOMPARE(mode->size(), QSizeF(panorama.size()));
    // QCOMPARE on floats tolerates a relative difference of about one in 100,000, so 299.9994
    // would pass for 300 just as the rounded value does.
    QCOMPARE(mode->dpiX(), float(dpi));
    QCOMPARE(mode->dpiY(), float(dpi));
    QCOMPARE(fixture.canvas->sceneSize(), panorama.size());
    QCOMPARE(fixture.part<QLabel>("sizeLabel")->text(), sizeText);
    QVERIFY(fixture.canvas->backPicture());

    QVERIFY(fixture.finetune()->isEnabled());
    QCOMPARE(fixture.finetuneValues(), (QList<int> { 0, 0, 0, 0, 5000, 10 }));
    const QList<QContinuesSlider *> sliders = fixture.finetune()->findChildren<QContinuesSlider *>();
    QCOMPARE(sliders.size(), 6);
    for (const QContinuesSlider *slider : sliders)
        QCOMPARE(slider->tracking, tracking);

    // Fitted once the window is laid out; the slider follows.
    auto *slider = fixture.part<QDoubleSlider>("scaleSlider");
    QTRY_VERIFY(fixture.appliance->view()->isFitMode());
    QVERIFY(fixture.appliance->view()->viewScale() < 0.5);
    // The slider holds the view's scale cut, not rounded, to four decimals: 0.23457 becomes
    // int(2345.7), which is 2345, and then 0.2345. Comparing with the raw scale would fail for
    // most fitted sizes.
    QCOMPARE(slider->value(), int(fixture.appliance->view()->viewScale() * 10000) / 10000.0);
    QVERIFY(fixture.shown("fitinButn") && fixture.shown("actualButn") && fixture.shown("scaleSlider"));
    QTRY_COMPARE(fixture.host.focusWidget(), fixture.appliance->view());
    // The red half on the left of the preview, the blue on the right.
    const QImage preview = fixture.preview();
    // Comes before the sampling because pixel() needs coordinates inside the image, and a null
    // image has none.
    QVERIFY(!preview.isNull());
    const int middle = preview.height() / 2;
    QVERIFY(qRed(preview.pixel(5, middle)) > 200 && qBlue(preview.pixel(preview.width() - 5, middle)) > 200);
}

void TestPRetouchAppliance::finetuneAppliesToThePanorama()
{
    // The channels differ and none is at its limit, so more saturation has room to show. The pure
    // red and blue of the halves picture are fully saturated already.
    QImage midTones(600, 200, QImage::Format_RGB32);
    midTones.fill(QColor(100, 120, 140));
    Fixture fixture(midTones);
    const QImage before = fixture.preview();

    const QList<QSpinBox *> rows = fixture.finetune()->findChildren<QSpinBox *>();
    // Indexing by the enumerator works only while the spin boxes are found in the enumerator's
    // order. setValue emits the change signal at once, so the effect can be checked without
    // waiting.
    rows.at(FinetuneWidget::Saturation)->setValue(30);
    // On a fresh panorama the changed effect is expected at index 0, with the spin box value
    // passed on unscaled: 30 arrives as 30.0.
    const QSharedPointer<PictureEffect> saturation = fixture.canvas->backPicture()->effects().at(0);
    QCOMPARE(saturation->type, 15);
    QCOMPARE(saturation->param, 30.0);
    QVERIFY(fixture.preview() != before);

    // An effect by its id: a horizontal flip puts blue on the left.
    Fixture halves(TestPictures::halves(QSize(600, 200)));
    halves.appliance->slotEffectSelected(1);
    const QImage flipped = halves.preview();
    QVERIFY(qBlue(flipped.pixel(5, flipped.height() / 2)) > 200);
}

void TestPRetouchAppliance::effectsWithoutPanoramaChangeNothing()
{
    // A picture the canvas cannot take: no background, no preview, but the
    // size and the panel are set all the same.
    Fixture fixture { QImage() };
    QVERIFY(!fixture.canvas->backPicture());
    QVERIFY(fixture.preview().isNull());
    const QSize size = fixture.canvas->sceneSize();
    QCOMPARE(fixture.part<QLabel>("sizeLabel")->text(),
        QStringLiteral("%L1 x %L2 Pix").arg(size.width()).arg(size.height()));
    QVERIFY(fixture.finetune()->isEnabled());
    // Both slots are called directly and have to cope with a canvas that has no background
    // picture. Neither may mark the step as modified, whereas a panorama that was taken does.
    fixture.appliance->slotFinetuneChanged(FinetuneWidget::Brightness, 40);
    fixture.appliance->slotEffectSelected(1);
    QVERIFY(fixture.preview().isNull());
    QVERIFY(!fixture.appliance->isModified());
}

void TestPRetouchAppliance::border()
{
    Fixture fixture(TestPictures::halves(QSize(600, 200)));
    auto *editor = fixture.part<ColorBorderWidget>("borderColorWidget");
    QCOMPARE(editor->border().width, fixture.canvas->border().width);

    CanvasBorder border;
    // Right and bottom keep their defaults. The last check reads bottom back as off, which shows
    // that the sides travel separately.
    border.top = border.left = true;
    border.width = 80;
    border.color = Qt::green;
    // Emitting the editor's signal stands in for a user's edit, so this covers the connection to
    // the canvas and not the editor's own controls.
    emit editor->borderChanged(border);
    QCOMPARE(fixture.canvas->border().width, 80);
    QCOMPARE(fixture.canvas->border().color, QColor(Qt::green));
    QVERIFY(fixture.canvas->border().top && !fixture.canvas->border().bottom);
}

void TestPRetouchAppliance::zoomBar()
{
    Fixture fixture(TestPictures::halves(QSize(3000, 1000)));
    SceneView *view = fixture.appliance->view();
    auto *slider = fixture.part<QDoubleSlider>("scaleSlider");
    // Waits for the fit that follows layout. If it came later, it could replace the scale of 2.0
    // set below.
    QTRY_VERIFY(view->isFitMode());
    QCOMPARE(slider->minimum(), 0.05);
    QCOMPARE(slider->maximum(), 4.0);

    slider->setValue(2.0);
    QCOMPARE(view->viewScale(), 2.0);

    // The view's own zoom moves the slider, which does not feed back.
    QSignalSpy sliderReports(slider, qOverload<double>(&QDoubleSlider::valueChanged));
    QSignalSpy viewReports(view, &SceneView::viewScaleChanged);
    sendCtrlWheel(view->viewport(), -120);
    QCOMPARE(viewReports.size(), 1);
    QVERIFY(view->viewScale() < 2.0);
    QCOMPARE(slider->value(), int(view->viewScale() * 10000) / 10000.0);
    // If the slider reported here, its value cut to four decimals could be sent back to the view
    // and shift the scale the wheel had just set.
    QCOMPARE(sliderReports.size(), 0);

    fixture.part<PixmapButton>("actualButn")->click();
    QCOMPARE(fixture.part<PixmapButton>("actualButn")->toolTip(), QStringLiteral("1:1"));
    QCOMPARE(view->viewScale(), 1.0);
    QCOMPARE(slider->value(), 1.0);

    fixture.part<PixmapButton>("fitinButn")->click();
    QCOMPARE(fixture.part<PixmapButton>("fitinButn")->toolTip(), QStringLiteral("Fit in"));
    QVERIFY(view->isFitMode());
    QVERIFY(view->viewScale() < 0.5);
    QCOMPARE(slider->value(), int(view->viewScale() * 10000) / 10000.0);
}

void TestPRetouchAppliance::selectionsSwapPanels()
{
    Fixture fixture(TestPictures::halves(QSize(600, 200)));
    TextContent *text = fixture.canvas->createText(QPoint(300, 100));
    text->setPlainText(QStringLiteral("Weir"));
    // Starts from an empty selection, whatever createText leaves behind, so that selecting the
    // text below is a real change.
    fixture.canvas->clearSelection();
    auto *properties = fixture.part<QWidget>("propertiesBox");

    text->setSelected(true);
    QCOMPARE(properties->layout()->count(), 1);
    // The QPointer turns null when the widget is destroyed, which lets the test tell a deleted
    // panel from one that is merely hidden.
    const QPointer<QWidget> panel = properties->layout()->itemAt(0)->widget();
    QVERIFY(panel && panel->isVisibleTo(&fixture.host));
    QVERIFY(fixture.shown("propertiesBox"));
    QVERIFY(!fixture.shown("canvasPropertiesBox"));

    fixture.canvas->clearSelection();
    // Retried because the panel may be deleted only once control is back in the event loop.
    QTRY_VERIFY(!panel);
    QCOMPARE(properties->layout()->count(), 0);
    QVERIFY(!fixture.shown("propertiesBox"));
    QVERIFY(fixture.shown("canvasPropertiesBox"));
    QVERIFY(fixture.part<QLabel>("label_6")->isVisibleTo(&fixture.host));
}

void TestPRetouchAppliance::saving()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Points the saving directory at the empty temporary folder, so the emptiness check after the
    // cancelled attempts would catch a file written there.
    Settings::instance()->setLastCanvasDir(dir.path());
    Fixture fixture(TestPictures::halves(QSize(600, 200)));
    // Taking the panorama counts as a change.
    QVERIFY(fixture.appliance->isModified());

    // Cancelled: save says so, export and the button's slot do not.
    answerFileDialog(QString());
    QVERIFY(!fixture.appliance->save(QString()));
    answerFileDialog(QString());
    QVERIFY(fixture.appliance->exportImage());
    answerFileDialog(QString());
    QVERIFY(fixture.appliance->slotSaveAsImage());
    QVERIFY(QDir(dir.path()).isEmpty());

    const QString file = dir.filePath(QStringLiteral("weir.jpg"));
    answerFileDialog(file);
    // The path passed in must not be used: the file is read back from the one the dialog returned.
    QVERIFY(fixture.appliance->save(QStringLiteral("/ignored/path.png")));
    const QImage written(file);
    // Also proves that the file could be read, since a failed load gives a null image of size 0 x
    // 0.
    QCOMPARE(written.size(), QSize(600, 200));
    // Samples lie far from the colour change at x = 300, and the thresholds leave room for JPEG's
    // loss, where an exact 255 might not survive.
    QVERIFY(qRed(written.pixel(10, 100)) > 200 && qBlue(written.pixel(590, 100)) > 200);
}

ZT_TEST_MAIN(TestPRetouchAppliance)
#include "tst_pretouchappliance.moc"
