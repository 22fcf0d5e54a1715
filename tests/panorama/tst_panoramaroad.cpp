// The panorama mode as a user goes through it, in the real main window with
// the application's own factory: photos added through the file dialog, a real
// stitch, the retouch step, saving, back to the photo list, and quitting while
// a stitch runs.

#include "applicationappliancefactory.h"
#include "canvas.h"
#include "canvastesthelpers.h"
#include "cpixmap.h"
#include "iqthumbsviewer.h"
#include "mainwindow.h"
#include "modaldialogs.h"
#include "picturecontent.h"
#include "scenephotos.h"
#include "sceneview.h"
#include "settings.h"
#include "shownwidget.h"
#include "staticimageplugins.h"
#include "testmain.h"
#include "workflow.h"

#include <QAbstractButton>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

using zt::test::answerFileDialog;
using zt::test::shown;

namespace {

QImage greyQuarter(const QImage &image)
{
    return image.scaled(image.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Grayscale8);
}

// The best normalised correlation of the photo's central patch anywhere in
// the panorama, both at a quarter of their size: near 1 where the photo
// appears unchanged in scale.
double bestMatch(const QImage &panorama, const QImage &photo)
{
    const QImage haystack = greyQuarter(panorama);
    const QImage small = greyQuarter(photo);
    const int side = 24;
    const QImage patch = small.copy(small.width() / 2 - side / 2, small.height() / 2 - side / 2, side, side);
    double patchMean = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            patchMean += patch.constScanLine(y)[x];
    patchMean /= side * side;
    double best = -1;
    for (int oy = 0; oy + side <= haystack.height(); ++oy) {
        for (int ox = 0; ox + side <= haystack.width(); ++ox) {
            double mean = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    mean += haystack.constScanLine(oy + y)[ox + x];
            mean /= side * side;
            double cross = 0, a2 = 0, b2 = 0;
            for (int y = 0; y < side; ++y) {
                const uchar *h = haystack.constScanLine(oy + y) + ox;
                const uchar *p = patch.constScanLine(y);
                for (int x = 0; x < side; ++x) {
                    const double a = h[x] - mean;
                    const double b = p[x] - patchMean;
                    cross += a * b;
                    a2 += a * a;
                    b2 += b * b;
                }
            }
            if (a2 > 0 && b2 > 0)
                best = std::max(best, cross / std::sqrt(a2 * b2));
        }
    }
    return best;
}

// Three photos of a row, cut from one scene with a third of each shared
// with its neighbour.
constexpr int photoWidth = 1333;
constexpr int photoHeight = 750;
const QList<QPoint> rowOrigins { { 0, 0 }, { 900, 0 }, { 1800, 0 } };

QString workFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1String("/Panorama");
}

} // namespace

class TestPanoramaRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void photosToPanoramaAndBack();
    void quittingDuringAStitch();
    void terminatedDuringAStitch();

private:
    void addRowPhotos();
    QWidget *shownWidget(const char *name) const { return shown<QWidget>(m_window.get(), name); }
    IQThumbsViewer *photoList() const;
    Canvas *shownCanvas() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_photos;
    QStringList m_row;
    std::unique_ptr<MainWindow> m_window;
    ApplicationApplianceFactory m_factory;
    canvastest::ScriptedAsker m_asker;
};

void TestPanoramaRoad::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zenvoro Tarmeno"));
    // No update check reaches a real server: the feed is a closed local port.
    QSettings ini(QCoreApplication::applicationDirPath() + QLatin1String("/Settings.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("checkupdate/url"), QStringLiteral("https://127.0.0.1:9/update/update.json"));
    ini.sync();
    ApplianceFactory::setInstance(&m_factory);
    QVERIFY(m_photos.isValid());
    m_row = writePhotos(m_photos, SyntheticScene(5, 24).Crops(rowOrigins), photoWidth, photoHeight);
}

void TestPanoramaRoad::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_asker.texts.clear();
    m_asker.answers.clear();
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The way into the mode: the home screen has no tile for it.
    Workflow::instance()->startPanoramaMode();
    QTRY_VERIFY(shownWidget("nextButton"));
}

void TestPanoramaRoad::cleanup()
{
    m_window.reset();
}

void TestPanoramaRoad::cleanupTestCase()
{
    ApplianceFactory::setInstance(nullptr);
}

IQThumbsViewer *TestPanoramaRoad::photoList() const
{
    return shown<IQThumbsViewer>(m_window.get(), nullptr);
}

Canvas *TestPanoramaRoad::shownCanvas() const
{
    const QList<SceneView *> views = m_window->findChildren<SceneView *>();
    for (SceneView *view : views) {
        if (auto *canvas = view->isVisible() ? qobject_cast<Canvas *>(view->abstractScene()) : nullptr)
            return canvas;
    }
    return nullptr;
}

void TestPanoramaRoad::addRowPhotos()
{
    // Typed into the dialog as a user would, after opening in the folder.
    Settings::instance()->setPanoramaLoadPicturesDir(m_photos.path());
    answerFileDialog(QStringLiteral("\"p0.png\" \"p1.png\" \"p2.png\""));
    auto *add = qobject_cast<QAbstractButton *>(shownWidget("bPicture"));
    QVERIFY(add);
    add->click();
    QVERIFY(photoList());
    QCOMPARE(photoList()->count(), 3);
    photoList()->selectAll();
    QTRY_VERIFY(shownWidget("nextButton")->isEnabled());
}

void TestPanoramaRoad::photosToPanoramaAndBack()
{
    addRowPhotos();
    QVERIFY(qobject_cast<QAbstractButton *>(shownWidget("horButton"))->isChecked());
    QVERIFY(qobject_cast<QAbstractButton *>(shownWidget("largeChckButn"))->isChecked());
    qobject_cast<QAbstractButton *>(shownWidget("nextButton"))->click();

    // The retouch step opens on the panorama.
    QTRY_VERIFY(shownCanvas());
    Canvas *canvas = shownCanvas();
    QCOMPARE(Workflow::instance()->currentName(), QStringLiteral("Panorama"));
    const PictureContent *panorama = canvas->backPicture();
    QVERIFY(panorama && panorama->pixmap());
    const QSize size = canvas->sceneSize();
    QVERIFY2(size.width() > 2400, qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    const QImage picture = panorama->pixmap()->toImage();
    QCOMPARE(picture.size(), size);
    // Each photo's middle is found in it; a photo of something else is not.
    for (const QString &photo : std::as_const(m_row)) {
        const double match = bestMatch(picture, QImage(photo));
        QVERIFY2(match > 0.8, qPrintable(QStringLiteral("%1: %2").arg(photo).arg(match)));
    }
    const double stranger = bestMatch(picture, pictureOf(SyntheticScene(6, 24).Crop(0, 0), photoWidth, photoHeight));
    QVERIFY2(stranger < 0.6, qPrintable(QString::number(stranger)));

    // Saved as a JPEG at the canvas's size.
    const QString file = m_dir->filePath(QStringLiteral("row panorama.jpg"));
    answerFileDialog(file);
    qobject_cast<QAbstractButton *>(shownWidget("bSaveImage"))->click();
    QCOMPARE(QImage(file).size(), size);

    // Back asks even though nothing changed; Save with a cancelled dialog
    // keeps the step.
    m_asker.answers = { QMessageBox::Save };
    answerFileDialog(QString());
    qobject_cast<QAbstractButton *>(shownWidget("bHome"))->click();
    QTRY_COMPARE(m_asker.texts.size(), 1);
    QCOMPARE(m_asker.texts.first(), QStringLiteral("Do you want to save your changes?"));
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    QCOMPARE(shownCanvas(), canvas);

    // Discard returns to the photo list as it was.
    m_asker.answers = { QMessageBox::Discard };
    qobject_cast<QAbstractButton *>(shownWidget("bHome"))->click();
    QTRY_VERIFY(shownWidget("nextButton"));
    QVERIFY(!shownCanvas());
    QCOMPARE(photoList()->count(), 3);
    QCOMPARE(photoList()->selectedCount(), 3);
}

void TestPanoramaRoad::quittingDuringAStitch()
{
    addRowPhotos();
    // Once the busy dialog is up, the window is closed (as a session ending
    // closes it) and the quit confirmed.
    m_asker.answers = { QMessageBox::Yes };
    bool closed = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [this, &closer, &closed] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->inherits("QWaitingDialog"))
            return;
        closer.stop();
        closed = m_window->close();
    });
    closer.start(10);
    qobject_cast<QAbstractButton *>(shownWidget("nextButton"))->click();

    QVERIFY(closed);
    QCOMPARE(m_asker.texts, QStringList { QStringLiteral("Are you sure you want to quit?") });
    QVERIFY(!m_window->isVisible());
    QVERIFY(!photoList());
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY2(!QFileInfo::exists(workFolder()), qPrintable(workFolder()));
}

void TestPanoramaRoad::terminatedDuringAStitch()
{
    // Photos large enough that the stitch is still running when the signal
    // comes.
    QStringList photos;
    for (int n = 0; n < m_row.size(); ++n) {
        const QImage photo = QImage(m_row[n]).scaled(4000, 2250, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        photos << m_dir->filePath(QStringLiteral("row_%1.bmp").arg(n));
        QVERIFY(photo.save(photos.last()));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString cache = m_dir->filePath(QStringLiteral("cache"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(PANORAMA_QUIT_CHILD), photos);
    QVERIFY(child.waitForStarted());
    QVERIFY(QTest::qWaitFor([&child] { return child.canReadLine() || child.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(child.readLine(), QByteArray("stitching\n"));
    const QString folder = cache + QStringLiteral("/Zenvoro Tarmeno/Panorama");
    QVERIFY2(QFileInfo::exists(folder), qPrintable(folder));

    child.terminate();
    QVERIFY(child.waitForFinished(60000));
    const QByteArray errors = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, errors.constData());
    QCOMPARE(child.readAll(), QByteArray("closed\n"));
    QVERIFY2(!errors.contains("Destroyed while"), errors.constData());
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
}

ZT_TEST_MAIN(TestPanoramaRoad)
#include "tst_panoramaroad.moc"
