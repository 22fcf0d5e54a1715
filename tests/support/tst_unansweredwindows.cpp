#include "testmain.h"

#include <QProcess>

// A window nobody answers fails the test that meets it, with its title and
// text, and the tests after it still run: nothing waits on it for ever.
class TestUnansweredWindows : public QObject
{
    Q_OBJECT

private slots:
    void closedAndFailed()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZT_UNANSWERED_PATIENCE_MS"), QStringLiteral("300"));
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(UNANSWERED_CHILD), QStringList());
        QVERIFY(child.waitForStarted());
        // A guard against a hang, far beyond the second this takes.
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QVERIFY2(output.contains(QStringLiteral("FAIL!  : Unanswered::boxNobodyAnswers()")), qPrintable(output));
        QVERIFY2(
            output.contains(QStringLiteral("QMessageBox \"Loading error\": The file is gone.")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : Unanswered::laterTestsStillRun()")), qPrintable(output));
    }
};

ZT_TEST_GUILESS_MAIN(TestUnansweredWindows)
#include "tst_unansweredwindows.moc"
