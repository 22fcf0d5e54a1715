/*
 * Creates the home screen's tiles, spreads them over the scene and turns a press on one into a
 * start signal. A tile's requestEditing() runs a slot, which emits the scene's signal first and
 * then resets the tile's swell. The order of m_labels decides both the grid cell and the Tab
 * order.
 */
#include "homescene.h"

#include "homelabel.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor background(0x22, 0x22, 0x22);
constexpr int border = 20;

} // namespace

HomeScene::HomeScene(QObject *parent)
    : AbstractScene(parent)
{
    addLabel(QStringLiteral(":/data/home-tarmeno.png"), &HomeScene::slotStartTarmeno);
    addLabel(QStringLiteral(":/data/home-collage.png"), &HomeScene::slotStartCanvas);
}

HomeScene::~HomeScene()
{
    qDeleteAll(m_labels);
}

HomeLabel *HomeScene::addLabel(const QString &picture, void (HomeScene::*start)())
{
    auto *label = new HomeLabel(QPixmap(picture), this);
    connect(label, &HomeLabel::requestEditing, this, start);
    label->setZValue(1.0);
    m_labels.append(label);
    return label;
}

void HomeScene::resizeScene(const QSize &size)
{
    // Each side is raised on its own, so 400 x 900 becomes 600 x 900. The tiles are placed
    // afterwards because layoutLabels() reads sceneSize().
    AbstractScene::resizeScene(size.expandedTo(QSize(MinimumWidth, MinimumHeight)));
    layoutLabels();
}

bool HomeScene::allowsWheelZoom() const
{
    return false;
}

void HomeScene::layoutLabels()
{
    const int count = int(m_labels.size());
    if (count == 0)
        return;
    // As square a grid as the tiles allow, rows filled from the left, inside
    // a 20-unit border; tiles sit a little below the middle of their cell.
    const int rows = int(std::sqrt(double(count)));
    // Two tiles give 1 row of 2 columns; five give 2 rows of 3, with the last cell left empty.
    const int columns = int(std::ceil(double(count) / rows));
    const double w = sceneSize().width() - 2 * border;
    const double h = sceneSize().height() - 2 * border;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const int x = int((column + 0.5) * w / columns) + border;
        int y = int((row + 0.55) * h / rows) - border;
        if (columns == 3 && column != 1)
            y += 4;
        HomeLabel *label = m_labels.at(i);
        label->setPos(QPointF(x, y) - label->boundingRect().center());
    }
}

void HomeScene::slotStartCanvas()
{
    emit startCanvas();
    resetSender();
}

void HomeScene::slotStartTarmeno()
{
    emit startTarmeno();
    resetSender();
}

void HomeScene::slotStartPanorama()
{
    emit startPanorama();
    resetSender();
}

// sender() is set only while a tile's signal is running the slot; after a direct call it is null
// and nothing is reset.
void HomeScene::resetSender()
{
    // The tile shows at its normal size when the user comes back.
    if (auto *label = qobject_cast<HomeLabel *>(sender()))
        label->resetSwell();
}

bool HomeScene::focusNextPrevChild(bool next)
{
    const int count = int(m_labels.size());
    if (count == 0)
        return false;
    // Without a focused tile this is -1, and Tab starts at the first tile, Backtab at the last.
    const int current = int(m_labels.indexOf(qgraphicsitem_cast<HomeLabel *>(focusItem())));
    int target = 0;
    if (current < 0)
        target = next ? 0 : count - 1;
    else
        target = next ? current + 1 : current - 1;
    // With two tiles, Tab from tile 1 gives 2, out of range: false lets the focus leave the scene.
    if (target < 0 || target >= count)
        return false;
    setFocusItem(m_labels.at(target), next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void HomeScene::keyPressEvent(QKeyEvent *event)
{
    AbstractScene::keyPressEvent(event);
    emit keyPressed(event->key());
}

void HomeScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Source overwrites the pixels without blending; the usual mode is put back for whatever the
    // painter draws next.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(rect, background);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void HomeScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(painter);
    Q_UNUSED(rect);
}
