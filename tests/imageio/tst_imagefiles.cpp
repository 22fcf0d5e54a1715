/*
 * Checks the helpers for image suffixes, scaling, file names and masks, and the file dialogs that
 * use them. Where a slot has a partner ending in _data, the partner fills a table and the slot
 * fetches each row by column name, so names and types must agree on both sides. The dialog tests
 * register a callback with whenModalShown before calling the function that opens the dialog; the
 * callback inspects and closes it, and the values it captured are compared afterwards. These tests
 * share one temporary folder, and files made by one slot are still there for the next.
 */
#include "modaldialogs.h"
#include "testmain.h"

#include "imagefiledialogs.h"
#include "imagehelpers.h"
#include "imagesuffixes.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>

using zt::test::typeFileName;
using zt::test::whenModalShown;

class TestImageFiles : public QObject
{
    Q_OBJECT

private slots:
    void matchesFileType_data();
    void matchesFileType();
    void groupTests_data();
    void groupTests();
    void nameFilter_data();
    void nameFilter();

    void scaleSizeToCover_data();
    void scaleSizeToCover();
    void scaleSizeToFit_data();
    void scaleSizeToFit();
    void fitScaleInRect_data();
    void fitScaleInRect();
    void makeUniqueFileName();
    void alphaToMonoMask();

    void openDialog();
    void openDialogCancelled();
    void saveDialogAppendsFilterSuffix_data();
    void saveDialogAppendsFilterSuffix();
    void saveDialogStartsOnGivenFilter();
    void directoryDialog();
    void dialogsStartInAnExistingFolder_data();
    void dialogsStartInAnExistingFolder();

private:
    // Created with the test object and deleted with it, so the dialog slots need no clean-up.
    // makeUniqueFileName uses a folder of its own, because its results depend on exactly which
    // names exist.
    QTemporaryDir m_dir;
};

void TestImageFiles::matchesFileType_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("expected");

    // Bit 2 selects the image suffixes, in any letter case. Bits 4 and 8 have no suffixes behind
    // them: alone they match nothing, and joined with 2 they do not spoil a match.
    QTest::newRow("upper-case JPG") << "/photos/IMG_0001.JPG" << 2 << true;
    QTest::newRow("mixed-case Heic") << "a.Heic" << 2 << true;
    QTest::newRow("upper-case CR3") << "b.CR3" << 2 << true;
    QTest::newRow("tif") << "scan.tif" << 2 << true;
    QTest::newRow("webp") << "web.webp" << 2 << true;
    QTest::newRow("last raw suffix") << "p.rw2" << 2 << true;
    QTest::newRow("spare bits beside image bit") << "x.png" << (2 | 4 | 8) << true;
    // The suffix here is "zip"; the "jpg" before it must not count.
    QTest::newRow("only the last dot counts") << "x.jpg.zip" << 2 << false;
    QTest::newRow("no dot") << "name" << 2 << false;
    QTest::newRow("ends in a dot") << "name." << 2 << false;
    QTest::newRow("hidden avif") << ".avif" << 2 << false;
    // The suffixes in this and the next three rows are outside the image group. Adding one to the
    // group means changing its row here and the literal in nameFilter_data.
    QTest::newRow("jfif") << "a.jfif" << 2 << false;
    QTest::newRow("avif") << "a.avif" << 2 << false;
    QTest::newRow("jxl") << "a.jxl" << 2 << false;
    QTest::newRow("psd") << "a.psd" << 2 << false;
    // The suffix comes from the file name alone: "readme" has none, whatever the folder is called.
    QTest::newRow("dot in the folder only") << "/pics.jpg/readme" << 2 << false;
    QTest::newRow("no group bit") << "a.jpg" << 0 << false;
    QTest::newRow("empty group 4") << "a.jpg" << 4 << false;
    QTest::newRow("empty group 8") << "a.jpg" << 8 << false;
}

void TestImageFiles::matchesFileType()
{
    QFETCH(QString, path);
    QFETCH(int, flags);
    QFETCH(bool, expected);
    // The leading :: reaches the free function. The bare name would find this slot, which takes no
    // arguments.
    QCOMPARE(::matchesFileType(path, flags), expected);
}

void TestImageFiles::groupTests_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("common");
    QTest::addColumn<bool>("heif");
    QTest::addColumn<bool>("raw");

    // A path belongs to one of the three groups at most, so a suffix listed in two of them would
    // break a row.
    QTest::newRow("PNG") << "a.PNG" << true << false << false;
    QTest::newRow("heifs") << "a.heifs" << false << true << false;
    QTest::newRow("NEF") << "a.NEF" << false << false << true;
    QTest::newRow("dng") << "a.dng" << false << false << true;
    QTest::newRow("none") << "a.txt" << false << false << false;
}

void TestImageFiles::groupTests()
{
    QFETCH(QString, path);
    QFETCH(bool, common);
    QFETCH(bool, heif);
    QFETCH(bool, raw);
    QCOMPARE(hasCommonImageSuffix(path), common);
    QCOMPARE(hasHeifImageSuffix(path), heif);
    QCOMPARE(hasRawImageSuffix(path), raw);
    // These four groups match none of the paths, so the expectation is fixed here instead of being
    // a column.
    QVERIFY(!hasSpareImageSuffixA(path));
    QVERIFY(!hasSpareImageSuffixB(path));
    QVERIFY(!hasFileTypeGroup4Suffix(path));
    QVERIFY(!hasFileTypeGroup8Suffix(path));
}

void TestImageFiles::nameFilter_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("expected");

    // The comparison is exact, so the order of the suffixes and the space after the opening
    // parenthesis both matter. With no suffix to list, the result is "()" without that space.
    const QString images = QStringLiteral(
        "( *.jpg *.jpeg *.bmp *.png *.tif *.tiff *.webp *.gif"
        " *.heic *.heif *.heics *.heifs"
        " *.arw *.sr2 *.srf *.nef *.nrw *.dng *.orf *.raf *.mrw *.pef *.x3f *.crw *.cr2 *.cr3 *.raw *.rw2)");
    QTest::newRow("images") << 2 << images;
    QTest::newRow("images and empty groups") << (2 | 4 | 8) << images;
    QTest::newRow("none") << 0 << "()";
    QTest::newRow("group 4") << 4 << "()";
    QTest::newRow("group 8") << 8 << "()";
}

void TestImageFiles::nameFilter()
{
    QFETCH(int, flags);
    QFETCH(QString, expected);
    QCOMPARE(fileTypeNameFilter(flags), expected);
}

void TestImageFiles::scaleSizeToCover_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<double>("expectedScale");

    // Covering takes the larger ratio: 400 / 100 = 4 and 400 / 50 = 8 give 8. That is above 1, so
    // without enlarging the size stays and the scale is 1; with it, 100 x 50 becomes 800 x 400.
    QTest::newRow("small, no enlarging") << QSize(100, 50) << QSize(400, 400) << false << QSize(100, 50) << 1.0;
    QTest::newRow("small, enlarged") << QSize(100, 50) << QSize(400, 400) << true << QSize(800, 400) << 8.0;
    // The ratios are 0.4 and 0.8, and the larger gives 800 x 400. As it is below 1, the enlarge
    // flag makes no difference in the next row.
    QTest::newRow("large, shrunk") << QSize(1000, 500) << QSize(400, 400) << false << QSize(800, 400) << 0.8;
    QTest::newRow("large, enlarge ignored") << QSize(1000, 500) << QSize(400, 400) << true << QSize(800, 400) << 0.8;
    QTest::newRow("rounded to nearest") << QSize(3, 3) << QSize(2, 1) << false << QSize(2, 2) << 2.0 / 3;
    // A zero side gives scale 0 and leaves both numbers alone: the height stays 50 and is not
    // multiplied down to 0.
    QTest::newRow("zero width") << QSize(0, 50) << QSize(400, 400) << true << QSize(0, 50) << 0.0;
}

void TestImageFiles::scaleSizeToCover()
{
    QFETCH(QSize, size);
    QFETCH(QSize, box);
    QFETCH(bool, enlarge);
    QFETCH(QSize, expectedSize);
    QFETCH(double, expectedScale);
    // The function reads its input from these variables and writes the result back into them, so
    // they are compared only after the call.
    int width = size.width();
    int height = size.height();
    // QCOMPARE allows doubles a tiny relative difference, so an expected value such as 2.0 / 3
    // need not match to the last bit.
    QCOMPARE(::scaleSizeToCover(&width, &height, box.width(), box.height(), enlarge), expectedScale);
    QCOMPARE(QSize(width, height), expectedSize);
}

void TestImageFiles::scaleSizeToFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("expected");

    // Fitting takes the smaller ratio, the opposite of covering: 0.4 and 0.8 give 0.4, so 1000 x
    // 500 becomes 400 x 200. There is no enlarge flag, and the next row grows by min(4, 8) = 4.
    QTest::newRow("shrinks") << QSize(1000, 500) << QSize(400, 400) << QSize(400, 200);
    QTest::newRow("enlarges") << QSize(100, 50) << QSize(400, 400) << QSize(400, 200);
    QTest::newRow("rounds") << QSize(3, 3) << QSize(2, 5) << QSize(2, 2);
    // As with covering, a zero side leaves the size as it was.
    QTest::newRow("zero height") << QSize(100, 0) << QSize(400, 400) << QSize(100, 0);
}

void TestImageFiles::scaleSizeToFit()
{
    QFETCH(QSize, size);
    QFETCH(QSize, box);
    QFETCH(QSize, expected);
    int width = size.width();
    int height = size.height();
    ::scaleSizeToFit(&width, &height, box.width(), box.height());
    QCOMPARE(QSize(width, height), expected);
}

void TestImageFiles::fitScaleInRect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("expectedScale");
    QTest::addColumn<QSizeF>("expectedSize");

    // When shrinking, the returned scale is 0.001 below the true ratio, while the size uses the
    // ratio itself: 100 / 200 = 0.5 gives scale 0.499 but 100 x 50, not 99.8 x 49.9.
    QTest::newRow("too wide") << QSize(200, 100) << QRect(0, 0, 100, 100) << 0.499 << QSizeF(100, 50);
    // The height decides: 100 / 400 = 0.25, hence 0.249 and 50 * 0.25 = 12.5 wide. The rectangle's
    // offset of 10 plays no part.
    QTest::newRow("too tall") << QSize(50, 400) << QRect(10, 10, 100, 100) << 0.249 << QSizeF(12.5, 100);
    // A picture that fits is not enlarged, and its scale is exactly 1 with nothing taken off. The
    // next row pins the boundary, where both sides are equal to the rectangle's.
    QTest::newRow("fits") << QSize(50, 50) << QRect(0, 0, 100, 100) << 1.0 << QSizeF(50, 50);
    QTest::newRow("exactly fits") << QSize(100, 100) << QRect(0, 0, 100, 100) << 1.0 << QSizeF(100, 100);
}

void TestImageFiles::fitScaleInRect()
{
    QFETCH(QSize, size);
    QFETCH(QRect, rect);
    QFETCH(double, expectedScale);
    QFETCH(QSizeF, expectedSize);
    // No row expects -1, so an output the function failed to write shows up in the comparison.
    double width = -1;
    double height = -1;
    QCOMPARE(::fitScaleInRect(size, rect, &width, &height), expectedScale);
    QCOMPARE(QSizeF(width, height), expectedSize);
    // Null outputs are allowed.
    QCOMPARE(::fitScaleInRect(size, rect, nullptr, nullptr), expectedScale);
}

void TestImageFiles::makeUniqueFileName()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // Creates an empty file, as only its existence matters. A failing QVERIFY leaves just the
    // lambda: the failure is recorded, but the slot carries on.
    const auto touch = [&](const QString &name) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    // Each expectation depends on the files touched so far, so the order of these steps matters. A
    // free name comes back unchanged, joined to the folder.
    QCOMPARE(::makeUniqueFileName("a.png", folder), folder + "/a.png");
    touch("a.png");
    QCOMPARE(::makeUniqueFileName("a.png", folder), folder + "/a_1.png");
    touch("a_1.png");
    touch("a_2.png");
    // The number counts up from 1 to the first free name: a_1 and a_2 are taken, which leaves a_3.
    QCOMPARE(::makeUniqueFileName("a.png", folder), folder + "/a_3.png");
    // Only the last dot separates the suffix.
    touch("b.tar.gz");
    QCOMPARE(::makeUniqueFileName("b.tar.gz", folder), folder + "/b.tar_1.gz");
    touch("plain");
    // Without a dot there is no suffix to keep, so the number goes at the very end.
    QCOMPARE(::makeUniqueFileName("plain", folder), folder + "/plain_1");
}

void TestImageFiles::alphaToMonoMask()
{
    // 10 pixels wide so a row spans two bytes; opaque where (x + y) is even or x == 9.
    QImage image(10, 3, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop below sets only some of them.
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Column 9 gets alpha 1 instead of 255, so the mask must count even the faintest alpha
            // as opaque, not just values above some threshold.
            if ((x + y) % 2 == 0 || x == 9)
                image.setPixel(x, y, qRgba(200, 10, 10, x == 9 ? 1 : 255));
        }
    }
    const QImage mask = ::alphaToMonoMask(image);
    QCOMPARE(mask.format(), QImage::Format_MonoLSB);
    QCOMPARE(mask.size(), image.size());
    // Index 0 is white and index 1 black, so opaque pixels come out black in the mask.
    QCOMPARE(mask.colorTable(), (QList<QRgb> { 0xFFFFFFFFu, 0xFF000000u }));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(mask.pixelIndex(x, y), ((x + y) % 2 == 0 || x == 9) ? 1 : 0);
    }

    // Without an alpha channel in 32 bits every pixel counts.
    QImage grey(5, 2, QImage::Format_Grayscale8);
    // Black pixels make sure that a dark value is not mistaken for a transparent one.
    grey.fill(0);
    const QImage full = ::alphaToMonoMask(grey);
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x)
            QCOMPARE(full.pixelIndex(x, y), 1);
    }
}

void TestImageFiles::openDialog()
{
    // The dialog accepts only existing files in this mode, so both must be there before it opens.
    // Empty ones will do, since only their names are used.
    QFile(m_dir.filePath("one.jpg")).open(QIODevice::WriteOnly);
    QFile(m_dir.filePath("two.png")).open(QIODevice::WriteOnly);

    QStringList seenFilters;
    QString seenDirectory;
    // Starts as a mode the test does not expect, so a callback that never ran cannot pass for a
    // correct one.
    QFileDialog::FileMode seenMode = QFileDialog::AnyFile;
    whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        seenFilters = dialog->nameFilters();
        seenDirectory = dialog->directory().absolutePath();
        seenMode = dialog->fileMode();
        // Quoted names separated by a space are how QFileDialog takes several files in its one
        // name field.
        typeFileName(dialog, QStringLiteral("\"one.jpg\" \"two.png\""));
        // QFileDialog keeps accept() protected, so it is invoked by name through the meta-object
        // system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // This entry must be gone afterwards: an accepted dialog replaces the caller's list and does
    // not append to it.
    QStringList files { "untouched" };
    const int result = getOpenImageFileNames(nullptr, &files, ImageFileType, m_dir.path(), QFileDialog::ExistingFiles);
    QCOMPARE(result, 1);
    QCOMPARE(seenFilters, QStringList { fileTypeNameFilter(ImageFileType) });
    QCOMPARE(seenDirectory, QDir(m_dir.path()).absolutePath());
    QCOMPARE(seenMode, QFileDialog::ExistingFiles);
    // The order in which the dialog returns the files is not part of the check.
    files.sort();
    QCOMPARE(files, (QStringList { m_dir.filePath("one.jpg"), m_dir.filePath("two.png") }));
}

void TestImageFiles::openDialogCancelled()
{
    // Cancelling must return 0 and leave the caller's variable as it was, for the open dialog here
    // and the save dialog below.
    whenModalShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    QStringList files { "untouched" };
    QCOMPARE(getOpenImageFileNames(nullptr, &files, ImageFileType, m_dir.path(), QFileDialog::ExistingFile), 0);
    QCOMPARE(files, QStringList { "untouched" });

    whenModalShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    QString file = QStringLiteral("untouched");
    QCOMPARE(getSaveImageFileName(nullptr, &file, m_dir.path(), QString()), 0);
    QCOMPARE(file, QStringLiteral("untouched"));
}

void TestImageFiles::saveDialogAppendsFilterSuffix_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // The chosen filter supplies the suffix only when the typed name has none: "photo" becomes
    // "photo.jpg", while "photo.jpeg" in the last row stays as typed and does not turn into
    // "photo.jpeg.jpg".
    QTest::newRow("JPEG gives jpg") << SaveImageFilter::Jpeg << "photo"
                                    << "photo.jpg";
    QTest::newRow("BMP") << SaveImageFilter::Bmp << "photo"
                         << "photo.bmp";
    QTest::newRow("PNG") << SaveImageFilter::Png << "photo"
                         << "photo.png";
    QTest::newRow("typed suffix kept") << SaveImageFilter::Jpeg << "photo.jpeg"
                                       << "photo.jpeg";
}

void TestImageFiles::saveDialogAppendsFilterSuffix()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    QString startFilter;
    whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        // Read before the next line changes the selection, as it must show what an empty filter
        // argument leads to: the PNG filter.
        startFilter = dialog->selectedNameFilter();
        dialog->selectNameFilter(filter);
        // A typed name that already exists in m_dir could bring up a question about overwriting,
        // so the rows use names no slot creates.
        typeFileName(dialog, typed);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QString file;
    QCOMPARE(getSaveImageFileName(nullptr, &file, m_dir.path(), QString()), 1);
    QCOMPARE(startFilter, QString::fromLatin1(SaveImageFilter::Png));
    QCOMPARE(file, m_dir.filePath(expected));
}

void TestImageFiles::saveDialogStartsOnGivenFilter()
{
    QString startFilter;
    QStringList filters;
    whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        startFilter = dialog->selectedNameFilter();
        filters = dialog->nameFilters();
        dialog->reject();
    });
    QString file;
    // The dialog is rejected, so the result does not matter here; only the state seen by the
    // callback does.
    getSaveImageFileName(nullptr, &file, m_dir.path(), QString::fromLatin1(SaveImageFilter::Bmp));
    QCOMPARE(startFilter, QString::fromLatin1(SaveImageFilter::Bmp));
    // The given filter changes which entry is selected, not the order of the list: BMP is active
    // yet still last.
    QCOMPARE(filters, (QStringList { SaveImageFilter::Jpeg, SaveImageFilter::Png, SaveImageFilter::Bmp }));
}

void TestImageFiles::directoryDialog()
{
    // Choosing a folder needs one that exists, so it is made before the dialog opens.
    QDir(m_dir.path()).mkdir("sub");
    QFileDialog::FileMode seenMode = QFileDialog::AnyFile;
    whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        seenMode = dialog->fileMode();
        typeFileName(dialog, QStringLiteral("sub"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QString dir;
    QCOMPARE(getExistingDirectoryName(nullptr, &dir, m_dir.path()), 1);
    QCOMPARE(seenMode, QFileDialog::Directory);
    QCOMPARE(dir, m_dir.filePath("sub"));
}

namespace {

// The rows hold these values as int and the test casts them back, so the enum needs no metatype
// declaration.
enum PictureDialog { OpenPictures, SaveImage, ChooseFolder };

} // namespace

void TestImageFiles::dialogsStartInAnExistingFolder_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expected");

    // A home without a Pictures folder, as a fresh account has.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString home = QDir::homePath();
    // Neither level is ever created, so the search has to climb two steps to reach m_dir.
    const QString deep = QDir(m_dir.path()).filePath(QStringLiteral("gone/deeper"));
    const QString here = QDir(m_dir.path()).absolutePath();
    QTest::newRow("open, no Pictures folder") << int(OpenPictures) << pictures << home;
    QTest::newRow("save, no Pictures folder") << int(SaveImage) << pictures << home;
    QTest::newRow("folder, no Pictures folder") << int(ChooseFolder) << pictures << home;
    QTest::newRow("open, two missing levels") << int(OpenPictures) << deep << here;
    QTest::newRow("save, two missing levels") << int(SaveImage) << deep << here;
    QTest::newRow("save, existing folder") << int(SaveImage) << here << here;
}

// A dialog asked to start in a folder that is gone opens the nearest one that
// exists, and offers no file name made from the missing folder's.
void TestImageFiles::dialogsStartInAnExistingFolder()
{
    QFETCH(int, dialog);
    QFETCH(QString, start);
    QFETCH(QString, expected);
    // Guards the premise of the rows: a start folder may exist only where it is also the expected
    // one. A home that does have a Pictures folder fails here, with the path as the message.
    QVERIFY2(!QFileInfo::exists(start) || start == expected, qPrintable(start));

    QString openedIn;
    QString offeredName;
    whenModalShown<QFileDialog>([&](QFileDialog *shown) {
        openedIn = shown->directory().absolutePath();
        // Looks up the dialog's name field by its object name. If there is none, offeredName stays
        // empty.
        if (auto *edit = shown->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            offeredName = edit->text();
        shown->reject();
    });
    QStringList files;
    QString file;
    switch (PictureDialog(dialog)) {
    case OpenPictures:
        getOpenImageFileNames(nullptr, &files, ImageFileType, start, QFileDialog::ExistingFiles);
        break;
    case SaveImage:
        getSaveImageFileName(nullptr, &file, start, QString());
        break;
    case ChooseFolder:
        getExistingDirectoryName(nullptr, &file, start);
        break;
    }
    QCOMPARE(openedIn, expected);
    // An empty text equals a null QString here, so a blank name field passes.
    QCOMPARE(offeredName, QString());
}

ZT_TEST_MAIN(TestImageFiles)
#include "tst_imagefiles.moc"
