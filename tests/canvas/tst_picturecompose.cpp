/*
 * Checks picture composing, copying and conversion against Qt, whose QImage and QPixmap results
 * serve as the reference. The data functions list sizes, masks and flips as rows, and the test of
 * the same name runs once per row on a generated picture. Both small and large sizes are used, so
 * that work done in one piece and work split into bands must give the same pixels.
 */
#include "picturecompose.h"
#include "testmain.h"
#include "testpictures.h"

#include <QtTest>

using namespace TestPictures;

class TestPictureCompose : public QObject
{
    Q_OBJECT

private slots:
    void matchesQImage_data();
    void matchesQImage();
    void copyPixels();
    void convertedMatchesQImage_data();
    void convertedMatchesQImage();
};

void TestPictureCompose::matchesQImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage>("mask");
    QTest::addColumn<bool>("flipH");
    QTest::addColumn<bool>("flipV");
    // 13 x 9 pads its 3-byte rows; 700 x 300 and 601 x 257 run on several
    // bands, and no mask size divides 601 x 257.
    for (const QSize size : { QSize(13, 9), QSize(700, 300), QSize(601, 257) }) {
        const QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
        QList<NamedMask> masks = masksFor(size);
        // A null image stands for "no mask", and the test reads it back with isNull().
        masks.prepend({ "no mask", QImage() });
        // The counter holds two bits, bit 0 for H and bit 1 for V: 2 gives " V" alone, 3 gives " H
        // V".
        for (int flips = 0; flips < 4; ++flips) {
            const bool h = flips & 1;
            const bool v = flips & 2;
            const QByteArray turn = QByteArray(h ? " H" : "") + (v ? " V" : "");
            for (const NamedMask &mask : std::as_const(masks))
                QTest::newRow(name + turn + ", " + mask.name) << size << mask.mask << h << v;
        }
    }
}

void TestPictureCompose::matchesQImage()
{
    QFETCH(QSize, size);
    QFETCH(QImage, mask);
    QFETCH(bool, flipH);
    QFETCH(bool, flipV);
    const QImage bgr = asymmetric(size.width(), size.height()).convertToFormat(QImage::Format_BGR888);

    QImage expected = bgr;
    if (!mask.isNull())
        expected.setAlphaChannel(mask);
    // Mirroring comes after the mask is set, so picture and mask turn together. The other way
    // round, an unturned mask would lie on a turned picture.
    expected = expected.mirrored(flipH, flipV);

    QImage out(size, PictureCompose::outputFormat(!mask.isNull()));
    const bool translucent = PictureCompose::compose(bgr, mask, flipH, flipV, out);
    // Byte for byte what setAlphaChannel and mirrored make...
    QCOMPARE(out, expected.convertToFormat(out.format()));
    // ...and the pixmap of it as QPixmap::fromImage makes it, format included.
    const QImage shown = PictureCompose::pixmapOf(std::move(out), translucent).toImage();
    const QImage expectedShown = QPixmap::fromImage(expected).toImage();
    QCOMPARE(shown.format(), expectedShown.format());
    QCOMPARE(shown, expectedShown);
}

void TestPictureCompose::copyPixels()
{
    const QImage from = TestPictures::asymmetric(701, 301).convertToFormat(QImage::Format_BGR888);
    QImage to(from.size(), from.format());
    // A new QImage holds uninitialized memory. Filling it first makes a band left out by the copy
    // show up as black rather than as chance bytes.
    to.fill(0);
    PictureCompose::copyPixels(from, to);
    QCOMPARE(to, from);
}

void TestPictureCompose::convertedMatchesQImage_data()
{
    QTest::addColumn<QImage>("image");
    // 13 x 9 is converted in one piece; 1801 x 1203 in many bands of rows,
    // none of which divides it.
    for (const QSize size : { QSize(13, 9), QSize(1801, 1203) }) {
        const QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
        QTest::newRow(name + ", opaque") << asymmetric(size.width(), size.height());
        QTest::newRow(name + ", soft alpha")
            << softAlpha(size.width(), size.height()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

void TestPictureCompose::convertedMatchesQImage()
{
    QFETCH(QImage, image);
    QCOMPARE(PictureCompose::converted(image, QImage::Format_BGR888), image.convertToFormat(QImage::Format_BGR888));
}

ZT_TEST_MAIN(TestPictureCompose)
#include "tst_picturecompose.moc"
