/*
 * Exercises TextContent, a scene item that shows HTML text on straight lines or along a curve,
 * through its own calls and through events sent by a scene. Geometry tests compare its rectangles
 * with font metrics, and drawing tests render it to an image and measure the ink. Tests that open
 * a modal dialog or a menu arm a callback first, because control comes back only after the window
 * has closed, and check the outcome afterwards. Each test builds its own scene and item, while the
 * application font, the clipboard and the default frame class are shared by the whole process.
 */
#include "abstractscene.h"
#include "beziercubicitem.h"
#include "canvastesthelpers.h"
#include "faultyreadings.h"
#include "framecatalog.h"
#include "menutesthelpers.h"
#include "modaldialogs.h"
#include "questionasker.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "richtextreading.h"
#include "testmain.h"
#include "textproperties.h"
#include "texttesthelpers.h"
#include "xmlcharacters.h"

#include <QClipboard>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace texttest;

using canvastest::NotingAsker;

namespace {

// A straight horizontal curve from (-300, 0) to (300, 0), its handles on it.
const QList<QPointF> horizontalCurve { { -300, 0 }, { -100, 0 }, { 300, 0 }, { 100, 0 } };

// A scene large enough that items keep their positions.
class TextScene : public AbstractScene
{
public:
    TextScene() { setSceneRect(-1000, -1000, 2000, 2000); }
};

// The ink tests take letter widths and bearings from this font, so their sums hold only while the
// text in the item is written in the same family and size.
QFont font32()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(32);
    return font;
}

} // namespace

class TestTextContent : public QObject
{
    Q_OBJECT

private slots:
    void newText();
    void newTextTakesTheApplicationsFont();
    void handleScaleSurvivesEdits();
    void paragraphs_data();
    void paragraphs();
    void centredParagraphDrawnFromLeft();
    void curveEditing();
    void curveSection();
    void deselectingEndsEditing();
    void hoverWhileEditing();
    void textPilesOnCurveEnd();
    void secondLineRunsParallel();
    void curvedLikeStraight_data();
    void curvedLikeStraight();
    void editDialog_data();
    void editDialog();
    void storedHtml_data();
    void storedHtml();
    void editStoresWhatItShows();
    void refusedStoreKeepsTheText();
    void deleteRequestsRemoval();
    void contextMenu_data();
    void contextMenu();
};

void TestTextContent::newText()
{
    // Starting from 1 makes the zeros below mean something: the item is handed class 1, yet after
    // its construction both its own class and the catalog's default read 0.
    FrameCatalog::setDefaultClass(1);
    TextScene scene;
    // Declared after the scene so that it is destroyed first and leaves it. A scene deletes the
    // items it still holds, which must not happen to one on the stack; the tests that create their
    // item with new leave the deletion to the scene.
    TextContent item(false, &scene, FrameCatalog::defaultClass());
    QCOMPARE(item.frameClass(), 0);
    QCOMPARE(FrameCatalog::defaultClass(), 0u);
    QCOMPARE(plainText(item), QStringLiteral("Double click to edit..."));
    QTextDocument document;
    document.setHtml(item.toHtml());
    const QFont font = document.firstBlock().begin().fragment().charFormat().font();
    QCOMPARE(font.pointSize(), 32);
    QVERIFY(!item.hasShape());
    QVERIFY(!item.isShapeEditing());

    // The text measured, then its margins: textMargin on the left, top and
    // bottom, ten more on the right.
    const QList<QRect> blocks = item.blockRects();
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks[0].width(), QFontMetrics(font).horizontalAdvance(QStringLiteral("Double click to edit...")));
    const int m = item.textMargin();
    QCOMPARE(m, 4);
    // QRect::right() and bottom() name the last pixel inside, hence the height() - 1 below. A
    // block 40 px high gives top -4 and bottom 39 + 4 = 43, so 48 rows, which is 40 plus two
    // margins. Across, the text gains 4 on the left and 14 on the right, 18 in all.
    const QRect text = item.textRect();
    QCOMPARE(text.left(), blocks[0].left() - m);
    QCOMPARE(text.right(), blocks[0].right() + m + 10);
    QCOMPARE(text.top(), -m);
    QCOMPARE(text.bottom(), blocks[0].height() - 1 + m);

    // The content has the size of the text but is centred on the item's origin, with the half
    // rounded down: a width of 101 starts at -50. The fitting height keeps the proportions, so
    // twice the width asks for twice the height.
    const QRect content = item.contentRect();
    QCOMPARE(content.size(), text.size());
    QCOMPARE(content.left(), -(content.width() / 2));
    QCOMPARE(content.top(), -(content.height() / 2));
    QCOMPARE(item.fittingHeight(2 * text.width()), 2 * text.height());
}

// Every new text starts with the placeholder in the font a new text takes
// at the time, the application's: once that font changes, so does what a
// new text holds.
void TestTextContent::newTextTakesTheApplicationsFont()
{
    const QFont was = QApplication::font();
    // A new text's words and the family they are written in.
    const auto newText = [] {
        TextScene scene;
        TextContent item(false, &scene, 0);
        QTextDocument document;
        document.setHtml(item.toHtml());
        return std::make_pair(plainText(item), document.firstBlock().begin().fragment().charFormat().font().family());
    };
    const auto before = newText();
    QFont other = was;
    // Takes whichever of the two families is not in use already, so that the new text must differ
    // from the first one for the test to pass.
    other.setFamily(
        before.second == QLatin1String("Monospace") ? QStringLiteral("Serif") : QStringLiteral("Monospace"));
    QApplication::setFont(other);
    const auto after = newText();
    // Put back before the first comparison: a failed QCOMPARE returns from the function at once,
    // and the changed font would then stay set for the tests that follow.
    QApplication::setFont(was);
    QCOMPARE(before.first, TextContent::placeholderText());
    QCOMPARE(after.first, TextContent::placeholderText());
    QCOMPARE(after.second, other.family());
    QCOMPARE(newText(), before);
}

void TestTextContent::handleScaleSurvivesEdits()
{
    TextScene scene;
    TextContent item(false, &scene, 0);
    // What a corner handle does: twice as wide, centred.
    const QRect before = item.contentRect();
    // A rectangle 100 px wide starts at -50; the new one starts at -100 and is 200 wide, so its
    // centre stays put. Only the width is stretched, which is why the check after setHtml()
    // expects a factor of two across and none down: the item keeps the scale, not the size in
    // pixels.
    item.setContentRect(QRect(-before.width(), before.top(), 2 * before.width(), before.height()), false);

    item.setHtml(html({ QStringLiteral("Another text, longer than the first") }));
    QCOMPARE(item.contentRect().width(), 2 * item.textRect().width());
    QCOMPARE(item.contentRect().height(), item.textRect().height());

    // A curve starts afresh, and so does the straight text after it.
    item.setShapeEditing(true);
    QCOMPARE(item.contentRect(), item.shapeRect());
    item.clearShape();
    QCOMPARE(item.contentRect().size(), item.textRect().size());
}

void TestTextContent::paragraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // The width and height of that paragraph in multiples of the font's
    // height, -1 where the row does not check it.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // In both of the first two rows the paragraph under test is the middle one. The empty one is
    // expected 1 px wide and one font height high, while the one of four blanks is expected to be
    // 0 by 0.
    QTest::newRow("empty line as high as its font") << QStringLiteral("ab\n\ncd") << 1 << 1 << 1;
    QTest::newRow("blanks only measure nothing") << QStringLiteral("ab\n    \ncd") << 1 << 0 << 0;
    QTest::newRow("long paragraph stays one line") << QStringLiteral("many words ").repeated(60) << 0 << -1 << -1;
}

void TestTextContent::paragraphs()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(int, width);
    QFETCH(int, height);

    TextScene scene;
    TextContent item(false, &scene, 0);
    item.setPlainText(text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QList<QRect> rects = item.blockRects();
    QCOMPARE(rects.size(), lines.size());
    const QFontMetrics metrics(item.defaultFont());
    // The expected width is compared in pixels as it stands, and only the height is multiplied by
    // the font's height. For -1 the width must equal the advance of the trimmed line, so the blank
    // that ends the long row does not count, and the height must stay below two font heights,
    // which a wrapped line would exceed.
    if (width >= 0)
        QCOMPARE(rects[index].width(), width);
    else
        QCOMPARE(rects[index].width(), metrics.horizontalAdvance(lines[index].trimmed()));
    if (height >= 0)
        QCOMPARE(rects[index].height(), height * metrics.height());
    else
        QVERIFY(rects[index].height() < 2 * metrics.height());
    // As many lines drawn as there are paragraphs with ink.
    int inkedLines = 0;
    for (const QString &line : lines)
        inkedLines += line.trimmed().isEmpty() ? 0 : 1;
    // Empty and blank paragraphs leave no ink, so the first row has three paragraphs but two
    // bands. The long row must give a single band, which shows that drawing does not wrap it
    // either.
    QCOMPARE(inkBands(renderBody(item)).size(), inkedLines);
}

void TestTextContent::centredParagraphDrawnFromLeft()
{
    TextScene scene;
    TextContent item(false, &scene, 0);
    item.setHtml(QStringLiteral("<html><body>%1%2</body></html>")
                     .arg(paragraph(QStringLiteral("ab"), QStringLiteral("align=\"center\"")),
                         paragraph(QStringLiteral("abcdefghijkl"))));
    const QList<QRect> bands = inkBands(renderBody(item));
    QCOMPARE(bands.size(), 2);
    // Were the centring honoured, the two letters would start well to the right of the twelve
    // below them. The width check after it makes sure that the first band really is the short
    // paragraph, since two full-width bands would share a left edge as well.
    QCOMPARE(bands[0].left(), bands[1].left());
    QVERIFY(bands[0].width() < bands[1].width() / 3);
}

void TestTextContent::curveEditing()
{
    TextScene scene;
    TextContent item(false, &scene, 0);
    // The spies are attached before the first change, so their counts cover the whole test.
    // Switching editing on gives one notifyShapeEditing and switching it off a second; the curve
    // itself is announced as it appears, with true, and as it is cleared, with false.
    QSignalSpy hasShape(&item, &TextContent::notifyHasShape);
    QSignalSpy editing(&item, &TextContent::notifyShapeEditing);

    item.setShapeEditing(true);
    QVERIFY(item.isShapeEditing());
    QVERIFY(item.shapeEditor()->isVisible());
    QVERIFY(item.hasShape());
    QCOMPARE(hasShape.count(), 1);
    QCOMPARE(hasShape.last().at(0).toBool(), true);
    QCOMPARE(editing.count(), 1);
    // The default curve from (-100, -50) to (100, -50).
    const QPainterPath curve = item.shapePath();
    QCOMPARE(curve, item.shapeEditor()->shape());
    QCOMPARE(curve.pointAtPercent(0), QPointF(-100, -50));
    QCOMPARE(curve.pointAtPercent(1), QPointF(100, -50));
    const QRect area = item.shapeRect();
    QVERIFY(area.contains(curve.boundingRect().toRect()));
    QCOMPARE(item.contentRect(), area);

    // Leaving the editing mode must not touch the curve: the shape stays and its path is the same
    // as before. Only clearShape() further down takes it away.
    item.setShapeEditing(false);
    QVERIFY(!item.isShapeEditing());
    QVERIFY(item.hasShape());
    QCOMPARE(item.shapePath(), curve);
    QCOMPARE(editing.count(), 2);

    // Moving a control point bends the text at once.
    item.shapeEditor()->setControlPoints(horizontalCurve);
    QCOMPARE(item.shapePath().pointAtPercent(1), QPointF(300, 0));
    // The curve alone runs from -300 to 300, and the content has to hold the text around it too,
    // so it must be wider than 600.
    QVERIFY(item.contentRect().width() > 600);

    item.clearShape();
    QVERIFY(!item.hasShape());
    QCOMPARE(hasShape.last().at(0).toBool(), false);
    // Without a curve the shape rectangle is invalid, and the content goes back to the size of the
    // straight text.
    QVERIFY(!item.shapeRect().isValid());
    QCOMPARE(item.contentRect().size(), item.textRect().size());
    // The next curve starts from the last one.
    item.setShapeEditing(true);
    QCOMPARE(item.shapePath().pointAtPercent(1), QPointF(300, 0));
}

void TestTextContent::curveSection()
{
    TextScene scene;
    TextContent item(false, &scene, 0);
    const QMap<QString, QWidget *> sections = item.extraPropertySections();
    QCOMPARE(sections.keys(), QStringList { QStringLiteral("Curve") });
    // The caller owns the returned widget. It is declared after the item and therefore destroyed
    // before it.
    std::unique_ptr<QWidget> widget(sections.first());
    auto *section = qobject_cast<TextProperties *>(widget.get());
    QVERIFY(section);
    QCOMPARE(section->tEditShape->iconSize(), QSize(12, 12));
    QVERIFY(!section->tEditShape->isChecked());
    // The section is never shown, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the button would be seen if the section were, which is the state that the
    // item's signals change.
    QVERIFY(!section->tClearShape->isVisibleTo(section));

    section->tEditShape->click();
    QVERIFY(item.isShapeEditing());
    QVERIFY(item.hasShape());
    QVERIFY(section->tClearShape->isVisibleTo(section));

    // The change is made on the item and not with the button, so the button must follow the item.
    // The click after it then switches editing on again, so that clearing the curve is tested
    // while it is being edited.
    item.setShapeEditing(false);
    QVERIFY(!section->tEditShape->isChecked());
    section->tEditShape->click();
    QVERIFY(section->tEditShape->isChecked());

    section->tClearShape->click();
    QVERIFY(!item.hasShape());
    QVERIFY(!item.isShapeEditing());
    QVERIFY(!section->tClearShape->isVisibleTo(section));
    QVERIFY(!section->tEditShape->isChecked());
}

void TestTextContent::deselectingEndsEditing()
{
    TextScene scene;
    auto *item = new TextContent(false, &scene, 0);
    item->setSelected(true);
    item->setShapeEditing(true);
    QVERIFY(item->isShapeEditing());
    // Losing the selection ends the editing and hides the curve editor, but the curve stays.
    scene.clearSelection();
    QVERIFY(!item->isShapeEditing());
    QVERIFY(!item->shapeEditor()->isVisible());
    QVERIFY(item->hasShape());
}

void TestTextContent::hoverWhileEditing()
{
    TextScene scene;
    auto *item = new TextContent(false, &scene, 0);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    item->setShapeEditing(true);
    // The same enter event is sent twice, and only the editing mode differs between the two. The
    // second one shows that the event does bring up the controls, so their absence after the first
    // is due to the editing.
    scene.sendEvent(item, &enter);
    QVERIFY(!item->controlsVisible());
    item->setShapeEditing(false);
    scene.sendEvent(item, &enter);
    QVERIFY(item->controlsVisible());
}

void TestTextContent::textPilesOnCurveEnd()
{
    TextScene scene;
    TextContent item(false, &scene, 0);
    item.setHtml(html({ QStringLiteral("MMMMMMMMMMMM") }));
    // The points are given as start, its handle, end, its handle, so the third one is the end:
    // this curve runs from 0 to 60 with handles at 20 and 40.
    item.shapeEditor()->setControlPoints({ { 0, 0 }, { 20, 0 }, { 60, 0 }, { 40, 0 } });
    const QImage image = renderBody(item);
    const QRect ink = inkRect(image);
    const int advance = QFontMetrics(font32()).horizontalAdvance(QLatin1Char('M'));
    // Twelve letters, some 300 px of text, on a curve 60 px long: those
    // beyond its end all land on the end point.
    const int endX = 60 - renderOrigin(item).x();
    // A letter is placed by its left edge, so one that sits on the end point has its ink to the
    // right of it. Image columns are item coordinates minus the render origin: with an origin of
    // -10 and an advance of 40 the curve ends at column 70, and the ink must end between columns
    // 90 and 110. Letters running on past the curve would go far beyond that.
    QVERIFY2(ink.right() <= endX + advance && ink.right() >= endX + advance / 2,
        qPrintable(QStringLiteral("ink ends at %1, the curve at %2").arg(ink.right()).arg(endX)));
    // The text begins 8 px along the curve, which here is x = 8, so with an origin of -10 no ink
    // may lie left of column 18.
    QVERIFY(ink.left() >= 8 - renderOrigin(item).x());
}

void TestTextContent::secondLineRunsParallel()
{
    TextScene scene;
    TextContent item(false, &scene, 0);
    // Capitals M and N have no descenders, so the lowest ink row marks the baseline. Using the
    // same word twice lets the two bands be compared in size and left edge.
    item.setHtml(html({ QStringLiteral("MNM"), QStringLiteral("MNM") }));
    item.shapeEditor()->setControlPoints(horizontalCurve);
    const QImage image = renderBody(item);
    const QList<QRect> bands = inkBands(image);
    QCOMPARE(bands.size(), 2);
    // Both lines start 8 px along the curve, the second one line height
    // lower, and both rest on their baselines.
    const QPoint origin = renderOrigin(item);
    // The ink of an M starts a little to the right of the pen position, by the font's left
    // bearing, so this has to be added to the place where the line starts.
    const int bearing = qRound(QFontMetricsF(font32()).leftBearing(QLatin1Char('M')));
    // The curve starts at -300 and the text 8 px further, at -292. With a render origin of -310
    // that is column 18, plus the bearing; one pixel is allowed for rounding.
    QVERIFY(qAbs(bands[0].left() - (-300 + 8 - origin.x() + bearing)) <= 1);
    QCOMPARE(bands[1].left(), bands[0].left());
    QCOMPARE(bands[1].size(), bands[0].size());
    QCOMPARE(bands[1].top() - bands[0].top(), item.blockRects().at(0).height());
    // The curve lies at y = 0, which is image row -origin.y(). Letters resting on it end in the
    // row above: with an origin of -50 the curve is at row 50 and the last ink row is 49.
    QCOMPARE(bands[0].bottom(), -origin.y() - 1);
}

void TestTextContent::curvedLikeStraight_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin") << QStringLiteral("Wavy Latin text");
    QTest::newRow("Hebrew") << QStringLiteral("שלום עולם");
    QTest::newRow("Arabic") << QStringLiteral("مرحبا بالعالم");
    QTest::newRow("combining acute") << QStringLiteral("cafe\u0301");
    QTest::newRow("thumbs up, skin tone") << QStringLiteral("a\U0001F44D\U0001F3FDb");
    QTest::newRow("flag") << QStringLiteral("a\U0001F1EB\U0001F1F7b");
    QTest::newRow("ZWJ family") << QStringLiteral("a\U0001F468\u200D\U0001F469\u200D\U0001F467b");
    QTest::newRow("conjoining Hangul") << QStringLiteral("\u1100\u1161\u11A8\u1102\u1161");
}

// Along a straight horizontal curve every unit lands where the straight line
// draws it, so the two drawings match: units are whole clusters, in visual
// order, drawn with the glyphs the shaping chose.
void TestTextContent::curvedLikeStraight()
{
    QFETCH(QString, text);
    TextScene scene;
    TextContent item(false, &scene, 0);
    item.setHtml(html({ text }));
    // One item serves for both drawings, so the straight one has to be rendered before the curve
    // is set.
    const QImage straight = renderBody(item);
    item.shapeEditor()->setControlPoints(horizontalCurve);
    QVERIFY(item.hasShape());
    const QImage curved = renderBody(item);

    const QRect a = inkRect(straight);
    const QRect b = inkRect(curved);
    QVERIFY(!a.isEmpty());
    // The extents are compared first, and a failure prints both sizes. A lost or doubled glyph
    // that leaves them unchanged is left to the comparison of the drawings below, which allows for
    // small differences in the rendering.
    QVERIFY2(qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1,
        qPrintable(QStringLiteral("ink %1 x %2 straight, %3 x %4 curved")
                       .arg(a.width())
                       .arg(a.height())
                       .arg(b.width())
                       .arg(b.height())));
    const double difference = inkDifference(straight, curved);
    QVERIFY2(difference < 8, qPrintable(QString::number(difference)));
}

void TestTextContent::editDialog_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("accept");
    QTest::newRow("F2, OK") << QStringLiteral("F2") << true;
    QTest::newRow("F2, Cancel") << QStringLiteral("F2") << false;
    QTest::newRow("double click, OK") << QStringLiteral("left double click") << true;
    QTest::newRow("right double click opens nothing") << QStringLiteral("right double click") << false;
}

void TestTextContent::editDialog()
{
    QFETCH(QString, trigger);
    QFETCH(bool, accept);

    TextScene scene;
    auto *item = new TextContent(false, &scene, 0);
    item->setSelected(true);
    const QString before = item->toHtml();
    const int widthBefore = item->textRect().width();

    // The callback only records what it sees. A QVERIFY inside the lambda would return from the
    // lambda alone and let the test run on, so the checks follow after the event.
    bool shown = false;
    QSize size;
    // This must be armed before the event is sent, because the dialog runs its modal loop inside
    // sendEvent(). The text is replaced in each case, so the Cancel row shows that an edit made in
    // the dialog is thrown away.
    QPointer<QTimer> watcher = zt::test::whenModalShown<RichTextEditorDialog>([&](RichTextEditorDialog *dialog) {
        shown = true;
        size = dialog->size();
        dialog->editor()->setPlainText(QStringLiteral("Hi"));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    if (trigger == QLatin1String("F2")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        scene.sendEvent(item, &key);
        QVERIFY(key.isAccepted());
    } else {
        QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseDoubleClick);
        click.setButton(trigger.startsWith(QLatin1String("left")) ? Qt::LeftButton : Qt::RightButton);
        click.setButtons(click.button());
        scene.sendEvent(item, &click);
    }
    const bool opens = !trigger.startsWith(QLatin1String("right"));
    QCOMPARE(shown, opens);
    // No dialog came, so the timer is still waiting and could act on the dialog of a later row.
    // The QPointer turns null if the timer has gone already, and deleting null does nothing.
    if (!opens)
        delete watcher;
    else
        QCOMPARE(size, QSize(600, 300));

    if (accept) {
        QCOMPARE(plainText(*item), QStringLiteral("Hi"));
        QVERIFY(item->textRect().width() < widthBefore);
        QCOMPARE(item->contentRect().size(), item->textRect().size());
    } else {
        // The row with the right button ends here too: with no dialog opened, nothing may have
        // changed.
        QCOMPARE(item->toHtml(), before);
        QCOMPARE(item->textRect().width(), widthBefore);
    }
}

void TestTextContent::storedHtml_data()
{
    QTest::addColumn<bool>("plain"); // set as plain text, else as HTML
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("verbatim"); // stored as given

    QTest::newRow("HTML in the form, its title holding &lt;")
        << false << QStringLiteral("<html><head><title>Notes &lt;draft&gt;</title></head><body><p>x</p></body></html>")
        << QStringLiteral("x") << true;
    // The stray closing tag puts this outside the form, so the expected text is the source itself,
    // tags included.
    QTest::newRow("HTML outside the form")
        << false << QStringLiteral("<p>a</ b>b</p>") << QStringLiteral("<p>a</ b>b</p>") << false;
    // XML 1.0 forbids the form feed here and the vertical tab in the next row. Each is expected to
    // show as a single blank, so both texts read "a b".
    QTest::newRow("HTML holding a form feed, blanks as written")
        << false << QStringLiteral("<p style=\"white-space:pre-wrap\">a\fb</p>") << QStringLiteral("a b") << false;
    QTest::newRow("plain text holding a vertical tab")
        << true << QStringLiteral("a\vb") << QStringLiteral("a b") << false;
}

// The item stores HTML in the form, without the characters XML forbids,
// and shows what it stores: HTML in the form as it is given, a text outside
// it (only a direct call hands one over) as the plain text it is written as.
void TestTextContent::storedHtml()
{
    QFETCH(bool, plain);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, verbatim);

    TextScene scene;
    TextContent item(false, &scene, 0);
    if (plain)
        item.setPlainText(text);
    else
        item.setHtml(text);
    QCOMPARE(plainText(item), shown);
    QVERIFY(!RichTextReading::read(item.toHtml()).unclear());
    QVERIFY(!XmlCharacters::holdsForbidden(item.toHtml()));
    // Where the column is false, the HTML may differ from what was given; only the checks on its
    // form, its characters and the text shown apply.
    if (verbatim)
        QCOMPARE(item.toHtml(), text);
    // What it stores reads back as it is shown.
    TextContent copy(false, &scene, 0);
    copy.setHtml(item.toHtml());
    QCOMPARE(plainText(copy), shown);
    // Comparing the HTML as well as the text shows that storing settles after one pass: handing
    // the stored form in again gives the very same string, so repeated saving and opening does not
    // alter it.
    QCOMPARE(copy.toHtml(), item.toHtml());
}

// A table pasted before the first item of a list makes Qt's editor write
// HTML outside the form; accepted at OK, the text is stored in the form and
// the item shows it as an open of the project would, not its HTML source.
void TestTextContent::editStoresWhatItShows()
{
    // The asker is handed to nobody; while it exists, the messages meant for the user are gathered
    // in told. An empty list at the end means that nothing was refused.
    NotingAsker asker;
    TextScene scene;
    auto *item = new TextContent(false, &scene, 0);
    item->setHtml(QStringLiteral("<ul><li>alpha</li><li>beta</li></ul>"));

    bool closed = false;
    zt::test::whenModalShown<RichTextEditorDialog>([&](RichTextEditorDialog *dialog) {
        auto *mime = new QMimeData;
        mime->setHtml(QStringLiteral("<table><tr><td>a</td><td>b</td></tr></table>"));
        // The clipboard takes ownership of the data, so mime is not deleted here.
        QGuiApplication::clipboard()->setMimeData(mime);
        QTextCursor cursor = dialog->editor()->textCursor();
        cursor.setPosition(0);
        dialog->editor()->setTextCursor(cursor);
        dialog->editor()->paste();
        dialog->accept();
        // An accepted dialog is hidden by the time accept() returns, while a refused one stays
        // open. That makes this flag the sign that the text was stored.
        closed = !dialog->isVisible();
    });
    item->editText();
    QVERIFY(closed);
    QCOMPARE(asker.told, QStringList());
    // Each cell of the pasted table reads as a line of its own, with an empty line before the
    // table and another after it, followed by the two list items.
    const QString shown = QStringLiteral("\na\nb\n\nalpha\nbeta");
    QCOMPARE(plainText(*item), shown);
    QVERIFY(!RichTextReading::read(item->toHtml()).unclear());
    TextContent reopened(false, &scene, 0);
    reopened.setHtml(item->toHtml());
    QCOMPARE(plainText(reopened), shown);
}

// Where the text cannot be stored (here Qt's readings are made never to bring
// it into the form), OK is refused with the reason, the editor keeps the text
// as typed and the item its own.
void TestTextContent::refusedStoreKeepsTheText()
{
    NotingAsker asker;
    TextScene scene;
    auto *item = new TextContent(false, &scene, 0);
    item->setHtml(QStringLiteral("<ul><li>alpha</li><li>beta</li></ul>"));
    const QString before = item->toHtml();

    // The dialog is never run modally, so accept() can be called directly and a refusal leaves it
    // at hand for inspection.
    RichTextEditorDialog dialog;
    item->prepareEditor(dialog, std::make_shared<zt::test::NeverSettling>());
    auto *mime = new QMimeData;
    mime->setHtml(QStringLiteral("<table><tr><td>a</td><td>b</td></tr></table>"));
    QGuiApplication::clipboard()->setMimeData(mime);
    QTextCursor cursor = dialog.editor()->textCursor();
    cursor.setPosition(0);
    dialog.editor()->setTextCursor(cursor);
    // The paste is tried, and refused, as OK is.
    dialog.editor()->paste();
    QCOMPARE(asker.told.size(), 1);
    // The refused paste left the table out, so it is inserted straight into the document, past the
    // check made on pasting. A cursor made from a document stands at its start, which puts the
    // table before the first list item as in the test above.
    QTextCursor(dialog.editor()->document())
        .insertFragment(QTextDocumentFragment::fromHtml(
            QStringLiteral("<table><tr><td>a</td><td>b</td></tr></table>"), dialog.editor()->document()));
    // Taken after the insertion, so the comparison below is with the text that OK refuses and not
    // with the one the editor was opened on.
    const QString typed = dialog.editor()->toHtml();

    dialog.accept();
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The first message came from the paste and the second from accept(), so each attempt reports
    // exactly once.
    QCOMPARE(asker.told.size(), 2);
    QVERIFY2(asker.told.constLast().contains(QLatin1String("cannot be kept")), qPrintable(asker.told.constLast()));
    QCOMPARE(dialog.editor()->toHtml(), typed);
    QCOMPARE(item->toHtml(), before);
}

void TestTextContent::deleteRequestsRemoval()
{
    TextScene scene;
    auto *item = new TextContent(false, &scene, 0);
    item->setSelected(true);
    QSignalSpy removal(item, &AbstractContent::requestRemoval);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // What is checked is the request, sent once for the key press; carrying out the removal is up
    // to whoever receives the signal.
    scene.sendEvent(item, &key);
    QCOMPARE(removal.count(), 1);
}

void TestTextContent::contextMenu_data()
{
    QTest::addColumn<bool>("curved");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("actions");

    const QStringList straight { QStringLiteral("To Front"), QStringLiteral("Raise"), QStringLiteral("Lower"),
        QStringLiteral("To Back"), QStringLiteral("-"), QStringLiteral("Edit Text"), QStringLiteral("Edit Text Curve"),
        QStringLiteral("-"), QStringLiteral("Remove") };
    QStringList curved = straight;
    // Index 7 is the second separator, so the new entry lands right after "Edit Text Curve" (index
    // 6), and the separator and "Remove" move down by one.
    curved.insert(7, QStringLiteral("Remove Text Shape"));
    QTest::newRow("straight, edit the curve") << false << QStringLiteral("Edit Text Curve") << straight;
    QTest::newRow("curved, make it straight") << true << QStringLiteral("Remove Text Shape") << curved;
    QTest::newRow("remove") << false << QStringLiteral("Remove") << straight;
    QTest::newRow("to front") << false << QStringLiteral("To Front") << straight;
}

void TestTextContent::contextMenu()
{
    QFETCH(bool, curved);
    QFETCH(QString, choice);
    QFETCH(QStringList, actions);

    TextScene scene;
    auto *other = new TextContent(false, &scene, 0);
    // Another item holds the selection at first, so that opening the menu has to move it: in the
    // end the clicked item is selected and this one is not.
    other->setSelected(true);
    auto *item = new TextContent(false, &scene, 0);
    if (curved)
        item->shapeEditor()->setControlPoints(horizontalCurve);
    QSignalSpy removal(item, &AbstractContent::requestRemoval);
    QSignalSpy stack(item, &AbstractContent::changeStack);

    QStringList shownActions;
    bool iconsPresent = true;
    // Armed before the event for the same reason as with the dialog: the menu is open while
    // sendEvent() runs. The texts are read before the choice is triggered, since that may change
    // the item.
    menutest::whenMenuShown([&](QMenu *menu) {
        shownActions = menutest::actionTexts(menu);
        for (const QAction *action : menu->actions())
            iconsPresent = iconsPresent && (action->isSeparator() || !action->icon().isNull());
        // If the entry is missing nothing is triggered, and the comparison of the action lists
        // below reports what the menu did hold.
        if (QAction *action = menutest::actionNamed(menu, choice))
            action->trigger();
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    scene.sendEvent(item, &event);
    QVERIFY(event.isAccepted());
    QCOMPARE(shownActions, actions);
    QVERIFY(iconsPresent);
    QVERIFY(item->isSelected());
    QVERIFY(!other->isSelected());

    if (choice == QLatin1String("Edit Text Curve")) {
        QVERIFY(item->isShapeEditing());
        QVERIFY(item->hasShape());
    } else if (choice == QLatin1String("Remove Text Shape")) {
        QVERIFY(!item->hasShape());
    } else if (choice == QLatin1String("Remove")) {
        QCOMPARE(removal.count(), 1);
    } else {
        // Of the rows above only "To Front" gets here; it must send one stacking change, with the
        // value 1.
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.last().at(0).toInt(), 1);
    }
}

ZT_TEST_MAIN(TestTextContent)
#include "tst_textcontent.moc"
