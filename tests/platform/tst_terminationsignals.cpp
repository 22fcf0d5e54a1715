#include "terminationsignals.h"
#include "testmain.h"

#include <QtTest>

#include <csignal>
#include <sys/types.h>

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void endsTheEventLoop_data();
    void endsTheEventLoop();
    void servedWhileTheThreadIsHeld_data();
    void servedWhileTheThreadIsHeld();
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

void TestTerminationSignals::servedWhileTheThreadIsHeld_data()
{
    QTest::addColumn<QString>("thread");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QProcess::ExitStatus>("status");
    QTest::addColumn<int>("code");
    // A free thread takes the request in its loop and ends in order, with
    // status 0; a held one is ended past the limit by the signal itself.
    QTest::newRow("free, SIGTERM") << "free" << int(SIGTERM) << QProcess::NormalExit << 0;
    // Served, the request lets the closing down take its time.
    QTest::newRow("free, closing down past the limit") << "slow" << int(SIGTERM) << QProcess::NormalExit << 0;
    QTest::newRow("held, SIGTERM") << "held" << int(SIGTERM) << QProcess::CrashExit << int(SIGTERM);
    QTest::newRow("held, SIGINT") << "held" << int(SIGINT) << QProcess::CrashExit << int(SIGINT);
    QTest::newRow("held, SIGHUP") << "held" << int(SIGHUP) << QProcess::CrashExit << int(SIGHUP);
}

void TestTerminationSignals::servedWhileTheThreadIsHeld()
{
    QFETCH(QString, thread);
    QFETCH(int, signal);
    QFETCH(QProcess::ExitStatus, status);
    QFETCH(int, code);

    QProcess child;
    child.start(QStringLiteral(TERMINATION_CHILD), { thread });
    // Waits on the child's own state; a child that never ends is the test's
    // time-out.
    while (!child.canReadLine() && child.state() != QProcess::NotRunning)
        child.waitForReadyRead(-1);
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    ::kill(pid_t(child.processId()), signal);
    child.waitForFinished(-1);
    QCOMPARE(child.state(), QProcess::NotRunning);
    QCOMPARE(child.exitStatus(), status);
    QCOMPARE(child.exitCode(), code);
    QCOMPARE(
        child.readAllStandardOutput().trimmed(), status == QProcess::NormalExit ? QByteArray("served") : QByteArray());
}

ZT_TEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
