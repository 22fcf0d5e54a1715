/*
 * Runs the main window: a title strip, a central area and four bars that the current appliance
 * fills. The constructor builds the interface, shows the window with its restored geometry and
 * only then creates the workflow; the destructor saves the geometry and deletes the workflow
 * before the interface pointers. Bars are replaced whole: the old layout is emptied, the new
 * widgets are added and shown, and an empty list hides the bar. Menu choices lead to the desktop,
 * the settings or a restart request, and closing the window asks the workflow first.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutbox.h"
#include "applicationstylesheet.h"
#include "clearlayout.h"
#include "desktopactions.h"
#include "identity.h"
#include "languages.h"
#include "qsimpleupdater.h"
#include "restartrequest.h"
#include "settings.h"
#include "workflow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#ifndef ZT_HELP_URL
// Default, used unless the build defines its own address; the three below work alike.
#define ZT_HELP_URL "https://www.zenvoro.example/help"
#endif
#ifndef ZT_FAQ_URL
#define ZT_FAQ_URL "https://www.zenvoro.example/faq"
#endif
#ifndef ZT_SUPPORT_URL
#define ZT_SUPPORT_URL "https://www.zenvoro.example/support"
#endif
#ifndef ZT_HOME_URL
#define ZT_HOME_URL "https://www.zenvoro.example/"
#endif

namespace {

constexpr auto geometryKey = "Collage/Geometry";
// Shared by the right bar and the widgets put into either side panel, so that their widths agree.
constexpr int sidePanelWidth = 240;

const char *const titleButtonSheet
    = "QPushButton {background-color:#222222; border-radius:3px;}QPushButton:hover {background-color:#333333;}";
const char *const closeButtonSheet
    = "QPushButton {background-color:#222222; border-radius:3px;}QPushButton:hover {background-color:rgb(232,17,35);}";

// The address goes into the rich text unescaped, so it must contain no quotes or markup
// characters.
QString link(const char *address)
{
    const QString url = QString::fromLatin1(address);
    return QLatin1String("<a style='color: #3399FF;' href=\"") + url + QLatin1String("\">") + url
        + QLatin1String("</a>");
}

// Puts each widget into the layout, shown, with an optional fixed width.
void fill(QLayout *layout, const QList<QWidget *> &widgets, int fixedWidth = -1)
{
    for (QWidget *widget : widgets) {
        if (!widget)
            continue;
        layout->addWidget(widget);
        // A width of zero or less, like the default, leaves the widget's own size limits alone.
        if (fixedWidth > 0)
            widget->setFixedWidth(fixedWidth);
        // clearLayout hides the widgets it takes out, so one that comes back would stay invisible
        // without this.
        widget->show();
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : CFramelessWindow(parent)
    , ui(new Ui_MainWindow)
{
    fitMinimumSizeToScreen();
    setLayoutDirection(Qt::LeftToRight);
    ApplicationStyleSheet::apply();
    ui->setupUi(this);
    // Needs the label that setupUi has just made; the empty title leaves the application name
    // alone in the strip.
    setTitle(QString());
    setUpTitleStrip();

    ui->sceneWidget->setStyleSheet(QStringLiteral("#sceneWidget{border:3px solid red}"));
    ui->topBar->hide();
    ui->applianceLeftBar->hide();
    ui->bottomBar->hide();
    ui->applianceRightBar->setFixedWidth(sidePanelWidth);

    restoreWindowGeometry();
    // The native window exists only once restoreWindowGeometry has shown this one; asked earlier,
    // windowHandle() could be null and changes of screen would go unnoticed.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &MainWindow::followScreen);
    // Called once by hand, since the signal reports only later changes.
    followScreen(screen());
    // Lets pending show and resize events run before the workflow is created.
    QCoreApplication::processEvents();

    // The pointer is not stored: closeEvent and the destructor reach the workflow through
    // Workflow::instance().
    new Workflow(this);
    setUpUpdater();
}

MainWindow::~MainWindow()
{
    Settings *settings = Settings::instance();
    // A maximized or full-screen window leaves no saved geometry, so the next start fails to
    // restore one and opens maximized.
    if (!isMaximized() && !isFullScreen())
        settings->setValue(QLatin1String(geometryKey), saveGeometry());
    else
        settings->remove(QLatin1String(geometryKey));
    settings->sync();
    // The workflow was given this window as its host, so it is deleted while the window's widgets
    // still exist.
    delete Workflow::instance();
    // Frees only the structure of pointers; the widgets are children of the window and go with its
    // base class.
    delete ui;
}

void MainWindow::setUpTitleStrip()
{
    addTitleBarWidget(ui->menuWidget);
    setWindowTitle(QCoreApplication::applicationName());

    ui->iconLabel->setFixedSize(24, 24);
    QPixmap icon(QStringLiteral(":/data/icon-24"));
    // At ratio 2, 48 pixels of the picture cover 24 logical ones, the size of the label.
    icon.setDevicePixelRatio(2.0);
    ui->iconLabel->setPixmap(icon);

    ui->menuWidget->setStyleSheet(QStringLiteral("QWidget#menuWidget {background: #222222;}"));
    addIgnoredWidget(ui->iconLabel);
    addIgnoredWidget(ui->titleLabel);

    for (QPushButton *button : { ui->miniButton, ui->normalButton, ui->menuButton })
        button->setStyleSheet(QLatin1String(titleButtonSheet));
    ui->closeButton->setStyleSheet(QLatin1String(closeButtonSheet));

    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->miniButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->normalButton, &QPushButton::clicked, this, [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    });
    connect(ui->menuButton, &QPushButton::clicked, this, [this] {
        // Built anew on each click, so the checked language matches the stored setting; the
        // attribute below makes the menu delete itself once closed.
        QMenu *menu = createMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The menu hangs from the button's lower-left corner, a right-to-left
        // one from its lower-right corner (popup takes the top-left point).
        const QPushButton *button = ui->menuButton;
        QPoint corner(0, button->height());
        // With a button 30 wide and a menu 200 wide x becomes -170, which lines up their right
        // edges.
        if (menu->isRightToLeft())
            corner.rx() = button->width() - menu->sizeHint().width();
        menu->popup(button->mapToGlobal(corner));
    });
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void MainWindow::fitMinimumSizeToScreen()
{
    // 960 x 640, or the screen's available area where that is smaller: a
    // 1080p screen at 200 % offers 960 x 540 logical pixels less its panels,
    // and a taller minimum would push the bottom bar off the screen.
    QSize minimum(960, 640);
    // Width and height are bounded separately: 1280 x 500 available gives a minimum of 960 x 500.
    if (const QScreen *current = screen())
        minimum = minimum.boundedTo(current->availableGeometry().size());
    setMinimumSize(minimum);
}

void MainWindow::followScreen(QScreen *current)
{
    // Drops the watch on the previous screen, so that its changes no longer affect the minimum. On
    // the first call the connection is empty and this does nothing.
    disconnect(screenAreaWatch);
    if (current)
        screenAreaWatch
            = connect(current, &QScreen::availableGeometryChanged, this, &MainWindow::fitMinimumSizeToScreen);
    fitMinimumSizeToScreen();
}

void MainWindow::followInterfaceDirection(QWidget *widget)
{
    // The window keeps left to right in every language (its frame and the
    // canvas stay put), but its menus and side panels read in the interface
    // language's direction: an Arabic menu puts its labels on the right,
    // shortcuts on the left and submenus opening leftwards; an Arabic panel
    // puts section arrows and slider labels on the right. Neither inherits it
    // from the window: menus are windows of their own, and the panels are
    // turned here.
    widget->setLayoutDirection(QGuiApplication::layoutDirection());
}

void MainWindow::restoreWindowGeometry()
{
    const QByteArray saved = Settings::instance()->value(QLatin1String(geometryKey)).toByteArray();
    // With nothing saved the array is empty and restoreGeometry returns false, which leads to the
    // default below.
    if (restoreGeometry(saved)) {
        show();
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // The size the window returns to when it is no longer maximized: 1920 x 1080 available
        // gives 1280 x 720. Multiplying before dividing keeps the integer rounding small.
        resize((2 * available.width()) / 3, (2 * available.height()) / 3);
    }
    showMaximized();
}

void MainWindow::setUpUpdater()
{
    updater = QSimpleUpdater::instance();
    const QString url = Settings::updateFeedUrl();
    // The feed address identifies the module in every updater call here, so the delayed check has
    // to pass the same one.
    updater->setModuleName(url, Identity::applicationProductName());
    updater->setModuleChannel(url, Identity::updateChannel());
    updater->setDownloadDir(url, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The signal and slot are matched by text at run time: renaming the slot or changing its
    // parameter still compiles, but the connection then fails with a warning.
    connect(updater, SIGNAL(checkingFinished(QString)), this, SLOT(updateChangelog(QString)));
    // The check waits for the event loop instead of holding up the constructor. With this window
    // as context, it is dropped if the window is destroyed first.
    QTimer::singleShot(10, this, [this] { updater->checkForUpdates(Settings::updateFeedUrl()); });
}

void MainWindow::updateChangelog(QString url)
{
    Q_UNUSED(url);
}

QMenu *MainWindow::createMenu()
{
    auto *menu = new QMenu(tr("Help"), this);
    followInterfaceDirection(menu);
    menu->addMenu(createLanguageMenu(menu));
    menu->addSeparator();

    const auto addPage = [this, menu](const QString &text, const char *address) {
        QAction *action = menu->addAction(text);
        // Capturing the bare pointer is enough, because the addresses are string literals that
        // last as long as the program.
        connect(action, &QAction::triggered, this,
            [address] { DesktopActions::instance()->openUrl(QUrl(QString::fromLatin1(address))); });
        return action;
    };
    addPage(tr("IDS_MENU_ONLINE_HELP"), ZT_HELP_URL)->setShortcut(QKeySequence::HelpContents);
    addPage(tr("IDS_MENU_FAQ"), ZT_FAQ_URL);
    addPage(tr("IDS_MENU_CCS"), ZT_SUPPORT_URL);
    menu->addSeparator();

    QAction *about = menu->addAction(tr("IDS_ABOUT"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [this] {
        QMap<int, QString> entries;
        entries.insert(AboutHeading, Identity::applicationProductName());
        entries.insert(AboutVersion, tr("Version: %1").arg(QCoreApplication::applicationVersion()));
        entries.insert(AboutHomePage, link(ZT_HOME_URL));
        entries.insert(AboutSupport, link(ZT_SUPPORT_URL));
        entries.insert(AboutNotice, Identity::rightsNotice());
        entries.insert(AboutIcon, QStringLiteral(":/data/icon_tarmeno.png"));
        showAboutBox(this, entries);
    });
    return menu;
}

QMenu *MainWindow::createLanguageMenu(QWidget *parent)
{
    // Zero means that no language has been chosen, and the system's is marked instead. If that one
    // is not among the supported languages, no entry is checked.
    const int stored = Settings::instance()->language();
    const auto current = stored != 0 ? QLocale::Language(stored) : Languages::systemLanguage();

    auto *menu = new QMenu(tr("Language"), parent);
    followInterfaceDirection(menu);
    languageGroup = new QActionGroup(this);
    languageGroup->setExclusive(true);
    for (QLocale::Language language : Languages::supportedLanguages()) {
        QAction *action = menu->addAction(Languages::nativeLanguageName(language));
        // switchLanguage reads the language back from this number, not from the visible text.
        action->setData(int(language));
        action->setCheckable(true);
        action->setChecked(language == current);
        languageGroup->addAction(action);
    }
    // triggered reports a user's choice and not setChecked, so marking the current language cannot
    // start a switch.
    connect(languageGroup, &QActionGroup::triggered, this, &MainWindow::switchLanguage);
    return menu;
}

void MainWindow::switchLanguage(QAction *action)
{
    // Stored before the question is asked, so Cancel declines only the restart and the choice is
    // kept.
    Settings::instance()->setLanguage(action->data().toInt());
    const auto answer = QMessageBox::information(this, QGuiApplication::applicationDisplayName(),
        tr("The language is switched successfully, please restart your application."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    // Only records the wish; main starts the new process after the event loop has ended and this
    // window is deleted.
    RestartRequest::request();
    QApplication::closeAllWindows();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Without a workflow there is nothing to ask and the window may close; a refused quit ignores
    // the event, which keeps the window open.
    Workflow *workflow = Workflow::instance();
    if (!workflow || workflow->confirmQuit())
        event->accept();
    else
        event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    CFramelessWindow::resizeEvent(event);
}

QWidget *MainWindow::widget()
{
    return this;
}

void MainWindow::setTitle(const QString &title)
{
    const QString name = QCoreApplication::applicationName();
    // Changes the label in the strip only; the window title known to the desktop stays as
    // setUpTitleStrip set it.
    ui->titleLabel->setText(title.isEmpty() ? name : name + QLatin1String(" - ") + title);
}

void MainWindow::addCentralWidget(QWidget *widget)
{
    if (!widget)
        return;
    ui->sceneWidgetLayout->addWidget(widget);
    widget->show();
}

void MainWindow::removeCentralWidget(QWidget *widget)
{
    if (!widget)
        return;
    // removeWidget leaves the widget's parent and position as they are, so without hiding it would
    // stay on screen.
    widget->hide();
    ui->sceneWidgetLayout->removeWidget(widget);
}

void MainWindow::setTopBarWidgets(const QList<QWidget *> &widgets, int height)
{
    // Both groups are emptied before anything is added. The other way round, clearLayout would
    // take out and hide the new widgets as well.
    PlugGui::clearLayout(ui->applianceTopLeftBarLayout);
    PlugGui::clearLayout(ui->applianceTopRightBarLayout);
    for (QWidget *widget : widgets) {
        if (!widget)
            continue;
        // A widget without the property gives an invalid value, which reads as false and means the
        // left group.
        const bool right = widget->property("@rightBar").toBool();
        (right ? ui->applianceTopRightBarLayout : ui->applianceTopLeftBarLayout)->addWidget(widget);
        widget->show();
    }
    if (widgets.isEmpty()) {
        ui->topBar->hide();
    } else {
        ui->topBar->show();
        ui->topBar->setFixedHeight(height);
    }
}

void MainWindow::setBottomBarWidgets(const QList<QWidget *> &widgets, int height)
{
    PlugGui::clearLayout(ui->applianceBottomBarLayout);
    // No width is passed, so these widgets keep their own, unlike those in the side panels.
    fill(ui->applianceBottomBarLayout, widgets);
    if (widgets.isEmpty()) {
        ui->bottomBar->hide();
    } else {
        ui->bottomBar->show();
        ui->bottomBar->setFixedHeight(height);
    }
}

void MainWindow::setRightBarWidgets(const QList<QWidget *> &widgets)
{
    PlugGui::clearLayout(ui->applianceRightBarLayout);
    fillSidePanel(ui->applianceRightBarLayout, widgets);
    // The entries are counted, not the widgets placed, so null entries also keep the bar visible.
    ui->applianceRightBar->setVisible(!widgets.isEmpty());
}

void MainWindow::setLeftBarWidgets(const QList<QWidget *> &widgets)
{
    PlugGui::clearLayout(ui->applianceLeftBarLayout);
    fillSidePanel(ui->applianceLeftBarLayout, widgets);
    ui->applianceLeftBar->setVisible(!widgets.isEmpty());
}

// Only side-panel widgets are turned to the interface language's direction; the top and bottom
// bars do not pass through here.
void MainWindow::fillSidePanel(QLayout *layout, const QList<QWidget *> &widgets)
{
    fill(layout, widgets, sidePanelWidth);
    for (QWidget *widget : widgets) {
        if (widget)
            followInterfaceDirection(widget);
    }
}

void MainWindow::setValue(int key, const QVariant &value)
{
    Q_UNUSED(key);
    Q_UNUSED(value);
}
