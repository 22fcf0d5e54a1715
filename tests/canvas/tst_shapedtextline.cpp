#include "shapedtextline.h"
#include "testmain.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// A one-paragraph document in DejaVu Sans, which the set-up installs and which
// covers Latin, Hebrew and Arabic.
std::unique_ptr<QTextDocument> documentWith(const QString &text)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(32);
    document->setDefaultFont(font);
    document->setPlainText(text);
    return document;
}

bool isGraphemeBoundary(const QString &text, int position)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder.isAtBoundary();
}

} // namespace

class TestShapedTextLine : public QObject
{
    Q_OBJECT

private slots:
    void units_data();
    void units();
    void unitsOfLongLines_data();
    void unitsOfLongLines();
    void oneLinePerBlock();
    void stretchedGlyphsDraw_data();
    void stretchedGlyphsDraw();
    void partOfGlyphsFarPastTheView_data();
    void partOfGlyphsFarPastTheView();
};

void TestShapedTextLine::units_data()
{
    QTest::addColumn<QString>("text");
    // The units' first characters, from left to right.
    QTest::addColumn<QList<int>>("starts");

    QTest::newRow("Latin") << QStringLiteral("abc") << QList<int> { 0, 1, 2 };
    QTest::newRow("combining acute") << QStringLiteral("e\u0301x") << QList<int> { 0, 2 };
    QTest::newRow("thumbs up, skin tone") << QStringLiteral("\U0001F44D\U0001F3FD") << QList<int> { 0 };
    QTest::newRow("flag") << QStringLiteral("\U0001F1EB\U0001F1F7") << QList<int> { 0 };
    QTest::newRow("ZWJ family") << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467") << QList<int> { 0 };
    QTest::newRow("conjoining Hangul") << QStringLiteral("\u1100\u1161\u11A8") << QList<int> { 0 };
    QTest::newRow("Hebrew, right to left") << QStringLiteral("שלום") << QList<int> { 3, 2, 1, 0 };
    // Lam and alef make one glyph, so one unit.
    QTest::newRow("Arabic lam-alef") << QStringLiteral("سلام") << QList<int> { 3, 1, 0 };
    QTest::newRow("Latin then Hebrew") << QStringLiteral("ab שׁל") << QList<int> { 0, 1, 2, 5, 3 };
}

void TestShapedTextLine::units()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, starts);
    const auto document = documentWith(text);
    const ShapedTextLine line(document->firstBlock());
    const QList<ShapedTextLine::Unit> &units = line.units();

    QList<int> found;
    int covered = 0;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const ShapedTextLine::Unit &unit = units[i];
        found << unit.start;
        covered += unit.length;
        QVERIFY2(isGraphemeBoundary(text, unit.start) && isGraphemeBoundary(text, unit.start + unit.length),
            qPrintable(QStringLiteral("unit %1 splits a cluster").arg(i)));
        QVERIFY(!text.at(unit.start).isLowSurrogate());
        QVERIFY(!text.at(unit.start + unit.length - 1).isHighSurrogate());
        QVERIFY(!unit.glyphs.isEmpty());
        // The ink is the unit's own, from its left edge.
        QVERIFY2(qAbs(unit.ink.left()) < 2, qPrintable(QString::number(unit.ink.left())));
        if (i > 0)
            QVERIFY(unit.x > units[i - 1].x);
        QCOMPARE(unit.color, QColor(Qt::black));
    }
    QCOMPARE(found, starts);
    QCOMPARE(covered, text.size());
}

void TestShapedTextLine::unitsOfLongLines_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("Latin") << QStringLiteral("Wavy text ");
    QTest::newRow("Hebrew") << QStringLiteral("שלום עולם ");
}

// Lines too long to find each cluster's glyphs in the whole line are shaped in
// pieces cut after blanks; the units land where the whole line has them.
void TestShapedTextLine::unitsOfLongLines()
{
    QFETCH(QString, word);
    const QString text = word.repeated(300);
    const auto document = documentWith(text);
    const ShapedTextLine line(document->firstBlock());

    QTextLayout whole(text, document->defaultFont());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(document->firstBlock().textDirection());
    whole.setTextOption(option);
    whole.beginLayout();
    QTextLine reference = whole.createLine();
    reference.setLineWidth(0);
    whole.endLayout();

    const QList<ShapedTextLine::Unit> &units = line.units();
    QCOMPARE(units.size(), text.size());
    for (const ShapedTextLine::Unit &unit : units) {
        const qreal left = std::min(reference.cursorToX(unit.start), reference.cursorToX(unit.start + unit.length));
        QVERIFY2(qAbs(unit.x - left) < 0.05,
            qPrintable(QStringLiteral("unit at %1: %2, whole line %3").arg(unit.start).arg(unit.x).arg(left)));
        QVERIFY(qAbs(unit.ink.left()) < 2);
    }
}

// A line break inside a paragraph does not start a second line.
void TestShapedTextLine::oneLinePerBlock()
{
    auto document = documentWith(QString());
    document->setHtml(QStringLiteral("<p>ab<br>cd</p>"));
    QCOMPARE(document->blockCount(), 1);
    const ShapedTextLine line(document->firstBlock());
    const QList<ShapedTextLine::Unit> &units = line.units();
    QCOMPARE(units.size(), 5);
    QCOMPARE(units.last().start, 4);
    QVERIFY(units.last().x > units.first().x);
}

void TestShapedTextLine::stretchedGlyphsDraw_data()
{
    QTest::addColumn<bool>("curved");
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<QSizeF>("scale");

    // Squeezed flat and stretched long, each glyph passes for small by its
    // area and is some 2,000 pixels long.
    QTest::newRow("a line") << false << false << QSizeF(30, 0.03);
    QTest::newRow("a line, underlined") << false << true << QSizeF(40, 0.025);
    QTest::newRow("a line, the other way") << false << false << QSizeF(0.03, 30);
    QTest::newRow("units along a curve") << true << false << QSizeF(30, 0.03);
    // Evenly scaled, each glyph comes from the cache as before.
    QTest::newRow("a line, even") << false << false << QSizeF(0.5, 0.5);
}

// Text squeezed in one direction and stretched in the other draws, inking
// where its glyphs are; Qt's own drawing takes such glyphs from its cache,
// which cannot rasterise them, and crashes.
void TestShapedTextLine::stretchedGlyphsDraw()
{
    QFETCH(bool, curved);
    QFETCH(bool, underlined);
    QFETCH(QSizeF, scale);

    auto document = documentWith(QStringLiteral("xXyY"));
    QTextCursor cursor(document.get());
    cursor.select(QTextCursor::Document);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(64);
    font.setUnderline(underlined);
    QTextCharFormat format;
    format.setFont(font);
    cursor.mergeCharFormat(format);
    const ShapedTextLine line(document->firstBlock());

    QTransform transform;
    transform.scale(scale.width(), scale.height());
    const QPointF origin(10, 100);
    const QRectF expected = transform.mapRect(line.inkRect().translated(origin));
    QImage image((expected.bottomRight() + QPointF(20, 20)).toPoint().x(),
        (expected.bottomRight() + QPointF(20, 20)).toPoint().y(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(transform);
        if (curved) {
            for (const ShapedTextLine::Unit &unit : line.units()) {
                painter.save();
                painter.translate(origin + QPointF(unit.x, 0));
                ShapedTextLine::drawUnit(&painter, unit);
                painter.restore();
            }
        } else {
            line.draw(&painter, origin);
        }
    }
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                inked |= QRect(x, y, 1, 1);
    QVERIFY(!inked.isEmpty());
    const QRectF allowed = expected.adjusted(-2, -2, 2, 2);
    QVERIFY2(allowed.contains(QRectF(inked)) && inked.width() > 0.8 * expected.width(),
        qPrintable(QStringLiteral("inked %1,%2 %3 x %4 of %5,%6 %7 x %8")
                       .arg(inked.x())
                       .arg(inked.y())
                       .arg(inked.width())
                       .arg(inked.height())
                       .arg(expected.x())
                       .arg(expected.y())
                       .arg(expected.width())
                       .arg(expected.height())));
}

void TestShapedTextLine::partOfGlyphsFarPastTheView_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<bool>("clipped");

    QTest::newRow("enlarged evenly") << QTransform::fromScale(24, 24) << false;
    QTest::newRow("stretched down") << QTransform::fromScale(3, 40) << false;
    QTest::newRow("stretched across, clipped") << QTransform::fromScale(40, 3) << true;
    QTest::newRow("turned") << QTransform().rotate(30).scale(24, 24) << false;
}

// A view onto the middle of glyphs many times its size, which are cut to
// what shows before they are filled, shows what that part of the whole
// drawing shows.
void TestShapedTextLine::partOfGlyphsFarPastTheView()
{
    QFETCH(QTransform, transform);
    QFETCH(bool, clipped);

    auto document = documentWith(QStringLiteral("W/"));
    const ShapedTextLine line(document->firstBlock());
    const QPointF origin(0, 0);
    const QRectF ink = transform.mapRect(line.inkRect().translated(origin));
    const auto draw = [&](QImage &image, const QPointF &from, const QRect &clip) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!clip.isNull())
            painter.setClipRect(clip);
        painter.setTransform(transform * QTransform::fromTranslate(-from.x(), -from.y()));
        line.draw(&painter, origin);
    };
    QImage whole(ink.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    draw(whole, ink.topLeft(), QRect());

    // 80 x 60 pixels in the middle of it, shown on a device of that size or
    // through a clip of that size on a larger one.
    const QSize view(80, 60);
    const QPoint middle = (QPointF(whole.width() - view.width(), whole.height() - view.height()) / 2).toPoint();
    QVERIFY(whole.width() > 4 * view.width() || whole.height() > 4 * view.height());
    const QPoint margin = clipped ? QPoint(100, 100) : QPoint(0, 0);
    QImage part(view + QSize(2 * margin.x(), 2 * margin.y()), QImage::Format_ARGB32_Premultiplied);
    draw(part, ink.topLeft() + middle - margin, clipped ? QRect(margin, view) : QRect());

    int inked = 0;
    int largest = 0;
    for (int y = 0; y < view.height(); ++y) {
        for (int x = 0; x < view.width(); ++x) {
            const QRgb expected = whole.pixel(middle + QPoint(x, y));
            const QRgb shown = part.pixel(margin + QPoint(x, y));
            inked += qGray(expected) < 128;
            largest = std::max({ largest, std::abs(qRed(expected) - qRed(shown)),
                std::abs(qGreen(expected) - qGreen(shown)), std::abs(qBlue(expected) - qBlue(shown)) });
        }
    }
    // The part shows ink and paper both, and what the whole shows there.
    QVERIFY2(inked > 0 && inked < view.width() * view.height(), qPrintable(QString::number(inked)));
    QVERIFY2(largest <= 2, qPrintable(QString::number(largest)));
    if (clipped)
        QCOMPARE(part.pixel(margin / 2), qRgb(255, 255, 255));
}

ZT_TEST_MAIN(TestShapedTextLine)
#include "tst_shapedtextline.moc"
