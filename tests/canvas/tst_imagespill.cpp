#include "imagespill.h"
#include "testmain.h"
#include "testpictures.h"

#include <QtTest>

class TestImageSpill : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void imageOutlivesSpill();
    void nothingToSpill();
};

void TestImageSpill::roundTrip_data()
{
    QTest::addColumn<QImage>("image");
    // 13 pixels of 3 bytes leave each row padded to 40 bytes.
    QTest::newRow("BGR888, padded rows") << TestPictures::asymmetric(13, 9).convertToFormat(QImage::Format_BGR888);
    QTest::newRow("ARGB32") << TestPictures::softAlpha(16, 5);
}

void TestImageSpill::roundTrip()
{
    QFETCH(QImage, image);
    const auto spill = ImageSpill::write(image);
    QVERIFY(spill);
    const QImage back = spill->read();
    QCOMPARE(back.format(), image.format());
    QCOMPARE(back.bytesPerLine(), image.bytesPerLine());
    QCOMPARE(back, image);
    // Read-only: a change goes to a copy, never into the file.
    QImage changed = back;
    changed.setPixel(0, 0, 0);
    QCOMPARE(spill->read(), image);
}

void TestImageSpill::imageOutlivesSpill()
{
    const QImage image = TestPictures::asymmetric(300, 200).convertToFormat(QImage::Format_BGR888);
    auto spill = ImageSpill::write(image);
    QVERIFY(spill);
    const QImage back = spill->read();
    spill.reset();
    // The mapping stays until the last image reading it is gone.
    QCOMPARE(back, image);
}

void TestImageSpill::nothingToSpill()
{
    QVERIFY(!ImageSpill::write(QImage()));
}

ZT_TEST_MAIN(TestImageSpill)
#include "tst_imagespill.moc"
