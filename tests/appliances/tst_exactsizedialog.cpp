/*
 * Checks a dialog that asks for a width and a height, driving it through its two spin boxes, its
 * button box and window events. Each test builds its own dialog on the stack, so no state passes
 * between tests. The tests that depend on focus or on how the dialog ends first wait for the
 * window to become active, because keyboard focus belongs to the active window.
 */
#include "exactsizedialog.h"
#include "testmain.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class TestExactSizeDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void presetIsClamped_data();
    void presetIsClamped();
    void ending_data();
    void ending();
    void tabOrder();
};

void TestExactSizeDialog::form()
{
    ExactSizeDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Canvas Size"));
    QCOMPARE(dialog.size(), QSize(250, 149));
    QCOMPARE(dialog.widthSpinBox()->value(), 400);
    QCOMPARE(dialog.heightSpinBox()->value(), 400);
    for (const char *name : { "label_3", "label_4" })
        QCOMPARE(dialog.findChild<QLabel *>(QLatin1String(name))->text(), QStringLiteral("[400,20000]"));
}

// QtTest runs this before presetIsClamped and then calls that test once per row.
void TestExactSizeDialog::presetIsClamped_data()
{
    QTest::addColumn<QSize>("preset");
    QTest::addColumn<QSize>("shown");

    // Each side is clamped on its own: 250 and 180 both rise to 400, while in the next row 25000
    // drops to 20000 and 900 stays.
    QTest::newRow("both too small") << QSize(250, 180) << QSize(400, 400);
    QTest::newRow("width too large") << QSize(25000, 900) << QSize(20000, 900);
    QTest::newRow("at the limits") << QSize(400, 20000) << QSize(400, 20000);
}

void TestExactSizeDialog::presetIsClamped()
{
    QFETCH(QSize, preset);
    QFETCH(QSize, shown);

    ExactSizeDialog dialog;
    dialog.widthSpinBox()->setValue(preset.width());
    dialog.heightSpinBox()->setValue(preset.height());
    QCOMPARE(QSize(dialog.widthSpinBox()->value(), dialog.heightSpinBox()->value()), shown);
}

void TestExactSizeDialog::ending_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    QTest::newRow("Ok") << "ok" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
    QTest::newRow("window closed") << "close" << int(QDialog::Rejected);
}

void TestExactSizeDialog::ending()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    ExactSizeDialog dialog;
    // -1 is neither Accepted (1) nor Rejected (0), so a dialog that never emits finished fails the
    // comparison below.
    int finished = -1;
    connect(&dialog, &QDialog::finished, this, [&finished](int code) { finished = code; });
    // open() returns at once, where exec() would block in its own event loop before the test could
    // press anything.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (how == QLatin1String("ok"))
        buttons->button(QDialogButtonBox::Ok)->click();
    else if (how == QLatin1String("cancel"))
        buttons->button(QDialogButtonBox::Cancel)->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog.widthSpinBox(), Qt::Key_Escape);
    else
        dialog.close();

    QCOMPARE(finished, result);
    QVERIFY(!dialog.isVisible());
}

void TestExactSizeDialog::tabOrder()
{
    ExactSizeDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.widthSpinBox()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), dialog.widthSpinBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.heightSpinBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Only the button box is checked, not which of its buttons, since their order follows the
    // platform's style.
    QCOMPARE(QApplication::focusWidget()->parentWidget(), dialog.findChild<QDialogButtonBox *>());
}

ZT_TEST_MAIN(TestExactSizeDialog)
#include "tst_exactsizedialog.moc"
