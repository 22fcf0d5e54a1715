/*
 * Drives the collage mode through its own widgets, looked up by object name, and reads the results
 * back from the canvas, the view and the labels. Each test builds a Fixture, whose canvas a
 * callback can fill before the base class receives it, so the mode starts as it would on an opened
 * project. Changes are checked in both directions: widgets act on the canvas and view, and changes
 * made there show in the widgets. A modal dialog blocks the call that opens it, so its answer is
 * arranged before that call. Files are written to a temporary directory that init() replaces for
 * each run.
 */
#include "canvas.h"
#include "collageappliance.h"
#include "colorborderwidget.h"
#include "modaldialogs.h"
#include "modefixture.h"
#include "picturecontent.h"
#include "pixmapbutton.h"
#include "qcolorselectorbutton.h"
#include "qcontinuesslider.h"
#include "qdoubleslider.h"
#include "qpopupcolorwidget.h"
#include "settings.h"
#include "testmain.h"
#include "testpictures.h"
#include "textcontent.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

using zt::test::answerFileDialog;
using zt::test::Box;
using zt::test::noteMessageBox;
using zt::test::whenModalShown;

namespace {

// A collage shown in its own host, on a canvas prepared beforehand as a
// project read from a file would be.
struct Fixture : ModeFixture<CollageAppliance>
{
    // The canvas is made and prepared while the base class's argument is evaluated, so the
    // callback finishes before the base is built. Callbacks may therefore capture the test's
    // locals by reference.
    explicit Fixture(const std::function<void(Canvas &)> &prepare = {})
        : ModeFixture(makeCanvas(prepare), nullptr)
    {
        showInHost();
    }

    // Static because it runs before the base class and the members exist; it must not touch
    // either.
    static std::unique_ptr<Canvas> makeCanvas(const std::function<void(Canvas &)> &prepare)
    {
        auto canvas = freshCanvas();
        // The default argument is an empty function, and calling one would throw; the canvas then
        // stays as freshCanvas() made it.
        if (prepare)
            prepare(*canvas);
        return canvas;
    }

    // Keeps the order of the names passed in, so an expected list must follow that same order, not
    // the order on screen.
    QStringList shownOf(const QStringList &names) const
    {
        QStringList visible;
        for (const QString &name : names) {
            if (shown(qPrintable(name)))
                visible << name;
        }
        return visible;
    }
    // One value for each spin box, in the order findChildren() returns them. The tests index this
    // same order with the FinetuneWidget constants: saturation comes first, brightness third and
    // temperature fifth.
    QList<int> finetuneValues() const
    {
        QList<int> values;
        const QList<QSpinBox *> boxes = part<FinetuneWidget>("editWidget")->findChildren<QSpinBox *>();
        for (const QSpinBox *box : boxes)
            values << box->value();
        return values;
    }
    // Index 0 is the self-adaption entry and 1 the custom size, as bars() checks. An index out of
    // range gives a null pointer rather than an assertion.
    QAction *sizeAction(int index) const { return part<QPushButton>("sizeButn")->menu()->actions().value(index); }
};

// Puts the canvas in exact-size mode, id 1; id 0 is the mode that follows the view. The signal
// comes last, so whoever listens reads the new size and the new mode together.
void setExactSize(Canvas &canvas, int width, int height)
{
    canvas.sizeMode()->setSize(QSizeF(width, height));
    canvas.sizeMode()->setModeId(1);
    emit canvas.sceneSizeChanged();
}

} // namespace

class TestCollageAppliance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void bars();
    void colorModes_data();
    void colorModes();
    void openedProjectShowsItsBackground();
    void thumbnailAtDevicePixels();
    void popupColorAppliesAtOnce();
    void backgroundOnlyChangesKeepTheCollageUnmodified();
    void customSize_data();
    void customSize();
    void selfAdaptionSize();
    void sizeLabel();
    void clearAndAddBackground();
    void finetuneTouchesOnlyTheBackground();
    void largeBackgroundsTuneOnRelease_data();
    void largeBackgroundsTuneOnRelease();
    void selectionsSwapPanels();
    void saveProjectAsksEveryTime();
    void exportAnswersTheRealResult();
    void zoomBar();

private:
    // Valid only after init() has made the directory.
    QString filePath(const QString &name) const { return m_dir->filePath(name); }

    // Replaced before each test function and each data row. The old directory is deleted with its
    // files, so a test that counts files starts without those of an earlier one.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of a real 300 x 200 picture. Many tests hand it over together with an image made in
    // memory; clearAndAddBackground() has the file itself chosen in a dialog.
    QString m_picture;
};

void TestCollageAppliance::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    // Numbers as an English interface writes them, whatever the system's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestCollageAppliance::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here makes QtTest skip the test function, so the tests can rely on the directory
    // and the picture.
    QVERIFY(m_dir->isValid());
    m_picture = filePath(QStringLiteral("halves.png"));
    QVERIFY(TestPictures::halves(QSize(300, 200)).save(m_picture));
}

void TestCollageAppliance::bars()
{
    Fixture fixture;
    QCOMPARE(fixture.appliance->name(), QStringLiteral("Collage"));
    QCOMPARE(fixture.host.title, QStringLiteral("Collage"));
    const QStringList buttons { "bHome", "bProject", "bSaveProject", "bSaveImage", "bPrint", "bPicture", "bText" };
    const QStringList texts { "Back", "Open Project", "Save Project", "Export", "Print", "Stickers", "Text" };
    for (int i = 0; i < buttons.size(); ++i) {
        // The two lists are paired by index: a button added to one needs its text at the same
        // place in the other.
        auto *button = fixture.part<QToolButton>(qPrintable(buttons.at(i)));
        QCOMPARE(button->text(), texts.at(i));
        QVERIFY(!button->icon().isNull());
        QVERIFY(button->styleSheet().startsWith(QLatin1String("QToolButton { background-color:#222222;")));
    }
    // Both side boxes show until the first selection report; the item box is
    // empty.
    QVERIFY(fixture.shown("propertiesBox"));
    QVERIFY(fixture.shown("canvasPropertiesBox"));
    QCOMPARE(fixture.part<QWidget>("propertiesBox")->layout()->count(), 0);
    const QList<QAction *> sizes = fixture.part<QPushButton>("sizeButn")->menu()->actions();
    QCOMPARE(sizes.size(), 2);
    QCOMPARE(sizes.at(0)->text(), QStringLiteral("Self-Adaption Size"));
    QCOMPARE(sizes.at(1)->text(), QStringLiteral("Custom Size..."));
}

void TestCollageAppliance::colorModes_data()
{
    // The number serves both as the combo box index and as the mode stored in the canvas
    // background, so the two must stay in step.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("None") << 0 << QStringList { "label_7", "gridCheck" };
    QTest::newRow("Color") << 1 << QStringList { "label_7", "canvasColorButn" };
    QTest::newRow("Gradients") << 2 << QStringList { "label_7", "canvasTopColorButn", "canvasBottomColorButn" };
}

void TestCollageAppliance::colorModes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, shown);

    Fixture fixture([](Canvas &canvas) {
        CanvasBackground background;
        // Starting from the plain colour makes None and Gradients real changes; the Color row
        // checks that choosing the current mode again keeps it.
        background.mode = 1;
        canvas.setBackConfig(background);
    });
    auto *combo = fixture.part<QComboBox>("colorCombo");
    QCOMPARE(combo->count(), 3);
    combo->setCurrentIndex(mode);
    // Qt emits activated() only when the user chooses an entry, not for setCurrentIndex(), so the
    // test sends it itself.
    emit combo->activated(mode);

    QCOMPARE(fixture.canvas->backConfig().mode, mode);
    QCOMPARE(
        fixture.shownOf({ "label_7", "canvasColorButn", "canvasTopColorButn", "canvasBottomColorButn", "gridCheck" }),
        shown);
}

void TestCollageAppliance::openedProjectShowsItsBackground()
{
    Fixture fixture([this](Canvas &canvas) {
        CanvasBackground background;
        background.mode = 1;
        background.color = QColor(10, 200, 30);
        canvas.setBackConfig(background);
        canvas.setBackRatio(Qt::IgnoreAspectRatio);
        // A check that fails inside a callback returns from the callback only: the failure is
        // recorded, but the test body still runs.
        QVERIFY(canvas.setBackPicture(m_picture, TestPictures::halves(QSize(300, 200))));
        canvas.applyBackEffect(PictureEffect { PictureEffect::Brightness, 30, QRect(), false });
        canvas.applyBackEffect(PictureEffect { PictureEffect::Temperature, 6500, QRect(), false });
    });
    QCOMPARE(fixture.part<QComboBox>("colorCombo")->currentIndex(), 1);
    QCOMPARE(fixture.shownOf({ "canvasColorButn", "canvasTopColorButn", "canvasBottomColorButn", "gridCheck" }),
        QStringList { "canvasColorButn" });
    QCOMPARE(fixture.part<QColorSelectorButton>("canvasColorButn")->color(), QColor(10, 200, 30));
    // Index 2 stands for ignoring the aspect ratio;
    // backgroundOnlyChangesKeepTheCollageUnmodified() uses index 1 for keeping it.
    QCOMPARE(fixture.part<QComboBox>("aspectCombo")->currentIndex(), 2);
    QVERIFY(fixture.part<FinetuneWidget>("editWidget")->isEnabled());
    // Only the two applied effects differ from the values of a cleared panel: brightness is 30
    // instead of 0, and temperature 6500 instead of 5000.
    QCOMPARE(fixture.finetuneValues(), (QList<int> { 0, 0, 30, 0, 6500, 10 }));
    // The 3:2 picture fitted into the 150 x 120 thumbnail: red, then blue.
    const QPixmap thumbnail = fixture.part<QLabel>("imageThumbLabel")->pixmap();
    QCOMPARE(thumbnail.deviceIndependentSize().toSize(), QSize(150, 120));
    const QImage image = thumbnail.toImage();
    // Fitted into 150 x 120, a 3:2 picture is 150 x 100 and leaves 10 rows free above and below.
    // The middle row is certain to cross the picture.
    const int middle = image.height() / 2;
    QVERIFY(qRed(image.pixel(10, middle)) > 200 && qBlue(image.pixel(image.width() - 10, middle)) > 200);
}

// The background's thumbnail is made at the label's device pixels, when the
// project opens and after every change: stripes two pixels wide, which a
// thumbnail made at the label's logical size and enlarged to a high-density
// screen would lose, still show.
void TestCollageAppliance::thumbnailAtDevicePixels()
{
    QImage stripes(600, 480, QImage::Format_RGB32);
    // Columns 0 and 1 are dark, 2 and 3 light, and so on. At 150 pixels across, one pixel spans
    // four columns, two dark and two light, and the pattern is lost; at 300, for a ratio of 2, one
    // pixel spans exactly one stripe.
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, (x / 2) % 2 ? qRgb(250, 250, 250) : qRgb(10, 10, 10));
    Fixture fixture([&](Canvas &canvas) { QVERIFY(canvas.setBackPicture(m_picture, stripes)); });
    const QLabel *label = fixture.part<QLabel>("imageThumbLabel");
    // The checks return from this lambda only, so a failure in the first call does not keep the
    // second from running.
    auto check = [&] {
        const QPixmap thumbnail = label->pixmap();
        const qreal ratio = label->devicePixelRatioF();
        QCOMPARE(thumbnail.devicePixelRatio(), ratio);
        // The expected image is taken from the canvas at the thumbnail's size in device pixels, so
        // it follows whatever effects the background has at that moment.
        QImage direct = fixture.canvas->backPicture()->snapshot(thumbnail.size(), Qt::KeepAspectRatio).toImage();
        // QtTest compares the device pixel ratio of images as well as their pixels.
        direct.setDevicePixelRatio(ratio);
        QCOMPARE(
            thumbnail.toImage().convertToFormat(QImage::Format_RGB32), direct.convertToFormat(QImage::Format_RGB32));
    };
    check();
    fixture.part<FinetuneWidget>("editWidget")->findChildren<QSpinBox *>().at(FinetuneWidget::Brightness)->setValue(20);
    // Shows that the spin box reached the picture; otherwise the second check could pass on an
    // unchanged background.
    QCOMPARE(fixture.canvas->backPicture()->effects().at(FinetuneWidget::Brightness)->param, 20.0);
    check();
}

void TestCollageAppliance::popupColorAppliesAtOnce()
{
    Fixture fixture([](Canvas &canvas) {
        CanvasBackground background;
        background.mode = 2;
        canvas.setBackConfig(background);
    });
    auto *top = fixture.part<QColorSelectorButton>("canvasTopColorButn");
    emit top->clicked();
    auto *popup = fixture.host.findChild<QPopupColorWidget *>();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // The popup opens on the colour of the button clicked, here the default top colour of a new
    // background.
    QCOMPARE(popup->color().rgb(), qRgb(192, 192, 192));

    emit popup->colorChanged(QColor(250, 120, 0));
    QVERIFY(popup->isVisible());
    QCOMPARE(fixture.canvas->backConfig().gradientTop, QColor(250, 120, 0));
    // Still the default: a colour picked for one end of the gradient must leave the other alone.
    QCOMPARE(fixture.canvas->backConfig().gradientBottom, QColor(80, 80, 80));
    QCOMPARE(top->color(), QColor(250, 120, 0));

    // A second click closes it; the next opens on the bottom colour.
    emit top->clicked();
    QVERIFY(!popup->isVisible());
    emit fixture.part<QColorSelectorButton>("canvasBottomColorButn")->clicked();
    // The one popup is used again for the other button, so the pointer found earlier stays good.
    // The button clicked last decides which end receives the colour.
    QCOMPARE(fixture.host.findChildren<QPopupColorWidget *>().size(), 1);
    emit popup->colorChanged(QColor(0, 0, 90));
    QCOMPARE(fixture.canvas->backConfig().gradientBottom, QColor(0, 0, 90));
    QCOMPARE(fixture.canvas->backConfig().gradientTop, QColor(250, 120, 0));
}

void TestCollageAppliance::backgroundOnlyChangesKeepTheCollageUnmodified()
{
    // As read from a project: content, and nothing changed since.
    Fixture fixture([this](Canvas &canvas) {
        QVERIFY(canvas.addPicture(m_picture, TestPictures::halves(QSize(300, 200)), QPoint(100, 100)));
        // Adding the picture counts as a change, so the mark is cleared before the mode is built.
        canvas.slotResetChanges();
    });
    QVERIFY(!fixture.appliance->isModified());

    auto *combo = fixture.part<QComboBox>("colorCombo");
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    emit fixture.part<QColorSelectorButton>("canvasColorButn")->clicked();
    // The popup is looked up after the click that opens it.
    emit fixture.host.findChild<QPopupColorWidget *>()->colorChanged(Qt::darkCyan);
    // Unlike the colour mode, the aspect combo box acts on the index change itself; no activated()
    // is sent here.
    fixture.part<QComboBox>("aspectCombo")->setCurrentIndex(1);
    CanvasBorder border;
    border.top = true;
    border.color = Qt::green;
    emit fixture.part<ColorBorderWidget>("borderColorWidget")->borderChanged(border);

    // All three changes must have reached the canvas, or the unmodified state checked last would
    // mean nothing.
    QCOMPARE(fixture.canvas->backConfig().color, QColor(Qt::darkCyan));
    QCOMPARE(fixture.canvas->backRatio(), Qt::KeepAspectRatio);
    QCOMPARE(fixture.canvas->border().color, QColor(Qt::green));
    QVERIFY(!fixture.appliance->isModified());
}

void TestCollageAppliance::customSize_data()
{
    QTest::addColumn<QSize>("exact"); // invalid: the canvas follows the view
    QTest::addColumn<QSize>("proposed");
    QTest::addColumn<QSize>("accepted"); // invalid: the dialog is cancelled
    QTest::addColumn<bool>("changed");

    QTest::newRow("exact, same size") << QSize(1200, 800) << QSize(1200, 800) << QSize(1200, 800) << false;
    QTest::newRow("exact, new size") << QSize(1200, 800) << QSize(1200, 800) << QSize(640, 480) << true;
    // The size stays 900 x 500, yet the canvas goes from following the view to a fixed size, and
    // that alone counts as a change.
    QTest::newRow("adaptive, same size") << QSize() << QSize(900, 500) << QSize(900, 500) << true;
    // A canvas 250 wide is offered as 400, while its height of 600 is offered unaltered.
    QTest::newRow("narrow canvas proposed as 400") << QSize(250, 600) << QSize(400, 600) << QSize(400, 600) << true;
    QTest::newRow("cancelled") << QSize(1200, 800) << QSize(1200, 800) << QSize() << false;
}

void TestCollageAppliance::customSize()
{
    QFETCH(QSize, exact);
    QFETCH(QSize, proposed);
    QFETCH(QSize, accepted);
    QFETCH(bool, changed);

    Fixture fixture([&](Canvas &canvas) {
        if (exact.isValid())
            setExactSize(canvas, exact.width(), exact.height());
    });
    if (!exact.isValid())
        fixture.canvas->resizeScene(proposed);
    const QSizeF before = fixture.canvas->sizeMode()->size();
    // Created after the set-up, whose own size reports must not be counted.
    QSignalSpy sizeReports(fixture.canvas.get(), &AbstractScene::sceneSizeChanged);

    QSize shown;
    whenModalShown<QDialog>([&](QDialog *dialog) {
        auto *width = dialog->findChild<QSpinBox *>(QStringLiteral("widthSpinBox"));
        auto *height = dialog->findChild<QSpinBox *>(QStringLiteral("heightSpinBox"));
        // Read before anything is entered, so the proposal is checked in the cancelled row too. If
        // no dialog appears, the size stays invalid and the comparison below fails.
        shown = QSize(width->value(), height->value());
        if (!accepted.isValid())
            return;
        width->setValue(accepted.width());
        height->setValue(accepted.height());
        dialog->accept();
    });
    // Blocks until the dialog closes; the handler above runs meanwhile.
    fixture.sizeAction(1)->trigger();

    QCOMPARE(shown, proposed);
    QCOMPARE(sizeReports.size(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(fixture.canvas->sizeMode()->modeId(), 1);
        QCOMPARE(fixture.canvas->sizeMode()->size(), QSizeF(accepted));
        QCOMPARE(fixture.canvas->sceneSize(), accepted);
        QVERIFY(fixture.appliance->view()->isFitMode());
    } else {
        QCOMPARE(fixture.canvas->sizeMode()->size(), before);
    }
}

void TestCollageAppliance::selfAdaptionSize()
{
    Fixture adaptive;
    // A zoom set by hand shows whether the action refits the view: choosing the mode already in
    // use must leave 0.5 alone.
    adaptive.appliance->view()->setViewScale(0.5);
    QSignalSpy unchanged(adaptive.canvas.get(), &AbstractScene::sceneSizeChanged);
    adaptive.sizeAction(0)->trigger();
    QCOMPARE(unchanged.size(), 0);
    QCOMPARE(adaptive.appliance->view()->viewScale(), 0.5);

    Fixture exact([](Canvas &canvas) { setExactSize(canvas, 1200, 800); });
    QSignalSpy reports(exact.canvas.get(), &AbstractScene::sceneSizeChanged);
    exact.sizeAction(0)->trigger();
    QCOMPARE(reports.size(), 1);
    QCOMPARE(exact.canvas->sizeMode()->modeId(), 0);
    // Back in the adaptive mode, the former exact size no longer counts as one.
    QVERIFY(!exact.canvas->sizeMode()->isValid());
    QVERIFY(exact.appliance->view()->isFitMode());
    QCOMPARE(exact.part<QDoubleSlider>("scaleSlider")->value(), exact.appliance->view()->viewScale());
}

void TestCollageAppliance::sizeLabel()
{
    // An exact size read from a project shows at once.
    Fixture exact([](Canvas &canvas) { setExactSize(canvas, 1200, 800); });
    // The comma comes from the English default locale set in initTestCase(), and the suffix marks
    // an exact size.
    QCOMPARE(exact.part<QLabel>("sizeLabel")->text(), QStringLiteral("1,200 x 800 Pix (Locked)"));

    Fixture adaptive;
    adaptive.canvas->resizeScene(QSize(1200, 800));
    QCOMPARE(adaptive.part<QLabel>("sizeLabel")->text(), QStringLiteral("1,200 x 800 Pix"));
    // The label is already on screen here, so this checks that it follows a later change of mode.
    setExactSize(*adaptive.canvas, 640, 480);
    QCOMPARE(adaptive.part<QLabel>("sizeLabel")->text(), QStringLiteral("640 x 480 Pix (Locked)"));
}

void TestCollageAppliance::clearAndAddBackground()
{
    Fixture fixture([this](Canvas &canvas) {
        QVERIFY(canvas.setBackPicture(m_picture, TestPictures::halves(QSize(300, 200))));
        canvas.applyBackEffect(PictureEffect { PictureEffect::Saturation, -40, QRect(), false });
    });
    QCOMPARE(fixture.finetuneValues().value(0), -40);

    fixture.part<PixmapButton>("removeContentButn")->click();
    QVERIFY(!fixture.canvas->backPicture());
    // The resting values are not all zero: temperature rests at 5000 and the last row at 10.
    QCOMPARE(fixture.finetuneValues(), (QList<int> { 0, 0, 0, 0, 5000, 10 }));
    QVERIFY(!fixture.part<FinetuneWidget>("editWidget")->isEnabled());
    QVERIFY(fixture.part<QLabel>("imageThumbLabel")->pixmap().isNull());

    // A cancelled choice leaves it so; a picture chosen enables the panel.
    answerFileDialog(QString());
    fixture.part<PixmapButton>("addContentButn")->click();
    QVERIFY(!fixture.part<FinetuneWidget>("editWidget")->isEnabled());

    // The dialog starts in this directory, which lets the bare file name in the answer find the
    // picture.
    Settings::instance()->setLastBackgroundDir(m_dir->path());
    answerFileDialog(QStringLiteral("halves.png"));
    fixture.part<PixmapButton>("addContentButn")->click();
    QVERIFY(fixture.canvas->backPicture());
    QVERIFY(fixture.part<FinetuneWidget>("editWidget")->isEnabled());
    QVERIFY(!fixture.part<QLabel>("imageThumbLabel")->pixmap().isNull());
    QCOMPARE(fixture.host.focusWidget(), fixture.appliance->view());
}

void TestCollageAppliance::finetuneTouchesOnlyTheBackground()
{
    QImage midTones(300, 200, QImage::Format_RGB32);
    // Channels between 100 and 140 have room to rise, so a brightness of 60 must alter the
    // thumbnail.
    midTones.fill(QColor(100, 120, 140));
    Fixture fixture([&](Canvas &canvas) {
        QVERIFY(canvas.setBackPicture(m_picture, midTones));
        QVERIFY(canvas.addPicture(m_picture, TestPictures::halves(QSize(300, 200)), QPoint(200, 200)));
    });
    auto *item = dynamic_cast<PictureContent *>(fixture.canvas->contents().last());
    // The added picture is selected, which makes it the likeliest item for a background adjustment
    // to reach by mistake.
    QVERIFY(item && item->isSelected());
    const QPixmap thumbnail = fixture.part<QLabel>("imageThumbLabel")->pixmap();

    const QList<QSpinBox *> rows = fixture.part<FinetuneWidget>("editWidget")->findChildren<QSpinBox *>();
    rows.at(FinetuneWidget::Brightness)->setValue(60);

    QCOMPARE(fixture.canvas->backPicture()->effects().at(FinetuneWidget::Brightness)->param, 60.0);
    QCOMPARE(item->effects().at(FinetuneWidget::Brightness)->param, 0.0);
    QVERIFY(fixture.part<QLabel>("imageThumbLabel")->pixmap().toImage() != thumbnail.toImage());
}

void TestCollageAppliance::largeBackgroundsTuneOnRelease_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("tracking");

    // 2000 x 1999 is 3,998,000 pixels and the sliders still track; at exactly 4,000,000 they no
    // longer do, so the limit itself belongs to the large side.
    QTest::newRow("just under 4 MP") << QSize(2000, 1999) << true;
    QTest::newRow("4 MP") << QSize(2000, 2000) << false;
}

void TestCollageAppliance::largeBackgroundsTuneOnRelease()
{
    QFETCH(QSize, size);
    QFETCH(bool, tracking);

    Fixture fixture([&](Canvas &canvas) { QVERIFY(canvas.setBackPicture(m_picture, TestPictures::halves(size))); });
    const QList<QContinuesSlider *> sliders
        = fixture.part<FinetuneWidget>("editWidget")->findChildren<QContinuesSlider *>();
    // Without this count, the loop would pass on an empty list.
    QCOMPARE(sliders.size(), 6);
    for (const QContinuesSlider *slider : sliders)
        QCOMPARE(slider->tracking, tracking);
}

void TestCollageAppliance::selectionsSwapPanels()
{
    Fixture fixture([this](Canvas &canvas) {
        QVERIFY(canvas.addPicture(m_picture, TestPictures::halves(QSize(300, 200)), QPoint(150, 150)));
        canvas.createText(QPoint(400, 300))->setPlainText(QStringLiteral("Hello"));
        // Adding an item can leave it selected; the test must start with no selection so that the
        // first one is a real change.
        canvas.clearSelection();
    });
    auto *properties = fixture.part<QWidget>("propertiesBox");
    const QList<AbstractContent *> items = fixture.canvas->contents();

    items.first()->setSelected(true);
    QCOMPARE(properties->layout()->count(), 1);
    // A QPointer turns null when its widget is deleted, which is how the test sees that the old
    // panel is gone and not merely hidden.
    const QPointer<QWidget> first = properties->layout()->itemAt(0)->widget();
    QVERIFY(first && first->isVisibleTo(&fixture.host));
    QVERIFY(!fixture.shown("canvasPropertiesBox"));

    // setSelected() adds to the selection, so the first item is released before the second is
    // chosen.
    fixture.canvas->clearSelection();
    items.last()->setSelected(true);
    QCOMPARE(properties->layout()->count(), 1);
    const QPointer<QWidget> second = properties->layout()->itemAt(0)->widget();
    QVERIFY(second && second != first);
    // The panel may be deleted only when events are next handled, so this waits instead of
    // checking at once.
    QTRY_VERIFY(!first);
    QVERIFY(fixture.shown("propertiesBox"));

    fixture.canvas->clearSelection();
    QTRY_VERIFY(!second);
    QCOMPARE(properties->layout()->count(), 0);
    QVERIFY(!fixture.shown("propertiesBox"));
    QVERIFY(fixture.shown("canvasPropertiesBox"));
}

void TestCollageAppliance::saveProjectAsksEveryTime()
{
    Fixture fixture([this](Canvas &canvas) {
        canvas.addPicture(m_picture, TestPictures::halves(QSize(300, 200)), QPoint(90, 90));
    });
    // The names typed below carry no directory; they land in the one set here.
    Settings::instance()->setCollageSaveProjectDir(m_dir->path());
    auto *button = fixture.part<QToolButton>("bSaveProject");
    for (const QString &name : { QStringLiteral("first"), QStringLiteral("second") }) {
        // Set only by the dialog, so a second save written straight to the first file's path would
        // fail the test.
        bool asked = false;
        whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
            asked = true;
            zt::test::typeFileName(dialog, name);
            // accept() is protected in QFileDialog, but as a slot it can be called by name.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        button->click();
        QVERIFY2(asked, qPrintable(name));
        // The name is typed without a suffix; the file must have gained one.
        QVERIFY(QFileInfo::exists(filePath(name + QStringLiteral(".rvx2"))));
        QVERIFY(!fixture.appliance->isModified());
    }
    // Cancelled: nothing written, the answer is false.
    fixture.canvas->slotMarkChanges();
    // There has to be an unsaved change, or the test could not tell that a cancelled save leaves
    // the mark in place.
    answerFileDialog(QString());
    QVERIFY(!fixture.appliance->save(QString()));
    QVERIFY(fixture.appliance->isModified());
    // The directory also holds halves.png, hence the filter: only the two projects saved above may
    // be there.
    QCOMPARE(QDir(m_dir->path()).entryList({ QStringLiteral("*.rvx2") }).size(), 2);
}

void TestCollageAppliance::exportAnswersTheRealResult()
{
    Fixture fixture([this](Canvas &canvas) {
        setExactSize(canvas, 400, 300);
        canvas.addPicture(m_picture, TestPictures::halves(QSize(300, 200)), QPoint(200, 150));
    });
    // A path below an ordinary file cannot be created whatever rights the user has, so the export
    // is bound to fail.
    const QString locked = filePath(QStringLiteral("plain-file"));
    QFile plain(locked);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    answerFileDialog(locked + QStringLiteral("/out.png"));
    Box box;
    // Must be in place before the export, which waits for its message box to be closed.
    noteMessageBox(&box);
    QVERIFY(!fixture.appliance->exportImage());
    QCOMPARE(box.title, QStringLiteral("Error"));

    answerFileDialog(filePath(QStringLiteral("out.png")));
    QVERIFY(fixture.appliance->exportImage());
    // The picture has the canvas's exact size, independent of the zoom at which the view shows it.
    QCOMPARE(QImage(filePath(QStringLiteral("out.png"))).size(), QSize(400, 300));
}

void TestCollageAppliance::zoomBar()
{
    // Large enough that fitting it to the view needs a scale below 0.5, which sets the fitted zoom
    // clearly apart from 1.0 and 2.5.
    Fixture fixture([](Canvas &canvas) { setExactSize(canvas, 4000, 3000); });
    auto *slider = fixture.part<QDoubleSlider>("scaleSlider");
    QCOMPARE(slider->minimum(), 0.05);
    QCOMPARE(slider->maximum(), 4.0);

    slider->setValue(2.5);
    QCOMPARE(fixture.appliance->view()->viewScale(), 2.5);
    fixture.part<PixmapButton>("actualButn")->click();
    QCOMPARE(fixture.appliance->view()->viewScale(), 1.0);
    QCOMPARE(slider->value(), 1.0);

    fixture.part<PixmapButton>("fitinButn")->click();
    QVERIFY(fixture.appliance->view()->isFitMode());
    QVERIFY(fixture.appliance->view()->viewScale() < 0.5);
    // The slider holds the scale cut, not rounded, to four decimals: 0.12345 becomes 1234 / 10000,
    // that is 0.1234.
    QCOMPARE(slider->value(), int(fixture.appliance->view()->viewScale() * 10000) / 10000.0);

    // The view's own zoom moves the slider.
    fixture.appliance->view()->setViewScale(3.0);
    QCOMPARE(slider->value(), 3.0);
}

ZT_TEST_MAIN(TestCollageAppliance)
#include "tst_collageappliance.moc"
