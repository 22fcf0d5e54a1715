/*
 * Tests the property panel a picture item offers and the panel shown for a selection of several
 * items. For a picture, the panel reads its values from the item's effects when it is created;
 * afterwards its controls make the item emit signals, which the tests count with spies. The panel
 * comes from the item itself, through the helper sectionOf. The selection panel is built directly
 * from a list of items and checked for its text and its remove signal.
 */
#include "finetunewidget.h"
#include "picturecontent.h"
#include "pictureproperties.h"
#include "qcontinuesslider.h"
#include "selectionproperties.h"
#include "testcontent.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// Passes ownership of the panel to the caller. If the item offers anything but the one expected
// section, the widgets are deleted and null is returned, which callers catch with QVERIFY. Callers
// create the picture first, so the panel is destroyed before the item it belongs to.
std::unique_ptr<PictureProperties> sectionOf(PictureContent &item)
{
    const QMap<QString, QWidget *> sections = item.extraPropertySections();
    if (sections.keys() != QStringList { QStringLiteral("Fine-tuning") }) {
        qDeleteAll(sections);
        return nullptr;
    }
    return std::unique_ptr<PictureProperties>(qobject_cast<PictureProperties *>(sections.first()));
}

// Only the size matters to the tests, so the picture is plain gray. The empty path means that no
// file is behind it.
std::unique_ptr<PictureContent> pictureOf(const QSize &size)
{
    auto item = std::make_unique<PictureContent>(false, nullptr, 0, nullptr);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    item->loadImage(QString(), image, false, false, false);
    return item;
}

QList<QContinuesSlider *> sliders(const PictureProperties &panel)
{
    return panel.finetuneWidget->findChildren<QContinuesSlider *>();
}

} // namespace

class TestPictureProperties : public QObject
{
    Q_OBJECT

private slots:
    void pictureForm();
    void tracking_data();
    void tracking();
    void loadsSlotsSilently();
    void forwardsFinetune_data();
    void forwardsFinetune();
    void mirrorButtons();
    void withoutPicture();
    void selectionForm();
    void selectionCount_data();
    void selectionCount();
    void selectionRemove();
};

void TestPictureProperties::pictureForm()
{
    PictureProperties panel;
    QCOMPARE(panel.label->text(), QStringLiteral("Mirror"));
    for (PixmapButton *button : { panel.flipButn, panel.invertButn }) {
        QCOMPARE(button->size(), QSize(24, 24));
        QVERIFY(!button->pixmap().isNull());
    }
    QCOMPARE(panel.flipButn->toolTip(), QStringLiteral("Flip Horizontal"));
    QCOMPARE(panel.invertButn->toolTip(), QStringLiteral("Flip Vertical"));
    QCOMPARE(panel.finetuneWidget->parentWidget(), panel.enhancementWidget);
}

void TestPictureProperties::tracking_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("tracking");
    // 2000 x 2000 is exactly 4,000,000 pixels and already turns tracking off, while 1999 x 2000,
    // or 3,998,000, keeps it on. The two rows pin the limit from both sides.
    QTest::newRow("4,000,000 pixels") << QSize(2000, 2000) << false;
    QTest::newRow("one row fewer") << QSize(1999, 2000) << true;
}

void TestPictureProperties::tracking()
{
    QFETCH(QSize, size);
    QFETCH(bool, tracking);
    const auto picture = pictureOf(size);
    const auto panel = sectionOf(*picture);
    QVERIFY(panel);
    const QList<QContinuesSlider *> all = sliders(*panel);
    // One slider for each of the six fine-tuning values. Without this count, an empty list would
    // let the loop below pass unnoticed.
    QCOMPARE(all.size(), 6);
    for (const QContinuesSlider *slider : all)
        QCOMPARE(slider->tracking, tracking);
}

void TestPictureProperties::loadsSlotsSilently()
{
    const auto picture = pictureOf(QSize(30, 20));
    // The effects have to be applied before the panel exists, because the test is about the values
    // it picks up on creation.
    picture->applyEffect(PictureEffect { 19, 6500, QRect(), false });
    picture->applyEffect(PictureEffect { 15, -42.7, QRect(), false });
    // The spies are connected before the panel is made, so a signal sent while it fills its
    // controls would be counted. Such a signal would look like a change made by the user.
    QSignalSpy temperature(picture.get(), &PictureContent::temperature);
    QSignalSpy saturation(picture.get(), &PictureContent::saturation);
    const auto panel = sectionOf(*picture);
    QVERIFY(panel);
    QCOMPARE(panel->findChild<QSpinBox *>("temperatureSpinBox")->value(), 6500);
    QCOMPARE(panel->findChild<QContinuesSlider *>("temperatureSlider")->value(), 6500);
    // The fraction is cut off towards zero: -42.7 shows as -42, where rounding would give -43.
    QCOMPARE(panel->findChild<QSpinBox *>("saturationSpinBox")->value(), -42);
    // No tint effect was applied, so the control shows its default of 10 and not the value of an
    // unused slot.
    QCOMPARE(panel->findChild<QSpinBox *>("tintSpinBox")->value(), 10);
    QCOMPARE(temperature.count(), 0);
    QCOMPARE(saturation.count(), 0);
}

void TestPictureProperties::forwardsFinetune_data()
{
    // The number serves twice, as the FinetuneType given to the widget and as the index of the
    // matching slot in the item's effects.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("value");
    QTest::newRow("saturation") << 0 << QByteArray(SIGNAL(saturation(int))) << -30;
    QTest::newRow("contrast") << 1 << QByteArray(SIGNAL(contrast(int))) << 20;
    QTest::newRow("brightness") << 2 << QByteArray(SIGNAL(brightness(int))) << 55;
    QTest::newRow("sharpness") << 3 << QByteArray(SIGNAL(sharpness(int))) << 70;
    QTest::newRow("temperature") << 4 << QByteArray(SIGNAL(temperature(int))) << 8000;
    QTest::newRow("tint") << 5 << QByteArray(SIGNAL(tint(int))) << -100;
}

void TestPictureProperties::forwardsFinetune()
{
    QFETCH(int, type);
    QFETCH(QByteArray, signal);
    QFETCH(int, value);
    const auto picture = pictureOf(QSize(30, 20));
    const auto panel = sectionOf(*picture);
    QVERIFY(panel);
    QSignalSpy spy(picture.get(), signal.constData());
    // A fine-tuning change must not reach the mirror signals, which leave through the same item.
    QSignalSpy flips(picture.get(), &PictureContent::flipHorizontally);
    panel->finetuneWidget->setValue(FinetuneWidget::FinetuneType(type), value, false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), value);
    // The item only asks; the canvas applies.
    QCOMPARE(picture->effects().at(type)->enabled, false);
    QCOMPARE(flips.count(), 0);
}

void TestPictureProperties::mirrorButtons()
{
    const auto picture = pictureOf(QSize(30, 20));
    const auto panel = sectionOf(*picture);
    QVERIFY(panel);
    QSignalSpy horizontal(picture.get(), &PictureContent::flipHorizontally);
    QSignalSpy vertical(picture.get(), &PictureContent::flipVertically);
    panel->flipButn->click();
    QCOMPARE(horizontal.count(), 1);
    QCOMPARE(vertical.count(), 0);
    // Counts add up over both clicks, so the horizontal one must still be 1 after the second
    // button.
    panel->invertButn->click();
    QCOMPARE(horizontal.count(), 1);
    QCOMPARE(vertical.count(), 1);
}

void TestPictureProperties::withoutPicture()
{
    PictureContent item(false, nullptr, 0, nullptr);
    const auto panel = sectionOf(item);
    QVERIFY(panel);
    // An item without a picture still offers its section, but disabled and with default values.
    QVERIFY(!panel->isEnabled());
    QCOMPARE(panel->findChild<QSpinBox *>("temperatureSpinBox")->value(), 5000);
    QCOMPARE(panel->findChild<QSpinBox *>("tintSpinBox")->value(), 10);
}

void TestPictureProperties::selectionForm()
{
    SelectionProperties panel({});
    QCOMPARE(panel.titleLabel->text(), QStringLiteral("Selection"));
    QCOMPARE(panel.tRemove->text(), QStringLiteral("Remove"));
    QVERIFY(!panel.tRemove->icon().isNull());
    QCOMPARE(panel.tRemove->minimumWidth(), 190);
    QCOMPARE(panel.tRemove->maximumWidth(), 190);
    QVERIFY(panel.cLabel->wordWrap());
}

// The text says "pictures" only when every selected item is one. A single text among them makes it
// "objects", and the number then covers both kinds: 2 + 1 gives 3.
void TestPictureProperties::selectionCount_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("others");
    QTest::addColumn<QString>("text");
    QTest::newRow("three pictures") << 3 << 0 << "3 pictures selected";
    QTest::newRow("two pictures and a text") << 2 << 1 << "3 objects selected";
    QTest::newRow("no picture") << 0 << 2 << "2 objects selected";
}

void TestPictureProperties::selectionCount()
{
    QFETCH(int, pictures);
    QFETCH(int, others);
    QFETCH(QString, text);
    // A std::vector, since QList cannot hold move-only pointers. It owns the items and is declared
    // before the panel, so they outlive it.
    std::vector<std::unique_ptr<AbstractContent>> items;
    QList<AbstractContent *> contents;
    for (int i = 0; i < pictures + others; ++i) {
        // Pictures come first: with 2 and 1, indexes 0 and 1 are pictures and index 2 is the other
        // item.
        if (i < pictures)
            items.push_back(std::make_unique<PictureContent>(false, nullptr, 0, nullptr));
        else
            items.push_back(std::make_unique<TestContent>(nullptr));
        contents << items.back().get();
    }
    SelectionProperties panel(contents);
    QCOMPARE(panel.cLabel->text(), text);
}

void TestPictureProperties::selectionRemove()
{
    SelectionProperties panel({});
    QSignalSpy removed(&panel, &SelectionProperties::deleteSelection);
    // Watched so that a click on the remove button cannot set off the panel's other signal
    // unnoticed.
    QSignalSpy collated(&panel, &SelectionProperties::collateSelection);
    panel.tRemove->click();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(collated.count(), 0);
}

ZT_TEST_MAIN(TestPictureProperties)
#include "tst_pictureproperties.moc"
