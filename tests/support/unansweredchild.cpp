// A test that meets a message box it does not answer, then one more test: run
// by tst_unansweredwindows, which checks that the first fails and the second
// still runs.
#include "testmain.h"

#include <QMessageBox>

class Unanswered : public QObject
{
    Q_OBJECT

private slots:
    void boxNobodyAnswers()
    {
        QMessageBox::critical(nullptr, QStringLiteral("Loading error"), QStringLiteral("The file is gone."));
    }
    void laterTestsStillRun() { QVERIFY(QApplication::activeModalWidget() == nullptr); }
};

ZT_TEST_MAIN(Unanswered)
#include "unansweredchild.moc"
