/*
 * Drives real main windows on an offscreen screen of fixed size and checks their geometry, bars,
 * menus, mirrored layouts and the restart after a language switch. The environment and the
 * platform variable must be ready before the QApplication is made. A recording desktop then stands
 * in for the real one, so opened pages and started programs end up in lists that the tests read.
 * Settings, installed translations and these lists are shared between tests; the lists, the stored
 * language and the geometry are reset around each test, but translations are not, so a test that
 * installs another language puts English back itself.
 */
#include "testenvironment.h"

#include "appliancefactory.h"
#include "desktopactions.h"
#include "mainwindow.h"
#include "qsliderwidget.h"
#include "qtoolboxwidget.h"
#include "restartrequest.h"
#include "settings.h"
#include "translations.h"
#include "workflow.h"

#include <QActionGroup>
#include <QApplication>
#include <QFrame>
#include <QGraphicsView>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Records what would have gone to the browser or started a process.
class RecordingDesktop : public DesktopActions
{
public:
    bool openUrl(const QUrl &url) override
    {
        // Reporting success lets the caller go on as if the page had opened.
        opened << url;
        return true;
    }
    bool startDetached(const QString &program, const QStringList &) override
    {
        // The arguments are dropped, so tests can compare only which program was started and how
        // often.
        started << program;
        return true;
    }
    QList<QUrl> opened;
    QStringList started;
};

// Answers the next message box that opens with the given button.
void answerNextMessageBox(QMessageBox::StandardButton button, QString *text = nullptr)
{
    // This must be called before the action that opens the box. The timer fires from whatever
    // event loop runs next, including the box's own, so it can answer a box that blocks its
    // caller.
    QTimer::singleShot(0, [button, text] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                // The text is copied before the click, since the click may close and destroy the
                // box.
                if (text)
                    *text = box->text();
                // The box must have the requested button: button() gives null for one it lacks.
                box->button(button)->click();
                return;
            }
        }
        // No box is visible yet, so try again on the next turn of the event loop. This goes on
        // until a box appears; an answer that is not used up would click a later box, and text
        // must stay valid until then.
        answerNextMessageBox(button, text);
    });
}

// Separators become "-", so one list comparison checks the grouping of the entries as well as
// their order.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name: initTestCase runs once before the tests, init before and
    // cleanup after each test function.
    void initTestCase();
    void init();
    void cleanup();
    void firstStartIsMaximisedOnTwoThirds();
    void normalGeometryComesBack();
    void closingMaximisedForgetsGeometry();
    void titleAndBars();
    void menuInEnglish();
    void menuInFrench();
    void menusFollowTheInterfaceDirection();
    void panelsAndDialogsFollowTheInterfaceDirection();
    void menuIconSitsOnWholePixels();
    void helpPagesOpenInTheBrowser();
    void languageSwitchRestartsOnlyAtTheEnd();

private:
    // DesktopActions is given the address of this member, so it has to live as long as windows may
    // use it. The test object in main outlives the whole run.
    RecordingDesktop m_desktop;
};

void TestMainWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    DesktopActions::setInstance(&m_desktop);
    // No update check reaches a real server: the feed is a closed local port.
    QSettings ini(QCoreApplication::applicationDirPath() + QLatin1String("/Settings.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("checkupdate/url"), QStringLiteral("https://127.0.0.1:9/update/update.json"));
    // Puts the address into the file before the first window is made.
    ini.sync();
}

void TestMainWindow::init()
{
    // Without this, the count of three pages in the help test would include pages opened by
    // earlier tests.
    m_desktop.opened.clear();
    m_desktop.started.clear();
}

void TestMainWindow::cleanup()
{
    // A geometry left behind would place the next test's window and stop it from starting
    // maximised.
    Settings::instance()->remove(QStringLiteral("Collage/Geometry"));
    // Only the stored number is reset: the catalogues loaded by installTranslations stay as they
    // are.
    Settings::instance()->setLanguage(0);
}

void TestMainWindow::firstStartIsMaximisedOnTwoThirds()
{
    MainWindow window;
    // The constructor has already shown the window; the test only waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isMaximized());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // 960 x 640 at least, unless the screen is smaller: a maximised window
    // keeps its bottom bar on the screen.
    QCOMPARE(window.minimumSize(), QSize(960, 640).boundedTo(available.size()));
    // 1920 x 1040 available: 1280 x 693 (at 200 %, 960 x 520: two thirds
    // would be under the minimum, which holds).
    const QSize twoThirds(2 * available.width() / 3, 2 * available.height() / 3);
    // normalGeometry is the size the window would take when no longer maximised. expandedTo picks
    // the larger value on each axis: with 960 x 520 available, two thirds are 640 x 346 and both
    // are raised to the minimum of 960 x 520.
    QCOMPARE(window.normalGeometry().size(), twoThirds.expandedTo(window.minimumSize()));
    QVERIFY2(available.contains(window.geometry()),
        qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                       .arg(window.width())
                       .arg(window.height())
                       .arg(available.width())
                       .arg(available.height())));
}

void TestMainWindow::normalGeometryComesBack()
{
    // Kept outside the block because the first window must be destroyed before the settings are
    // checked: that is when its geometry has to be stored.
    QRect placed;
    {
        MainWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showNormal();
        // The size is above the 960 x 640 minimum and the rectangle ends at 1100, 820, inside the
        // screen, so there is no cause to adjust it.
        window.setGeometry(100, 120, 1000, 700);
        // The new geometry may arrive through the event loop, so it is polled rather than read
        // once.
        QTRY_COMPARE(window.geometry(), QRect(100, 120, 1000, 700));
        placed = window.geometry();
    }
    QVERIFY(Settings::instance()->contains(QStringLiteral("Collage/Geometry")));
    MainWindow again;
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(!again.isMaximized());
    QCOMPARE(again.geometry(), placed);
}

void TestMainWindow::closingMaximisedForgetsGeometry()
{
    // These bytes are no valid geometry. The window must still start maximised, and the key must
    // be gone after it closes, so that the next start is maximised too.
    Settings::instance()->setValue(QStringLiteral("Collage/Geometry"), QByteArray("stale"));
    {
        MainWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isMaximized());
    }
    QVERIFY(!Settings::instance()->contains(QStringLiteral("Collage/Geometry")));
}

void TestMainWindow::titleAndBars()
{
    MainWindow window;
    // The bars and labels are reached by object name, so a renamed widget has to be renamed here
    // too.
    auto *title = window.findChild<QLabel *>(QStringLiteral("titleLabel"));
    QCOMPARE(title->text(), QStringLiteral("Zenvoro Tarmeno"));
    window.setTitle(QStringLiteral("Collage"));
    QCOMPARE(title->text(), QStringLiteral("Zenvoro Tarmeno - Collage"));
    // setTitle changes the label in the window's own title bar; the title given to the system
    // stays the product name.
    QCOMPARE(window.windowTitle(), QStringLiteral("Zenvoro Tarmeno"));

    // These widgets live on the stack but get parents inside the window. Declared after it, they
    // are destroyed first and detach themselves, so the window does not try to delete them.
    QWidget left, right;
    // This property sends a widget to the right half of the top bar, so it must be set before the
    // widget is handed over. Without it, the widget goes to the left half.
    right.setProperty("@rightBar", true);
    window.setTopBarWidgets({ &left, &right }, 36);
    auto *topBar = window.findChild<QWidget *>(QStringLiteral("topBar"));
    QVERIFY(topBar->isVisible());
    QCOMPARE(topBar->height(), 36);
    QCOMPARE(left.parentWidget()->objectName(), QStringLiteral("applianceTopLeftBar"));
    QCOMPARE(right.parentWidget()->objectName(), QStringLiteral("applianceTopRightBar"));
    // An empty list hides the bar whatever height is passed, and hides the widgets it held.
    window.setTopBarWidgets({}, 36);
    QVERIFY(!topBar->isVisible());
    QVERIFY(!left.isVisible());

    QWidget panel, bottom;
    window.setRightBarWidgets({ &panel });
    QCOMPARE(panel.width(), 240);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("applianceRightBar"))->isVisible());
    window.setRightBarWidgets({});
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("applianceRightBar"))->isVisible());
    // The same panel can move to the other side once the right bar has been emptied.
    window.setLeftBarWidgets({ &panel });
    QCOMPARE(panel.width(), 240);
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("applianceLeftBar"))->isVisible());
    window.setBottomBarWidgets({ &bottom }, 52);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("bottomBar"))->height(), 52);

    QWidget central;
    window.addCentralWidget(&central);
    QCOMPARE(central.parentWidget()->objectName(), QStringLiteral("sceneWidget"));
    QVERIFY(central.isVisible());
    // Removing hides the widget without deleting it, so the caller can still use it.
    window.removeCentralWidget(&central);
    QVERIFY(!central.isVisible());
    // qobject_cast reaches an interface only if the class names it in Q_INTERFACES. The
    // static_cast gives the correct base address to compare with.
    QCOMPARE(qobject_cast<PlugGui::Container *>(&window), static_cast<PlugGui::Container *>(&window));
}

void TestMainWindow::menuInEnglish()
{
    Settings::instance()->setLanguage(75);
    // This takes the language from the settings, so it has to follow setLanguage and come before
    // the texts are made.
    installTranslations();
    MainWindow window;
    // The caller owns the menu. Declared after the window, it is destroyed before it.
    std::unique_ptr<QMenu> menu(window.createMenu());
    QCOMPARE(menu->title(), QStringLiteral("Help"));
    QCOMPARE(actionTexts(menu.get()),
        (QStringList { QStringLiteral("Language"), QStringLiteral("-"), QStringLiteral("Online Help"),
            QStringLiteral("Product FAQ"), QStringLiteral("Contact Customer Service"), QStringLiteral("-"),
            QStringLiteral("About") }));
    const QMenu *languages = menu->actions().first()->menu();
    const QStringList names = actionTexts(languages);
    QCOMPARE(names.size(), 16);
    QCOMPARE(names.first(), QStringLiteral("العربية"));
    QCOMPARE(names.at(4), QStringLiteral("English"));
    QCOMPARE(names.last(), QStringLiteral("Türkçe"));
    // The current language is checked.
    QCOMPARE(languages->actions().at(4)->isChecked(), true);
    QCOMPARE(languages->actions().at(5)->isChecked(), false);
}

void TestMainWindow::menuInFrench()
{
    Settings::instance()->setLanguage(85);
    installTranslations();
    MainWindow window;
    std::unique_ptr<QMenu> menu(window.createMenu());
    QCOMPARE(menu->title(), QStringLiteral("Aide"));
    const QStringList texts = actionTexts(menu.get());
    QCOMPARE(texts.first(), QStringLiteral("Langue"));
    QCOMPARE(texts.last(), QStringLiteral("À propos"));
    QVERIFY(!texts.join(QString()).contains(QLatin1String("IDS_")));
    // The quit question and Qt's own buttons follow.
    QCOMPARE(QCoreApplication::translate("Workflow", "Quit"), QStringLiteral("Quitter"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    // A later test looks for the English word "restart" in a message, which French catalogues left
    // installed would break.
    Settings::instance()->setLanguage(75);
    installTranslations();
}

void TestMainWindow::menusFollowTheInterfaceDirection()
{
    // Arabic: Qt's own catalogue turns the interface right to left.
    Settings::instance()->setLanguage(int(QLocale::Arabic));
    installTranslations();
    // The direction may change only once events have been handled, so it is awaited before a
    // window is built.
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    {
        MainWindow window;
        QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
        std::unique_ptr<QMenu> menu(window.createMenu());
        // The menu and its submenu take the direction of the interface, although the window that
        // made them stays left to right.
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(menu->actions().first()->menu()->layoutDirection(), Qt::RightToLeft);
    }
    Settings::instance()->setLanguage(75);
    installTranslations();
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    // A fresh window is used, since the one made under Arabic is gone before the language changes.
    MainWindow window;
    std::unique_ptr<QMenu> menu(window.createMenu());
    QCOMPARE(menu->layoutDirection(), Qt::LeftToRight);
}

namespace {

// The right edge of each line of ink in a label, from top to bottom: a line is
// a run of pixel rows that differ from the label's background.
QList<int> lineRightEdges(QLabel *label)
{
    // RGB32 carries no transparency, so pixels can be compared as plain colours.
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The top left pixel stands for the background, so that corner must be free of ink.
    const QRgb background = image.pixel(0, 0);
    QList<int> edges;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        // Stays -1 for a row without ink. Otherwise the scan runs left to right and the last
        // differing pixel wins.
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                right = x;
        }
        if (right < 0) {
            // One empty row is enough to end a line, so a mark separated from its letters by such
            // a row counts as a line of its own.
            inLine = false;
            continue;
        }
        // The first row of a line adds an entry and later rows can only widen it. Rows ending at
        // 90 and 92, then an empty row, then one ending at 88 give the list 92, 88.
        if (!inLine)
            edges << right;
        else
            edges.last() = std::max(edges.last(), right);
        inLine = true;
    }
    return edges;
}

} // namespace

void TestMainWindow::panelsAndDialogsFollowTheInterfaceDirection()
{
    Settings::instance()->setLanguage(int(QLocale::Arabic));
    installTranslations();
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    {
        MainWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A side panel as the modes build theirs (made without a parent), a
        // section holding a labelled slider, beside a canvas view.
        auto *panel = new QWidget;
        auto *section = new QToolBoxWidget(panel);
        // The slider and the view start without a parent. setContent and addCentralWidget put them
        // into the window's tree, which then destroys them.
        auto *slider = new QSliderWidget;
        slider->setDescription(QStringLiteral("Opacity"));
        section->setContent(QStringLiteral("Border"), slider, true);
        (new QVBoxLayout(panel))->addWidget(section);
        auto *view = new QGraphicsView;
        window.addCentralWidget(view);
        window.setRightBarWidgets({ panel });
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The panel reads right to left: the section's arrow right of its
        // title, the slider's label right of its value.
        QCOMPARE(panel->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(slider->layoutDirection(), Qt::RightToLeft);
        // Gives a part's left edge in the section's own coordinates, so parts nested at different
        // depths can be compared; -1 means that there is no such part.
        const auto x = [section](const char *name) {
            QWidget *part = section->findChild<QWidget *>(QLatin1String(name));
            return part ? part->mapTo(section, QPoint(0, 0)).x() : -1;
        };
        // Polled because the layout may not have placed the parts yet.
        QTRY_VERIFY(x("arrowLabel") > x("titleLabel"));
        // A missing title would give -1 and let the comparison above pass for an arrow at 0 or
        // more, so its presence is checked separately. The spin box gets the same check below.
        QVERIFY(x("titleLabel") >= 0);
        QVERIFY(x("valueDescLabel") > x("valueSpinBox"));
        QVERIFY(x("valueSpinBox") >= 0);

        // The window's frame and the canvas stay left to right.
        QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(view->layoutDirection(), Qt::LeftToRight);
        const auto windowX = [&window](const char *name) {
            return window.findChild<QWidget *>(QLatin1String(name))->mapTo(&window, QPoint(0, 0)).x();
        };
        // Mirroring the window would swap these pairs: the close button would move to the left and
        // the right bar to the other side of the scene.
        QVERIFY(windowX("closeButton") > windowX("menuButton"));
        QVERIFY(windowX("applianceRightBar") > windowX("sceneWidget"));

        // The About box reads right to left too, every line from the right.
        std::unique_ptr<QMenu> menu(window.createMenu());
        // About is the last entry. Its box must not block trigger, since it is examined while
        // still open; the language question is instead answered by a timer.
        menu->actions().last()->trigger();
        auto *box = window.findChild<QMessageBox *>();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        // This is the object name Qt itself gives to the text label of a message box.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QList<int> edges = lineRightEdges(label);
        // Heading, version, two labelled links and the notice.
        QVERIFY2(edges.size() >= 7, qPrintable(QString::number(edges.size())));
        // The result is a pair of iterators, which can be read because the size check has ruled
        // out an empty list.
        const auto [first, last] = std::minmax_element(edges.begin(), edges.end());
        // Letter shapes leave slightly different gaps at the edge, so a spread of 3 pixels is
        // allowed: lines ending at 400 and 397 pass, 400 and 396 do not.
        QVERIFY2(*last - *first <= 3, qPrintable(QStringLiteral("lines end from x %1 to %2").arg(*first).arg(*last)));
        box->close();
    }
    Settings::instance()->setLanguage(75);
    installTranslations();
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestMainWindow::menuIconSitsOnWholePixels()
{
    // At 16 x 16 on a plain screen each bar is one whole row: no row of the
    // icon's middle column is half covered.
    MainWindow window;
    const QIcon icon = window.findChild<QPushButton *>(QStringLiteral("menuButton"))->icon();
    // The ratio 1.0 is given explicitly, so the pixmap has 16 real pixels a side whatever the
    // scale of the screen.
    const QImage image = icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    int bars = 0;
    for (int y = 0; y < 16; ++y) {
        const int alpha = qAlpha(image.pixel(8, y));
        // Below 16 counts as empty and above 239 as full. A bar lying half a pixel off would cover
        // two rows at an alpha of about 128 and fail.
        QVERIFY2(alpha < 16 || alpha > 239, qPrintable(QStringLiteral("row %1 alpha %2").arg(y).arg(alpha)));
        bars += alpha > 239;
    }
    // Rows are counted, not shapes, so a bar two rows thick would give 4 and fail as well.
    QCOMPARE(bars, 3);
}

void TestMainWindow::helpPagesOpenInTheBrowser()
{
    MainWindow window;
    std::unique_ptr<QMenu> menu(window.createMenu());
    const QList<QAction *> actions = menu->actions();
    // Positions 0 and 1 are the language menu and a separator; the three help pages follow at 2, 3
    // and 4.
    actions.at(2)->trigger();
    actions.at(3)->trigger();
    actions.at(4)->trigger();
    QCOMPARE(m_desktop.opened.size(), 3);
    // as_const keeps the loop from detaching the shared list and copying it.
    for (const QUrl &url : std::as_const(m_desktop.opened))
        QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(actions.at(2)->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

void TestMainWindow::languageSwitchRestartsOnlyAtTheEnd()
{
    MainWindow window;
    std::unique_ptr<QMenu> menu(window.createMenu());
    QMenu *languages = menu->actions().first()->menu();

    // Cancel: the new language is stored, nothing restarts.
    QString text;
    // Set up before the trigger, because the question is open while trigger is still running.
    answerNextMessageBox(QMessageBox::Cancel, &text);
    languages->actions().at(6)->trigger(); // Deutsch
    QCOMPARE(Settings::instance()->language(), 94);
    QVERIFY(text.contains(QLatin1String("restart")));
    // This has to be checked before the Ok case, which sets the request for the whole process.
    QVERIFY(!RestartRequest::isRequested());

    // Ok: the windows close, and the new process is started only at the end
    // of main, after this one has let go of its single-instance guard.
    answerNextMessageBox(QMessageBox::Ok);
    languages->actions().at(5)->trigger(); // Français
    QCOMPARE(Settings::instance()->language(), 85);
    QVERIFY(RestartRequest::isRequested());
    QVERIFY(m_desktop.started.isEmpty());
    // Called by hand in place of the end of main. It must start this same program, and only once.
    RestartRequest::startIfRequested();
    QCOMPARE(m_desktop.started, QStringList { QCoreApplication::applicationFilePath() });
}

int main(int argc, char **argv)
{
    // Declared first so that it is destroyed last, after the application and the test that use its
    // folder.
    zt::test::IsolatedEnvironment environment;
    // A screen of 1920 x 1040 available pixels, like a common desktop.
    const QString config = QString::fromStdString(environment.root()) + QLatin1String("/screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // With a ratio of 1 and both DPI values at 96 nothing is scaled, so sizes in the tests are
    // real pixels.
    file.write(
        R"({"screens":[{"name":"main","x":0,"y":0,"width":1920,"height":1040,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    // Closing writes out the buffered text before the platform plugin reads the file.
    file.close();
    // The platform is chosen while QApplication is constructed, so setting this any later would
    // have no effect.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestMainWindow test;
    // qExec returns the number of failed tests, so the process ends with 0 only when none has
    // failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
