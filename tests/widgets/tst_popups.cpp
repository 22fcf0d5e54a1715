/*
 * Tests three kinds of popup: a toast that fades in and hides itself, a bubble whose triangular
 * tip points at an anchor, and an about box built from numbered text entries. Toast tests set
 * content, ratio and hide options before StartShowAnimation(), which places the toast and starts
 * the fade. Bubble placement is checked both as a static calculation and on a constructed popup,
 * with positions worked out from the anchor. The about text is compared as a string first; then
 * real boxes are shown and found again as children of their parent.
 */
#include "testmain.h"

#include "aboutbox.h"
#include "pendingtimers.h"
#include "qtoast.h"
#include "trianglepopupwidget.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QMessageBox>

using Entries = QMap<int, QString>;

class TestPopups : public QObject
{
    Q_OBJECT

private slots:
    void toastFadesInOnlyWhenAnimated();
    void toastReplacesContent();
    void toastPositionRatio_data();
    void toastPositionRatio();
    void toastPlacement_data();
    void toastPlacement();
    void toastHidesItself_data();
    void toastHidesItself();
    void toastTimersDieWithIt();
    void popupPlacement_data();
    void popupPlacement();
    void popupPaintsBodyAndTip();
    void popupMargins();
    void aboutText_data();
    void aboutText();
    void aboutBox();
};

void TestPopups::toastFadesInOnlyWhenAnimated()
{
    QToast toast;
    toast.setContentWidget(new QLabel(QStringLiteral("Saved")));
    toast.show();
    // A fade-in (200 ms) would have raised it by now.
    QVERIFY(zt::test::runTimersDueWithin(300));
    QCOMPARE(toast.fadeOpacity(), 0.0); // plain show() stays invisible

    toast.hide();
    toast.StartShowAnimation();
    QVERIFY(toast.isVisible());
    QTRY_COMPARE(toast.fadeOpacity(), 1.0);
    toast.StartHideAnimation();
    QTRY_VERIFY(toast.isHidden());
    // Hiding ends with the opacity back at 0, so the next fade-in starts from invisible.
    QCOMPARE(toast.fadeOpacity(), 0.0);
}

void TestPopups::toastReplacesContent()
{
    QToast toast;
    toast.setContentWidget(nullptr); // ignored
    QVERIFY(!toast.contentWidget());
    QPointer<QLabel> first = new QLabel(QStringLiteral("one"));
    auto *second = new QLabel(QStringLiteral("two"));
    toast.setContentWidget(first);
    toast.setContentWidget(second);
    QCOMPARE(toast.contentWidget(), second);
    // The toast takes ownership of its content, which is why the labels here are never deleted by
    // hand.
    QCOMPARE(second->parentWidget(), &toast);
    // The old label must leave the layout at once, although it is only deleted when the event loop
    // runs.
    QCOMPARE(toast.layout()->count(), 1);
    QCOMPARE(toast.layout()->itemAt(0)->widget(), second);
    QTRY_VERIFY(first.isNull()); // deleted later
}

void TestPopups::toastPositionRatio_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("storedX");
    QTest::addColumn<double>("storedY");
    // 2.0 is capped at 1, but -0.5 becomes -1 and not 0. toastPlacement() shows that -1 leaves the
    // toast where it is.
    QTest::newRow("out of range") << -0.5 << 2.0 << -1.0 << 1.0;
    QTest::newRow("inside") << 0.25 << 0.75 << 0.25 << 0.75;
    QTest::newRow("edges") << 0.0 << 1.0 << 0.0 << 1.0;
}

void TestPopups::toastPositionRatio()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, storedX);
    QFETCH(double, storedY);
    QToast toast;
    toast.setPositionRatio(x, y);
    QCOMPARE(toast.xRatio(), storedX);
    QCOMPARE(toast.yRatio(), storedY);
}

void TestPopups::toastPlacement_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("topLeft");
    // A 100 x 50 toast over a 400 x 300 parent.
    QTest::newRow("centred") << 0.5 << 0.5 << QPoint(150, 125);
    // The ratio places the toast's centre: x = 0.25 x 400 - 100 / 2 = 50 and y = 0.1 x 300 - 50 /
    // 2 = 5.
    QTest::newRow("quarter") << 0.25 << 0.1 << QPoint(50, 5);
    QTest::newRow("not placed") << -1.0 << 0.5 << QPoint(7, 9);
}

void TestPopups::toastPlacement()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, topLeft);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto *toast = new QToast(&parent);
    toast->setFixedSize(100, 50);
    // An arbitrary starting point, so the "not placed" row can tell an untouched toast from one
    // moved to the origin.
    toast->move(7, 9);
    toast->setPositionRatio(x, y);
    toast->StartShowAnimation();
    QCOMPARE(toast->pos(), topLeft);
}

void TestPopups::toastHidesItself_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("hides");
    QTest::newRow("at once") << 100 << false << true;
    QTest::newRow("fading") << 100 << true << true;
    QTest::newRow("never with 0") << 0 << false << false;
    QTest::newRow("never below 0") << -5 << true << false;
}

void TestPopups::toastHidesItself()
{
    QFETCH(int, interval);
    QFETCH(bool, animated);
    QFETCH(bool, hides);
    // The toast may delete itself, so it is watched through a QPointer that turns null when that
    // happens.
    QPointer<QToast> toast = new QToast;
    toast->setContentWidget(new QLabel(QStringLiteral("Saved")));
    toast->setAutoHideInterval(interval);
    toast->setAnimatedHide(animated);
    toast->setDeleteOnHide(true);
    toast->StartShowAnimation();
    if (hides) {
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 20000); // hidden, then deleted
    } else {
        // Past the 200 ms fade-in nothing has begun to hide it.
        QVERIFY(zt::test::runTimersDueWithin(400));
        QVERIFY(toast && toast->isVisible());
        QCOMPARE(toast->fadeOpacity(), 1.0);
        // This toast never hid, so deleteOnHide never took effect and the test has to free it.
        delete toast;
    }
}

void TestPopups::toastTimersDieWithIt()
{
    // One toast hides through hideAfter(); another is deleted while its hide
    // timers are pending, which must then never reach it (run under ASan to
    // see a stray one).
    QToast kept;
    kept.setAnimatedHide(false);
    kept.StartShowAnimation();
    kept.hideAfter(100);

    auto *dropped = new QToast;
    // Both routes to a pending hide are armed, the automatic interval and hideAfter(), before the
    // toast is deleted.
    dropped->setAutoHideInterval(50);
    dropped->StartShowAnimation();
    dropped->hideAfter(50);
    delete dropped;

    QVERIFY(kept.isVisible());
    // Waiting out the 100 ms of this toast keeps the event loop running past the 50 ms of the
    // deleted one, so a stray timer would get its chance to fire.
    QTRY_VERIFY(kept.isHidden());
}

void TestPopups::popupPlacement_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QRect>("bound");
    QTest::addColumn<QRect>("geometry");
    // A 200 x 100 body with a 15 x 10 triangle.
    const QRect screen(0, 0, 1000, 800);
    const QRect second(1920, 0, 1280, 1024);
    // The height is 100 + 10 for the triangle. The tip is at the bottom centre: x = 500 - 200 / 2
    // = 400 and y = 500 - 110 = 390.
    QTest::newRow("centred above") << QPoint(500, 500) << screen << QRect(400, 390, 200, 110);
    // Centring would give x = -70, so the popup is held 10 px inside the bound and the tip moves
    // along the body.
    QTest::newRow("near the left edge") << QPoint(30, 500) << screen << QRect(10, 390, 200, 110);
    // At x = 10 the tip would be only 5 px from the body's left end. Keeping it 12 px in wins over
    // the 10 px gap: 15 - 12 = 3.
    QTest::newRow("tip near the left end") << QPoint(15, 500) << screen << QRect(3, 390, 200, 110);
    // The bound ends at 1920 + 1280 = 3200, so x = 3200 - 10 - 200 = 2990. The offset of the
    // second screen has to be included.
    QTest::newRow("right edge of a second screen") << QPoint(3150, 500) << second << QRect(2990, 390, 200, 110);
    // At 2990 the tip would lie 205 px in, beyond the 200 px body. The popup shifts right to 3002,
    // which puts the tip at 193.
    QTest::newRow("tip near the right end") << QPoint(3195, 500) << second << QRect(3002, 390, 200, 110);
}

void TestPopups::popupPlacement()
{
    QFETCH(QPoint, anchor);
    QFETCH(QRect, bound);
    QFETCH(QRect, geometry);
    QCOMPARE(TrianglePopupWidget::placement(anchor, QSize(200, 100), QSize(15, 10), bound), geometry);
    // The constructor takes no triangle size, so matching the static result also pins its default
    // to 15 x 10.
    TrianglePopupWidget popup(anchor, QSize(200, 100), bound);
    QCOMPARE(popup.geometry(), geometry);
}

void TestPopups::popupPaintsBodyAndTip()
{
    TrianglePopupWidget popup(QPoint(500, 500), QSize(200, 100), QRect(0, 0, 1000, 800));
    popup.setColor(Qt::red);
    QImage image(popup.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from transparent makes alpha 0 mean that nothing was painted there.
    image.fill(Qt::transparent);
    popup.render(&image);
    // The tip sits at the anchor, 100 px in from the popup's left edge.
    QCOMPARE(image.pixelColor(100, 105).red(), 255);
    QCOMPARE(image.pixelColor(100, 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(20, 105).alpha(), 0); // beside the triangle
    QVERIFY(image.pixelColor(0, 0).alpha() < 255); // rounded corner
}

void TestPopups::popupMargins()
{
    TrianglePopupWidget popup(QPoint(500, 500), QSize(200, 100), QRect(0, 0, 1000, 800));
    popup.setContentMargins(1, 2, 3, 4); // no layout yet: nothing happens
    QVERIFY(!popup.layout());
    popup.addWidget(new QLabel(QStringLiteral("a")));
    popup.addWidget(new QLabel(QStringLiteral("b")));
    // The first addWidget() creates the layout. Its bottom margin is 10 plus the 10 px triangle,
    // so content stays clear of the tip; setContentMargins() adds the same 10 below, turning 4
    // into 14.
    QCOMPARE(popup.layout()->contentsMargins(), QMargins(10, 10, 10, 20));
    QCOMPARE(popup.layout()->count(), 2);
    popup.setContentMargins(1, 2, 3, 4);
    QCOMPARE(popup.layout()->contentsMargins(), QMargins(1, 2, 3, 14));
}

void TestPopups::aboutText_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("text");
    // The two line breaks are written whatever the entries hold: one after the version, one before
    // the notice.
    QTest::newRow("empty") << Entries {} << "<h3>About</h3><br><br>";
    QTest::newRow("empty heading") << Entries { { 0, QString() } } << "<h3>About</h3><br><br>";
    // Entry 5 names the icon and must not show up in the text.
    QTest::newRow("everything") << Entries { { 0, "Name" }, { 1, "Version: 1.0" }, { 2, "<a href='h'>h</a>" },
        { 3, "<a href='s'>s</a>" }, { 4, "Notice" }, { 5, ":/x.png" } }
                                << "<h3>Name</h3>Version: 1.0<br><p><b>HomePage</b><br><a href='h'>h</a></p>"
                                   "<p><b>Support</b><br><a href='s'>s</a></p><br><p>Notice</p>";
    QTest::newRow("empty entries leave their paragraphs out") << Entries { { 0, "Name" }, { 2, "" }, { 3, "S" },
        { 4, "" } } << "<h3>Name</h3><br><p><b>Support</b><br>S</p><br>";
}

void TestPopups::aboutText()
{
    QFETCH(Entries, entries);
    QFETCH(QString, text);
    QCOMPARE(aboutBoxText(entries), text);
}

void TestPopups::aboutBox()
{
    QWidget parent;
    parent.show();
    showAboutBox(&parent, Entries { { 0, "Zenvoro Tarmeno" }, { 5, ":/data/icon_tarmeno.png" } });
    showAboutBox(&parent, Entries { { 5, ":/data/no-such-icon.png" } });
    // showAboutBox() returns without waiting for the user, so both boxes exist here, in creation
    // order.
    const QList<QMessageBox *> boxes = parent.findChildren<QMessageBox *>();
    QCOMPARE(boxes.size(), 2);

    QMessageBox *withIcon = boxes.at(0);
    QCOMPARE(withIcon->windowTitle(), QStringLiteral("Zenvoro Tarmeno"));
    QVERIFY(withIcon->isVisible());
    QVERIFY(!withIcon->isModal());
    QVERIFY(!withIcon->iconPixmap().isNull());
    // The icon's pixel ratio follows the screen up to 2: a ratio of 1.5 stays 1.5, while 3 becomes
    // 2.
    QCOMPARE(withIcon->iconPixmap().devicePixelRatio(), qMin(2.0, withIcon->devicePixelRatioF()));
    QCOMPARE(withIcon->buttons().size(), 1);
    QVERIFY(!withIcon->buttons().first()->isVisible());

    QMessageBox *noIcon = boxes.at(1);
    // Only the heading falls back to "About". The window title stays empty without entry 0.
    QVERIFY(noIcon->windowTitle().isEmpty());
    QVERIFY(noIcon->iconPixmap().isNull());
    QVERIFY(noIcon->text().startsWith(QLatin1String("<h3>About</h3>")));

    // Escape closes it (the hidden Ok button stays the escape button) and
    // the box deletes itself.
    QPointer<QMessageBox> guard = withIcon;
    QTest::keyClick(withIcon, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
}

ZT_TEST_MAIN(TestPopups)
#include "tst_popups.moc"
