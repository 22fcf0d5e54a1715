#include "applicationstylesheet.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFile>
#include <QPalette>
#include <QSlider>
#include <QStyle>

namespace {

// Style-sheet rules are matched when a widget is polished. The sheet fills a
// right-to-left slider from its right end through a layoutDirection
// attribute selector, so a slider whose direction changes later (a panel
// turned to the interface language's direction) is matched again.
class DirectionRepolisher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutDirectionChange) {
            if (auto *slider = qobject_cast<QSlider *>(watched)) {
                slider->style()->unpolish(slider);
                slider->style()->polish(slider);
                slider->update();
            }
        }
        return false;
    }
};

} // namespace

namespace ApplicationStyleSheet {

bool apply()
{
    QFile file(QStringLiteral(":/qss/psblack.css"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString sheet = QString::fromLatin1(file.readAll());
    // The sheet opens with "QPalette{background:#222222;}": the colour at 20
    // is the one the palette is built from.
    QApplication::setPalette(QPalette(QColor(sheet.mid(20, 7))));
    qApp->setStyleSheet(sheet);
    static QObject *const repolisher = [] {
        auto *filter = new DirectionRepolisher(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    Q_UNUSED(repolisher);
    return true;
}

} // namespace ApplicationStyleSheet
