#include "aboutbox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

QString aboutBoxText(const QMap<int, QString> &entries)
{
    // The labels stay untranslated: the box shows the product's own names.
    const QString heading = entries.value(AboutHeading, QStringLiteral("About"));
    QString text = QStringLiteral("<h3>%1</h3>").arg(heading.isEmpty() ? QStringLiteral("About") : heading);

    const QString version = entries.value(AboutVersion);
    if (!version.isEmpty())
        text += version;
    text += QLatin1String("<br>");

    const QString homePage = entries.value(AboutHomePage);
    if (!homePage.isEmpty())
        text += QLatin1String("<p><b>HomePage</b><br>") + homePage + QLatin1String("</p>");
    const QString support = entries.value(AboutSupport);
    if (!support.isEmpty())
        text += QLatin1String("<p><b>Support</b><br>") + support + QLatin1String("</p>");
    text += QLatin1String("<br>");

    const QString notice = entries.value(AboutNotice);
    if (!notice.isEmpty())
        text += QLatin1String("<p>") + notice + QLatin1String("</p>");
    return text;
}

void showAboutBox(QWidget *parent, const QMap<int, QString> &entries)
{
    auto *box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Non-modal: the application stays usable while the box is open.
    box->setWindowModality(Qt::NonModal);
    box->setWindowTitle(entries.value(AboutHeading));
    box->setText(aboutBoxText(entries));
    box->setStandardButtons(QMessageBox::Ok);
    // Each paragraph would align by its own script, Latin names and links on
    // the left and translated lines on the right; all of them start on the
    // side the interface reads from.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        const Qt::Alignment side = box->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
        label->setAlignment(side | Qt::AlignAbsolute | (label->alignment() & Qt::AlignVertical_Mask));
    }

    QPixmap icon(entries.value(AboutIcon));
    if (!icon.isNull()) {
        icon.setDevicePixelRatio(qMin(2.0, box->devicePixelRatioF()));
        box->setIconPixmap(icon);
    }

    // No visible button: the box closes with its window's close button or
    // Escape, for which the hidden Ok button stays the escape button.
    const QList<QAbstractButton *> buttons = box->buttons();
    if (!buttons.isEmpty())
        buttons.first()->hide();

    box->show();
}
