// Starts as the application does up to its translations, under the system
// locale the environment names (LC_ALL), with "/app/language" set to its
// first argument, and prints what one place of the interface shows, with
// its numbers, as "shown: TEXT":
//   numberschild LANGUAGE PLACE
// where PLACE is
// - "canvas size": the collage's size label for a canvas of 1680 x 960;
// - "text panel": a text item's panel (its opacity, shadow radius, frame
//   opacity and margin) and, after them, what the size box of its "Edit
//   Text" dialog shows for the text written at 10.5 points;
// - "items": the box that refuses a project of 1,001 texts, its path
//   written FILE;
// - "mosaic files", "panorama files": the photo count of the step, with
//   1,000 of 1,200 photos selected;
// - "zoom": the zoom indicator at 32 times the size.
#include "canvas.h"
#include "collageappliance.h"
#include "collagefile.h"
#include "contentproperties.h"
#include "floatingwidgetcontainer.h"
#include "framewidget.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "modaldialogs.h"
#include "modefixture.h"
#include "panoramaappliance.h"
#include "projectbounds.h"
#include "richtexteditordialog.h"
#include "settings.h"
#include "tarmenotileappliance.h"
#include "testenvironment.h"
#include "textcontent.h"
#include "translations.h"
#include "zoomindicatoroverlay.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

QString labelText(const QObject *parent, const char *name)
{
    const auto *label = parent->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

QString canvasSize()
{
    ModeFixture<CollageAppliance> collage(ModeFixture<CollageAppliance>::freshCanvas(), nullptr);
    collage.showInHost();
    collage.canvas->resizeScene(QSize(1680, 960));
    return collage.part<QLabel>("sizeLabel")->text();
}

QString textPanel()
{
    Canvas canvas(96, 96, nullptr);
    TextContent text(false, &canvas, 0);
    QFont font = text.defaultFont();
    font.setPointSizeF(10.5);
    const RichTextForm::Stored stored = TextContent::storedPlainText(QStringLiteral("Text"), font);
    text.setStoredHtml(stored.html, stored.reading);

    const std::unique_ptr<QWidget> panel(text.buildPropertyPanel(text.displayName()));
    auto *properties = qobject_cast<ContentProperties *>(panel.get());
    auto *frames = panel->findChild<FrameWidget *>();
    if (!properties || !frames)
        return QString();
    QStringList shown { properties->opacityValueLabel->text(), properties->radiusValueLabel->text(),
        labelText(frames, "opacityValueLabel"), labelText(frames, "marginValueLabel") };

    RichTextEditorDialog dialog;
    text.prepareEditor(dialog);
    for (QComboBox *box : dialog.findChildren<QComboBox *>()) {
        if (!qobject_cast<QFontComboBox *>(box))
            shown << box->currentText();
    }
    return shown.join(QLatin1Char(' '));
}

QString refusedItems()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("items.rvx2"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<Collage><canvas><content>"
        + QByteArray("<text><html-text>x</html-text></text>").repeated(ProjectBounds::MaximumItems + 1)
        + "</content></canvas></Collage>");
    file.close();

    Canvas canvas(96, 96, nullptr);
    zt::test::Box box;
    const QPointer<QTimer> watcher = zt::test::noteMessageBox(&box);
    loadCollageFile(path, &canvas, false);
    delete watcher;
    return box.text.replace(path, QStringLiteral("FILE"));
}

// The step's count with 1,000 of 1,200 photos (names only) selected.
template <typename Step> QString selectedFiles()
{
    Step step;
    QList<IQThumbsViewer::ItemPtr> items;
    for (int i = 0; i < 1200; ++i)
        items << std::make_shared<IQImageFileItem>(QStringLiteral("/photos/%1.jpg").arg(i));
    IQThumbsViewer *list = step.viewer();
    list->addItems(items);
    const QAbstractItemModel *rows = list->model();
    list->selectionModel()->select(
        QItemSelection(rows->index(0, 0), rows->index(999, 0)), QItemSelectionModel::ClearAndSelect);
    return labelText(step.formHost(), "countLabel");
}

QString zoom()
{
    FloatingWidgetContainer container;
    ZoomIndicatorOverlay overlay(&container);
    overlay.setScale(32);
    return overlay.label()->text();
}

} // namespace

int main(int argc, char **argv)
{
    zt::test::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zenvoro Tarmeno"));
    const QStringList arguments = QCoreApplication::arguments();
    Settings::instance()->setLanguage(arguments.value(1).toInt());
    installTranslations();

    const QString place = arguments.value(2);
    QString shown;
    if (place == QLatin1String("canvas size"))
        shown = canvasSize();
    else if (place == QLatin1String("text panel"))
        shown = textPanel();
    else if (place == QLatin1String("items"))
        shown = refusedItems();
    else if (place == QLatin1String("mosaic files"))
        shown = selectedFiles<TarmenoTileAppliance>();
    else if (place == QLatin1String("panorama files"))
        shown = selectedFiles<PanoramaAppliance>();
    else if (place == QLatin1String("zoom"))
        shown = zoom();
    else
        return 2;
    std::printf("shown: %s\n", shown.toUtf8().constData());
    return 0;
}
