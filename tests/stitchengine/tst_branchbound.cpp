#include "testmain.h"

#include "branchbound.h"

#include <QList>

namespace {

struct Step
{
    int photo = 0;
    double cost = 0.0;
};

// Links between every two photos, costs[from * photos + to]; the options
// after a photo are all the others in index order. Like the arrangement
// searches it keeps a complete order only when it is cheaper than the best.
struct MatrixProvider
{
    int photos = 0;
    QList<double> costs;
    std::vector<Step> options;
    QList<int> best;
    int completions = 0;

    const std::vector<Step> &Options(const std::vector<Step> &order)
    {
        options.clear();
        const int from = order.back().photo;
        for (int to = 0; to < photos; ++to)
            if (to != from)
                options.push_back(Step { to, costs[from * photos + to] });
        return options;
    }
    void Complete(const std::vector<Step> &order, double cost, PanoBranchAndBound<Step> &search)
    {
        ++completions;
        if (!(cost < search.best))
            return;
        search.best = cost;
        best.clear();
        for (const Step &step : order)
            best.append(step.photo);
    }
};

} // namespace

class TestBranchBound : public QObject
{
    Q_OBJECT

private slots:
    void findsTheCheapestOrder_data();
    void findsTheCheapestOrder();
    void cancelStopsTheSearch();
};

void TestBranchBound::findsTheCheapestOrder_data()
{
    QTest::addColumn<int>("photos");
    QTest::addColumn<QList<double>>("costs");
    QTest::addColumn<qint64>("maxExpansions");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<double>("cost");
    QTest::addColumn<int>("completions");
    // 0 -> 1 is the cheapest first link, but 0 -> 2 -> 1 the cheapest order.
    const QList<double> greedyTrap { 0, 1, 2, 99, 0, 10, 99, 1, 0 };
    QTest::newRow("not the greedy order") << 3 << greedyTrap << qint64(100) << QList<int> { 0, 2, 1 } << 3.0 << 2;
    QTest::newRow("out of placements: the best so far")
        << 3 << greedyTrap << qint64(3) << QList<int> { 0, 1, 2 } << 11.0 << 1;
    // Ties with the best are explored, but the first of equal orders stays.
    QTest::newRow("equal costs: the first order")
        << 3 << QList<double> { 0, 1, 1, 1, 0, 1, 1, 1, 0 } << qint64(100) << QList<int> { 0, 1, 2 } << 2.0 << 2;
    // 0 -> 2 already costs more than the whole of 0 -> 1 -> 2.
    QTest::newRow("a dearer branch is cut")
        << 3 << QList<double> { 0, 1, 5, 99, 0, 1, 99, 1, 0 } << qint64(100) << QList<int> { 0, 1, 2 } << 2.0 << 1;
    // Three complete orders, each cheaper than the one before, lead to the
    // fourth: 0 1 2 3 (15), 0 1 3 2 (14), 0 2 1 3 (11), 0 2 3 1 (6).
    const QList<double> fourPhotos { 0, 4, 1, 9, 9, 0, 9, 1, 9, 9, 0, 2, 9, 3, 9, 0 };
    QTest::newRow("four photos") << 4 << fourPhotos << qint64(100) << QList<int> { 0, 2, 3, 1 } << 6.0 << 4;
}

void TestBranchBound::findsTheCheapestOrder()
{
    QFETCH(int, photos);
    QFETCH(QList<double>, costs);
    QFETCH(qint64, maxExpansions);
    MatrixProvider provider { photos, costs, {}, {}, 0 };
    std::int64_t expansions = 0;
    int reports = 0;
    PanoBranchAndBound<Step> search(photos, expansions, maxExpansions, 1, [&reports](double) {
        ++reports;
        return false;
    });
    QVERIFY(search.Run(provider, 0));
    QTEST(provider.best, "order");
    QTEST(search.best, "cost");
    QTEST(provider.completions, "completions");
    QVERIFY(expansions <= maxExpansions);
    QCOMPARE(reports, int(expansions));
}

void TestBranchBound::cancelStopsTheSearch()
{
    MatrixProvider provider { 3, { 0, 1, 1, 1, 0, 1, 1, 1, 0 }, {}, {}, 0 };
    std::int64_t expansions = 0;
    QList<double> asked;
    PanoBranchAndBound<Step> search(3, expansions, 100, 1, [&asked](double percent) {
        asked.append(percent);
        return true;
    });
    search.percent = 42.0;
    QVERIFY(!search.Run(provider, 0));
    QCOMPARE(asked, QList<double> { 42.0 });
    QCOMPARE(expansions, std::int64_t(1));
    QCOMPARE(provider.completions, 0);
}

ZT_TEST_GUILESS_MAIN(TestBranchBound)
#include "tst_branchbound.moc"
