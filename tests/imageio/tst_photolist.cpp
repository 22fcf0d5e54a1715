/*
 * Checks a thumbnail list widget and the file entries it shows, using real JPEG and PNG files for
 * the entries and fake entries for the widget. The fakes append their names to a shared log, so a
 * test can compare which thumbnails were requested, and in what order, with the rows that were on
 * screen. Widget tests that depend on geometry build a list of known tile dimensions, fill it,
 * then scroll, filter, click or remove. The widget sits behind a sort and filter proxy, so view
 * rows and source rows can differ. Scroll direction is remembered across lists and is reset before
 * each test.
 */
#include "testmain.h"

#include "imagefilereader.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "photofile.h"

#include <QContextMenuEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QTimer>
#include <QWheelEvent>

#include <set>

namespace {

using ItemPtr = IQThumbsViewer::ItemPtr;
using CallLog = std::shared_ptr<QStringList>;

// An entry that records every thumbnail asked of it and makes a plain one
// without touching the disk (or none, when it stands for an unreadable file).
class FakeItem : public IQFileItem
{
public:
    FakeItem(const QString &path, CallLog log, bool readable = true)
        : IQFileItem(path)
        , m_log(std::move(log))
        , m_readable(readable)
    {
    }

    // Logs the name before looking at readability, so a failed request counts as well. That is how
    // a test can tell that a broken file was asked for once and not again.
    QImage thumbnail(const QSize &size) const override
    {
        m_log->append(fileName());
        if (!m_readable)
            return QImage();
        // Has a 4:3 shape inside the requested box: a 120 x 120 request gives 120 x 90.
        QImage image(size.width(), size.height() * 3 / 4, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
    QString displayName() const override { return fileName(); }
    void setReadable(bool readable) { m_readable = readable; }

private:
    // Shared with the test, since entries are held through shared pointers and may live longer
    // than the list that shows them.
    CallLog m_log;
    bool m_readable;
};

// Numbers are padded to four digits, so entry 7 becomes /pictures/photo_0007.jpg and name order
// matches row order. Calling it twice gives equal paths but separate objects.
QList<ItemPtr> makeItems(int count, const CallLog &log, const QString &pattern = QStringLiteral("photo_%1.jpg"))
{
    QList<ItemPtr> items;
    for (int i = 0; i < count; ++i)
        items.append(
            std::make_shared<FakeItem>(QStringLiteral("/pictures/") + pattern.arg(i, 4, 10, QLatin1Char('0')), log));
    return items;
}

// Collects source rows, not view rows. A row counts as loaded once its thumbnail has been tried,
// so an unreadable file is included too.
std::set<int> loadedRows(const IQThumbsViewer &list)
{
    std::set<int> rows;
    for (int row = 0; row < list.count(); ++row) {
        if (list.standardItemAtRow(row)->data(IQThumbsViewer::ThumbLoadedRole).toBool())
            rows.insert(row);
    }
    return rows;
}

// Both ends are included; a last row below the first gives an empty set.
std::set<int> rangeSet(int first, int last)
{
    std::set<int> rows;
    for (int row = first; row <= last; ++row)
        rows.insert(row);
    return rows;
}

// Takes view rows. The old selection is cleared first because adding to a list with nothing
// selected selects row 0, which would otherwise stay in the result. The changes go through the
// selection model, so a spy on selection signals has to be cleared afterwards.
void selectRows(IQThumbsViewer &list, const QList<int> &rows)
{
    list.selectionModel()->clearSelection();
    for (int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select);
}

// Has to agree with the tile size the list itself uses, because viewport sizes and scroll steps
// are computed from it. With a font height of 16 the tile is 120 x 144.
QSize tileSize(const IQThumbsViewer &list)
{
    return QSize(120, 120 + int(1.5 * QFontMetrics(list.font()).height()));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. The
// slots initTestCase and init are hooks, run once at the start and before each test function or
// data row. A slot ending in _data only fills the table for the test of the same name, so the two
// names must be kept in step.
class TestPhotoList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void itemIdentity();
    void itemFileFacts();
    void missingFile();
    void thumbnailSizes_data();
    void thumbnailSizes();
    void placeholderArt();

    void bulkAddEmitsCountOnce();
    void addSelectsFirstRowOnlyWhenNothingSelected();
    void lookAheadLoadsExactRange();
    void unreadableFileKeepsErrorIcon();
    void filterShowsMatchingRows();
    void remove_data();
    void remove();
    void removeReentryIsIgnored();
    void listDeletedDuringItsLoops_data();
    void listDeletedDuringItsLoops();
    void itemsAndSelection();
    void sortsByRoles();
    void wheelMovesOneTile_data();
    void wheelMovesOneTile();
    void contextMenuOnTilesOnly();
    void doubleClickSelectsAndReportsSourceIndex();

private:
    // A shown list whose viewport is columns tiles wide and lines tiles high.
    std::unique_ptr<IQThumbsViewer> shownList(int columns, double lines);
    // The rows the list's own visibility test counts as on screen.
    static std::pair<int, int> visibleRows(const IQThumbsViewer &list);

    QTemporaryDir m_dir;
    QString m_landscape;
    QString m_portrait;
};

// A failed check here stops the remaining tests from running, since they rely on these pictures.
// The portrait is made by turning the pixels, so it is stored as 3000 x 4000 and needs no
// orientation tag.
void TestPhotoList::initTestCase()
{
    installImageReaderAllocationLimit();
    QVERIFY(m_dir.isValid());
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(120, 90, 40));
    m_landscape = m_dir.filePath("landscape.jpg");
    QVERIFY(photo.save(m_landscape, "JPEG"));
    m_portrait = m_dir.filePath("portrait.jpg");
    QVERIFY(photo.transformed(QTransform().rotate(90)).save(m_portrait, "JPEG"));
}

void TestPhotoList::init()
{
    // The direction of scrolling is judged against the last value any list
    // saw; start every test from the top.
    IQThumbsViewer reset;
    // The list is empty, so nothing is loaded; the call only leaves 0 as the last scroll value
    // seen. Without it, a test that ended far down could make the next one look like scrolling up,
    // which loads a different range in the opposite order.
    reset.loadVisibleThumbs(0);
}

// Sizes the viewport rather than the window, since the viewport decides how many tiles fit. The
// scroll bar is kept on from the start so that adding rows can't narrow the viewport and change
// the column count. Half a spacing is added to the width as slack, too little for another column:
// with a spacing of 10, four columns give 10 + 4 * 130 + 5 = 535. The caller owns the list.
std::unique_ptr<IQThumbsViewer> TestPhotoList::shownList(int columns, double lines)
{
    auto list = std::make_unique<IQThumbsViewer>();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int spacing = list->spacing();
    const QSize tile = tileSize(*list);
    const QSize viewport(
        spacing + columns * (tile.width() + spacing) + spacing / 2, int(spacing + lines * (tile.height() + spacing)));
    list->resize(400, 400);
    list->show();
    if (!QTest::qWaitForWindowExposed(list.get()))
        qWarning("list not exposed");
    // Measured only after the list is shown, when frame and scroll bars have their real sizes.
    // Adding this difference to the wanted viewport gives the window size to ask for.
    const QSize chrome = list->size() - list->viewport()->size();
    list->resize(viewport + chrome);
    QCoreApplication::processEvents();
    return list;
}

// Returns view rows, or -1 for both when none qualifies.
std::pair<int, int> TestPhotoList::visibleRows(const IQThumbsViewer &list)
{
    int first = -1;
    int last = -1;
    const QRect viewport(QPoint(0, 0), list.viewport()->size());
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        const QRect rect = list.visualRect(list.model()->index(row, 0));
        // A row counts when a point just below its bottom edge is inside the viewport. A line cut
        // off at the bottom is therefore left out, while one whose top has scrolled away still
        // counts. The point is taken at x = 0 so that the column makes no difference.
        if (viewport.contains(QPoint(0, rect.bottom() + 2))) {
            if (first < 0)
                first = row;
            last = row;
        }
    }
    return { first, last };
}

void TestPhotoList::itemIdentity()
{
    const QDateTime before = QDateTime::currentDateTime();
    IQImageFileItem a(m_landscape);
    IQImageFileItem b(m_landscape);
    const QDateTime after = QDateTime::currentDateTime();

    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QVERIFY2(uuid.match(a.id()).hasMatch(), qPrintable(a.id()));
    QVERIFY(uuid.match(b.id()).hasMatch());
    // The id belongs to the object, not to the path: two entries for one file must stay
    // distinguishable.
    QVERIFY(a.id() != b.id());
    QVERIFY(a.addedTime() >= before && a.addedTime() <= after);
    QCOMPARE(a.filePath(), m_landscape);

    const QString id = a.id();
    const QDateTime added = a.addedTime();
    // Pointing an entry at another file changes the name but keeps id and added time, so looking
    // it up by id still works afterwards.
    a.setFilePath(m_portrait);
    QCOMPARE(a.filePath(), m_portrait);
    QCOMPARE(a.fileName(), QStringLiteral("portrait.jpg"));
    QCOMPARE(a.id(), id);
    QCOMPARE(a.addedTime(), added);
}

void TestPhotoList::itemFileFacts()
{
    // This path need not exist: name and suffix come from the text alone. The suffix is what
    // follows the last dot, with its case kept.
    IQImageFileItem item(QStringLiteral("/trips/holiday.photo.JPG"));
    QCOMPARE(item.suffix(), QStringLiteral("JPG"));
    QCOMPARE(item.fileName(), QStringLiteral("holiday.photo.JPG"));
    QCOMPARE(item.displayName(), QStringLiteral("holiday.photo.JPG"));

    // On this file system paths keep their case: two names, two photos.
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(m_dir.filePath("Case.png")));
    small.fill(Qt::blue);
    QVERIFY(small.save(m_dir.filePath("case.png")));
    IQImageFileItem upper(m_dir.filePath("Case.png"));
    IQImageFileItem lower(m_dir.filePath("case.png"));
    // The two colours prove that each entry reads its own file. If the paths were treated as
    // equal, both would show the same colour.
    QCOMPARE(QColor(upper.image().pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(lower.image().pixel(0, 0)), QColor(Qt::blue));
}

// The folder is missing too. Reading gives null images and an invalid time, while the parts taken
// from the path remain usable.
void TestPhotoList::missingFile()
{
    IQImageFileItem item(m_dir.filePath("gone/photo.jpeg"));
    QVERIFY(item.thumbnail(QSize(240, 240)).isNull());
    QVERIFY(item.image().isNull());
    QVERIFY(!item.createdTime().isValid());
    QCOMPARE(item.fileName(), QStringLiteral("photo.jpeg"));
    QCOMPARE(item.suffix(), QStringLiteral("jpeg"));
}

void TestPhotoList::thumbnailSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("request");
    // An empty size means that a null thumbnail is expected.
    QTest::addColumn<QSize>("expected");

    // The picture keeps its proportions and the tighter side decides: 240 / 4000 = 0.06, and 3000
    // * 0.06 = 180. In the 120 x 300 box below, the width decides: 120 / 4000 = 0.03 gives a
    // height of 90.
    QTest::newRow("4000 x 3000") << m_landscape << QSize(240, 240) << QSize(240, 180);
    QTest::newRow("3000 x 4000") << m_portrait << QSize(240, 240) << QSize(180, 240);
    QTest::newRow("not square box") << m_landscape << QSize(120, 300) << QSize(120, 90);
    // Stored 308 x 231 with a quarter turn: fitted, then turned upright.
    const QString turned = zt::test::writeFile(
        m_dir, QStringLiteral("turned.jpg"), zt::test::orientedJpeg(zt::test::photoPicture(231, 308), 6));
    QTest::newRow("EXIF turn") << turned << QSize(240, 240) << QSize(180, 240);
    // A file that breaks off must give no thumbnail at all, not a partly decoded one.
    QTest::newRow("truncated") << zt::test::writeTruncatedJpeg(m_dir, QStringLiteral("truncated.jpg"))
                               << QSize(240, 240) << QSize();
}

void TestPhotoList::thumbnailSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, request);
    QFETCH(QSize, expected);
    const QImage thumbnail = IQImageFileItem(path).thumbnail(request);
    if (expected.isEmpty())
        QVERIFY(thumbnail.isNull());
    else
        QCOMPARE(thumbnail.size(), expected);
}

void TestPhotoList::placeholderArt()
{
    for (const char *name : { ":/data/icon_loading.png", ":/data/icon_loading_error.png" }) {
        const QImage icon(QString::fromLatin1(name));
        // A wrong resource path gives a null image without any other error, so the two pictures
        // are checked directly.
        QVERIFY2(!icon.isNull(), name);
        QVERIFY(icon.hasAlphaChannel());
    }
}

void TestPhotoList::bulkAddEmitsCountOnce()
{
    auto log = std::make_shared<QStringList>();
    IQThumbsViewer list;
    QSignalSpy counts(&list, &IQThumbsViewer::countChanged);
    list.addItems(makeItems(250, log));
    QCOMPARE(counts.size(), 1);
    // The signal carries the total in the list, not the number just added. The empty add below
    // shows this again: it still emits, with 250 unchanged.
    QCOMPARE(counts.at(0).at(0).toInt(), 250);
    QCOMPARE(list.count(), 250);

    list.addItems({});
    QCOMPARE(counts.size(), 2);
    QCOMPARE(counts.at(1).at(0).toInt(), 250);
}

void TestPhotoList::addSelectsFirstRowOnlyWhenNothingSelected()
{
    auto log = std::make_shared<QStringList>();
    auto list = shownList(4, 3);
    QSignalSpy selections(list.get(), &IQThumbsViewer::selectionCountChanged);
    list->addItems(makeItems(20, log));
    QCOMPARE(list->selectedCount(), 1);
    QCOMPARE(list->selectionModel()->selectedIndexes().first().row(), 0);
    QVERIFY(!selections.isEmpty());
    QCOMPARE(selections.last().at(0).toInt(), 1);

    selectRows(*list, { 3 });
    // Drops the signals caused by the selection made in the test itself, so that what follows
    // shows only what adding does.
    selections.clear();
    list->addItems(makeItems(5, log));
    QCOMPARE(list->count(), 25);
    QCOMPARE(list->selectedCount(), 1);
    QCOMPARE(list->selectionModel()->selectedIndexes().first().row(), 3);
    // With row 3 already selected, adding must neither move the selection nor announce a change.
    QVERIFY(selections.isEmpty());
}

void TestPhotoList::lookAheadLoadsExactRange()
{
    auto log = std::make_shared<QStringList>();
    auto list = shownList(4, 3.5);
    const QList<ItemPtr> items = makeItems(1000, log);
    list->addItems(items);

    const auto [first, last] = visibleRows(*list);
    QCOMPARE(first, 0);
    QCOMPARE(last, 11); // four tiles a line, three whole lines on screen
    // Going down, loading reaches three spans past the last visible row, a span being last minus
    // first. Here that is 11 + 3 * 11 = 44, so 45 thumbnails are requested, row 0 included.
    QCOMPARE(loadedRows(*list), rangeSet(0, 44));
    QCOMPARE(log->size(), 45);
    QCOMPARE(log->first(), QStringLiteral("photo_0000.jpg"));
    QCOMPARE(log->last(), QStringLiteral("photo_0044.jpg"));

    // One line down: the range reaches three visible spans past the new last row.
    const int line = tileSize(*list).height() + list->spacing();
    // Loading happens inside this call; the loaded rows are compared right after it without
    // running the event loop.
    list->verticalScrollBar()->setValue(line);
    const auto [first1, last1] = visibleRows(*list);
    QCOMPARE(loadedRows(*list), rangeSet(0, last1 + 3 * (last1 - first1)));

    // Far down, then back up: loading runs from the end of the range upwards.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const auto [firstEnd, lastEnd] = visibleRows(*list);
    QCOMPARE(lastEnd, 999);
    std::set<int> expected = rangeSet(0, last1 + 3 * (last1 - first1));
    // The jump skips the rows in between, which stay unloaded. The range past the last row is cut
    // off at 999, so only the rows now on screen are added.
    const std::set<int> tail = rangeSet(firstEnd, 999);
    expected.insert(tail.begin(), tail.end());
    QCOMPARE(loadedRows(*list), expected);

    log->clear();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    const auto [firstUp, lastUp] = visibleRows(*list);
    // Going up, the range is mirrored: three spans above the first visible row and ten rows below
    // the last, both limited to existing rows. With rows 480 to 491 on screen it would run from
    // 501 down to 447.
    const int from = std::max(0, firstUp - 3 * (lastUp - firstUp));
    const int to = std::min(999, lastUp + 10);
    QStringList expectedOrder;
    for (int row = to; row >= from; --row) {
        // Rows loaded earlier must not be requested again, so they are left out of the expected
        // order.
        if (!expected.count(row))
            expectedOrder << items[row]->fileName();
    }
    // Guards against a comparison of two empty lists, which would pass without testing anything.
    QVERIFY(!expectedOrder.isEmpty());
    QCOMPARE(*log, expectedOrder);
}

void TestPhotoList::unreadableFileKeepsErrorIcon()
{
    auto log = std::make_shared<QStringList>();
    auto list = shownList(4, 3);
    list->setLoadingIcon(QStringLiteral(":/data/icon_loading.png"));
    list->setErrorIcon(QStringLiteral(":/data/icon_loading_error.png"));
    auto broken = std::make_shared<FakeItem>(QStringLiteral("/pictures/broken.jpg"), log, false);
    auto fine = std::make_shared<FakeItem>(QStringLiteral("/pictures/fine.jpg"), log, true);
    list->addItems({ broken, fine });

    // Icons are compared as rendered pixels because QIcon has no equality operator.
    const auto iconImage = [&](int row) {
        const QIcon icon = list->standardItemAtRow(row)->icon();
        return icon.pixmap(QSize(120, 120)).toImage();
    };
    const QImage error = iconImage(0);
    QVERIFY(!error.isNull());
    QVERIFY(error != iconImage(1));
    QCOMPARE(list->standardItemAtRow(0)->toolTip(), QStringLiteral("broken.jpg"));

    // Not tried again once the file becomes readable.
    broken->setReadable(true);
    // Neither call may request the broken file again: a failed row is marked as loaded just like a
    // good one, so the log still holds its name once.
    list->loadVisibleThumbs(0);
    list->addItems({});
    QCOMPARE(log->count(QStringLiteral("broken.jpg")), 1);
    QCOMPARE(iconImage(0), error);

    // Without an error icon the tile is left without a picture.
    IQThumbsViewer plain;
    plain.resize(600, 600);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    plain.addItems({ std::make_shared<FakeItem>(QStringLiteral("/pictures/x.jpg"), log, false) });
    QVERIFY(plain.standardItemAtRow(0)->data(IQThumbsViewer::ThumbLoadedRole).toBool());
    QVERIFY(plain.standardItemAtRow(0)->icon().isNull());
}

void TestPhotoList::filterShowsMatchingRows()
{
    auto log = std::make_shared<QStringList>();
    auto list = shownList(4, 3);
    QList<ItemPtr> items;
    for (int i = 0; i < 120; ++i) {
        // Every third name ends in .PNG, which makes 40 of 120. The upper case matters: the filter
        // text is lower case and must still match.
        const QString name = (i % 3 == 0) ? QStringLiteral("/p/img_%1.PNG") : QStringLiteral("/p/img_%1.jpg");
        items.append(std::make_shared<FakeItem>(name.arg(i), log));
    }
    list->addItems(items);
    QSignalSpy counts(list.get(), &IQThumbsViewer::countChanged);

    list->applyFilter(QStringLiteral("png"));
    QCOMPARE(counts.size(), 1);
    // While a filter is set the signal carries the number of matching rows; count() goes on
    // reporting the whole list.
    QCOMPARE(counts.at(0).at(0).toInt(), 40);
    QCOMPARE(list->filteredCount(), 40);
    QCOMPARE(list->count(), 120);
    for (const ItemPtr &item : list->items(true))
        QVERIFY(item->displayName().endsWith(QLatin1String(".PNG")));
    QCOMPARE(list->items(false).size(), 120);
    // The rows that came into view get their thumbnails; hidden rows past the
    // first screen are not decoded for nothing.
    const auto [first, last] = visibleRows(*list);
    for (int row = first; row <= last; ++row) {
        // The view is indexed by filtered rows, but standardItemAtRow takes source rows. Only
        // every third entry matches, so view row 5 is source row 15.
        const QModelIndex source
            = qobject_cast<QSortFilterProxyModel *>(list->model())->mapToSource(list->model()->index(row, 0));
        QVERIFY(list->standardItemAtRow(source.row())->data(IQThumbsViewer::ThumbLoadedRole).toBool());
    }
    for (int row : loadedRows(*list))
        QVERIFY2(row < 45 || row % 3 == 0, qPrintable(QString::number(row)));

    list->applyFilter(QString());
    QCOMPARE(counts.last().at(0).toInt(), 120);
    QCOMPARE(list->filteredCount(), 120);
}

void TestPhotoList::remove_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("mode"); // "all", "refuse", "stop", "refuseThird"
    QTest::addColumn<QList<int>>("removed");
    // The numbers the filter callback should receive, counted from 0 at the highest selected row.
    // The mode "none" passes an empty callback, so no numbers are expected.
    QTest::addColumn<QList<int>>("ordinals");

    QTest::newRow("empty filter removes every selected row")
        << QList<int> { 1, 4, 7 } << "none" << QList<int> { 1, 4, 7 } << QList<int> {};
    QTest::newRow("accepting filter sees ordinals from the highest row")
        << QList<int> { 2, 5, 6, 9 } << "all" << QList<int> { 2, 5, 6, 9 } << QList<int> { 0, 1, 2, 3 };
    QTest::newRow("refusing at once removes nothing")
        << QList<int> { 1, 4, 7 } << "refuse" << QList<int> {} << QList<int> { 0 };
    // Setting stop while returning true still removes the current row; only the rows below it are
    // spared.
    QTest::newRow("stop removes the highest row only")
        << QList<int> { 1, 4, 7 } << "stop" << QList<int> { 7 } << QList<int> { 0 };
    // Rows are offered as 8, 5, 3 with ordinals 0, 1, 2. Refusing row 3 ends the walk, so row 0 is
    // not even offered, and 8 and 5 stay removed.
    QTest::newRow("refusing the third keeps it and those above")
        << QList<int> { 0, 3, 5, 8 } << "refuseThird" << QList<int> { 5, 8 } << QList<int> { 0, 1, 2 };
}

void TestPhotoList::remove()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, mode);
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, ordinals);

    auto log = std::make_shared<QStringList>();
    IQThumbsViewer list;
    const QList<ItemPtr> items = makeItems(10, log);
    list.addItems(items);
    selectRows(list, selected);
    QSignalSpy counts(&list, &IQThumbsViewer::countChanged);

    QList<int> seenOrdinals;
    IQThumbsViewer::ThumbItemFilter filter;
    if (mode != QLatin1String("none")) {
        filter = [&](ItemPtr, int ordinal, bool *stop) {
            seenOrdinals << ordinal;
            if (mode == QLatin1String("refuse") || (mode == QLatin1String("refuseThird") && ordinal == 2))
                return false;
            if (mode == QLatin1String("stop"))
                *stop = true;
            return true;
        };
    }
    list.removeSelectedItems(filter);

    QCOMPARE(seenOrdinals, ordinals);
    // One signal is expected in every case, even when the filter refuses at once and nothing is
    // removed.
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 10 - int(removed.size()));
    QStringList expected;
    for (int i = 0; i < items.size(); ++i) {
        if (!removed.contains(i))
            expected << items[i]->id();
    }
    QStringList remaining;
    // A null entry becomes an empty string, so it shows up as a mismatch instead of crashing the
    // test.
    for (const ItemPtr &item : list.items(false))
        remaining << (item ? item->id() : QString());
    QCOMPARE(remaining, expected);
}

void TestPhotoList::removeReentryIsIgnored()
{
    auto log = std::make_shared<QStringList>();
    IQThumbsViewer list;
    const QList<ItemPtr> items = makeItems(10, log);
    list.addItems(items);
    selectRows(list, { 1, 3, 5, 8 });

    // Remove pressed again while the first removal processes its events.
    int nested = 0;
    // A zero timer fires only when events are processed, so it lands inside the removal below. The
    // count of nested calls proves that this really happened.
    QTimer::singleShot(0, &list, [&] {
        ++nested;
        list.removeSelectedItems({});
    });
    list.removeSelectedItems({});
    QCOMPARE(nested, 1);

    QStringList remaining;
    for (const ItemPtr &item : list.items(false))
        remaining << item->id();
    QStringList expected;
    for (int i : { 0, 2, 4, 6, 7, 9 })
        expected << items[i]->id();
    // The outer call must finish its own four rows, and the nested one must not take others: 10 -
    // 4 leaves six.
    QCOMPARE(remaining, expected);
    QCOMPARE(list.count(), 6);
}

void TestPhotoList::listDeletedDuringItsLoops_data()
{
    QTest::addColumn<QString>("loop");
    QTest::newRow("adding") << "add";
    QTest::newRow("thumbnails") << "thumbs";
    QTest::newRow("removing") << "remove";
}

// Deletes the list from a timer while one of its own loops is processing events. After that the
// loop must not touch the list, and control must return here normally.
void TestPhotoList::listDeletedDuringItsLoops()
{
    QFETCH(QString, loop);
    auto log = std::make_shared<QStringList>();
    // Ownership passes from the unique pointer to the timer, which deletes the list. The QPointer
    // turns null at that moment, which is how the test sees that the deletion took place.
    QPointer<IQThumbsViewer> list = shownList(4, 3).release();
    // The amount decides which loop is interrupted. With 250 entries the deletion comes before any
    // thumbnail is requested; with 30 it comes during the thumbnail loop, after the first one.
    const QList<ItemPtr> items = makeItems(loop == QLatin1String("add") ? 250 : 30, log);
    if (loop == QLatin1String("remove")) {
        list->addItems(items);
        list->selectAll();
    }
    log->clear();

    QTimer::singleShot(0, [&list] { delete list.data(); });
    if (loop == QLatin1String("remove"))
        list->removeSelectedItems({});
    else
        list->addItems(items);

    QVERIFY(list.isNull());
    if (loop == QLatin1String("thumbs"))
        QCOMPARE(log->size(), 1); // the loop stopped after the thumbnail during which it went away
    else if (loop == QLatin1String("add"))
        QVERIFY(log->isEmpty()); // deleted before any row was shown
    for (const ItemPtr &item : items)
        QVERIFY(!item->id().isEmpty()); // the caller's entries outlive the list

    // Thumbnail loading is shared by all lists; the next one must still work.
    auto next = shownList(4, 3);
    next->addItems(makeItems(8, log));
    QCOMPARE(loadedRows(*next), rangeSet(0, 7));
}

void TestPhotoList::itemsAndSelection()
{
    auto log = std::make_shared<QStringList>();
    IQThumbsViewer list;
    const QList<ItemPtr> items = makeItems(6, log);
    list.addItems(items);
    QCOMPARE(list.items(false), items); // the very objects
    QCOMPARE(list.itemAtRow(2), items[2]);
    QCOMPARE(list.itemForId(items[4]->id()), items[4]);
    QVERIFY(!list.itemForId(QStringLiteral("no such id")));
    QVERIFY(!list.itemAtRow(6));

    selectRows(list, { 1, 4, 2 });
    // selectedItems() returns the selection's source indexes in reverse, which need not be row
    // order. The expected list is therefore built from the selection itself instead of being
    // written out.
    const QModelIndexList order = qobject_cast<QSortFilterProxyModel *>(list.model())
                                      ->mapSelectionToSource(list.selectionModel()->selection())
                                      .indexes();
    QList<ItemPtr> expected;
    for (auto it = order.crbegin(); it != order.crend(); ++it)
        expected << items[it->row()];
    QCOMPARE(list.selectedItems(), expected);
    QCOMPARE(list.selectedCount(), 3);

    QSignalSpy selections(&list, &IQThumbsViewer::selectionCountChanged);
    list.invertSelection();
    QCOMPARE(list.selectedCount(), 3);
    std::set<int> rows;
    for (const QModelIndex &index : list.selectionModel()->selectedIndexes())
        rows.insert(index.row());
    QCOMPARE(rows, (std::set<int> { 0, 3, 5 }));
    QCOMPARE(selections.last().at(0).toInt(), 3);

    // Navigation over source rows.
    list.setCurrentPosition(-4);
    QCOMPARE(list.currentPosition(), 0);
    QCOMPARE(list.nextPosition(), 1);
    list.setCurrentPosition(5);
    QCOMPARE(list.nextPosition(), -1);
    QCOMPARE(list.previousPosition(), 4);
    QCOMPARE(list.lastPosition(), 5);
    for (int i = 0; i < 20; ++i)
        QVERIFY(list.randomPosition() >= 0 && list.randomPosition() < 6);

    // One row made with its thumbnail at once, without a count signal.
    QSignalSpy counts(&list, &IQThumbsViewer::countChanged);
    auto extra = std::make_shared<FakeItem>(QStringLiteral("/p/extra.jpg"), log);
    list.addItemWithThumbnail(extra);
    QCOMPARE(list.count(), 7);
    // This list was not shown, so the thumbnail can't have come from loading visible rows; the
    // call made it itself.
    QVERIFY(list.standardItemAtRow(6)->data(IQThumbsViewer::ThumbLoadedRole).toBool());
    QCOMPARE(list.itemAtRow(6), ItemPtr(extra));
    QVERIFY(counts.isEmpty());

    list.setItems(makeItems(2, log));
    QCOMPARE(list.count(), 2);
    // The new first entry has the same path as the old one but another id, so the old id must no
    // longer be found.
    QVERIFY(!list.itemForId(items[0]->id()));
}

void TestPhotoList::sortsByRoles()
{
    auto log = std::make_shared<QStringList>();
    IQThumbsViewer list;
    QList<ItemPtr> items;
    for (const char *name : { "/p/b.jpg", "/p/C.jpg", "/p/a.jpg" })
        items << std::make_shared<FakeItem>(QString::fromLatin1(name), log);
    list.addItems(items);
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(list.model());
    proxy->sort(0);
    QStringList names;
    for (int row = 0; row < proxy->rowCount(); ++row)
        names << proxy->index(row, 0).data().toString();
    // Upper case sorts before lower case here: "C" is code point 67, "a" is 97.
    QCOMPARE(names, (QStringList { "C.jpg", "a.jpg", "b.jpg" })); // by code point

    proxy->setSortRole(IQThumbsViewer::AddedRole);
    proxy->sort(0, Qt::DescendingOrder);
    // Compares times, not entries: the three are created so quickly that their times may be equal,
    // and then their order is not determined by this role.
    QCOMPARE(proxy->index(0, 0).data(IQThumbsViewer::AddedRole).toDateTime(), items.last()->addedTime());
}

// Only the sign of the vertical delta matters. A delta of -8 and one of -1200 both move 120 pixels
// down, while a purely horizontal turn moves nothing.
void TestPhotoList::wheelMovesOneTile_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("move");
    QTest::newRow("one notch down") << -120 << 120;
    QTest::newRow("fast turn down") << -1200 << 120;
    QTest::newRow("fine touchpad down") << -8 << 120;
    QTest::newRow("one notch up") << 120 << -120;
    QTest::newRow("fast turn up") << 960 << -120;
    QTest::newRow("sideways") << 0 << 0;
}

void TestPhotoList::wheelMovesOneTile()
{
    QFETCH(int, delta);
    QFETCH(int, move);
    auto log = std::make_shared<QStringList>();
    auto list = shownList(4, 3);
    list->addItems(makeItems(200, log));
    QScrollBar *bar = list->verticalScrollBar();
    // Leaves room to move either way: 200 entries in four columns make 50 lines, far taller than
    // 1000 pixels.
    bar->setValue(1000);
    const int before = bar->value();
    const QPointF at(50, 50);
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(delta == 0 ? -120 : 0, delta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    QCOMPARE(bar->value() - before, move);
}

void TestPhotoList::contextMenuOnTilesOnly()
{
    auto log = std::make_shared<QStringList>();
    auto list = shownList(4, 3);
    list->addItems(makeItems(5, log));
    QSignalSpy menus(list.get(), &IQThumbsViewer::contextMenu);

    const QRect tile = list->visualRect(list->model()->index(2, 0));
    QContextMenuEvent onTile(QContextMenuEvent::Mouse, tile.center(), list->viewport()->mapToGlobal(tile.center()));
    QApplication::sendEvent(list->viewport(), &onTile);
    QCOMPARE(menus.size(), 1);
    // The menu signal carries an index of the view's own model, unlike the double click signal,
    // which carries a source index.
    QCOMPARE(menus.at(0).at(0).value<QModelIndex>(), list->model()->index(2, 0));

    // Below the second line of tiles there is nothing.
    const QPoint empty(5, list->viewport()->height() - 5);
    // Five entries fill one line and start a second, so a point near the bottom of a three-line
    // viewport hits no tile. The event sent there must not add a second menu signal.
    QVERIFY(!list->indexAt(empty).isValid());
    QContextMenuEvent between(QContextMenuEvent::Mouse, empty, list->viewport()->mapToGlobal(empty));
    QApplication::sendEvent(list->viewport(), &between);
    QCOMPARE(menus.size(), 1);
}

void TestPhotoList::doubleClickSelectsAndReportsSourceIndex()
{
    auto log = std::make_shared<QStringList>();
    auto list = shownList(4, 3);
    list->addItems(makeItems(12, log));
    list->applyFilter(QStringLiteral("photo_0001")); // view row 0 is source row 1
    // Lifting the filter makes view and source rows agree again, so row 5 means the same entry in
    // both.
    list->applyFilter(QString());
    // Two rows are selected beforehand to show that the double click replaces the selection
    // instead of adding to it.
    selectRows(*list, { 0, 1 });
    QSignalSpy clicks(list.get(), &QAbstractItemView::doubleClicked);
    QSignalSpy activations(list.get(), &QAbstractItemView::activated);

    const QPoint at = list->visualRect(list->model()->index(5, 0)).center();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(list->selectedCount(), 1);
    QCOMPARE(list->selectionModel()->selectedIndexes().first().row(), 5);
    QCOMPARE(clicks.size(), 1);
    const QModelIndex reported = clicks.at(0).at(0).value<QModelIndex>();
    // The row numbers are equal here, so only the model shows that the index was mapped to the
    // source.
    QVERIFY(reported.model() != list->model()); // a source-model index
    QCOMPARE(reported.row(), 5);
    QVERIFY(activations.isEmpty()); // handled as a press: no activation, no editing
}

// The moc output is included below because the Q_OBJECT class is defined in a source file, not in
// a header.
ZT_TEST_MAIN(TestPhotoList)
#include "tst_photolist.moc"
