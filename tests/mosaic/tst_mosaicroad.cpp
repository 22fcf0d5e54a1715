// The mosaic mode as a user goes through it, in the real main window with the
// application's own factory: home screen, master picture, tile photos, the
// first mosaic, regeneration with other options and a mask, export, and back
// to the home screen. With ZT_SCREENSHOT_DIR set, each step is saved as a PNG.

#include "shownwidget.h"
#include "testmain.h"

#include "applicationappliancefactory.h"
#include "homelabel.h"
#include "homescene.h"
#include "imagefixtures.h"
#include "mainwindow.h"
#include "mosaicgenerator.h"
#include "mosaicmaskmenu.h"
#include "mosaicsteptesthelpers.h"
#include "photofile.h"
#include "questionasker.h"
#include "sceneview.h"
#include "staticimageplugins.h"
#include "workflow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using zt::test::answerFileDialog;
using zt::test::chooseFiles;
using zt::test::shown;

namespace {

// Notes every question the workflow would have asked and answers Discard.
class RecordingAsker : public QuestionAsker
{
public:
    QMessageBox::StandardButton question(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
        QMessageBox::StandardButton) override
    {
        asked << text;
        return QMessageBox::Discard;
    }
    QStringList asked;
};

} // namespace

class TestMosaicRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void homeToMosaicAndBack();

private:
    void grab(const QString &name);
    void clickShown(const char *name);

    std::unique_ptr<MainWindow> m_window;
    int m_shot = 0;
};

void TestMosaicRoad::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zenvoro Tarmeno"));
    // Numbers as an English interface writes them, whatever the system's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // No update check reaches a real server: the feed is a closed local port.
    QSettings ini(QCoreApplication::applicationDirPath() + QLatin1String("/Settings.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("checkupdate/url"), QStringLiteral("https://127.0.0.1:9/update/update.json"));
    ini.sync();
}

void TestMosaicRoad::grab(const QString &name)
{
    const QString folder = qEnvironmentVariable("ZT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    const QString file
        = QStringLiteral("%1/mosaic-%2-%3.png").arg(folder).arg(++m_shot, 2, 10, QLatin1Char('0')).arg(name);
    QVERIFY2(m_window->grab().save(file), qPrintable(file));
}

void TestMosaicRoad::clickShown(const char *name)
{
    auto *button = shown<QAbstractButton>(m_window.get(), name);
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    button->click();
}

void TestMosaicRoad::homeToMosaicAndBack()
{
    QTemporaryDir exports;
    QVERIFY(exports.isValid());
    // The photos, made here folder by folder: plain ones, ones stored turned
    // with each EXIF orientation, a cut one, and a HEIF.
    QTemporaryDir plain;
    QTemporaryDir oriented;
    QTemporaryDir heif;
    QVERIFY(plain.isValid() && oriented.isValid() && heif.isValid());
    const QString master = zt::test::writeJpeg(plain, QStringLiteral("master.jpg"), 1333, 750);
    QStringList round[3];
    for (int i = 0; i < 4; ++i)
        round[0] << zt::test::writeJpeg(
            plain, QStringLiteral("photo-%1.jpg").arg(i), 400 + 80 * i, 300, quint32(10 + i));
    const QImage upright = zt::test::photoPicture(308, 231, 20);
    for (int orientation = 1; orientation <= 8; ++orientation)
        round[1] << zt::test::writeFile(oriented, QStringLiteral("orientation-%1.jpg").arg(orientation),
            zt::test::orientedJpeg(upright, orientation));
    round[1] << zt::test::writeJpeg(oriented, QStringLiteral("sample.jpg"), 320, 213, 21)
             << zt::test::writeTruncatedJpeg(oriented, QStringLiteral("truncated.jpg"));
    round[2] << zt::test::writeFile(
        heif, QStringLiteral("example.heic"), fixtures::makeHeif({ zt::test::photoPicture(320, 214, 22) }));
    for (const QStringList &files : round)
        for (const QString &file : files)
            QVERIFY2(!file.isEmpty(), "a photo could not be written");
    ApplicationApplianceFactory factory;
    ApplianceFactory::setInstance(&factory);
    RecordingAsker asker;
    QuestionAsker::setInstance(&asker);
    m_window = std::make_unique<MainWindow>();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->showNormal();
    m_window->setGeometry(0, 0, 1400, 900);
    Workflow *workflow = Workflow::instance();
    QVERIFY(workflow);

    // Home: the mosaic tile.
    SceneView *homeView = nullptr;
    QTRY_VERIFY((homeView = shown<SceneView>(m_window.get(), nullptr)));
    auto *home = qobject_cast<HomeScene *>(homeView->scene());
    QVERIFY(home);
    grab(QStringLiteral("home"));
    const HomeLabel *tile = home->labels().at(0);
    QTest::mouseClick(homeView->viewport(), Qt::LeftButton, {},
        homeView->mapFromScene(tile->mapToScene(tile->boundingRect().center())));

    // Master picture: a panorama photo, fine-tuned, with a border on top.
    QTRY_VERIFY(shown<QToolButton>(m_window.get(), "bPicture"));
    QCOMPARE(shown<QToolButton>(m_window.get(), "bPicture")->text(), QStringLiteral("Select Background"));
    grab(QStringLiteral("master-empty"));
    chooseFiles({ master });
    clickShown("bPicture");
    QTRY_COMPARE(shown<QLabel>(m_window.get(), "sizeLabel")->text(), QStringLiteral("1,333 x 750 Pix"));
    shown<QSpinBox>(m_window.get(), "saturationSpinBox")->setValue(30);
    clickShown("topChck");
    grab(QStringLiteral("master"));
    clickShown("nextButton");

    // Tile photos, folder by folder; the cut JPEG is left out of the mosaic.
    QTRY_VERIFY(shown<QToolButton>(m_window.get(), "bRemovePicture"));
    QCOMPARE(MosaicGenerator::instance()->master.size(), QSize(1333, 750));
    int listed = 0;
    for (const QStringList &files : round) {
        chooseFiles(files);
        clickShown("bPicture");
        listed += files.size();
        QTRY_COMPARE(shown<QLabel>(m_window.get(), "countLabel")->text(),
            QStringLiteral("%L1 of %L2 file(s) selected.").arg(1).arg(listed));
    }
    grab(QStringLiteral("tiles"));
    clickShown("nextButton");

    // The first mosaic: 100 columns of 20-pixel tiles.
    QTRY_VERIFY(shown<QPushButton>(m_window.get(), "generateButton"));
    QCOMPARE(MosaicGenerator::instance()->tileFiles.size(), listed);
    QTRY_COMPARE(shown<QLabel>(m_window.get(), "sizeLabel")->text(), QStringLiteral("2,000 x 1,120 Pix"));
    grab(QStringLiteral("retouch"));

    // Interlaced, 80 columns of 30 pixels, colours as they are.
    clickShown("interlaceRadioButn");
    shown<QWidget>(m_window.get(), "columnCountWidget")->findChild<QSpinBox *>()->setValue(80);
    shown<QWidget>(m_window.get(), "tileSizeWidget")->findChild<QSpinBox *>()->setValue(30);
    clickShown("matchColorCheckBox");
    QVERIFY(!shown<QCheckBox>(m_window.get(), "matchColorCheckBox")->isChecked());
    clickShown("generateButton");
    QCOMPARE(shown<QLabel>(m_window.get(), "sizeLabel")->text(), QStringLiteral("2,400 x 1,350 Pix"));
    grab(QStringLiteral("interlaced"));

    // The heart, kept by the next Generate.
    MosaicMaskMenu *menu = qobject_cast<MosaicMaskMenu *>(shown<QPushButton>(m_window.get(), "maskButton")->menu());
    QVERIFY(menu);
    for (QAction *action : menu->templateActions()) {
        if (action->data().toInt() == 7)
            action->trigger();
    }
    grab(QStringLiteral("heart"));
    clickShown("generateButton");
    QCOMPARE(shown<QLabel>(m_window.get(), "sizeLabel")->text(), QStringLiteral("2,400 x 1,350 Pix"));
    grab(QStringLiteral("heart-generated"));

    // Export as PNG: the mosaic at its own size, the corners clear.
    const QString file = exports.filePath(QStringLiteral("mosaic.png"));
    answerFileDialog(file);
    clickShown("bSaveImage");
    const QImage written(file);
    QCOMPARE(written.size(), QSize(2400, 1350));
    QVERIFY(written.hasAlphaChannel());
    QCOMPARE(qAlpha(written.pixel(2, 2)), 0);
    QCOMPARE(qAlpha(written.pixel(2397, 1347)), 0);
    QCOMPARE(qAlpha(written.pixel(1200, 675)), 255);

    // Back three times: nothing is asked, the home screen is on top again.
    clickShown("bBack");
    QTRY_VERIFY(shown<QToolButton>(m_window.get(), "bRemovePicture"));
    QVERIFY(asker.asked.isEmpty());
    grab(QStringLiteral("back-to-tiles"));
    clickShown("bHome");
    QTRY_COMPARE(shown<QToolButton>(m_window.get(), "bPicture")->text(), QStringLiteral("Select Background"));
    clickShown("bHome");
    QTRY_VERIFY(shown<SceneView>(m_window.get(), nullptr)
        && qobject_cast<HomeScene *>(shown<SceneView>(m_window.get(), nullptr)->scene()));
    QVERIFY(asker.asked.isEmpty());
    QVERIFY(MosaicGenerator::instance()->master.isNull());
    grab(QStringLiteral("home-again"));

    m_window.reset();
    QuestionAsker::setInstance(nullptr);
    ApplianceFactory::setInstance(nullptr);
}

ZT_TEST_MAIN(TestMosaicRoad)
#include "tst_mosaicroad.moc"
