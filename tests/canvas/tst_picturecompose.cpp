#include "picturecompose.h"
#include "testmain.h"
#include "testpictures.h"

#include <QtTest>

namespace {

// A mask of soft grey levels in a pattern of its own size.
QImage greyMask(const QSize &size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            mask.scanLine(y)[x] = uchar((x * 37 + y * 11) % 256);
    return mask;
}

} // namespace

class TestPictureCompose : public QObject
{
    Q_OBJECT

private slots:
    void matchesQImage_data();
    void matchesQImage();
    void copyPixels();
};

void TestPictureCompose::matchesQImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage>("mask");
    QTest::addColumn<bool>("flipH");
    QTest::addColumn<bool>("flipV");
    // 700 x 300 runs on several bands; 13 x 9 pads its 3-byte rows.
    for (const QSize size : { QSize(13, 9), QSize(700, 300) }) {
        const QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
        for (int flips = 0; flips < 4; ++flips) {
            const bool h = flips & 1;
            const bool v = flips & 2;
            const QByteArray turn = QByteArray(h ? " H" : "") + (v ? " V" : "");
            QTest::newRow(name + turn + ", no mask") << size << QImage() << h << v;
            QTest::newRow(name + turn + ", soft mask") << size << greyMask(size) << h << v;
            QTest::newRow(name + turn + ", stretched soft mask") << size << greyMask(size / 2 + QSize(3, 1)) << h << v;
            QTest::newRow(name + turn + ", stretched 1-bit mask")
                << size << TestPictures::mask(5, 4, [](int x, int y) { return (x + y) % 2; }) << h << v;
        }
    }
}

void TestPictureCompose::matchesQImage()
{
    QFETCH(QSize, size);
    QFETCH(QImage, mask);
    QFETCH(bool, flipH);
    QFETCH(bool, flipV);
    const QImage bgr = TestPictures::asymmetric(size.width(), size.height()).convertToFormat(QImage::Format_BGR888);

    QImage expected = bgr;
    if (!mask.isNull())
        expected.setAlphaChannel(mask);
    expected = QPixmap::fromImage(expected.mirrored(flipH, flipV)).toImage();

    const QImage alpha = PictureCompose::alphaFor(mask, size);
    QCOMPARE(alpha.isNull(), mask.isNull());
    QImage out(size, PictureCompose::outputFormat(!alpha.isNull()));
    PictureCompose::compose(bgr, alpha, flipH, flipV, out);
    QCOMPARE(out.format(), expected.format());
    QCOMPARE(out, expected);
}

void TestPictureCompose::copyPixels()
{
    const QImage from = TestPictures::asymmetric(701, 301).convertToFormat(QImage::Format_BGR888);
    QImage to(from.size(), from.format());
    to.fill(0);
    PictureCompose::copyPixels(from, to);
    QCOMPARE(to, from);
}

ZT_TEST_MAIN(TestPictureCompose)
#include "tst_picturecompose.moc"
