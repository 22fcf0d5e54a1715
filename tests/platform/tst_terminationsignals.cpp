#include "terminationsignals.h"
#include "testmain.h"

#include <QtTest>

#include <csignal>

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void endsTheEventLoop_data();
    void endsTheEventLoop();
};

void TestTerminationSignals::endsTheEventLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestTerminationSignals::endsTheEventLoop()
{
    QFETCH(int, signal);

    const TerminationSignals termination;
    QVERIFY(termination.isActive());
    QSignalSpy received(&termination, &TerminationSignals::received);
    // The application's loop; the signal comes from outside once it runs.
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    QTimer timeout;
    timeout.callOnTimeout([] { QCoreApplication::exit(1); });
    timeout.start(30000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().first().toInt(), signal);
}

ZT_TEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
