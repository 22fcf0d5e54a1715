// A gallery of content items with every frame class on a scene, beside the
// property panel of the selected one, on the application's dark style, for
// looking at them under a virtual display. Built on demand (target
// canvas_gallery), never shipped. With the argument "popup" the frame
// chooser's colour popup opens too.

#include "abstractcontent.h"
#include "abstractscene.h"
#include "applicationstylesheet.h"
#include "testenvironment.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsView>
#include <QImageReader>
#include <QPainter>
#include <QStyleFactory>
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
    QList<AbstractContent *> items;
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

    QWidget window;
    window.setObjectName(QStringLiteral("gallery"));
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *view = new QGraphicsView(&scene);
    view->setRenderHint(QPainter::Antialiasing);
    view->setSceneRect(QRectF(0, 0, 1060, 640));
    row->addWidget(view, 1);

    QWidget *panel = items[0]->buildPropertyPanel(items[0]->displayName(), &window);
    panel->setFixedWidth(240);
    row->addWidget(panel);

    window.resize(1320, 900);
    window.show();

    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("popup")) {
        QTimer::singleShot(400, panel, [panel] {
            if (auto *swatch = panel->findChild<QWidget *>(QStringLiteral("frameColorButn")))
                QMetaObject::invokeMethod(swatch, "clicked");
        });
    }
    return app.exec();
}
