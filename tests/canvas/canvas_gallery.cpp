// A gallery of content items with every frame class on a scene, beside the
// property panel of the selected one, on the application's dark style, for
// looking at them under a virtual display. Built on demand (target
// canvas_gallery), never shipped. With the argument "popup" the frame
// chooser's colour popup opens too; with "texts" the scene shows text items,
// straight and curved, beside the panel of the one whose curve is being
// edited; "texts menu" opens that text's context menu, "texts edit" its Edit
// Text dialog; with "picture" a real picture item, brightened and flipped, is
// selected and shows its panel ("menu": its context menu opens too); with
// "selection" the panel of several selected items shows.

#include "abstractcontent.h"
#include "abstractscene.h"
#include "applicationstylesheet.h"
#include "beziercubicitem.h"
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
    window.setObjectName(QStringLiteral("gallery"));
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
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
