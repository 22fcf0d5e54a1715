// The main window with a labelled placeholder in each of its five slots, for
// looking at the frame under a virtual display at any scale (QT_SCALE_FACTOR)
// and in any interface language (first argument: a QLocale::Language value).
// Not a test, not shipped.

#include "mainwindow.h"
#include "settings.h"
#include "translations.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

namespace {

QLabel *placeholder(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background:#333333; color:#DCDCDC; border:1px dashed #646464;"));
    return label;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    if (argc > 1)
        Settings::instance()->setLanguage(QString::fromLocal8Bit(argv[1]).toInt());
    installTranslations();

    MainWindow window;
    window.setTitle(QStringLiteral("Gallery"));
    window.setTopBarWidgets({ placeholder(QStringLiteral("top bar, 36 px")) }, 36);
    window.setLeftBarWidgets({ placeholder(QStringLiteral("left panel, 240 px")) });
    window.setRightBarWidgets({ placeholder(QStringLiteral("right panel, 240 px")) });
    window.addCentralWidget(placeholder(QStringLiteral("scene")));
    window.setBottomBarWidgets({ placeholder(QStringLiteral("bottom bar, 52 px")) }, 52);
    return QApplication::exec();
}
