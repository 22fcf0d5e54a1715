#pragma once

#include "cframelesswindow.h"
#include "container.h"

class QActionGroup;
class QLayout;
class QMenu;
class QScreen;
class QSimpleUpdater;
class Ui_MainWindow;

// The application's one top-level window: a frameless window with its own
// title strip, and below it the bars and side panels into which the current
// appliance puts its widgets. The workflow reaches it as its container.
class MainWindow : public CFramelessWindow, public PlugGui::Container
{
    Q_OBJECT
    Q_INTERFACES(PlugGui::Container)

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The container operations.
    QWidget *widget() override;
    void setTitle(const QString &title) override;
    void addCentralWidget(QWidget *widget) override;
    void removeCentralWidget(QWidget *widget) override;
    void setTopBarWidgets(const QList<QWidget *> &widgets, int height) override;
    void setBottomBarWidgets(const QList<QWidget *> &widgets, int height) override;
    void setRightBarWidgets(const QList<QWidget *> &widgets) override;
    void setLeftBarWidgets(const QList<QWidget *> &widgets) override;
    void setValue(int key, const QVariant &value) override;

    // The menu behind the menu button, built anew for every click.
    QMenu *createMenu();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateChangelog(QString url);

private:
    void fitMinimumSizeToScreen();
    void followScreen(QScreen *current);
    static void followInterfaceDirection(QWidget *widget);
    static void fillSidePanel(QLayout *layout, const QList<QWidget *> &widgets);
    void setUpTitleStrip();
    void restoreWindowGeometry();
    void setUpUpdater();
    QMenu *createLanguageMenu(QWidget *parent);
    void switchLanguage(QAction *action);

    Ui_MainWindow *ui;
    QActionGroup *languageGroup = nullptr;
    QSimpleUpdater *updater = nullptr;
    QMetaObject::Connection screenAreaWatch;
};
