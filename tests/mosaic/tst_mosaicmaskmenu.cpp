/*
 * Checks the menu from which a user picks a mosaic mask, the style that enlarges its icons and the
 * masks made from the built-in templates. The menu carries a template's number in its action's
 * data, and MosaicMask::fromTemplate() turns such a number into a one-bit image. The style is set
 * on the templates submenu alone, so the tests compare it with both the application's style and
 * Qt's common style.
 */
#include "testmain.h"

#include "iqmenuiconsizestyle.h"
#include "mosaicmask.h"
#include "mosaicmaskmenu.h"

#include <QCommonStyle>
#include <QMenu>

class TestMosaicMaskMenu : public QObject
{
    Q_OBJECT

private slots:
    void entries();
    void templateIconsAreLarge();
    void otherMetricsAreTheCommonStyles_data();
    void otherMetricsAreTheCommonStyles();
    void templateMasks_data();
    void templateMasks();
};

void TestMosaicMaskMenu::entries()
{
    MosaicMaskMenu menu;
    const QList<QAction *> top = menu.actions();
    QCOMPARE(top.size(), 3);
    QCOMPARE(top.at(0)->menu(), menu.templatesMenu());
    QCOMPARE(top.at(0)->text(), QStringLiteral("Templates"));
    QCOMPARE(top.at(1), menu.localMaskAction());
    QCOMPARE(top.at(1)->text(), QStringLiteral("Local Mask (PNG)"));
    QCOMPARE(top.at(2), menu.restoreAction());
    QCOMPARE(top.at(2)->text(), QStringLiteral("Restore to original"));

    // Templates 2 to 8 in order, icons only; the first is the whole square.
    const QList<QAction *> templates = menu.templateActions();
    QCOMPARE(templates.size(), 7);
    for (int i = 0; i < templates.size(); ++i) {
        // The position in the list is two less than the template number, so code that handles a
        // choice must read data() and not the index.
        QCOMPARE(templates.at(i)->data().toInt(), i + 2);
        QVERIFY(templates.at(i)->text().isEmpty());
        QVERIFY(!templates.at(i)->icon().isNull());
        // Applications can hide icons in menus, and these entries have no text, so without this
        // setting they would be blank.
        QVERIFY(templates.at(i)->isIconVisibleInMenu());
    }
}

void TestMosaicMaskMenu::templateIconsAreLarge()
{
    MosaicMaskMenu menu;
    QMenu *templates = menu.templatesMenu();
    QCOMPARE(templates->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, templates), 30);
    // The menu's own entries keep the application's icon size.
    QCOMPARE(menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu),
        QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize));

    // A template's icon fills a 30 x 30 box in the open submenu.
    templates->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(templates));
    const QRect entry = templates->actionGeometry(templates->actions().first());
    QVERIFY2(entry.height() >= 30, qPrintable(QString::number(entry.height())));
    templates->hide();
}

void TestMosaicMaskMenu::otherMetricsAreTheCommonStyles_data()
{
    // Metrics in which the common style and the application's (Fusion) differ.
    QTest::addColumn<int>("metric");
    QTest::newRow("menu frame") << int(QStyle::PM_MenuPanelWidth);
    QTest::newRow("submenu overlap") << int(QStyle::PM_SubMenuOverlap);
}

void TestMosaicMaskMenu::otherMetricsAreTheCommonStyles()
{
    QFETCH(int, metric);
    IQMenuIconSizeStyle style;
    QCommonStyle common;
    const auto m = QStyle::PixelMetric(metric);
    // Guards the test itself: if the two styles agreed on this metric, the next line could not
    // tell which of them the answer came from.
    QVERIFY(QApplication::style()->pixelMetric(m) != common.pixelMetric(m));
    QCOMPARE(style.pixelMetric(m), common.pixelMetric(m));
}

void TestMosaicMaskMenu::templateMasks_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("cornersOpaque");
    QTest::newRow("1: the whole square") << 1 << true;
    QTest::newRow("7: heart") << 7 << false;
    QTest::newRow("8: star") << 8 << false;
}

void TestMosaicMaskMenu::templateMasks()
{
    QFETCH(int, n);
    QFETCH(bool, cornersOpaque);
    const QImage mask = MosaicMask::fromTemplate(n);
    QCOMPARE(mask.size(), QSize(300, 300));
    QCOMPARE(mask.depth(), 1);
    // White keeps: the centre of every shape, the corners only for the square.
    const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(qGray(grey.pixel(150, 150)), 255);
    QCOMPARE(qGray(grey.pixel(2, 2)), cornersOpaque ? 255 : 0);
    QCOMPARE(qGray(grey.pixel(297, 297)), cornersOpaque ? 255 : 0);
    // Valid numbers are 1 to 8. The neighbours on both sides give a null image, which the
    // generator treats as no mask.
    QVERIFY(MosaicMask::fromTemplate(0).isNull());
    QVERIFY(MosaicMask::fromTemplate(9).isNull());
}

ZT_TEST_MAIN(TestMosaicMaskMenu)
#include "tst_mosaicmaskmenu.moc"
