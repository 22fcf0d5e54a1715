/*
 * Drives the step that picks the master picture for a mosaic, through its own panel widgets and
 * without a main window. A photo enters through the file dialog or straight through
 * setBackgroundPhoto, lands on the canvas as the back picture, and leaves as the generator's
 * master when the next button is clicked. The checks read the panel, the canvas and that master.
 * The generator is a single shared instance, so init clears its master and builds a fresh canvas
 * and step before each test, while cleanup takes them down in a fixed order.
 */
#include "testmain.h"

#include "canvas.h"
#include "cpixmap.h"
#include "finetunewidget.h"
#include "imagefilereader.h"
#include "mosaicgenerator.h"
#include "mosaicsteptesthelpers.h"
#include "picturecontent.h"
#include "qcontinuesslider.h"
#include "tarmenoappliance.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

using zt::test::child;
using zt::test::chooseFiles;

namespace {

// A photo with a smooth pattern, so a render that shifts or scales it shows.
QImage pattern(int w, int h, QImage::Format format)
{
    QImage image(w, h, format);
    // Red grows with x and green with y while blue stays at 128, so red and green tell where a
    // pixel came from. In a picture 400 wide, x = 200 gives red 200 * 255 / 400 = 127.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba((x * 255) / w, (y * 255) / h, 128, 255));
    return image;
}

// Reads the six spin boxes in a fixed order: saturation, contrast, brightness, sharpness,
// temperature, tint. The expected list in secondPhotoStartsUnadjusted relies on this order.
QList<int> finetuneValues(const FinetuneWidget *panel)
{
    QList<int> values;
    for (const char *name : { "saturationSpinBox", "contrastSpinBox", "brightnessSpinBox", "sharpnessSpinBox",
             "temperatureSpinBox", "tintSpinBox" })
        values << child<QSpinBox>(panel, name)->value();
    return values;
}

} // namespace

class TestTarmenoAppliance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void masterIsThePhotoRendered_data();
    void masterIsThePhotoRendered();
    void borderIsDrawnOverTheEdges();
    void resolutionOfThePhoto_data();
    void resolutionOfThePhoto();
    void largePhotosAdjustOnRelease_data();
    void largePhotosAdjustOnRelease();
    void secondPhotoStartsUnadjusted();
    void thumbnailAtDevicePixels();
    void closingLeavesNoMaster();

private:
    void loadThroughDialog(const QString &path);

    // One folder serves the whole run, since the test object lives through all tests; each test
    // that saves a photo there uses a file name of its own.
    QTemporaryDir m_dir;
    std::unique_ptr<Canvas> m_canvas;
    std::unique_ptr<TarmenoAppliance> m_step;
};

// The master is cleared first because the generator outlives each test; one left by an earlier
// test would otherwise still be there when the next one starts.
void TestTarmenoAppliance::init()
{
    QVERIFY(m_dir.isValid());
    MosaicGenerator::instance()->setMaster(QImage());
    m_canvas = std::make_unique<Canvas>(96, 96, nullptr);
    m_step = std::make_unique<TarmenoAppliance>(m_canvas.get());
    m_step->viewContainer()->resize(800, 600);
}

// Uses m_step without a check, so a test that closes the step itself must put a new canvas and
// step in place before it returns.
void TestTarmenoAppliance::cleanup()
{
    // As the workflow closes a canvas mode: the canvas goes first.
    m_step->takeScene();
    m_canvas.reset();
    m_step.reset();
}

// The dialog's answer is arranged before the click, because the click is what asks for a file.
// Callers check the result directly afterwards, with no wait.
void TestTarmenoAppliance::loadThroughDialog(const QString &path)
{
    chooseFiles({ path });
    child<QToolButton>(m_step->formHost(), "bPicture")->click();
}

// The side panel's thumbnail is made from the photo at the label's device
// pixels: a wave four device pixels long in the thumbnail keeps its swing, as
// in the photo scaled straight to the thumbnail's size. A thumbnail made at
// the label's logical size and enlarged on a high-density screen loses it.
void TestTarmenoAppliance::thumbnailAtDevicePixels()
{
    const auto *label = child<QLabel>(m_step->formHost(), "imageThumbLabel");
    // Three photo pixels go to one device pixel of the label's width, so the wave of 12 photo
    // pixels drawn below comes out 4 pixels long in the thumbnail.
    const int width = 3 * qRound(label->width() * label->devicePixelRatioF());
    QImage waves(width, width * 3 / 4, QImage::Format_RGB32);
    for (int x = 0; x < waves.width(); ++x) {
        // Grey swings between 28 and 228: x = 3 is the crest (128 + 100), x = 9 the trough (128 -
        // 100), and x = 12 starts the next wave.
        const int level = qRound(128 + 100 * std::sin(2 * M_PI * x / 12));
        for (int y = 0; y < waves.height(); ++y)
            waves.setPixel(x, y, qRgb(level, level, level));
    }
    // PNG stores the waves without loss, so a difference found later comes from the scaling and
    // not from the file.
    const QString path = m_dir.filePath(QStringLiteral("waves.png"));
    QVERIFY(waves.save(path));
    loadThroughDialog(path);
    QVERIFY(m_canvas->backPicture());

    const QImage thumbnail = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!thumbnail.isNull());
    // The waves run across: the middle rows of both, the thumbnail's
    // letterbox aside, are compared.
    const QImage direct = waves.scaled(thumbnail.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Half of the spare width is the letterbox on the left; without this offset the two waves
    // would be compared out of step.
    const int left = (thumbnail.width() - direct.width()) / 2;
    qint64 difference = 0;
    for (int x = 0; x < direct.width(); ++x)
        difference += qAbs(
            qGreen(thumbnail.pixel(left + x, thumbnail.height() / 2)) - qGreen(direct.pixel(x, direct.height() / 2)));
    const double mean = double(difference) / direct.width();
    // The mean is in grey levels per pixel across the row. A flattened wave stays near 128 while
    // the direct one swings by up to 100 levels, which puts the mean well above 10.
    QVERIFY2(mean < 10.0,
        qPrintable(QStringLiteral("mean difference %1 at ratio %2").arg(mean).arg(thumbnail.devicePixelRatio())));
}

void TestTarmenoAppliance::masterIsThePhotoRendered_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QImage>("photo");
    QTest::addColumn<QImage::Format>("format");

    // The odd width makes a row of 3001 * 3 = 9003 bytes, which QImage pads to 9004, so code that
    // takes rows as tightly packed would shear the picture.
    QTest::newRow("JPEG: 3001 x 1999, BGR")
        << "odd.jpg" << pattern(3001, 1999, QImage::Format_RGB32) << QImage::Format_BGR888;
    // The left 100 of 300 columns become fully transparent; the point (5, 5) compared later lies
    // in that part, the other two in the opaque part.
    QImage cutout = pattern(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            cutout.setPixel(x, y, qRgba(0, 0, 0, 0));
    QTest::newRow("RGBA PNG keeps its transparency") << "cutout.png" << cutout << QImage::Format_ARGB32;
}

void TestTarmenoAppliance::masterIsThePhotoRendered()
{
    QFETCH(QString, fileName);
    QFETCH(QImage, photo);
    QFETCH(QImage::Format, format);
    const QString path = m_dir.filePath(fileName);
    // No format is named, so Qt takes it from the file's suffix; quality 100 keeps the JPEG row
    // close to the drawn pattern.
    QVERIFY(photo.save(path, nullptr, 100));

    auto *next = child<QPushButton>(m_step->formHost(), "nextButton");
    auto *sizeLabel = child<QLabel>(m_step->formHost(), "sizeLabel");
    QVERIFY(!next->isEnabled());
    QCOMPARE(sizeLabel->text(), QStringLiteral("No background yet."));

    loadThroughDialog(path);
    QVERIFY(m_canvas->backPicture());
    QVERIFY(next->isEnabled());
    QCOMPARE(sizeLabel->text(), QStringLiteral("%L1 x %L2 Pix").arg(photo.width()).arg(photo.height()));
    QVERIFY(!child<QWidget>(m_step->formHost(), "scaleSlider")->isHidden());
    QVERIFY(!child<QLabel>(m_step->formHost(), "imageThumbLabel")->pixmap().isNull());

    // The click hands the rendered picture to the generator before it returns, so the master can
    // be read on the next line.
    next->click();
    const QImage master = MosaicGenerator::instance()->master;
    QCOMPARE(master.size(), photo.size());
    QCOMPARE(master.format(), format);
    // Rendered 1:1: the picture's own pixels, the transparent ones included.
    const QImage expected = readImageFile(path).convertToFormat(QImage::Format_ARGB32);
    const QImage got = master.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint p : { QPoint(5, 5), QPoint(photo.width() / 2, photo.height() / 3),
             QPoint(photo.width() - 3, photo.height() - 2) }) {
        // The expected pixels are read back from the saved file, so JPEG loss is on both sides.
        // Red and green may differ by 2 levels from rendering; alpha must match exactly.
        const QRgb a = expected.pixel(p);
        const QRgb b = got.pixel(p);
        QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAlpha(a) == qAlpha(b),
            qPrintable(QStringLiteral("at %1,%2: %3 vs %4").arg(p.x()).arg(p.y()).arg(a, 8, 16).arg(b, 8, 16)));
    }
}

void TestTarmenoAppliance::borderIsDrawnOverTheEdges()
{
    m_step->setBackgroundPhoto(QString(), pattern(400, 300, QImage::Format_RGB32));
    // The user ticks the top edge: the default border is red, half opaque.
    child<QCheckBox>(m_step->formHost(), "topChck")->click();
    QVERIFY(m_canvas->border().top);
    child<QPushButton>(m_step->formHost(), "nextButton")->click();
    const QImage master = MosaicGenerator::instance()->master.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(master.size(), QSize(400, 300));
    // The pattern has red 127 and blue 128 here. Half opaque red over it gives about 191 and 64,
    // which passes both checks; the point at row 150 lies far from the edge and keeps red 127.
    const QRgb top = master.pixel(200, 2);
    const QRgb below = master.pixel(200, 150);
    QVERIFY2(qRed(top) > qRed(below) + 40 || qRed(top) > 200, qPrintable(QString::number(top, 16)));
    QVERIFY(qBlue(top) < 128);
}

void TestTarmenoAppliance::resolutionOfThePhoto_data()
{
    QTest::addColumn<int>("dotsPerMeter");
    QTest::addColumn<double>("dpi");
    // A reader gives about 96 dpi to a file that states none; a picture
    // whose resolution reads 0 (below half a dot per inch) gets 72.
    QTest::newRow("reads 0: 72") << 1 << 72.0;
    // 11811 dots per metre * 0.0254 is 299.9994, which has to come out as exactly 300. In the row
    // above, 1 * 0.0254 rounds to 0, which selects the 72.
    QTest::newRow("300 dpi") << 11811 << 300.0;
}

void TestTarmenoAppliance::resolutionOfThePhoto()
{
    QFETCH(int, dotsPerMeter);
    QFETCH(double, dpi);
    QImage photo = pattern(64, 48, QImage::Format_RGB32);
    photo.setDotsPerMeterX(dotsPerMeter);
    photo.setDotsPerMeterY(dotsPerMeter);
    m_step->setBackgroundPhoto(QString(), photo);
    CanvasSizeMode *sizeMode = m_canvas->sizeMode();
    QCOMPARE(sizeMode->dpiX(), dpi);
    QCOMPARE(sizeMode->dpiY(), dpi);
    QCOMPARE(sizeMode->modeId(), 1);
    // The resolution leaves the pixel size alone: the scene is as large as the photo in both rows.
    QCOMPARE(m_canvas->sceneSize(), QSize(64, 48));
}

void TestTarmenoAppliance::largePhotosAdjustOnRelease_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("tracking");
    // The two rows sit on either side of the limit: 4,000,000 pixels wait for the release,
    // 3,998,000 still follow the drag.
    QTest::newRow("2000 x 2000: on release") << QSize(2000, 2000) << false;
    QTest::newRow("1999 x 2000: while dragging") << QSize(1999, 2000) << true;
}

void TestTarmenoAppliance::largePhotosAdjustOnRelease()
{
    QFETCH(QSize, size);
    QFETCH(bool, tracking);
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    m_step->setBackgroundPhoto(QString(), photo);
    const QList<QContinuesSlider *> sliders = m_step->finetuneWidget()->findChildren<QContinuesSlider *>();
    // The count also keeps the loop below from passing on an empty list.
    QCOMPARE(sliders.size(), 6);
    for (const QContinuesSlider *slider : sliders)
        QCOMPARE(slider->tracking, tracking);
    QVERIFY(m_step->finetuneWidget()->isEnabled());
}

void TestTarmenoAppliance::secondPhotoStartsUnadjusted()
{
    FinetuneWidget *panel = m_step->finetuneWidget();
    QVERIFY(!panel->isEnabled());
    m_step->setBackgroundPhoto(QString(), pattern(200, 100, QImage::Format_RGB32));
    // The user turns the contrast and the tint.
    child<QSpinBox>(panel, "contrastSpinBox")->setValue(40);
    // The tint goes below zero, and both values differ from the resting ones, so a panel that was
    // not reset would show.
    child<QSpinBox>(panel, "tintSpinBox")->setValue(-30);
    PictureEffectList effects = m_canvas->backPicture()->effects();
    // A fine-tune effect sits at the first slot plus the control's own index, with the spin box's
    // value as its parameter.
    QCOMPARE(effects.at(CPixmap::FirstFinetuneSlot + FinetuneWidget::Contrast)->param, 40.0);

    m_step->setBackgroundPhoto(QString(), pattern(120, 90, QImage::Format_RGB32));
    // At rest the temperature reads 5000 and the tint 10, not 0. The contrast has gone from 40
    // back to 0 and the tint from -30 to 10.
    QCOMPARE(finetuneValues(panel), (QList<int> { 0, 0, 0, 0, 5000, 10 }));
    effects = m_canvas->backPicture()->effects();
    // The last slot is included. With each slot switched off, the 5000 and 10 on the panel change
    // nothing in the picture.
    for (int slot = CPixmap::FirstFinetuneSlot; slot <= CPixmap::LastFinetuneSlot; ++slot)
        QVERIFY2(!effects.at(slot)->enabled, qPrintable(QString::number(slot)));
}

void TestTarmenoAppliance::closingLeavesNoMaster()
{
    m_step->setBackgroundPhoto(QString(), pattern(80, 60, QImage::Format_RGB32));
    child<QPushButton>(m_step->formHost(), "nextButton")->click();
    QVERIFY(!MosaicGenerator::instance()->master.isNull());
    // The same order as in cleanup, done here because the master must be gone once the step is.
    m_step->takeScene();
    m_canvas.reset();
    m_step.reset();
    QVERIFY(MosaicGenerator::instance()->master.isNull());
    // Gives cleanup a live step to close; it would otherwise call takeScene on an empty pointer.
    m_canvas = std::make_unique<Canvas>(96, 96, nullptr);
    m_step = std::make_unique<TarmenoAppliance>(m_canvas.get());
}

ZT_TEST_MAIN(TestTarmenoAppliance)
#include "tst_tarmenoappliance.moc"
