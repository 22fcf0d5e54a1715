// A gallery of content items with every frame class on a scene, beside the
// property panel of the selected one, on the application's dark style, for
// looking at them under a virtual display. Built on demand (target
// canvas_gallery), never shipped. With the argument "popup" the frame
// chooser's colour popup opens too; with "texts" the scene shows text items,
// straight and curved, beside the panel of the one whose curve is being
// edited; "texts menu" opens that text's context menu, "texts edit" its Edit
// Text dialog; with "picture" a real picture item, brightened and flipped, is
// selected and shows its panel ("menu": its context menu opens too); with
// "selection" the panel of several selected items shows; with "canvas" a whole
// canvas of exact size with a gradient, a border, a background picture,
// framed pictures and a curved text, beside the selected picture's panel
// ("canvas checker": a transparent background with the checker, the
// background picture stretched; "canvas menu": the stacking menu open).

#include "abstractcontent.h"
#include "abstractscene.h"
#include "applicationstylesheet.h"
#include "beziercubicitem.h"
#include "canvas.h"
#include "framecatalog.h"
#include "imagefilereader.h"
#include "picturecontent.h"
#include "selectionproperties.h"
#include "staticimageplugins.h"
#include "testenvironment.h"
#include "textcontent.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsView>
#include <QImageReader>
#include <QPainter>
#include <QStyleFactory>
#include <QTextDocument>
#include <QTimer>

namespace {

class GalleryPicture : public AbstractContent
{
public:
    GalleryPicture(QGraphicsScene *scene, int frameClass, const QImage &image)
        : AbstractContent(scene, false, false, frameClass)
        , m_image(image)
    {
    }

    QString displayName() const override { return QStringLiteral("Picture"); }

    void paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) const override
    {
        Q_UNUSED(mode);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, m_image);
    }

private:
    QImage m_image;
};

QString textHtml(const QString &text, const QString &color, int points)
{
    return QStringLiteral("<p style=\"font-family:'DejaVu Sans'; font-size:%1pt; color:%2;\">%3</p>")
        .arg(points)
        .arg(color, text.toHtmlEscaped());
}

// Straight and curved texts, Latin and Arabic; returns the one whose curve is
// being edited.
AbstractContent *addTexts(QGraphicsScene *scene)
{
    auto *straight = new TextContent(false, scene, 0);
    straight->setHtml(textHtml(QStringLiteral("Straight text, two lines"), QStringLiteral("#ffffff"), 28)
        + textHtml(QStringLiteral("שלום – مرحبا بالعالم"), QStringLiteral("#ffd060"), 28));
    straight->setPos(300, 110);

    auto *latin = new TextContent(false, scene, 0);
    latin->setHtml(textHtml(QStringLiteral("Along a curve, with é and ﬁ"), QStringLiteral("#ffffff"), 30)
        + textHtml(QStringLiteral("and a second line"), QStringLiteral("#a0d8ff"), 24));
    latin->shapeEditor()->setControlPoints({ { -230, 40 }, { -120, -120 }, { 230, 40 }, { 90, -120 } });
    latin->setPos(300, 390);
    latin->setSelected(true);
    latin->setShapeEditing(true);

    auto *arabic = new TextContent(false, scene, 0);
    arabic->setHtml(textHtml(QStringLiteral("مرحبا بالعالم، نص على منحنى"), QStringLiteral("#ffe080"), 30));
    arabic->shapeEditor()->setControlPoints({ { -220, -30 }, { -80, 90 }, { 220, -30 }, { 80, 90 } });
    arabic->setPos(760, 330);
    return latin;
}

// The gallery window's one row: the scene's view, then a panel.
QHBoxLayout *galleryRow(QWidget &window)
{
    window.setObjectName(QStringLiteral("gallery"));
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

// A canvas as a mode shows it, fitted into its view, with the panel the
// canvas hands out for its selection.
int showCanvas(QApplication &app, const QString &variant)
{
    const QString sample = zt::test::testDataPath(QStringLiteral("jpeg/sample.jpg"));
    Canvas canvas(96, 96, nullptr);
    canvas.sizeMode()->setSize(QSizeF(1600, 1000));
    canvas.sizeMode()->setModeId(1);
    canvas.resizeScene(QSize(1600, 1000));
    CanvasBackground background;
    if (variant == QLatin1String("checker")) {
        background.mode = 0;
        background.showChecker = true;
        canvas.setBackRatio(Qt::KeepAspectRatio);
    } else {
        background.gradientTop = QColor(40, 60, 90);
        background.gradientBottom = QColor(200, 170, 120);
        canvas.setBackRatio(Qt::KeepAspectRatio);
    }
    canvas.setBackConfig(background);
    CanvasBorder border;
    border.top = border.left = border.bottom = border.right = true;
    border.width = 30;
    canvas.setBorder(border);
    const QImage photo = readImageFile(sample);
    if (variant != QLatin1String("checker"))
        canvas.setBackPicture(sample, photo);

    const struct
    {
        int frameClass;
        QPoint pos;
        double rotation;
    } pictures[] = { { 1, { 330, 280 }, -6 }, { 2, { 800, 330 }, 0 }, { 5, { 1270, 300 }, 8 }, { 4, { 520, 720 }, 4 } };
    PictureContent *selected = nullptr;
    for (const auto &entry : pictures) {
        canvas.addPicture(sample, photo, entry.pos);
        auto *picture = static_cast<PictureContent *>(canvas.contents().last());
        picture->setFrame(FrameCatalog::createFrame(uint(entry.frameClass)));
        picture->setContentRect(QRect(-160, -110, 320, 220), true);
        picture->setRotation(entry.rotation);
        picture->setShadowColor(QColor(10, 10, 10));
        selected = picture;
    }
    static_cast<PictureContent *>(canvas.contents().at(canvas.contentCount() - 3))
        ->applyEffect(PictureEffect { PictureEffect::Opacity, 0.55, QRect(), false });
    TextContent *text = canvas.createText(QPoint(1150, 760));
    text->setHtml(textHtml(QStringLiteral("Summer by the sea"), QStringLiteral("#ffffff"), 44));
    text->shapeEditor()->setControlPoints({ { -300, 40 }, { -120, -110 }, { 300, 40 }, { 120, -110 } });
    text->setShadowColor(QColor(0, 0, 0));

    QWidget window;
    QHBoxLayout *row = galleryRow(window);
    auto *view = new QGraphicsView(&canvas);
    view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view->setFrameStyle(0);
    // The view's own background brush would hide the canvas's background.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, QColor(34, 34, 34));
    view->setPalette(palette);
    row->addWidget(view, 1);
    QWidget *panel = nullptr;
    QObject::connect(&canvas, &Canvas::showPropertiesWidget, &window, [&panel, row](QWidget *widget) {
        delete panel;
        panel = widget;
        if (panel) {
            panel->setFixedWidth(240);
            row->addWidget(panel);
        }
    });
    canvas.clearSelection();
    selected->setSelected(true);
    selected->setControlsVisible(true);

    window.resize(1320, 900);
    window.show();
    QTimer::singleShot(100, view, [view] {
        const QSize viewport = view->viewport()->size();
        const double scale = std::min(viewport.width() / 1640.0, viewport.height() / 1040.0);
        view->setTransform(QTransform::fromScale(scale, scale));
        static_cast<AbstractScene *>(view->scene())->setViewScale(scale);
    });
    if (variant == QLatin1String("menu")) {
        QTimer::singleShot(600, selected, [selected] { emit selected->requestProertyMenu(QPoint()); });
        QCursor::setPos(500, 400);
    }
    const int result = app.exec();
    delete panel;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    ApplicationStyleSheet::apply();

    QImageReader reader(zt::test::testDataPath(QStringLiteral("jpeg/sample.jpg")));
    reader.setAutoTransform(true);
    reader.setScaledSize(QSize(400, 300));
    QImage photo = reader.read();
    if (photo.isNull()) {
        photo = QImage(400, 300, QImage::Format_RGB32);
        photo.fill(QColor(90, 140, 200));
    }

    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("canvas"))
        return showCanvas(app, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());

    AbstractScene scene;
    scene.resizeScene(QSize(1240, 900));
    scene.setBackgroundBrush(QColor(80, 80, 80));

    const struct
    {
        int frameClass;
        QPointF pos;
    } layout[] = { { 1, { 200, 170 } }, { 2, { 520, 170 } }, { 4, { 840, 170 } }, { 5, { 200, 470 } },
        { 6, { 520, 470 } }, { 0, { 840, 470 } } };
    const bool texts = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("texts");
    QList<AbstractContent *> items;
    if (texts) {
        items << addTexts(&scene);
    } else {
        for (const auto &entry : layout) {
            auto *item = new GalleryPicture(&scene, entry.frameClass, photo);
            item->setPos(entry.pos);
            items << item;
        }
        items[1]->setShadowColor(QColor(20, 20, 20));
        items[2]->setPerspective(QPointF(25, 0));
        items[3]->setRotation(-8);
        items[4]->setFrameAlpha(120);
        items[5]->setContentOpacity(0.6);
        // One item hovered, one selected.
        items[3]->setControlsVisible(true);
        items[0]->setSelected(true);
        items[0]->setControlsVisible(true);
    }

    QWidget window;
    QHBoxLayout *row = galleryRow(window);
    auto *view = new QGraphicsView(&scene);
    view->setRenderHint(QPainter::Antialiasing);
    view->setSceneRect(QRectF(0, 0, 1060, 640));
    row->addWidget(view, 1);

    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    AbstractContent *selected = items[0];
    const bool pictureMenu = mode == QLatin1String("menu");
    if (mode == QLatin1String("picture") || pictureMenu) {
        auto *picture = new PictureContent(false, &scene, 1, nullptr);
        picture->loadFile(zt::test::testDataPath(QStringLiteral("jpeg/sample.jpg")), true, true, true, false);
        picture->setPos(680, 320);
        picture->applyEffect(PictureEffect { PictureEffect::Brightness, 35, QRect(), false });
        picture->applyEffect(PictureEffect { PictureEffect::FlipHorizontal, 0, QRect(), false });
        items[0]->setSelected(false);
        items[0]->setControlsVisible(false);
        picture->setSelected(true);
        picture->setControlsVisible(true);
        selected = picture;
        if (pictureMenu) {
            QTimer::singleShot(400, picture, [&scene, picture, view] {
                QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
                event.setScenePos(picture->scenePos());
                event.setScreenPos(view->viewport()->mapToGlobal(view->mapFromScene(picture->scenePos())));
                QCoreApplication::sendEvent(&scene, &event);
            });
        }
    }
    QWidget *panel = mode == QLatin1String("selection")
        ? new SelectionProperties(items, &window)
        : selected->buildPropertyPanel(selected->displayName(), &window);
    panel->setFixedWidth(240);
    row->addWidget(panel);

    window.resize(1320, 900);
    window.show();

    if (texts && argc > 2) {
        auto *text = static_cast<TextContent *>(items[0]);
        const bool menu = QString::fromLocal8Bit(argv[2]) == QLatin1String("menu");
        QTimer::singleShot(400, panel, [text, menu] { menu ? text->showContextMenu() : text->editText(); });
    }
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("popup")) {
        QTimer::singleShot(400, panel, [panel] {
            if (auto *swatch = panel->findChild<QWidget *>(QStringLiteral("frameColorButn")))
                QMetaObject::invokeMethod(swatch, "clicked");
        });
    }
    return app.exec();
}
