/*
 * Checks that the generator gives a known sequence, keeps its draws within 0 to Max, and holds
 * separate state per thread behind srand15() and rand15().
 */
#include "testmain.h"

#include "rand15.h"

#include <thread>

class TestRand15 : public QObject
{
    Q_OBJECT

private slots:
    void knownSequence();
    void perThreadState();
};

void TestRand15::knownSequence()
{
    // The well-known first draws of this generator after seeding with 1.
    const QList<int> expected { 41, 18467, 6334, 26500, 19169 };

    // Not seeded here: a new generator must start as if seeded with 1.
    zt::Rand15 generator;
    QList<int> drawn;
    for (int i = 0; i < expected.size(); ++i)
        drawn.append(generator.next());
    QCOMPARE(drawn, expected);

    generator.seed(1);
    QCOMPARE(generator.next(), 41);

    for (int i = 0; i < 100000; ++i) {
        const int value = generator.next();
        QVERIFY(value >= 0 && value <= zt::Rand15::Max);
    }
}

void TestRand15::perThreadState()
{
    zt::srand15(12345);
    const int mainFirst = zt::rand15();

    // A new thread starts at seed 1 whatever this thread did.
    int threadFirst = -1;
    std::thread worker([&threadFirst] { threadFirst = zt::rand15(); });
    // Joining first makes the worker's write to threadFirst visible here.
    worker.join();
    QCOMPARE(threadFirst, 41);

    // Reseeding must bring back this thread's first draw.
    zt::srand15(12345);
    QCOMPARE(zt::rand15(), mainFirst);
}

ZT_TEST_GUILESS_MAIN(TestRand15)
#include "tst_rand15.moc"
