#include "testmain.h"

#include "cframelesswindow.h"
#include "framelesshittest.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

using namespace FramelessHitTest;

Q_DECLARE_METATYPE(FramelessHitTest::Region)

namespace {

// A window laid out like the main window's top: a 32-pixel title strip with an
// icon and a title (both part of the caption), a plain label that is not, and
// a button; content below.
struct TitledWindow
{
    CFramelessWindow window;
    QWidget *strip = nullptr;
    QLabel *icon = nullptr;
    QLabel *title = nullptr;
    QLabel *status = nullptr;
    QPushButton *button = nullptr;

    TitledWindow()
    {
        auto *central = new QWidget;
        auto *column = new QVBoxLayout(central);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        strip = new QWidget;
        strip->setFixedHeight(32);
        auto *row = new QHBoxLayout(strip);
        row->setContentsMargins(12, 0, 12, 0);
        icon = new QLabel(QStringLiteral("i"));
        icon->setFixedSize(20, 20);
        title = new QLabel(QStringLiteral("Title"));
        title->setFixedWidth(80);
        status = new QLabel(QStringLiteral("Status"));
        status->setFixedWidth(80);
        button = new QPushButton(QStringLiteral("x"));
        button->setFixedSize(24, 24);
        row->addWidget(icon);
        row->addWidget(title);
        row->addStretch();
        row->addWidget(status);
        row->addWidget(button);
        column->addWidget(strip);
        column->addWidget(new QWidget, 1);
        window.setCentralWidget(central);
        window.addTitleBarWidget(strip);
        window.addIgnoredWidget(icon);
        window.addIgnoredWidget(title);
        window.setMinimumSize(300, 200);
        window.setGeometry(40, 40, 500, 360);
    }

    // A point of the window's own coordinates on the middle of a child.
    QPoint centreOf(const QWidget *widget) const { return widget->mapTo(&window, widget->rect().center()); }
    // A point on the strip's empty stretch, between the title and the status.
    QPoint emptyStrip() const { return QPoint((centreOf(title).x() + centreOf(status).x()) / 2, 16); }
};

// The position a platform reports for the physical pixel (x, y) of a window:
// the pixel's corner in logical coordinates, a fraction on a scaled screen.
// Negative coordinates count from the right and bottom edges (-1 is the last
// pixel).
QPointF physicalPixel(const QWidget &window, int x, int y)
{
    const qreal ratio = window.devicePixelRatioF();
    const int width = qRound(window.width() * ratio);
    const int height = qRound(window.height() * ratio);
    return QPointF((x < 0 ? width + x : x) / ratio, (y < 0 ? height + y : y) / ratio);
}

// Delivers a mouse event at a logical position that may be a fraction, as on
// a scaled screen (QTest's functions take whole logical pixels only).
void sendMouse(QWidget &window, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, window.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

// Counts the double clicks that reach a widget.
class DoubleClickCounter : public QObject
{
public:
    explicit DoubleClickCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }
};

} // namespace

class TestFramelessWindow : public QObject
{
    Q_OBJECT

private slots:
    void borderRegions_data();
    void borderRegions();
    void caption_data();
    void caption();
    void destroyedTitleBarIsSkipped();
    void resizedGeometry_data();
    void resizedGeometry();
    void dragCaptionMovesWindow();
    void dragOnButtonDoesNotMove();
    void dragEdgeResizes_data();
    void dragEdgeResizes();
    void doubleClickTogglesMaximised();
    void hoverShowsResizeCursor_data();
    void hoverShowsResizeCursor();
    void settersAndMargins();

private:
    // Sends the pointer to a global position, whatever the window's position is now.
    static void pointerTo(CFramelessWindow &window, QPoint global)
    {
        QTest::mouseMove(window.windowHandle(), window.mapFromGlobal(global));
    }
};

void TestFramelessWindow::borderRegions_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<Region>("expected");

    // The main window at its minimum size, placed away from the origin.
    const QRect w(100, 50, 960, 640); // right edge 1060 and bottom 690 lie outside
    QTest::newRow("3 px inside top-left") << w << true << true << true << QPoint(103, 53) << TopLeft;
    QTest::newRow("8 px inside top-left") << w << true << true << true << QPoint(108, 58) << Client;
    QTest::newRow("7 px inside top-left") << w << true << true << true << QPoint(107, 57) << TopLeft;
    QTest::newRow("top-right") << w << true << true << true << QPoint(1059, 50) << TopRight;
    QTest::newRow("bottom-left") << w << true << true << true << QPoint(100, 689) << BottomLeft;
    QTest::newRow("bottom-right") << w << true << true << true << QPoint(1055, 685) << BottomRight;
    QTest::newRow("left edge") << w << true << true << true << QPoint(100, 300) << Left;
    QTest::newRow("right edge, last pixel") << w << true << true << true << QPoint(1059, 300) << Right;
    QTest::newRow("right of the window") << w << true << true << true << QPoint(1060, 300) << Client;
    QTest::newRow("top edge") << w << true << true << true << QPoint(500, 57) << Top;
    QTest::newRow("bottom edge") << w << true << true << true << QPoint(500, 682) << Bottom;
    QTest::newRow("middle") << w << true << true << true << QPoint(500, 300) << Client;
    QTest::newRow("not resizable, corner") << w << true << true << false << QPoint(103, 53) << Client;
    QTest::newRow("not resizable, edge") << w << true << true << false << QPoint(100, 300) << Client;

    // Equal minimum and maximum width: no left/right bands and no corners.
    QTest::newRow("fixed width, left edge") << w << false << true << true << QPoint(100, 300) << Client;
    QTest::newRow("fixed width, right edge") << w << false << true << true << QPoint(1059, 300) << Client;
    QTest::newRow("fixed width, corner gives top") << w << false << true << true << QPoint(103, 53) << Top;
    QTest::newRow("fixed width, bottom edge") << w << false << true << true << QPoint(500, 689) << Bottom;
    QTest::newRow("fixed height, top edge") << w << true << false << true << QPoint(500, 50) << Client;
    QTest::newRow("fixed height, corner gives right") << w << true << false << true << QPoint(1058, 52) << Right;

    // Bands that overlap in a tiny window: top beats bottom, right beats left.
    const QRect tiny(0, 0, 10, 10);
    QTest::newRow("overlap, top over bottom") << tiny << false << true << true << QPoint(5, 5) << Top;
    QTest::newRow("overlap, right over left") << tiny << true << false << true << QPoint(5, 5) << Right;
    QTest::newRow("overlap, corner") << tiny << true << true << true << QPoint(5, 5) << TopRight;
}

void TestFramelessWindow::borderRegions()
{
    QFETCH(QRect, window);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(bool, resizable);
    QFETCH(QPoint, cursor);
    QFETCH(Region, expected);

    Frame frame;
    frame.window = window;
    frame.horizontal = horizontal;
    frame.vertical = vertical;
    frame.resizable = resizable;
    QCOMPARE(borderRegion(frame, cursor), expected);
    // Without title-bar widgets the full test adds nothing to the bands.
    QCOMPARE(hitTest(frame, cursor, 1.0, nullptr, {}, {}), expected);
}

void TestFramelessWindow::caption_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<Region>("expected");

    for (const qreal ratio : { 1.0, 1.5 }) {
        const QByteArray scale = ratio == 1.0 ? " at 100%" : " at 150%";
        QTest::newRow("empty strip" + scale) << "strip" << ratio << Caption;
        QTest::newRow("icon label" + scale) << "icon" << ratio << Caption;
        QTest::newRow("title label" + scale) << "title" << ratio << Caption;
        QTest::newRow("label not ignored" + scale) << "status" << ratio << Client;
        QTest::newRow("button" + scale) << "button" << ratio << Client;
        QTest::newRow("content" + scale) << "content" << ratio << Client;
        // The band inside the top edge covers the strip's top pixels.
        QTest::newRow("strip in top band" + scale) << "stripTop" << ratio << Top;
    }
}

void TestFramelessWindow::caption()
{
    QFETCH(QString, target);
    QFETCH(qreal, ratio);
    QFETCH(Region, expected);

    TitledWindow f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));

    QPoint logical;
    if (target == "strip")
        logical = f.emptyStrip();
    else if (target == "icon")
        logical = f.centreOf(f.icon);
    else if (target == "title")
        logical = f.centreOf(f.title);
    else if (target == "status")
        logical = f.centreOf(f.status);
    else if (target == "button")
        logical = f.centreOf(f.button);
    else if (target == "content")
        logical = QPoint(250, 200);
    else
        logical = QPoint(f.emptyStrip().x(), 2);

    // The window as the screen sees it, in physical pixels, somewhere on it.
    const QPoint origin(300, 120);
    Frame frame;
    frame.window = QRect(origin, QSize(qRound(500 * ratio), qRound(360 * ratio)));
    const QPoint cursor = origin + QPoint(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
    const QList<QPointer<QWidget>> titleBars { f.strip };
    const QList<QWidget *> ignored { f.icon, f.title };
    QCOMPARE(hitTest(frame, cursor, ratio, &f.window, titleBars, ignored), expected);
}

void TestFramelessWindow::destroyedTitleBarIsSkipped()
{
    TitledWindow f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QPoint point = f.emptyStrip();
    QCOMPARE(f.window.hitTest(point), Caption);
    // A second strip registered later still counts once the first is gone.
    auto *second = new QWidget(f.window.centralWidget());
    second->setGeometry(f.strip->geometry());
    second->show();
    f.window.addTitleBarWidget(second);
    delete f.strip;
    QCOMPARE(f.window.hitTest(point), Caption);
    delete second;
    QCOMPARE(f.window.hitTest(point), Client);
}

void TestFramelessWindow::resizedGeometry_data()
{
    QTest::addColumn<int>("edges");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");

    // Start 100,100 400x300, limits 300x200 to 600x500.
    QTest::newRow("right grows") << int(Qt::RightEdge) << QPoint(50, 9) << QRect(100, 100, 450, 300);
    QTest::newRow("right stops at maximum") << int(Qt::RightEdge) << QPoint(500, 0) << QRect(100, 100, 600, 300);
    QTest::newRow("left grows leftwards") << int(Qt::LeftEdge) << QPoint(-40, 0) << QRect(60, 100, 440, 300);
    QTest::newRow("left stops at minimum, right edge stays")
        << int(Qt::LeftEdge) << QPoint(250, 0) << QRect(200, 100, 300, 300);
    QTest::newRow("top shrinks") << int(Qt::TopEdge) << QPoint(0, 30) << QRect(100, 130, 400, 270);
    QTest::newRow("bottom stops at minimum") << int(Qt::BottomEdge) << QPoint(0, -200) << QRect(100, 100, 400, 200);
    QTest::newRow("top-left") << int(Qt::TopEdge | Qt::LeftEdge) << QPoint(-10, -20) << QRect(90, 80, 410, 320);
    QTest::newRow("bottom-right") << int(Qt::BottomEdge | Qt::RightEdge) << QPoint(10, 20) << QRect(100, 100, 410, 320);
    QTest::newRow("no edges") << 0 << QPoint(10, 20) << QRect(100, 100, 400, 300);
}

void TestFramelessWindow::resizedGeometry()
{
    QFETCH(int, edges);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    QCOMPARE(FramelessHitTest::resizedGeometry(
                 QRect(100, 100, 400, 300), Qt::Edges(edges), delta, QSize(300, 200), QSize(600, 500)),
        expected);
}

// The offscreen platform has no window manager: these tests go through the
// path that moves and resizes the window itself.
void TestFramelessWindow::dragCaptionMovesWindow()
{
    TitledWindow f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QPoint start = f.window.pos();
    const QPoint press = f.window.mapToGlobal(f.emptyStrip());

    QTest::mousePress(f.window.windowHandle(), Qt::LeftButton, {}, f.emptyStrip());
    // A small tremble is still a click.
    pointerTo(f.window, press + QPoint(2, 1));
    QCOMPARE(f.window.pos(), start);
    // Past the drag distance the move starts; from there the window follows.
    const QPoint begin = press + QPoint(QApplication::startDragDistance() + 5, 0);
    pointerTo(f.window, begin);
    pointerTo(f.window, begin + QPoint(60, 40));
    QTest::mouseRelease(f.window.windowHandle(), Qt::LeftButton, {}, f.window.mapFromGlobal(begin + QPoint(60, 40)));
    QCOMPARE(f.window.pos(), start + QPoint(60, 40));
    QCOMPARE(f.window.size(), QSize(500, 360));

    // After the release, moving the pointer moves nothing.
    pointerTo(f.window, begin + QPoint(100, 100));
    QCOMPARE(f.window.pos(), start + QPoint(60, 40));
}

void TestFramelessWindow::dragOnButtonDoesNotMove()
{
    TitledWindow f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QPoint start = f.window.pos();
    for (QWidget *target : { static_cast<QWidget *>(f.button), static_cast<QWidget *>(f.status) }) {
        const QPoint local = f.centreOf(target);
        QTest::mousePress(f.window.windowHandle(), Qt::LeftButton, {}, local);
        QTest::mouseMove(f.window.windowHandle(), local + QPoint(-30, 20));
        QTest::mouseMove(f.window.windowHandle(), local + QPoint(-60, 40));
        QTest::mouseRelease(f.window.windowHandle(), Qt::LeftButton, {}, local + QPoint(-60, 40));
        QCOMPARE(f.window.pos(), start);
    }
    // A plain click on the button still reaches it.
    QSignalSpy clicked(f.button, &QPushButton::clicked);
    QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, f.centreOf(f.button));
    QCOMPARE(clicked.count(), 1);
}

void TestFramelessWindow::dragEdgeResizes_data()
{
    QTest::addColumn<QPoint>("press"); // a physical pixel of the window (see physicalPixel)
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected"); // relative to the starting geometry's top-left

    QTest::newRow("3 px inside the right edge") << QPoint(-4, 300) << QPoint(50, 30) << QRect(0, 0, 550, 360);
    QTest::newRow("left edge") << QPoint(1, 300) << QPoint(-30, 0) << QRect(-30, 0, 530, 360);
    QTest::newRow("bottom-right corner") << QPoint(-5, -5) << QPoint(20, 40) << QRect(0, 0, 520, 400);
    QTest::newRow("top edge, held at the minimum height")
        << QPoint(400, 2) << QPoint(0, 300) << QRect(0, 160, 500, 200);
}

void TestFramelessWindow::dragEdgeResizes()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);

    TitledWindow f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QRect start = f.window.geometry();
    const QPointF local = physicalPixel(f.window, press.x(), press.y());
    const QPointF global = f.window.mapToGlobal(local);
    sendMouse(f.window, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    // The window changes under the pointer: each position is taken from where it is now.
    for (const QPointF &to : { global + QPointF(delta / 2), global + QPointF(delta) })
        sendMouse(f.window, QEvent::MouseMove, f.window.mapFromGlobal(to), Qt::NoButton, Qt::LeftButton);
    sendMouse(f.window, QEvent::MouseButtonRelease, f.window.mapFromGlobal(global + QPointF(delta)), Qt::LeftButton,
        Qt::NoButton);
    QCOMPARE(f.window.geometry(), expected.translated(start.topLeft()));
}

void TestFramelessWindow::doubleClickTogglesMaximised()
{
    TitledWindow f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));

    QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, {}, f.centreOf(f.title));
    QTRY_VERIFY(f.window.isMaximized());
    // A maximised window has no resize band; its edges are caption or content.
    QCOMPARE(f.window.hitTest(QPoint(f.window.width() - 2, f.window.height() / 2)), Client);
    QCOMPARE(f.window.hitTest(QPoint(f.emptyStrip().x(), 1)), Caption);

    QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, {}, f.emptyStrip());
    QTRY_VERIFY(!f.window.isMaximized());

    // Neither a button nor a window that cannot be resized toggles: the
    // double click goes on to the widget under it. QTest delivers it at once,
    // and maximising would change the state at once too.
    QSignalSpy clicked(f.button, &QPushButton::clicked);
    QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, {}, f.centreOf(f.button));
    QCOMPARE(clicked.count(), 2);
    QVERIFY(!f.window.isMaximized());
    f.window.setResizable(false);
    QVERIFY(f.window.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    DoubleClickCounter onStrip(f.strip);
    QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, {}, f.emptyStrip());
    QCOMPARE(onStrip.count, 1);
    QVERIFY(!f.window.isMaximized());
}

void TestFramelessWindow::hoverShowsResizeCursor_data()
{
    QTest::addColumn<QPoint>("pixel"); // a physical pixel of the window (see physicalPixel)
    QTest::addColumn<int>("shape");

    // The bands are 8 physical pixels wide at every scale.
    QTest::newRow("right edge") << QPoint(-4, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("right edge, last pixel") << QPoint(-1, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("right band, innermost pixel") << QPoint(-8, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("next to the right band") << QPoint(-9, 300) << int(Qt::ArrowCursor);
    QTest::newRow("left edge") << QPoint(0, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("left band, innermost pixel") << QPoint(7, 300) << int(Qt::SizeHorCursor);
    QTest::newRow("next to the left band") << QPoint(8, 300) << int(Qt::ArrowCursor);
    QTest::newRow("bottom edge") << QPoint(400, -5) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom edge, last pixel") << QPoint(400, -1) << int(Qt::SizeVerCursor);
    QTest::newRow("top-left corner") << QPoint(3, 3) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right corner") << QPoint(-1, -1) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right corner") << QPoint(-4, 4) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left corner") << QPoint(4, -4) << int(Qt::SizeBDiagCursor);
}

void TestFramelessWindow::hoverShowsResizeCursor()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, shape);

    TitledWindow f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QPointF inside = physicalPixel(f.window, 400, 300);
    sendMouse(f.window, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.window.cursor().shape(), Qt::ArrowCursor);
    sendMouse(f.window, QEvent::MouseMove, physicalPixel(f.window, pixel.x(), pixel.y()), Qt::NoButton, Qt::NoButton);
    QCOMPARE(int(f.window.cursor().shape()), shape);
    // Back inside, the window's own cursor returns.
    sendMouse(f.window, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.window.cursor().shape(), Qt::ArrowCursor);
}

void TestFramelessWindow::settersAndMargins()
{
    TitledWindow f;
    QVERIFY(f.window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(f.window.windowFlags() & Qt::WindowMaximizeButtonHint);
    f.window.setResizable(false);
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f.window.isVisible());
    f.window.setResizable(true);
    QVERIFY(f.window.windowFlags() & Qt::WindowMaximizeButtonHint);

    f.window.setBorderWidth(0);
    QCOMPARE(f.window.borderWidth(), 1);
    f.window.setBorderWidth(-5);
    QCOMPARE(f.window.borderWidth(), 1);
    f.window.setBorderWidth(12);
    QCOMPARE(f.window.hitTest(physicalPixel(f.window, 11, 300)), Left);
    QCOMPARE(f.window.hitTest(physicalPixel(f.window, 12, 300)), Client);

    const QMargins margins(1, 2, 3, 4);
    f.window.setContentsMargins(margins);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.showMaximized();
    QTRY_VERIFY(f.window.isMaximized());
    f.window.showNormal();
    QTRY_VERIFY(!f.window.isMaximized());
    f.window.showMaximized();
    QTRY_VERIFY(f.window.isMaximized());
    f.window.showFullScreen();
    QTRY_VERIFY(f.window.isFullScreen());
    QCOMPARE(f.window.contentsMargins(), margins);
    QCOMPARE(f.window.QMainWindow::contentsMargins(), margins);
    int l = 0, t = 0, r = 0, b = 0;
    f.window.getContentsMargins(&l, &t, &r, &b);
    QCOMPARE(QMargins(l, t, r, b), margins);
    QCOMPARE(f.window.contentsRect(), f.window.rect().marginsRemoved(margins));
    // Full screen has neither bands nor a caption to drag.
    const QRect full = f.window.screen()->geometry();
    QTRY_COMPARE(f.window.geometry(), full);
    QTest::mousePress(f.window.windowHandle(), Qt::LeftButton, {}, QPoint(1, 100));
    QTest::mouseMove(f.window.windowHandle(), QPoint(80, 100));
    QTest::mouseRelease(f.window.windowHandle(), Qt::LeftButton, {}, QPoint(80, 100));
    QCOMPARE(f.window.geometry(), full);
}

ZT_TEST_MAIN(TestFramelessWindow)
#include "tst_framelesswindow.moc"
