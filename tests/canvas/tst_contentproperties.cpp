/*
 * Builds a content item in a scene, asks it for its property panel and drives both ends: edits in
 * the panel must reach the item or leave it as signals, and changes to the item must show in the
 * panel. Each test makes its own scene, item and panel in that order, so the locals go in reverse
 * and the panel goes before what it edits. The last two tests break that order on purpose,
 * deleting the panel or the item early to check what stays connected. The shadow colour popup is
 * the one piece found outside the panel, among the application's top-level windows.
 */
#include "abstractscene.h"
#include "contentproperties.h"
#include "framewidget.h"
#include "qcontinuesslider.h"
#include "qpopupcolorwidget.h"
#include "qtoolboxwidget.h"
#include "testcontent.h"
#include "testmain.h"

#include <QButtonGroup>
#include <QGraphicsDropShadowEffect>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The panel comes back without a parent, so nothing else would delete it and the unique_ptr takes
// ownership. A test can therefore end a panel's life early with reset().
std::unique_ptr<ContentProperties> panelOf(AbstractContent &item)
{
    QWidget *panel = item.buildPropertyPanel(item.displayName());
    auto *properties = qobject_cast<ContentProperties *>(panel);
    Q_ASSERT(properties && !panel->parent());
    return std::unique_ptr<ContentProperties>(properties);
}

// Follows the layout's own order, so the result also proves how the sections are arranged. Layout
// entries that hold no widget, or another kind of widget, give a null cast and are skipped.
QStringList sectionTitles(const ContentProperties &panel)
{
    QStringList titles;
    for (int i = 0; i < panel.scrollLayout->count(); ++i) {
        auto *section = qobject_cast<QToolBoxWidget *>(panel.scrollLayout->itemAt(i)->widget());
        if (section)
            titles << section->findChild<QLabel *>("titleLabel")->text();
    }
    return titles;
}

// The popup is a window of its own and no child of the panel, so findChild() on the panel would
// not reach it. A null result means that no popup exists at all; one that is merely hidden is
// still returned.
QPopupColorWidget *shadowPopup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<QPopupColorWidget *>(widget))
            return popup;
    return nullptr;
}

} // namespace

class TestContentProperties : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void sections_data();
    void sections();
    void stackButtons();
    void opacity();
    void perspectivePad();
    void shadowColor();
    void shadowRadius();
    void frameChoiceGoesToCanvas();
    void frameLoaded_data();
    void frameLoaded();
    void popupOutlivesPanel();
    void panelOutlivesItem();
};

void TestContentProperties::form()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    const auto panel = panelOf(item);
    QCOMPARE(panel->objectName(), QStringLiteral("ContentProperties"));
    QCOMPARE(panel->titleLabel->text(), QStringLiteral("Test"));
    QCOMPARE(panel->minimumWidth(), 240);
    QCOMPARE(panel->maximumWidth(), 390);
    QCOMPARE(panel->restoreButn->size(), QSize(16, 16));
    QCOMPARE(panel->shadowColorButn->size(), QSize(16, 16));
    QCOMPARE(panel->cPerspWidget->range(), QRectF(-70, -70, 140, 140));
    QCOMPARE(panel->cOpacity->maximum(), 1.0);
    QCOMPARE(panel->cShadowRadius->maximum(), 50.0);
}

void TestContentProperties::sections_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("none") << QStringList() << QStringList({ "Layer", "Shape" });
    QTest::newRow("one") << QStringList({ "Fine-tuning" }) << QStringList({ "Layer", "Fine-tuning", "Shape" });
    // The extra sections are handed over as b, a and must appear as a, b, between the fixed first
    // and last sections.
    QTest::newRow("sorted by title") << QStringList({ "b", "a" }) << QStringList({ "Layer", "a", "b", "Shape" });
}

void TestContentProperties::sections()
{
    QFETCH(QStringList, extra);
    QFETCH(QStringList, titles);
    AbstractScene scene;
    TestContent item(&scene, 0);
    item.extraSections = extra;
    const auto panel = panelOf(item);
    QCOMPARE(sectionTitles(*panel), titles);
}

void TestContentProperties::stackButtons()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    const auto panel = panelOf(item);
    QSignalSpy stack(&item, &AbstractContent::changeStack);
    // The buttons are clicked in the order of the codes they send: front 1, raise 2, lower 3, back
    // 4. The loop below relies on this by expecting i + 1 for the signal at i.
    for (QPushButton *button : { panel->cFront, panel->cRaise, panel->cLower, panel->cBack })
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(stack.count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(stack.at(i).first().toInt(), i + 1);
}

void TestContentProperties::opacity()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    item.setContentOpacity(0.5);
    const auto panel = panelOf(item);
    // The label shows opacity on a scale of 255 with the fraction cut off: 0.5 * 255 = 127.5 gives
    // 127, not 128.
    QCOMPARE(panel->opacityValueLabel->text(), QStringLiteral("127"));
    QCOMPARE(panel->cOpacity->value(), 0.5);

    panel->cOpacity->setValue(1.0, false);
    QCOMPARE(panel->opacityValueLabel->text(), QStringLiteral("255"));
    QCOMPARE(item.contentOpacity(), 1.0);
    // The picture has the size of the item's default rectangle, so (100, 75) is its centre. On a
    // transparent background, pure opaque red there proves that the item is really painted at full
    // opacity and does not just report it.
    QImage image(200, 150, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 200, 150), item.sceneBoundingRect());
    QCOMPARE(image.pixelColor(100, 75), QColor(Qt::red));

    // A change made elsewhere shows too.
    item.setContentOpacity(0.2);
    // 0.2 * 255 = 51. The panel has to follow the item here, the reverse of the slider change
    // above.
    QCOMPARE(panel->opacityValueLabel->text(), QStringLiteral("51"));
    QCOMPARE(panel->cOpacity->value(), 0.2);
}

void TestContentProperties::perspectivePad()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    const auto panel = panelOf(item);
    PaneWidget *pad = panel->cPerspWidget;

    // Dragged into one corner, then on into the other. The events go to the
    // pad directly: through the window system the earlier clicks of this
    // process could pair the press into a double click, which centres the pad.
    auto send = [pad](QEvent::Type type, const QPoint &at) {
        // The last but one argument is the set of buttons still held after the event: none on
        // release, the left one during press and move. The move has to report it as held to count
        // as a drag.
        QMouseEvent event(type, at, pad->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pad, &event);
    };
    // The last pixel inside the pad stands for the far end of the range, which starts at -70 and
    // spans 140, hence 70 on both axes. QTRY_COMPARE keeps the event loop running while it waits,
    // so the item may follow the pad with a delay.
    send(QEvent::MouseButtonPress, QPoint(pad->width() - 1, pad->height() - 1));
    QTRY_COMPARE(item.perspective(), QPointF(70, 70));
    send(QEvent::MouseMove, QPoint(0, 0));
    QTRY_COMPARE(item.perspective(), QPointF(-70, -70));
    send(QEvent::MouseButtonRelease, QPoint(0, 0));
    QVERIFY(!item.transform().isIdentity());

    // Restoring has to reset the item, the pad and the transform together. The checks use plain
    // QCOMPARE, so unlike the drag it must take effect before the click returns.
    QTest::mouseClick(panel->restoreButn, Qt::LeftButton);
    QCOMPARE(item.perspective(), QPointF(0, 0));
    QCOMPARE(pad->value(), QPointF(0, 0));
    QVERIFY(item.transform().isIdentity());
}

void TestContentProperties::shadowColor()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    const auto panel = panelOf(item);
    QCOMPARE(panel->shadowColorButn->color(), QColor(Qt::black));

    // Emitting the signal runs only what is connected to it, without depending on mouse delivery
    // or on where the button lies.
    emit panel->shadowColorButn->clicked();
    QPopupColorWidget *popup = shadowPopup();
    QVERIFY(popup && popup->isVisible());
    emit popup->colorChanged(QColor(Qt::red));
    QCOMPARE(panel->shadowColorButn->color(), QColor(Qt::red));
    QCOMPARE(item.shadowColor(), QColor(Qt::red));
    auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(item.graphicsEffect());
    QVERIFY(effect);
    // Picking a colour alone creates the effect, with the radius the item already holds, 10 by
    // default.
    QCOMPARE(effect->blurRadius(), 10.0);
    QCOMPARE(effect->color(), QColor(Qt::red));

    // The same button closes the popup when it is open. It is hidden, not deleted, so the pointer
    // can still be asked.
    emit panel->shadowColorButn->clicked();
    QVERIFY(!popup->isVisible());
}

void TestContentProperties::shadowRadius()
{
    AbstractScene scene;
    TestContent item(&scene, 0);
    item.setShadowColor(Qt::blue);
    const auto panel = panelOf(item);
    QCOMPARE(panel->radiusValueLabel->text(), QStringLiteral("10"));
    QCOMPARE(panel->cShadowRadius->value(), 10.0);

    // The item and the effect keep the fraction, while the label drops it: 22.5 shows as 22. The
    // effect must also keep the blue chosen before the panel was built.
    panel->cShadowRadius->setValue(22.5, false);
    QCOMPARE(item.shadowRadius(), 22.5);
    QCOMPARE(panel->radiusValueLabel->text(), QStringLiteral("22"));
    auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(item.graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->blurRadius(), 22.5);
    QCOMPARE(effect->color(), QColor(Qt::blue));
}

void TestContentProperties::frameChoiceGoesToCanvas()
{
    AbstractScene scene;
    TestContent item(&scene, 1);
    const auto panel = panelOf(item);
    auto *frames = panel->findChild<FrameWidget *>();
    QVERIFY(frames);
    QSignalSpy changeFrame(&item, &AbstractContent::changeFrame);
    QSignalSpy changeAlpha(&item, &AbstractContent::changeShapeAlpha);
    QSignalSpy changeMargin(&item, &AbstractContent::changeShapeMargin);
    QSignalSpy changeColor(&item, &AbstractContent::changeShapeColor);

    // The panel only asks for a frame change by signal. Choosing a frame must not also send alpha,
    // margin or colour, or the canvas would receive several changes for one click.
    QTest::mouseClick(frames->findChild<QButtonGroup *>()->button(5), Qt::LeftButton);
    QCOMPARE(changeFrame.count(), 1);
    QCOMPARE(changeFrame.first().at(0).toUInt(), 5u);
    QCOMPARE(changeFrame.first().at(1).toBool(), false);
    QCOMPARE(changeAlpha.count() + changeMargin.count() + changeColor.count(), 0);
    // The item itself waits for the canvas.
    QCOMPARE(item.frameClass(), 1);

    frames->findChild<QContinuesSlider *>("alphaSlider")->setValue(90);
    frames->findChild<QContinuesSlider *>("marginSlider")->setValue(2);
    QCOMPARE(changeAlpha.count(), 1);
    QCOMPARE(changeAlpha.first().first().toInt(), 90);
    QCOMPARE(changeMargin.first().first().toInt(), 2);
    // Still the one signal from the click: moving the sliders must not announce the frame again.
    QCOMPARE(changeFrame.count(), 1);
}

void TestContentProperties::frameLoaded_data()
{
    QTest::addColumn<int>("frameClass");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QColor>("color");
    QTest::newRow("no frame") << 0 << 0 << 255 << 0 << QColor(Qt::white);
    QTest::newRow("heart, alpha 100") << 2 << 2 << 100 << 10 << QColor(255, 0, 0);
    // An item made with frame class 7 has button 4 checked, so the class passed in and the checked
    // id are separate columns.
    QTest::newRow("home tile") << 7 << 4 << 200 << 10 << QColor(34, 34, 34);
}

void TestContentProperties::frameLoaded()
{
    QFETCH(int, frameClass);
    QFETCH(int, checked);
    QFETCH(int, alpha);
    QFETCH(int, margin);
    QFETCH(QColor, color);

    AbstractScene scene;
    TestContent item(&scene, frameClass);
    // Set before the panel is built, since this test is about the values a new panel loads.
    if (frameClass == 2)
        item.setFrameAlpha(100);
    const auto panel = panelOf(item);
    auto *frames = panel->findChild<FrameWidget *>();
    QCOMPARE(frames->findChild<QButtonGroup *>()->checkedId(), checked);
    QCOMPARE(frames->findChild<QContinuesSlider *>("alphaSlider")->value(), alpha);
    QCOMPARE(frames->findChild<QContinuesSlider *>("marginSlider")->value(), margin);
    QCOMPARE(frames->findChild<QColorSelectorButton *>("frameColorButn")->color(), color);
    // Without a frame there is nothing to make transparent, so the slider is enabled only for a
    // class other than 0.
    QCOMPARE(frames->findChild<QContinuesSlider *>("alphaSlider")->isEnabled(), frameClass != 0);
}

void TestContentProperties::popupOutlivesPanel()
{
    AbstractScene scene;
    // On the heap, because the test deletes the item before the scene goes.
    auto *item = new TestContent(&scene, 0);
    auto first = panelOf(*item);
    emit first->shadowColorButn->clicked();
    QPopupColorWidget *popup = shadowPopup();
    QVERIFY(popup && popup->isVisible());

    // The panel is replaced while the popup is open: picks reach nothing.
    first.reset();
    emit popup->colorChanged(QColor(Qt::green));
    QCOMPARE(item->shadowColor(), QColor(Qt::black));

    // The next panel's swatch takes the picks.
    const auto second = panelOf(*item);
    emit second->shadowColorButn->clicked();
    // The popup is reused across panels. The second click must redirect its picks to the new
    // panel's swatch instead of opening another window.
    QCOMPARE(shadowPopup(), popup);
    emit popup->colorChanged(QColor(Qt::green));
    QCOMPARE(second->shadowColorButn->color(), QColor(Qt::green));
    QCOMPARE(item->shadowColor(), QColor(Qt::green));

    // The item goes, and its popup with it.
    delete item;
    QVERIFY(!shadowPopup());
}

void TestContentProperties::panelOutlivesItem()
{
    AbstractScene scene;
    auto *item = new TestContent(&scene, 1);
    const auto panel = panelOf(*item);
    // From here on the panel outlives the item it was built for, and each control below must cope
    // with that.
    delete item;

    // The controls stay harmless until the panel is replaced.
    panel->cOpacity->setValue(0.3, false);
    panel->cShadowRadius->setValue(3, false);
    panel->cPerspWidget->setValue(QPointF(5, 5));
    QTest::mouseClick(panel->restoreButn, Qt::LeftButton);
    QTest::mouseClick(panel->cFront, Qt::LeftButton);
    emit panel->shadowColorButn->clicked();
    auto *frames = panel->findChild<FrameWidget *>();
    QTest::mouseClick(frames->findChild<QButtonGroup *>()->button(2), Qt::LeftButton);
    // The click on the colour button above must not have opened a popup, as there is no item left
    // to own one.
    QVERIFY(!shadowPopup());
}

// The test class has Q_OBJECT in a .cpp file, so the moc output is included after the class is
// complete.
ZT_TEST_MAIN(TestContentProperties)
#include "tst_contentproperties.moc"
