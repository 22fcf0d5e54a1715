/*
 * Exercises a Canvas without showing a window: items are added, stacked, selected, dropped,
 * pasted, edited and removed, and the contents, the XML and the modified flag are then checked.
 * Each test builds its own canvas and drives it by direct calls, by events sent to the scene, or
 * by emitting an item's signals as its handles and panels would. Some requests arrive queued, so
 * their effect is awaited with the QTRY macros, while others are checked on the next line. Writing
 * the canvas to XML clears the modified flag, so tests about that flag write first and edit
 * afterwards. SavedCanvas packs that starting state for the edit tests at the end.
 */
#include "canvas.h"
#include "canvastesthelpers.h"
#include "cpixmap.h"
#include "filteritems.h"
#include "finetunewidget.h"
#include "framecatalog.h"
#include "photofile.h"
#include "picturecontent.h"
#include "selectionproperties.h"
#include "staticimageplugins.h"
#include "testcontent.h"
#include "testenvironment.h"
#include "testmain.h"
#include "testpictures.h"
#include "texttesthelpers.h"

#include <QClipboard>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace canvastest;

namespace {

// Items side by side (no two overlap) unless placed otherwise.
QList<TestContent *> addItems(Canvas &canvas, int count)
{
    // The list keeps the order of adding, which is also the stacking order from bottom to top,
    // since a new item gets the last item's z plus one. Calling this again starts at x 150 once
    // more, on top of the earlier items.
    QList<TestContent *> items;
    for (int i = 0; i < count; ++i) {
        auto *item = new TestContent(&canvas);
        canvas.addContent(item, QPoint(150 + 300 * i, 150));
        items << item;
    }
    return items;
}

// Read in the order of contents(), not sorted here, so comparing with an ascending list also
// proves that contents() runs from the lowest item to the highest.
QList<double> zValues(const Canvas &canvas)
{
    QList<double> values;
    for (AbstractContent *content : canvas.contents())
        values << content->zValue();
    return values;
}

// Turns contents() into positions in items: after item 0 of three went to the front the result is
// 1, 2, 0. A content that is not in items would show as -1.
QList<int> order(const Canvas &canvas, const QList<TestContent *> &items)
{
    QList<int> indexes;
    for (AbstractContent *content : canvas.contents())
        indexes << int(items.indexOf(static_cast<TestContent *>(content)));
    return indexes;
}

// Sends one drag event straight to the scene and tells whether it was accepted. The mime data
// lives on the stack, which is enough because sendEvent returns only after the event was handled.
bool sendDrag(Canvas &canvas, QEvent::Type type, const QList<QUrl> &urls, const QPointF &scenePos)
{
    QMimeData mime;
    mime.setUrls(urls);
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(&mime);
    event.setScenePos(scenePos);
    event.setPossibleActions(Qt::CopyAction);
    event.setProposedAction(Qt::CopyAction);
    // A QEvent starts out accepted, so without this reset an ignored drag would look like an
    // accepted one.
    event.setAccepted(false);
    QCoreApplication::sendEvent(&canvas, &event);
    return event.isAccepted();
}

// Delivered to the scene directly, so neither a view nor keyboard focus is needed.
void pressKey(Canvas &canvas, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
}

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which then runs once per row
// with a new canvas each time.
class TestCanvas : public QObject
{
    Q_OBJECT

private slots:
    void newCanvas();
    void zOfNewItems();
    void restack_data();
    void restack();
    void restackOrderIsWritten();
    void deleteSelection_data();
    void deleteSelection();
    void removeUnselectedItemAlone();
    void deleteWithNothingSelected();
    void backgroundItemGoesAtOnce();
    void dragEnter_data();
    void dragEnter();
    void dropFiles();
    void paste_data();
    void paste();
    void addPictureEnlarges_data();
    void addPictureEnlarges();
    void addPictureFailure();
    void nearCenterPos();
    void selectionPanel();
    void changesReachTheSelection();
    void teardownWhileItemsFade();
    void itemEditsMarkModified_data();
    void itemEditsMarkModified();
    void whatIsNoEdit();
    void onlyRealChangesMark_data();
    void onlyRealChangesMark();
};

void TestCanvas::newCanvas()
{
    // Two different resolutions, so that swapped axes would show in dpiX and dpiY.
    Canvas canvas(96, 120, nullptr);
    // Before the first resizeScene the scene is one unit wide and high, which is why tests that
    // depend on positions resize it first.
    QCOMPARE(canvas.sceneSize(), QSize(1, 1));
    QCOMPARE(canvas.contentCount(), 0);
    QVERIFY(!canvas.isModified());
    QVERIFY(!canvas.sizeMode()->isValid());
    QCOMPARE(canvas.sizeMode()->dpiX(), 96.0);
    QCOMPARE(canvas.sizeMode()->dpiY(), 120.0);
    QCOMPARE(canvas.backConfig(), CanvasBackground());
    QCOMPARE(canvas.backRatio(), Qt::KeepAspectRatioByExpanding);
    QCOMPARE(canvas.border(), CanvasBorder());
    QCOMPARE(canvas.baseDir, QDir());
}

void TestCanvas::zOfNewItems()
{
    Canvas canvas(96, 96, nullptr);
    QList<TestContent *> items = addItems(canvas, 1);
    QCOMPARE(items[0]->zValue(), 1.0);
    QVERIFY(canvas.isModified());
    // The last item's z decides, whatever the others carry.
    items += addItems(canvas, 1);
    // With z values 30 and 7 the next item gets 7 + 1 = 8. Taking the highest value instead would
    // give 31.
    items[0]->setZValue(30);
    items[1]->setZValue(7);
    items += addItems(canvas, 1);
    QCOMPARE(items[2]->zValue(), 8.0);
    QCOMPARE(canvas.contentCount(), 3);
}

void TestCanvas::restack_data()
{
    // Mover, overlapping and the expected order are all indexes into the four items as they were
    // added, 0 being the lowest.
    QTest::addColumn<int>("mover");
    QTest::addColumn<int>("opcode");
    // Which item overlaps the mover (-1: none).
    QTest::addColumn<int>("overlapping");
    QTest::addColumn<QList<int>>("expectedOrder");
    QTest::addColumn<bool>("renumbered");

    // As the rows use them, opcode 1 brings to the front, 2 raises, 3 lowers and 4 sends to the
    // back.
    const QList<int> same { 0, 1, 2, 3 };
    // Raising the top or lowering the bottom returns before any renumbering, while the front and
    // back requests renumber even when the order stays the same.
    QTest::newRow("raise the top") << 3 << 2 << -1 << same << false;
    QTest::newRow("lower the bottom") << 0 << 3 << -1 << same << false;
    QTest::newRow("to front the top") << 3 << 1 << -1 << same << true;
    QTest::newRow("to back the bottom") << 0 << 4 << -1 << same << true;
    QTest::newRow("raise, nothing above overlaps") << 0 << 2 << -1 << QList<int> { 1, 2, 3, 0 } << true;
    // Item 0 overlaps only item 2, so it passes 1 and 2 and stops right above 2: 1, 2, 0, 3. With
    // no overlap, as in the row before, it goes all the way up.
    QTest::newRow("raise above the overlapping item") << 0 << 2 << 2 << QList<int> { 1, 2, 0, 3 } << true;
    QTest::newRow("lower, nothing below overlaps") << 3 << 3 << -1 << QList<int> { 3, 0, 1, 2 } << true;
    // The mirror case: item 3 overlaps item 1 and lands directly beneath it, giving 0, 3, 1, 2.
    QTest::newRow("lower beneath the overlapping item") << 3 << 3 << 1 << QList<int> { 0, 3, 1, 2 } << true;
    QTest::newRow("to front") << 1 << 1 << -1 << QList<int> { 0, 2, 3, 1 } << true;
    QTest::newRow("to back") << 2 << 4 << -1 << QList<int> { 2, 0, 1, 3 } << true;
    // An opcode outside 1 to 4 moves nothing, yet the z values are still rewritten as 1 to 4.
    QTest::newRow("unknown opcode") << 1 << 9 << -1 << same << true;
}

void TestCanvas::restack()
{
    QFETCH(int, mover);
    QFETCH(int, opcode);
    QFETCH(int, overlapping);
    QFETCH(QList<int>, expectedOrder);
    QFETCH(bool, renumbered);

    Canvas canvas(96, 96, nullptr);
    // Wide enough for items at x 150, 450, 750 and 1050, so each keeps its place and only the
    // overlap made below counts.
    canvas.resizeScene(QSize(1400, 400));
    const QList<TestContent *> items = addItems(canvas, 4);
    // A shift of 40 by 20 is small against the spacing of 300, so the moved item overlaps the
    // mover and no other.
    if (overlapping >= 0)
        items[overlapping]->setPos(items[mover]->pos() + QPointF(40, 20));
    // Gaps in the z values show whether the items were renumbered.
    for (int i = 0; i < items.size(); ++i)
        items[i]->setZValue(10 * (i + 1));

    // The result is read on the next line without running the event loop, so the canvas has to
    // handle this signal directly.
    emit items[mover]->changeStack(opcode);

    QCOMPARE(order(canvas, items), expectedOrder);
    // Untouched items keep the gaps of ten, and a renumbered canvas counts from 1 without gaps.
    const QList<double> expectedZ = renumbered ? QList<double> { 1, 2, 3, 4 } : QList<double> { 10, 20, 30, 40 };
    QCOMPARE(zValues(canvas), expectedZ);
}

void TestCanvas::restackOrderIsWritten()
{
    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(1400, 400));
    const QList<TestContent *> items = addItems(canvas, 3);
    // The x positions 100, 110 and 120 identify the items in the XML later on.
    for (int i = 0; i < items.size(); ++i)
        items[i]->setPos(100 + 10 * i, 100);
    emit items[0]->changeStack(1);
    // A single content is never restacked.
    Canvas single(96, 96, nullptr);
    // The z value 5 would become 1 if the lone item were renumbered.
    const QList<TestContent *> one = addItems(single, 1);
    one[0]->setZValue(5);
    emit one[0]->changeStack(4);
    QCOMPARE(one[0]->zValue(), 5.0);

    QDomDocument document;
    const QDomElement element = writeCanvas(canvas, document);
    QStringList xs;
    const QDomElement content = element.firstChildElement(QStringLiteral("content"));
    // Walks the children of the content element and collects each saved x. Item 0 went to the
    // front, so its 100 has to come last: the file keeps the stacking order, not the order of
    // adding.
    for (QDomElement item = content.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
        xs << item.firstChildElement(QStringLiteral("pos")).firstChildElement(QStringLiteral("x")).text();
    QCOMPARE(xs, (QStringList { QStringLiteral("110"), QStringLiteral("120"), QStringLiteral("100") }));
}

void TestCanvas::deleteSelection_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("remaining");
    // No leaves all four items. Yes removes the three selected ones and leaves one.
    QTest::newRow("No keeps everything") << QMessageBox::No << 4;
    QTest::newRow("Yes deletes the three") << QMessageBox::Yes << 1;
}

void TestCanvas::deleteSelection()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, remaining);

    // Stands in for the message box: it hands out the prepared answer and records title, text and
    // buttons, so no dialog blocks the test.
    ScriptedAsker asker;
    asker.answers << answer;
    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(1400, 400));
    const QList<TestContent *> items = addItems(canvas, 4);
    QDomDocument document;
    writeCanvas(canvas, document); // clears the modified flag
    QVERIFY(!canvas.isModified());
    // A QPointer turns null once its object is destroyed, which tells an item that has left the
    // canvas but still fades from one that is gone.
    QList<QPointer<TestContent>> guards;
    for (TestContent *item : items)
        guards << item;
    for (int i = 0; i < 3; ++i)
        items[i]->setSelected(true);

    // The request comes from one selected item but stands for the whole selection, which is why
    // all three are at stake.
    emit items[1]->requestRemoval();
    // The request arrives queued.
    QCOMPARE(canvas.contentCount(), 4);
    // Runs the event loop until the question has been asked. The count and the flag are then
    // checked without further waiting, as removal from the contents does not wait for the fade.
    QTRY_COMPARE(asker.texts.size(), 1);
    QCOMPARE(asker.titles.first(), QStringLiteral("Delete content"));
    QCOMPARE(
        asker.texts.first(), QStringLiteral("All the 3 selected content will be deleted, do you want to continue?"));
    QCOMPARE(asker.lastButtons, QMessageBox::Yes | QMessageBox::No);
    // No default button is preset, so neither answer is favoured.
    QCOMPARE(asker.lastDefault, QMessageBox::NoButton);
    QCOMPARE(canvas.contentCount(), remaining);
    // Answering No must leave the canvas unmodified as well as complete.
    QCOMPARE(canvas.isModified(), answer == QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        QCOMPARE(canvas.contents().first(), items[3]);
        // The deleted ones fade out, then go.
        QVERIFY(guards[0]);
        // The objects outlive their removal from contents() by the length of the fade, so their
        // destruction has to be awaited.
        QTRY_VERIFY(!guards[0] && !guards[1] && !guards[2]);
    }
    QVERIFY(guards[3]);
}

// A request from an item outside the selection removes that item only, without asking, and leaves
// the selected ones alone.
void TestCanvas::removeUnselectedItemAlone()
{
    ScriptedAsker asker;
    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(1400, 400));
    const QList<TestContent *> items = addItems(canvas, 3);
    items[0]->setSelected(true);
    items[1]->setSelected(true);
    QPointer<TestContent> removed = items[2];

    emit items[2]->requestRemoval();
    QTRY_COMPARE(canvas.contentCount(), 2);
    QVERIFY(asker.texts.isEmpty());
    // The pointer is only compared here, never followed, so it does not matter whether the item
    // still exists.
    QVERIFY(!canvas.contents().contains(items[2]));
    // Waits for the fade to end. The count above had already dropped when the item left the
    // contents.
    QTRY_VERIFY(!removed);
}

void TestCanvas::deleteWithNothingSelected()
{
    ScriptedAsker asker;
    Canvas empty(96, 96, nullptr);
    // On a canvas without items the key changes nothing, not even the modified flag.
    pressKey(empty, Qt::Key_Delete);
    QVERIFY(!empty.isModified());

    Canvas canvas(96, 96, nullptr);
    addItems(canvas, 2);
    QDomDocument document;
    // Adding the two items set the flag. Writing clears it, so what is seen afterwards comes from
    // the key press.
    writeCanvas(canvas, document);
    QVERIFY(!canvas.isModified());
    pressKey(canvas, Qt::Key_Backspace);
    QCOMPARE(canvas.contentCount(), 2);
    // The key press marks the canvas although both items stay, unlike on the empty canvas above.
    QVERIFY(canvas.isModified());
    QVERIFY(asker.texts.isEmpty());
}

void TestCanvas::backgroundItemGoesAtOnce()
{
    Canvas canvas(96, 96, nullptr);
    // A background picture is one of the contents and is counted there, but its item stays hidden
    // because the canvas paints it itself.
    QVERIFY(canvas.setBackPicture(QString(), filled(40, 30, Qt::blue)));
    QPointer<PictureContent> background = canvas.backPicture();
    QVERIFY(background);
    QVERIFY(!background->isVisible());
    QCOMPARE(canvas.contentCount(), 1);

    canvas.deleteContent(background);
    QVERIFY(!canvas.backContent());
    QCOMPARE(canvas.contentCount(), 0);
    // Deleted from the event loop without a fade.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only deferred deletions were delivered and no timer had a chance to run, so an item that had
    // to fade first would still exist here.
    QVERIFY(!background);

    // Removing a background that is not there changes nothing.
    QDomDocument document;
    // Clears the flag set by the removal above, so the second removal is judged alone.
    writeCanvas(canvas, document);
    canvas.removeBackContent();
    QVERIFY(!canvas.isModified());
}

void TestCanvas::dragEnter_data()
{
    // The names are never created as files by this test, so acceptance on entering has to follow
    // from the suffix, whatever its case.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("upper-case suffix") << QStringLiteral("X.JPG") << true;
    QTest::newRow("png") << QStringLiteral("holiday.png") << true;
    QTest::newRow("text file") << QStringLiteral("notes.txt") << false;
    QTest::newRow("no suffix") << QStringLiteral("photo") << false;
}

void TestCanvas::dragEnter()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    Canvas canvas(96, 96, nullptr);
    const QUrl url = QUrl::fromLocalFile(QDir::temp().filePath(name));
    QCOMPARE(sendDrag(canvas, QEvent::GraphicsSceneDragEnter, { url }, QPointF(10, 10)), accepted);
    // A text file among pictures does not spoil the drag.
    const QUrl picture = QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("a.png")));
    // One usable picture is enough for the drag to be accepted, wherever it stands in the list.
    QVERIFY(sendDrag(canvas, QEvent::GraphicsSceneDragEnter, { url, picture }, QPointF(10, 10)));
}

void TestCanvas::dropFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = writeImage(dir, QStringLiteral("first.png"), filled(60, 40, Qt::red));
    // Blanks, a dash outside ASCII and an umlaut check that the path survives the way through a
    // URL and back.
    const QString second = writeImage(dir, QStringLiteral("zweites Bild – ü.png"), filled(60, 40, Qt::green));
    const QString third = writeImage(dir, QStringLiteral("third.png"), filled(60, 40, Qt::blue));
    // An empty path here would mean that the picture was not written and that the drop below tests
    // something else.
    QVERIFY(!first.isEmpty() && !second.isEmpty() && !third.isEmpty());
    const QString truncated = zt::test::writeTruncatedJpeg(dir, QStringLiteral("truncated.jpg"));
    QVERIFY(!truncated.isEmpty());

    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(800, 600));
    // The unusable entries stand between the good ones, a damaged file, a missing one and a remote
    // address, so that each has the chance to stop the loop or to shift the positions.
    const QList<QUrl> urls { QUrl::fromLocalFile(first), QUrl::fromLocalFile(truncated),
        QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.png"))), QUrl::fromLocalFile(second),
        QUrl(QStringLiteral("https://example.com/remote.png")), QUrl::fromLocalFile(third) };
    QVERIFY(sendDrag(canvas, QEvent::GraphicsSceneDrop, urls, QPointF(200.4, 150.6)));

    QCOMPARE(canvas.contentCount(), 3);
    // The drop point (200.4, 150.6) rounds to (200, 151) and each further picture is moved by 30
    // both ways. The entries that failed use up no step, otherwise the second picture would be at
    // (260, 211).
    const QList<QPointF> positions { { 200, 151 }, { 230, 181 }, { 260, 211 } };
    const QStringList paths { first, second, third };
    for (int i = 0; i < 3; ++i) {
        auto *picture = dynamic_cast<PictureContent *>(canvas.contents().at(i));
        QVERIFY(picture);
        QCOMPARE(picture->pos(), positions[i]);
        // Both sides are canonical, as the temporary directory may be reached through a symbolic
        // link.
        QCOMPARE(picture->filePaths(), QStringList { QFileInfo(paths[i]).canonicalFilePath() });
        // Dropped pictures stay unselected, whereas addPicture selects the one it adds.
        QVERIFY(!picture->isSelected());
    }
    QVERIFY(canvas.isModified());

    // A drag without files is not the canvas's.
    QMimeData text;
    text.setText(QStringLiteral("first.png"));
    // Built by hand because sendDrag always fills in a list of URLs, and this drag must carry text
    // alone.
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(&text);
    event.setAccepted(false);
    QCoreApplication::sendEvent(&canvas, &event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(canvas.contentCount(), 3);
}

void TestCanvas::paste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("added");
    // Text made up only of white space adds no item. Once there is another character, the blanks
    // around it are kept.
    QTest::newRow("blanks and line breaks") << QStringLiteral("  \n\t \r\n ") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks kept") << QStringLiteral("  a  ") << true;
    QTest::newRow("two lines") << QStringLiteral("first\nsecond") << true;
}

void TestCanvas::paste()
{
    QFETCH(QString, text);
    QFETCH(bool, added);
    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(400, 300));
    // Replaces the content of the system clipboard, so every row sets its own text before pasting.
    QGuiApplication::clipboard()->setText(text);
    canvas.pasteFromClipboard();
    QCOMPARE(canvas.contentCount(), added ? 1 : 0);
    // With nothing pasted there is no item to look at below.
    if (!added)
        return;
    auto *item = dynamic_cast<TextContent *>(canvas.contents().first());
    QVERIFY(item);
    QCOMPARE(texttest::plainText(*item), text);
    // Half of 400 by 300. The place is the exact centre, without the random shift of
    // nearCenterPos.
    QCOMPARE(item->pos(), QPointF(200, 150));
    QVERIFY(!item->isSelected());
}

void TestCanvas::addPictureEnlarges_data()
{
    QTest::addColumn<QSizeF>("canvasSize");
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("itemSize");
    // An eighth of 4000 is 500, so a large picture grows from the usual width of 200 to 500, and
    // 2000 / 3000 of that is 333. A picture 300 wide stops at 300, its own width.
    const QSizeF exact(4000, 3000);
    QTest::newRow("widened to an eighth") << exact << QSize(3000, 2000) << QSize(500, 333);
    QTest::newRow("up to its own width") << exact << QSize(300, 200) << QSize(300, 200);
    QTest::newRow("narrower than the item") << exact << QSize(100, 50) << QSize(100, 50);
    // The width of 200 already exceeds 800 / 8 = 100, but the height of 150 is below 8000 / 8 =
    // 1000, so the picture grows until its own size of 400 by 300 stops it.
    QTest::newRow("low picture: by height") << QSizeF(800, 8000) << QSize(400, 300) << QSize(400, 300);
    // Both sides reach an eighth of the canvas, 100, so the item keeps the usual 200 by 150.
    QTest::newRow("wide enough and high enough") << QSizeF(800, 800) << QSize(400, 300) << QSize(200, 150);
    // Without a fixed canvas size there is no eighth to reach, and the picture stays 200 wide: 200
    // x 2000 / 3000 is 133.
    QTest::newRow("adaptive canvas") << QSizeF(-1, -1) << QSize(3000, 2000) << QSize(200, 133);
}

void TestCanvas::addPictureEnlarges()
{
    QFETCH(QSizeF, canvasSize);
    QFETCH(QSize, imageSize);
    QFETCH(QSize, itemSize);
    Canvas canvas(96, 96, nullptr);
    // Must come before resizeScene, which takes the scene size from here if it is valid and from
    // its argument if not.
    canvas.sizeMode()->setSize(canvasSize);
    canvas.resizeScene(QSize(900, 900));
    QVERIFY(canvas.addPicture(
        QStringLiteral("picture.png"), filled(imageSize.width(), imageSize.height(), Qt::red), QPoint(300, 300)));
    auto *picture = dynamic_cast<PictureContent *>(canvas.contents().first());
    QVERIFY(picture);
    QCOMPARE(picture->contentRect().size(), itemSize);
    QVERIFY(picture->isSelected());
    QCOMPARE(picture->pos(), QPointF(300, 300));
}

void TestCanvas::addPictureFailure()
{
    Canvas canvas(96, 96, nullptr);
    // A null image is refused, and the check of items() below makes sure that no half-made item
    // stays in the scene.
    QVERIFY(!canvas.addPicture(QStringLiteral("none.png"), QImage(), QPoint(10, 10)));
    QCOMPARE(canvas.contentCount(), 0);
    QCOMPARE(canvas.items().size(), 0);
    addItems(canvas, 1);
    QDomDocument document;
    // From here on a refused picture must leave the existing content and the cleared flag as they
    // are, for ordinary and background pictures alike.
    writeCanvas(canvas, document);
    QVERIFY(!canvas.addPicture(QStringLiteral("none.png"), QImage(), QPoint(10, 10)));
    QVERIFY(!canvas.setBackPicture(QStringLiteral("none.png"), QImage()));
    QVERIFY(!canvas.setBackPixmap(QStringLiteral("none.png"), QPixmap(), QImage()));
    QCOMPARE(canvas.contentCount(), 1);
    QVERIFY(!canvas.isModified());
}

void TestCanvas::nearCenterPos()
{
    Canvas canvas(96, 96, nullptr);
    // The odd width puts the centre on a half, 200.5, which makes the rounding visible.
    canvas.resizeScene(QSize(401, 300));
    // Enough draws that missing one of the 25 offsets by chance is out of
    // the question (25 x (24/25)^2000 < 1e-34); 200 missed one in ~140 runs.
    QSet<QPoint> seen;
    for (int i = 0; i < 2000; ++i) {
        const QPoint pos = canvas.nearCenterPos();
        // (200.5, 150) rounds half away from zero to (201, 150).
        QVERIFY2(std::abs(pos.x() - 201) <= 2 && std::abs(pos.y() - 150) <= 2, qPrintable(QString::number(i)));
        seen.insert(pos);
    }
    // Both axes jitter, independently.
    QCOMPARE(seen.size(), 25);

    // With a view attached, the middle of what the view shows counts and no longer the middle of
    // the scene.
    QGraphicsView view(&canvas);
    view.resize(500, 400);
    view.setSceneRect(QRectF(-100, -50, 600, 450));
    const QPointF centre
        = view.mapToScene(QPoint((view.viewport()->width() - 1) / 2, (view.viewport()->height() - 1) / 2));
    const QPoint pos = canvas.nearCenterPos();
    // Two units of random shift plus half a unit for rounding the centre to whole coordinates.
    QVERIFY(std::abs(pos.x() - centre.x()) <= 2.5 && std::abs(pos.y() - centre.y()) <= 2.5);
    QCOMPARE(canvas.firstView(), &view);
}

void TestCanvas::selectionPanel()
{
    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(1400, 400));
    QList<QWidget *> panels;
    // Every panel announced is kept, null ones included, so the last entry is what the side bar
    // would show now.
    connect(&canvas, &Canvas::showPropertiesWidget, this, [&panels](QWidget *panel) { panels << panel; });
    const QList<TestContent *> items = addItems(canvas, 3);
    TextContent *text = canvas.createText(QPoint(700, 300));

    // One selected item brings its own panel, and brings it once.
    text->setSelected(true);
    QCOMPARE(panels.size(), 1);
    QVERIFY(panels.last());
    QVERIFY(!qobject_cast<SelectionProperties *>(panels.last()));

    // A second selected item replaces the item's panel by the common one for a selection.
    items[0]->setSelected(true);
    auto *selection = qobject_cast<SelectionProperties *>(panels.last());
    QVERIFY(selection);

    // The selection panel's remove button deletes the selection, queued.
    ScriptedAsker asker;
    asker.answers << QMessageBox::Yes;
    emit selection->deleteSelection();
    // Of the four contents the text and item 0 were selected, so two remain.
    QTRY_COMPARE(canvas.contentCount(), 2);
    QCOMPARE(asker.texts.size(), 1);
    // With nothing selected any more the canvas announces a null panel.
    QVERIFY(!panels.last());
    // The receiver of the signal has to delete the panels. Null entries do no harm, as deleting a
    // null pointer does nothing.
    qDeleteAll(panels);
}

void TestCanvas::changesReachTheSelection()
{
    Canvas canvas(96, 96, nullptr);
    canvas.resizeScene(QSize(1400, 400));
    QList<PictureContent *> pictures;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(canvas.addPicture(QString(), TestPictures::asymmetric(), QPoint(150 + 300 * i, 150)));
        pictures << static_cast<PictureContent *>(canvas.contents().last());
        pictures.last()->setFrame(FrameCatalog::createFrame(1));
    }
    // addPicture leaves its picture selected, so the selection is emptied before the wanted two
    // are chosen.
    canvas.clearSelection();
    const int unselectedAlpha = pictures[2]->frameAlpha();
    // If the frame started with an alpha of 77, the last check could not tell an untouched picture
    // from a changed one.
    QVERIFY(unselectedAlpha != 77);
    pictures[0]->setSelected(true);
    pictures[1]->setSelected(true);

    // A fine-tune change from the unselected picture's panel reaches the
    // selected ones, not the sender.
    emit pictures[2]->brightness(40);
    // Sent by a selected picture this time, with the same outcome: both selected ones are flipped
    // and the third is not.
    emit pictures[0]->flipHorizontally();
    for (int i = 0; i < 3; ++i) {
        const PictureEffectList effects = pictures[i]->effects();
        QCOMPARE(effects.at(PictureEffect::Brightness - 15)->param, i < 2 ? 40.0 : 0.0);
        QCOMPARE(effects.at(CPixmap::FlipHorizontalSlot)->enabled, i < 2);
    }

    // Frame requests arrive queued and reach the selection.
    emit pictures[0]->changeFrame(2, false);
    // Follows the frame change in the queue, so the alpha is set on the new frame and not on the
    // one being replaced.
    emit pictures[0]->changeShapeAlpha(77);
    QTRY_COMPARE(pictures[0]->frameClass(), 2);
    QCOMPARE(pictures[1]->frameClass(), 2);
    QCOMPARE(pictures[2]->frameClass(), 1);
    // The sender already has class 1, so only the two selected pictures can show that the request
    // arrived.
    emit pictures[2]->changeFrame(1, false);
    emit pictures[2]->changeShapeAlpha(77);
    QTRY_COMPARE(pictures[0]->frameClass(), 1);
    QCOMPARE(pictures[0]->frameAlpha(), 77);
    // The sender asked for 77 but is not selected, so its own alpha stays as it was at the start.
    QCOMPARE(pictures[2]->frameAlpha(), unselectedAlpha);
}

void TestCanvas::teardownWhileItemsFade()
{
    // Items fading out, a queued removal and a queued frame change are
    // still pending when the canvas goes; then the same for a read.
    for (int round = 0; round < 2; ++round) {
        // Made with new because the first round destroys the canvas in the middle of the test.
        auto *canvas = new Canvas(96, 96, nullptr);
        canvas->resizeScene(QSize(1400, 400));
        const QList<TestContent *> items = addItems(*canvas, 4);
        QPointer<TestContent> waiting = items[3];
        items[0]->setSelected(true);
        // Starts a fade, while the two signals below only put requests into the event queue. None
        // of these has finished when the canvas goes or is read again.
        canvas->deleteContent(items[1]);
        emit items[3]->requestRemoval();
        emit items[2]->changeFrame(2, true);
        QVERIFY(canvas->setBackPicture(QString(), filled(20, 20, Qt::red)));
        if (round == 0) {
            delete canvas;
            // The item whose removal was still queued goes together with the canvas.
            QVERIFY(!waiting);
        } else {
            QDomDocument document;
            // An empty element: reading drops all old contents and adds none.
            canvas->readXml(document.createElement(QStringLiteral("canvas")));
            QCOMPARE(canvas->contentCount(), 0);
            QTRY_VERIFY(!waiting);
            delete canvas;
        }
        // Delivers whatever is still queued after the canvas is gone. A request that still reached
        // for it would fail here.
        QCoreApplication::processEvents();
    }
}

namespace {

// What the handles, the item panels and the context menus do to an item.
enum ItemEdit {
    Move,
    Resize,
    Rotate,
    Raise,
    Opacity,
    FrameClass,
    FrameColor,
    FrameAlpha,
    FrameMargin,
    ShadowColor,
    ShadowRadius,
    Perspective,
    PictureFinetune,
    PictureFlip,
    TextEdited,
    TextCurve,
};

// A picture and a text side by side on a saved canvas, and a background
// picture; the picture is selected.
struct SavedCanvas
{
    // The picture is fetched before the background is set, as that is a picture too and the filter
    // would find both. value(0) gives null rather than failing if there is none.
    SavedCanvas()
    {
        canvas.resizeScene(QSize(1600, 800));
        canvas.addPicture(QString(), filled(80, 60, Qt::red), QPoint(400, 400));
        picture = filterContents(canvas.contents()).value(0);
        // A known frame class, so that a change to class 5 is a real one and the frame's colour,
        // alpha and margin have a frame to act on.
        picture->setFrame(FrameCatalog::createFrame(1));
        text = canvas.createText(QPoint(1100, 400));
        canvas.setBackPicture(QString(), filled(40, 30, Qt::green));
        canvas.clearSelection();
        picture->setSelected(true);
        save();
    }

    // Leaves the canvas unmodified with the picture selected. Selecting comes after writing and
    // does not set the flag again.
    void save()
    {
        document = QDomDocument();
        writeCanvas(canvas, document);
        // Writing clears the selection with the rest of the tools.
        picture->setSelected(true);
    }

    Canvas canvas { 96, 96, nullptr };
    // Both pointers refer to items held by the canvas and are of use only as long as those are not
    // removed.
    PictureContent *picture = nullptr;
    TextContent *text = nullptr;
    QDomDocument document;
};

} // namespace

void TestCanvas::itemEditsMarkModified_data()
{
    // The enum travels as a plain int, which a test column can hold without registering a new
    // type.
    QTest::addColumn<int>("edit");

    QTest::newRow("moved") << int(Move);
    QTest::newRow("resized by a handle") << int(Resize);
    QTest::newRow("rotated by a handle") << int(Rotate);
    QTest::newRow("raised") << int(Raise);
    QTest::newRow("opacity") << int(Opacity);
    QTest::newRow("frame style") << int(FrameClass);
    QTest::newRow("frame colour") << int(FrameColor);
    QTest::newRow("frame opacity") << int(FrameAlpha);
    QTest::newRow("frame margin") << int(FrameMargin);
    QTest::newRow("shadow colour") << int(ShadowColor);
    QTest::newRow("shadow radius") << int(ShadowRadius);
    QTest::newRow("perspective") << int(Perspective);
    QTest::newRow("picture fine-tune") << int(PictureFinetune);
    QTest::newRow("picture flipped") << int(PictureFlip);
    QTest::newRow("text edited") << int(TextEdited);
    QTest::newRow("text laid on a curve") << int(TextCurve);
}

// Every change the project keeps counts, so closing asks before losing it.
void TestCanvas::itemEditsMarkModified()
{
    QFETCH(int, edit);

    SavedCanvas saved;
    Canvas &canvas = saved.canvas;
    PictureContent *picture = saved.picture;
    // Without this check a flag left over from building the canvas would let every row pass.
    QVERIFY(!canvas.isModified());

    switch (ItemEdit(edit)) {
    case Move:
        picture->setPos(picture->pos() + QPointF(10, 0));
        break;
    case Resize:
        // The picture was 80 by 60, so this is a real enlargement around the same centre.
        picture->setContentRect(QRect(-60, -45, 120, 90), false);
        break;
    case Rotate:
        picture->setRotation(15);
        break;
    case Raise:
        // The text was added later and lies above the picture, so the move to the front changes
        // the order.
        emit picture->changeStack(1);
        break;
    case Opacity:
        picture->setContentOpacity(0.5);
        break;
    case FrameClass:
        emit picture->changeFrame(5, false);
        // The frame change is queued, and checking the flag before it arrived would fail.
        QTRY_COMPARE(picture->frameClass(), 5);
        break;
    case FrameColor:
        picture->setFrameColor(Qt::blue);
        break;
    case FrameAlpha:
        picture->setFrameAlpha(30);
        break;
    case FrameMargin:
        picture->setFrameMargin(3);
        break;
    case ShadowColor:
        picture->setShadowColor(Qt::blue);
        break;
    case ShadowRadius:
        picture->setShadowRadius(4);
        break;
    case Perspective:
        picture->setPerspective(QPointF(20, 0));
        break;
    case PictureFinetune:
        // Fine-tuning and flipping go to the selected pictures, so these two cases rely on the
        // picture being selected.
        emit picture->brightness(30);
        break;
    case PictureFlip:
        emit picture->flipHorizontally();
        break;
    case TextEdited:
        saved.text->setPlainText(QStringLiteral("Changed"));
        break;
    case TextCurve:
        saved.text->setShapeEditing(true);
        // Turning the curve editor on gives a straight text its curve, and that curve is what
        // makes this an edit.
        QVERIFY(saved.text->hasShape());
        break;
    }
    QVERIFY(canvas.isModified());
}

void TestCanvas::whatIsNoEdit()
{
    SavedCanvas saved;
    Canvas &canvas = saved.canvas;

    // Selecting, hovering, zooming and exporting change nothing kept.
    saved.text->setSelected(true);
    saved.picture->setControlsVisible(true);
    canvas.setViewScale(2.5);
    // A rendered image proves that the export ran and did not stop early with the flag untouched.
    QVERIFY(!canvas.renderImage(QSize(160, 80), Qt::KeepAspectRatio, true, QImage::Format_ARGB32).isNull());
    QVERIFY(!canvas.isModified());

    // Fine-tuning the background picture is a background setting, like its
    // colour and border.
    canvas.applyBackEffect(PictureEffect { PictureEffect::Contrast, 20, QRect(), false });
    // Makes sure the effect arrived, so that the clear flag below does not merely mean that
    // nothing happened.
    QCOMPARE(canvas.backPicture()->effects().at(CPixmap::FirstFinetuneSlot + FinetuneWidget::Contrast)->param, 20.0);
    QVERIFY(!canvas.isModified());

    // A canvas following a smaller window keeps its items inside on its own.
    canvas.resizeScene(QSize(600, 300));
    // The text stood at x 1100 and is pulled in to 600 at most. The same move made by the user
    // would mark the canvas.
    QVERIFY(saved.text->pos().x() <= 600);
    QVERIFY(!canvas.isModified());

    // A deleted item fading out after the next save edits nothing.
    QPointer<PictureContent> fading = saved.picture;
    // Nothing else may be selected, so that the request concerns the picture alone.
    saved.text->setSelected(false);
    emit saved.picture->requestRemoval();
    // Text and background remain. The picture has left the contents but its object is still
    // fading.
    QTRY_COMPARE(canvas.contentCount(), 2);
    QVERIFY(canvas.isModified());
    QDomDocument document;
    writeCanvas(canvas, document);
    // The fade must still be running after the save, or its end could not touch the cleared flag.
    QVERIFY(fading);
    QTRY_VERIFY(!fading);
    QVERIFY(!canvas.isModified());

    // Reading a project leaves it unmodified, whatever the reader sets. (Its
    // pictures had no file, so only the text comes back.)
    canvas.readXml(document.documentElement().firstChildElement(QStringLiteral("canvas")));
    QCOMPARE(canvas.contentCount(), 1);
    QVERIFY(!canvas.isModified());
}

namespace {

// Requests that may leave an item as it was, and their real counterparts.
enum RepeatedEdit {
    SameRect,
    WiderRect,
    Refit,
    SameFrameMargin,
    OtherFrameMargin,
    CurveEditorOnCurvedText,
    CurveMovedOnCurvedText,
};

} // namespace

void TestCanvas::onlyRealChangesMark_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("marks");

    // The rows come mostly in pairs: the request that repeats the present state, then the smallest
    // real change of the same kind.
    QTest::newRow("the same rectangle again") << int(SameRect) << false;
    QTest::newRow("a rectangle one unit wider") << int(WiderRect) << true;
    QTest::newRow("a fitted picture refitted") << int(Refit) << false;
    QTest::newRow("the same frame margin") << int(SameFrameMargin) << false;
    QTest::newRow("another frame margin") << int(OtherFrameMargin) << true;
    QTest::newRow("curve editor turned on for a curved text") << int(CurveEditorOnCurvedText) << false;
    QTest::newRow("curve of a curved text moved") << int(CurveMovedOnCurvedText) << true;
}

// Closing asks about changes only when there are some: a request that
// leaves the item as it was is no change.
void TestCanvas::onlyRealChangesMark()
{
    QFETCH(int, edit);
    QFETCH(bool, marks);

    SavedCanvas saved;
    Canvas &canvas = saved.canvas;
    PictureContent *picture = saved.picture;
    TextContent *text = saved.text;
    // These two rows need a text that had its curve before the canvas was saved.
    const bool onCurvedText = edit == CurveEditorOnCurvedText || edit == CurveMovedOnCurvedText;
    if (onCurvedText) {
        text->setShapeEditing(true);
        // On and off again leaves the curve in place with the editor closed. Adding the curve was
        // an edit, hence the new save.
        text->setShapeEditing(false);
        QVERIFY(text->hasShape());
        saved.save();
    }
    QVERIFY(!canvas.isModified());
    // Taken before the edit, to show afterwards that an unmarked request moved nothing.
    const QRect pictureRect = picture->contentRect();
    const QRect textRect = text->contentRect();

    switch (RepeatedEdit(edit)) {
    case SameRect:
        picture->setContentRect(pictureRect, false);
        break;
    case WiderRect:
        // Only the right edge moves, by one unit, the least a whole-number rectangle can change.
        picture->setContentRect(pictureRect.adjusted(0, 0, 1, 0), false);
        break;
    case Refit:
        picture->refitContentRect();
        break;
    case SameFrameMargin:
        picture->setFrameMargin(picture->frameMargin());
        break;
    case OtherFrameMargin:
        picture->setFrameMargin(picture->frameMargin() + 2);
        break;
    case CurveEditorOnCurvedText:
        // The text already has a curve, so this only opens the editor. On a straight text the same
        // call would add a curve and mark the canvas.
        text->setShapeEditing(true);
        QVERIFY(text->isShapeEditing());
        break;
    case CurveMovedOnCurvedText:
        text->setShapePath(text->shapePath().translated(0, 30));
        break;
    }
    QCOMPARE(canvas.isModified(), marks);
    // An unmarked canvas is right only if nothing changed, so both rectangles are compared with
    // the earlier ones.
    if (!marks) {
        QCOMPARE(picture->contentRect(), pictureRect);
        QCOMPARE(text->contentRect(), textRect);
    }
}

// The moc output is included after it because the test class with its Q_OBJECT macro is defined in
// this source file.
ZT_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
