/*
 * Tests a histogram widget, two range validators and a tool button that fades its colours to draw
 * attention. Table-driven tests come in pairs: the slot ending in _data adds rows, and Qt Test
 * then calls its partner once per row, where QFETCH reads the columns by name, so names and types
 * must match on both sides. Painted results are read back from a grab of the widget. The button
 * tests need an exposed window, and its colours are polled because they take time to settle.
 */
#include "testmain.h"

#include "logicalpixel.h"

#include "blinkingtoolbutton.h"
#include "qhistogramwidget.h"
#include "rsdoublevalidator.h"
#include "rsintvalidator.h"

#include <QToolButton>

using zt::test::logicalPixel;

namespace {

// An image of the given width, its left half filled with `left` and its right
// half with `right` (ARGB, so alpha counts).
QImage halves(int width, int height, QRgb left, QRgb right)
{
    // The constructor leaves the pixels uninitialised, so the loops have to write the whole image.
    // With an odd width the middle column goes to the right half: for width 5, width / 2 is 2,
    // giving two left columns and three right ones.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = x < width / 2 ? left : right;
    }
    return image;
}

using Bins = QMap<int, double>; // the bins that are not 0

} // namespace

class TestMinorControls : public QObject
{
    Q_OBJECT

private slots:
    void histogram_data();
    void histogram();
    void histogramPainting();
    void intValidator_data();
    void intValidator();
    void doubleValidator_data();
    void doubleValidator();
    void blinkingButton();
    void blinkingButtonTextClearsTheIcon();
};

void TestMinorControls::histogram_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<Bins>("bins");
    // Bin = (11 red + 16 green + 5 blue) >> 5.
    QTest::newRow("opaque mid grey") << halves(64, 8, 0xff808080, 0xff808080) << Bins { { 128, 1.0 } };
    // Each colour covers 256 x 10 = 2560 pixels, yet both bins are 1.0 and not 0.5: bins are
    // scaled by the fullest bin, not by the pixel total.
    QTest::newRow("black and white, equal counts")
        << halves(512, 10, 0xff000000, 0xffffffff) << Bins { { 0, 1.0 }, { 255, 1.0 } };
    // 11 x 255 = 2805, and 2805 >> 5 is 87, so pure red falls in bin 87.
    QTest::newRow("pure red") << halves(256, 4, 0xffff0000, 0xffff0000) << Bins { { (11 * 255) >> 5, 1.0 } };
    // The left half is white at alpha 0x7f. If it were counted, bin 255 would be filled too.
    QTest::newRow("transparent pixels skipped") << halves(256, 4, 0x7fffffff, 0xff000000) << Bins { { 0, 1.0 } };
    QTest::newRow("wholly transparent") << halves(256, 4, 0x00ffffff, 0x7f000000) << Bins {};
}

void TestMinorControls::histogram()
{
    QFETCH(QImage, image);
    QFETCH(Bins, bins);
    QHistogramWidget widget;
    widget.setImage(image);
    QCOMPARE(widget.bins().size(), 256);
    // qFuzzyCompare is relative and can't match a value against 0, so 1.0 is added to both sides.
    // Bins missing from the row default to 0.
    for (int i = 0; i < 256; ++i)
        QVERIFY2(qFuzzyCompare(1.0 + widget.bins().at(i), 1.0 + bins.value(i, 0.0)), qPrintable(QString::number(i)));

    // A null image leaves no bins at all, unlike a wholly transparent one, which still gives 256
    // bins of 0.
    widget.setImage(QImage());
    QVERIFY(widget.bins().isEmpty());
}

void TestMinorControls::histogramPainting()
{
    QHistogramWidget widget;
    // At 512 px each of the 256 bins is two columns wide, so bin 128 starts at column 256.
    widget.resize(512, 100);
    widget.setBackgroundColor(QColor(10, 20, 30));
    // Three rows black, one row white: bin 0 is 1, bin 255 is 1/3.
    QImage image(256, 4, QImage::Format_ARGB32);
    image.fill(0xff000000);
    for (int x = 0; x < 256; ++x)
        image.setPixel(x, 0, 0xffffffff);
    widget.setImage(image);
    const double white = widget.bins().at(255);
    QVERIFY(qFuzzyCompare(white, 1.0 / 3.0));

    const QImage shot = widget.grab().toImage();
    const QColor bar(244, 244, 244);
    const QColor back(10, 20, 30);
    // Bin 0 fills columns 0 and 1 to the top; bin 128 is empty.
    QCOMPARE(logicalPixel(shot, 1, 0), bar);
    QCOMPARE(logicalPixel(shot, 256, 99), back);
    // Bin 255 (the last two columns) rises to 100 - 100 * white.
    const int top = int(100 - white * 100);
    // 100 - 33.3 is 66.7, cut to 66: row 66 is the highest one in the bar colour, and row 65 still
    // shows the background.
    QCOMPARE(logicalPixel(shot, 511, top), bar);
    QCOMPARE(logicalPixel(shot, 511, top - 1), back);

    widget.setImage(QImage());
    QCOMPARE(logicalPixel(widget.grab().toImage(), 1, 99), back);
}

void TestMinorControls::intValidator_data()
{
    QTest::addColumn<QLocale::Language>("language"); // the validator's locale
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("after");
    const int ok = QValidator::Acceptable;
    const int bad = QValidator::Invalid;
    QTest::newRow("inside") << QLocale::C << 9 << 400 << "12" << ok << "12";
    QTest::newRow("top") << QLocale::C << 9 << 400 << "400" << ok << "400";
    // validate() rewrites rejected input to the bottom of the range, so the last column holds "9"
    // and not the text typed.
    QTest::newRow("above") << QLocale::C << 9 << 400 << "401" << bad << "9";
    QTest::newRow("below") << QLocale::C << 9 << 400 << "8" << bad << "9";
    QTest::newRow("empty counts as 0") << QLocale::C << 9 << 400 << "" << bad << "9";
    QTest::newRow("letters count as 0") << QLocale::C << 9 << 400 << "abc" << bad << "9";
    QTest::newRow("too big for an int") << QLocale::C << 9 << 400 << "99999999999" << bad << "9";
    // Text that isn't a number counts as 0, and 0 lies within -5 to 5, so the letters are accepted
    // and left as they are.
    QTest::newRow("letters inside a range with 0") << QLocale::C << -5 << 5 << "abc" << ok << "abc";
    QTest::newRow("Arabic digits") << QLocale::Arabic << 9 << 400 << "\u0661\u0662" << ok << "\u0661\u0662";
    QTest::newRow("Latin digits in Arabic") << QLocale::Arabic << 9 << 400 << "72" << ok << "72";
    QTest::newRow("below, refilled in Arabic") << QLocale::Arabic << 9 << 400 << "\u0668" << bad << "\u0669";
    // The dot groups thousands in German, so this is 1000. Read as a decimal point it would give
    // 1, below the bottom of 9.
    QTest::newRow("German grouping") << QLocale::German << 9 << 4000 << "1.000" << ok << "1.000";
}

void TestMinorControls::intValidator()
{
    QFETCH(QLocale::Language, language);
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);
    QFETCH(int, state);
    QFETCH(QString, after);
    // The 0.7 moves the bounds away from zero, so only truncation gives the row's integers back:
    // 9.7 becomes 9 and -5.7 becomes -5, where rounding would give 10 and -6.
    RSIntValidator validator(bottom < 0 ? bottom - 0.7 : bottom + 0.7, top + 0.7); // truncated
    validator.setLocale(QLocale(language));
    QCOMPARE(validator.bottom(), bottom);
    QCOMPARE(validator.top(), top);
    int pos = 0;
    QCOMPARE(int(validator.validate(input, pos)), state);
    QCOMPARE(input, after);

    QString text = QStringLiteral("junk");
    validator.fixup(text);
    QCOMPARE(text, QLocale(language).toString(bottom));
}

void TestMinorControls::doubleValidator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    // Range -10 to 100 with two decimals.
    QTest::newRow("two decimals") << "1.23" << int(QValidator::Acceptable);
    QTest::newRow("three decimals") << "1.234" << int(QValidator::Invalid);
    QTest::newRow("whole number") << "50" << int(QValidator::Acceptable);
    QTest::newRow("top") << "100" << int(QValidator::Acceptable);
    QTest::newRow("above the top") << "100.5" << int(QValidator::Invalid);
    QTest::newRow("below the bottom is invalid") << "-11" << int(QValidator::Invalid);
    // A lone minus and empty text may still grow into a number in range, such as -5, so they are
    // Intermediate and typing can go on.
    QTest::newRow("minus alone") << "-" << int(QValidator::Intermediate);
    QTest::newRow("empty") << "" << int(QValidator::Intermediate);
    QTest::newRow("letters") << "abc" << int(QValidator::Invalid);
}

void TestMinorControls::doubleValidator()
{
    QFETCH(QString, input);
    QFETCH(int, state);
    RSDoubleValidator validator(-10, 100, 2);
    validator.setLocale(QLocale::c());
    int pos = 0;
    QCOMPARE(int(validator.validate(input, pos)), state);
}

void TestMinorControls::blinkingButton()
{
    BlinkingToolButton button;
    button.setText(QStringLiteral("Update"));
    QToolButton plain;
    plain.setText(QStringLiteral("Update"));
    QCOMPARE(button.sizeHint(), plain.sizeHint() + QSize(16, 0));

    const QPalette app = QGuiApplication::palette();
    const QColor highlight = app.color(QPalette::Current, QPalette::Highlight);
    const QColor normal = app.color(QPalette::Current, QPalette::Button);
    // If the two colours were equal, the waits below would succeed without any fade.
    QVERIFY(highlight != normal);

    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.drawAttenction();
    QCOMPARE(button.attentionOpacity(), 1.0);
    // Colour interpolation truncates, so a channel falling towards its end
    // value reaches it a few ticks before the fade is over: wait for both
    // colours to settle rather than reading one when the other arrives.
    QTRY_COMPARE_WITH_TIMEOUT(button.backColor(), highlight, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(button.textColor(), app.color(QPalette::Current, QPalette::HighlightedText), 20000);
    QCOMPARE(button.palette().color(QPalette::Button), highlight);

    // A click clears the icon at once and fades the colours back.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(button.attentionOpacity(), 0.0);
    QTRY_COMPARE_WITH_TIMEOUT(button.backColor(), normal, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(button.textColor(), app.color(QPalette::Current, QPalette::ButtonText), 20000);
}

void TestMinorControls::blinkingButtonTextClearsTheIcon()
{
    // The warning icon takes the top-right corner of the width it adds; the
    // label is centred in the rest, so the two never touch.
    BlinkingToolButton button;
    button.setText(QStringLiteral("Update"));
    button.resize(button.sizeHint());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Two grabs of the same button, with and without its label, differ only where the text is
    // drawn. That locates the text without knowing the font or style.
    const QImage withText = button.grab().toImage();
    const QSize size = button.size();
    button.setText(QString());
    // Emptying the text changes the size hint. Keeping the old size lets the two grabs be compared
    // pixel by pixel.
    button.resize(size);
    const QImage blank = button.grab().toImage();
    QCOMPARE(blank.size(), withText.size());

    // -1 stands for no difference found. Columns are scanned left to right, so the last hit is the
    // rightmost column of the text.
    int textRight = -1;
    for (int x = 0; x < withText.width(); ++x) {
        for (int y = 0; y < withText.height(); ++y) {
            if (withText.pixel(x, y) != blank.pixel(x, y))
                textRight = x;
        }
    }
    QVERIFY(textRight >= 0);
    const double iconLeft = button.width() - 16;
    // The grab counts device pixels, the button width logical ones. At ratio 2 a textRight of 99
    // ends at (99 + 1) / 2 = 50; in a 76 px button the icon starts at 60, so the gap is 10.
    const double gap = iconLeft - (textRight + 1) / withText.devicePixelRatio();
    QVERIFY2(gap >= 2, qPrintable(QStringLiteral("%1 px between the text and the icon").arg(gap)));
}

ZT_TEST_MAIN(TestMinorControls)
#include "tst_minorcontrols.moc"
