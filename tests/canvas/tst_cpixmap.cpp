#include "cpixmap.h"
#include "renderscratch.h"
#include "residentpeak.h"
#include "testmain.h"
#include "testpictures.h"

#include "availablememory.h"

#include <QBitmap>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace TestPictures;

namespace {

using Step = std::function<void(CPixmap &)>;

PictureEffect effect(int type, double param = 0)
{
    return PictureEffect { type, param, QRect(), false };
}

Step apply(int type, double param = 0)
{
    return [=](CPixmap &pixmap) { pixmap.applyEffect(effect(type, param)); };
}

PictureEffectList records(const QList<PictureEffect> &effects)
{
    PictureEffectList list;
    for (const PictureEffect &e : effects)
        list.append(QSharedPointer<PictureEffect>::create(e));
    return list;
}

Step setMask(const QImage &mask)
{
    return [=](CPixmap &pixmap) { pixmap.setAlphaMask(mask); };
}

// Keeps the left or the right half of the test picture.
const QImage leftHalf = mask(13, 9, [](int x, int) { return x < 6; });
const QImage rightHalf = mask(13, 9, [](int x, int) { return x >= 6; });

QImage shown(const CPixmap &pixmap)
{
    return visible(pixmap.toImage());
}

QImage rendered(const QImage &source, const QList<Step> &steps)
{
    CPixmap pixmap(source);
    for (const Step &step : steps)
        step(pixmap);
    return shown(pixmap);
}

struct SlotState
{
    double param;
    bool enabled;
    bool operator==(const SlotState &) const = default;
};

QList<SlotState> slotStates(const CPixmap &pixmap)
{
    QList<SlotState> states;
    for (const auto &record : pixmap.effects())
        states.append({ record->param, record->enabled });
    return states;
}

bool refuseEverything(std::int64_t)
{
    return false;
}

// As the busy dialog runs the work: on a thread of its own.
void runOnThread(const std::function<void()> &work)
{
    std::thread(work).join();
}

// The effects of a camera photo as a project gives them: every fine-tune
// value on.
PictureEffectList cameraRecords()
{
    return records({ { 15, 20, QRect(), true }, { 16, 10, QRect(), true }, { 17, -5, QRect(), true },
        { 18, 30, QRect(), true }, { 19, 5600, QRect(), true }, { 20, 12, QRect(), true } });
}

PictureEffectList flipRecords()
{
    return records({ { 1, 0, QRect(), true }, { 2, 0, QRect(), true } });
}

// A picture whose pixels the test does not share.
using MakePixmap = std::function<std::unique_ptr<CPixmap>()>;

MakePixmap fromImage(const QImage &image)
{
    return [image] { return std::make_unique<CPixmap>(image.copy()); };
}

MakePixmap fromPixmap(const QImage &image, const QImage &mask)
{
    return [image, mask] { return std::make_unique<CPixmap>(QPixmap::fromImage(image.copy()), mask); };
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(std::function<void(CPixmap &, const LongWorkRunner &)>)
Q_DECLARE_METATYPE(MakePixmap)

class TestCPixmap : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CPixmap::setMemoryCheck(nullptr); }
    void defaultSlots();
    void flipTwiceIsOriginal_data();
    void flipTwiceIsOriginal();
    void flipsAndFinetuneCombine();
    void resetShowsOriginal();
    void resetKeepsValues();
    void opacityRendersNothing();
    void ignoredTypes_data();
    void ignoredTypes();
    void softAlphaBecomesOneBit();
    void withoutAlphaStaysOpaque();
    void maskAppliedFromFirstRender();
    void setAlphaMask();
    void setAlphaMaskAsSetAlphaChannel_data();
    void setAlphaMaskAsSetAlphaChannel();
    void ownAlphaAsSetAlphaChannel_data();
    void ownAlphaAsSetAlphaChannel();
    void setEffects();
    void withoutEffectsNothingIsDrawn_data();
    void withoutEffectsNothingIsDrawn();
    void pixelWorkGoesToTheRunner_data();
    void pixelWorkGoesToTheRunner();
    void dropWorkingImage_data();
    void dropWorkingImage();
    void refusedMemoryChangesNothing_data();
    void refusedMemoryChangesNothing();
    void unseenRenderWritesOverItsPixels_data();
    void unseenRenderWritesOverItsPixels();
    void firstRenderTakesWhatIsWeighed_data();
    void firstRenderTakesWhatIsWeighed();
};

void TestCPixmap::defaultSlots()
{
    const CPixmap pixmap(asymmetric());
    const PictureEffectList list = pixmap.effects();
    QCOMPARE(list.size(), int(CPixmap::SlotCount));
    const int types[] = { 15, 16, 17, 18, 19, 20, 1, 2, 7 };
    const double params[] = { 0, 0, 0, 0, 5000, 10, 0, 0, 1.0 };
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list[i]->type, types[i]);
        QCOMPARE(list[i]->param, params[i]);
        QCOMPARE(list[i]->enabled, i == CPixmap::OpacitySlot);
        QVERIFY(list[i]->rect.isNull());
    }
    // Shared, not copied.
    QCOMPARE(pixmap.effects().first().data(), list.first().data());
    QVERIFY(!pixmap.hasWorkingImage());
}

void TestCPixmap::flipTwiceIsOriginal_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("horizontally");
    QTest::newRow("horizontal") << 1 << true;
    QTest::newRow("vertical") << 2 << false;
}

void TestCPixmap::flipTwiceIsOriginal()
{
    QFETCH(int, type);
    QFETCH(bool, horizontally);
    const QImage original = asymmetric();
    CPixmap pixmap(original);
    pixmap.applyEffect(effect(type));
    QCOMPARE(shown(pixmap), visible(original.mirrored(horizontally, !horizontally)));
    pixmap.applyEffect(effect(type));
    QCOMPARE(shown(pixmap), visible(original));
}

void TestCPixmap::flipsAndFinetuneCombine()
{
    const QImage brightened = rendered(asymmetric(), { apply(17, 40) });
    QVERIFY(brightened != visible(asymmetric()));
    QCOMPARE(rendered(asymmetric(), { apply(1), apply(17, 40), apply(2) }), brightened.mirrored(true, true));
}

void TestCPixmap::resetShowsOriginal()
{
    const QImage original = asymmetric();
    CPixmap pixmap(original);
    pixmap.applyEffect(effect(17, 40));
    pixmap.applyEffect(effect(1));
    QVERIFY(shown(pixmap) != visible(original));
    pixmap.applyEffect(effect(-1));
    QCOMPARE(shown(pixmap), visible(original));
    // The values stay; only the flags go.
    QCOMPARE(pixmap.effects()[2]->param, 40.0);
    for (const auto &record : pixmap.effects())
        QVERIFY(!record->enabled);
}

void TestCPixmap::resetKeepsValues()
{
    CPixmap pixmap(asymmetric());
    pixmap.applyEffect(effect(15, 30));
    pixmap.applyEffect(effect(17, 40));
    pixmap.applyEffect(effect(-1));
    pixmap.applyEffect(effect(16, 20));
    QList<bool> enabled;
    for (const auto &record : pixmap.effects())
        enabled << record->enabled;
    QCOMPARE(enabled, QList<bool>({ false, true, false, false, false, false, false, false, false }));
    // Every value acts once one of them is enabled.
    QCOMPARE(shown(pixmap), rendered(asymmetric(), { apply(15, 30), apply(17, 40), apply(16, 20) }));
}

void TestCPixmap::opacityRendersNothing()
{
    CPixmap pixmap(asymmetric());
    pixmap.applyEffect(effect(17, 40));
    const qint64 key = pixmap.cacheKey();
    pixmap.applyEffect(PictureEffect { 7, 0.4, QRect(), false });
    QCOMPARE(pixmap.cacheKey(), key);
    QCOMPARE(pixmap.effects()[CPixmap::OpacitySlot]->param, 0.4);
    QVERIFY(pixmap.effects()[CPixmap::OpacitySlot]->enabled);
}

void TestCPixmap::ignoredTypes_data()
{
    QTest::addColumn<int>("type");
    for (int type : { 0, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 21, -2 })
        QTest::addRow("type %d", type) << type;
}

void TestCPixmap::ignoredTypes()
{
    QFETCH(int, type);
    CPixmap pixmap(asymmetric());
    pixmap.applyEffect(effect(16, 25));
    const QList<SlotState> before = slotStates(pixmap);
    const qint64 key = pixmap.cacheKey();
    pixmap.applyEffect(PictureEffect { type, 50, QRect(), true });
    QCOMPARE(pixmap.cacheKey(), key);
    QCOMPARE(slotStates(pixmap), before);
}

void TestCPixmap::softAlphaBecomesOneBit()
{
    const QImage source = softAlpha();
    CPixmap pixmap(source);
    QVERIFY(!pixmap.alphaMask().isNull());
    QCOMPARE(pixmap.toImage(), QPixmap::fromImage(source).toImage());

    pixmap.applyEffect(effect(1));
    pixmap.applyEffect(effect(1));
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < source.width(); ++x) {
        const int expected = qAlpha(source.pixel(x, 0)) >= 128 ? 255 : 0;
        QCOMPARE(qAlpha(image.pixel(x, 0)), expected);
    }
}

void TestCPixmap::withoutAlphaStaysOpaque()
{
    CPixmap pixmap(asymmetric());
    QVERIFY(pixmap.alphaMask().isNull());
    pixmap.applyEffect(effect(15, -60));
    pixmap.applyEffect(effect(2));
    QVERIFY(!pixmap.hasAlphaChannel());
}

void TestCPixmap::maskAppliedFromFirstRender()
{
    const QImage original = asymmetric();
    CPixmap pixmap(QPixmap::fromImage(original), leftHalf);
    QCOMPARE(shown(pixmap), visible(original));
    pixmap.applyEffect(effect(1));
    pixmap.applyEffect(effect(1));
    const QImage image = pixmap.toImage();
    QCOMPARE(qAlpha(image.pixel(0, 4)), 255);
    QCOMPARE(qAlpha(image.pixel(12, 4)), 0);
}

void TestCPixmap::setAlphaMask()
{
    const QImage original = asymmetric();
    CPixmap pixmap(original);
    pixmap.applyEffect(effect(17, 40));
    pixmap.applyEffect(effect(1));
    pixmap.setAlphaMask(rightHalf);
    // The working copy under the mask, without the slots...
    QImage expected = original.convertToFormat(QImage::Format_ARGB32);
    expected.setAlphaChannel(rightHalf);
    QCOMPARE(shown(pixmap), visible(expected));
    QCOMPARE(pixmap.alphaMask(), rightHalf);
    // ...until the next render applies both, the mask before the mirror.
    pixmap.applyEffect(effect(2));
    pixmap.applyEffect(effect(2));
    const QImage image = pixmap.toImage();
    QCOMPARE(qAlpha(image.pixel(0, 4)), 255);
    QCOMPARE(qAlpha(image.pixel(12, 4)), 0);
    QCOMPARE(shown(pixmap), rendered(original, { setMask(rightHalf), apply(17, 40), apply(1) }));
}

void TestCPixmap::setAlphaMaskAsSetAlphaChannel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage>("mask");
    // 701 x 299 runs on several bands; no mask size divides it.
    for (const QSize size : { QSize(13, 9), QSize(701, 299) }) {
        const QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
        for (const NamedMask &mask : masksFor(size))
            QTest::newRow(name + ", " + mask.name) << size << mask.mask;
    }
}

void TestCPixmap::setAlphaMaskAsSetAlphaChannel()
{
    QFETCH(QSize, size);
    QFETCH(QImage, mask);
    const QImage original = asymmetric(size.width(), size.height());
    CPixmap pixmap(original);
    // As the busy dialog runs the work: on a thread of its own.
    pixmap.setAlphaMask(mask, [](const std::function<void()> &work) { std::thread(work).join(); });

    // The pixmap QPixmap::fromImage makes of the working copy under
    // setAlphaChannel, format included.
    QImage expected = original.convertToFormat(QImage::Format_BGR888);
    expected.setAlphaChannel(mask);
    const QImage expectedShown = QPixmap::fromImage(expected).toImage();
    QCOMPARE(pixmap.toImage().format(), expectedShown.format());
    QCOMPARE(pixmap.toImage(), expectedShown);
    // A flip renders again: the mask stays where the picture was, and turns
    // with it.
    pixmap.applyEffect(effect(1));
    QCOMPARE(pixmap.toImage(), QPixmap::fromImage(expected.mirrored(true, false)).toImage());
}

void TestCPixmap::ownAlphaAsSetAlphaChannel_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<bool>("keepsMask");
    // 701 x 299 runs on several bands, its 1-bit rows padded.
    for (const QSize size : { QSize(13, 9), QSize(701, 299) }) {
        const int w = size.width();
        const int h = size.height();
        const QByteArray name = QByteArray::number(w) + "x" + QByteArray::number(h);
        QImage fromHalf = softAlpha(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                fromHalf.setPixel(x, y, (fromHalf.pixel(x, y) & 0xffffff) | uint(128 + x * 127 / (w - 1)) << 24);
        QTest::newRow(name + ", soft alpha") << softAlpha(w, h) << true;
        QTest::newRow(name + ", hard alpha") << hardAlpha(w, h) << true;
        // A PNG with an alpha channel and nothing to show through: no mask
        // is kept, the pixels are the same.
        QTest::newRow(name + ", opaque RGBA") << asymmetric(w, h).convertToFormat(QImage::Format_ARGB32) << false;
        QTest::newRow(name + ", opaque premultiplied")
            << asymmetric(w, h).convertToFormat(QImage::Format_ARGB32_Premultiplied) << false;
        // Opaque from 128 everywhere: shown opaque from the first render on.
        QTest::newRow(name + ", alpha from 128") << fromHalf << false;
    }
}

void TestCPixmap::ownAlphaAsSetAlphaChannel()
{
    QFETCH(QImage, source);
    QFETCH(bool, keepsMask);
    CPixmap pixmap(source);
    QCOMPARE(pixmap.alphaMask().isNull(), !keepsMask);
    // The photo as it came, until the first render...
    const QImage loaded = QPixmap::fromImage(source).toImage();
    QCOMPARE(pixmap.toImage(), loaded);

    // ...which shows the working copy made of it under the picture's own
    // mask, as QImage's own steps make it, turned with every flip.
    QImage expected = loaded.convertToFormat(QImage::Format_BGR888);
    expected.setAlphaChannel(ownMask(source));
    bool h = false;
    bool v = false;
    for (const int type : { 1, 2, 1, 2 }) {
        pixmap.applyEffect(effect(type));
        bool &flip = type == 1 ? h : v;
        flip = !flip;
        const QImage shownNow = QPixmap::fromImage(expected.mirrored(h, v)).toImage();
        QCOMPARE(pixmap.toImage().format(), shownNow.format());
        QCOMPARE(pixmap.toImage(), shownNow);
    }
}

void TestCPixmap::setEffects()
{
    CPixmap pixmap(asymmetric());
    pixmap.setEffects(records({ { 17, 40, QRect(), true }, { 19, 6500, QRect(), false }, { 1, 99, QRect(), true },
        { 7, 0.5, QRect(), true }, { -1, 0, QRect(), true }, { 12, 3, QRect(), true } }));
    const QList<SlotState> expected { { 0, false }, { 0, false }, { 40, true }, { 0, false }, { 6500, false },
        { 10, false }, { 0, true }, { 0, false }, { 0.5, true } };
    QCOMPARE(slotStates(pixmap), expected);
    QCOMPARE(shown(pixmap), rendered(asymmetric(), { apply(19, 6500), apply(-1), apply(17, 40), apply(1) }));
}

namespace {

// The slots as a project stores them for a picture nobody touched.
PictureEffectList untouchedRecords()
{
    return records({ { 15, 0, QRect(), false }, { 16, 0, QRect(), false }, { 17, 0, QRect(), false },
        { 18, 0, QRect(), false }, { 19, 5000, QRect(), false }, { 20, 10, QRect(), false }, { 1, 0, QRect(), false },
        { 2, 0, QRect(), false }, { 7, 1, QRect(), true } });
}

} // namespace

void TestCPixmap::withoutEffectsNothingIsDrawn_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("workingCopy");

    const Step read = [](CPixmap &pixmap) { pixmap.setEffects(untouchedRecords()); };
    const Step reset = apply(-1);
    const Step opacity = apply(7, 0.5);
    const QImage photo = asymmetric(64, 48);
    // A camera's JPEG, a grey one, a HEIF photo, a 16-bit PNG: the pixmap
    // takes them in the form a render writes, so nothing is drawn and no
    // copy is made.
    QTest::newRow("RGB32, read") << photo << read << false;
    QTest::newRow("RGB32, reset") << photo << reset << false;
    QTest::newRow("RGB32, opacity") << photo << opacity << false;
    QTest::newRow("grey, read") << photo.convertToFormat(QImage::Format_Grayscale8) << read << false;
    QTest::newRow("RGB888, read") << photo.convertToFormat(QImage::Format_RGB888) << read << false;
    QTest::newRow("16 bits, read") << photo.convertToFormat(QImage::Format_RGBX64) << read << false;
    // A picture with an alpha channel gets its 1-bit mask from the first
    // render, as before; one with nothing to show through has no mask, and
    // nothing to draw.
    QTest::newRow("soft alpha, read") << softAlpha(64, 48) << read << true;
    QTest::newRow("ARGB32, opaque, read") << photo.convertToFormat(QImage::Format_ARGB32) << read << false;
}

void TestCPixmap::withoutEffectsNothingIsDrawn()
{
    QFETCH(QImage, source);
    QFETCH(Step, step);
    QFETCH(bool, workingCopy);

    // What a render with every slot off shows: two flips render twice.
    CPixmap rendered(source);
    rendered.applyEffect(effect(1));
    rendered.applyEffect(effect(1));
    QVERIFY(rendered.hasWorkingImage());

    CPixmap pixmap(source);
    step(pixmap);
    QCOMPARE(pixmap.hasWorkingImage(), workingCopy);
    QCOMPARE(pixmap.toImage(), rendered.toImage());

    // The first effect makes the copy; from there on both show the same.
    for (CPixmap *p : { &pixmap, &rendered })
        p->applyEffect(effect(17, 30));
    QVERIFY(pixmap.hasWorkingImage());
    QCOMPARE(pixmap.toImage(), rendered.toImage());
    for (CPixmap *p : { &pixmap, &rendered })
        p->applyEffect(effect(-1));
    QCOMPARE(pixmap.toImage(), rendered.toImage());
}

void TestCPixmap::pixelWorkGoesToTheRunner_data()
{
    using Run = std::function<void(CPixmap &, const LongWorkRunner &)>;
    QTest::addColumn<QList<Step>>("before");
    QTest::addColumn<Run>("step");
    QTest::addColumn<QList<Step>>("same"); // steps that show the same

    const Run readEffects = [](CPixmap &pixmap, const LongWorkRunner &run) {
        QVERIFY(pixmap.setEffects(records({ { 17, 40, QRect(), true }, { 1, 0, QRect(), true } }), run));
    };
    QTest::newRow("mask") << QList<Step> { apply(17, 40) } << Run([](CPixmap &pixmap, const LongWorkRunner &run) {
        pixmap.setAlphaMask(rightHalf, run);
    }) << QList<Step> { apply(17, 40), setMask(rightHalf) };
    // The working copy is made by the work too.
    QTest::newRow("effects read from a project")
        << QList<Step>() << readEffects << QList<Step> { apply(17, 40), apply(1) };
    QTest::newRow("effects read, under a mask")
        << QList<Step> { setMask(leftHalf), [](CPixmap &pixmap) { pixmap.dropWorkingImage(); } } << readEffects
        << QList<Step> { setMask(leftHalf), apply(17, 40), apply(1) };
}

// The work over the picture's pixels runs on another thread; the pixmap
// changes only once it is done, on this one.
void TestCPixmap::pixelWorkGoesToTheRunner()
{
    using Run = std::function<void(CPixmap &, const LongWorkRunner &)>;
    QFETCH(QList<Step>, before);
    QFETCH(Run, step);
    QFETCH(QList<Step>, same);

    const QImage original = asymmetric();
    CPixmap pixmap(original);
    for (const Step &s : before)
        s(pixmap);
    const qint64 shownBefore = pixmap.cacheKey();
    const QImage maskBefore = pixmap.alphaMask();
    const bool copyBefore = pixmap.hasWorkingImage();

    int runs = 0;
    bool unchangedAround = true;
    step(pixmap, [&](const std::function<void()> &work) {
        ++runs;
        std::thread worker(work);
        worker.join();
        unchangedAround = pixmap.cacheKey() == shownBefore && pixmap.alphaMask() == maskBefore
            && pixmap.hasWorkingImage() == copyBefore;
    });
    QCOMPARE(runs, 1);
    QVERIFY(unchangedAround);
    QCOMPARE(shown(pixmap), rendered(original, same));
}

void TestCPixmap::dropWorkingImage_data()
{
    QTest::addColumn<QList<Step>>("before");
    QTest::addColumn<QList<Step>>("after");
    // Made again from the pixmap, the working copy would carry the flip and
    // the brightening, and lose the pixels under the mask.
    QTest::newRow("flip") << QList<Step> { apply(17, 40), apply(1) } << QList<Step> { apply(1) };
    QTest::newRow("fine-tune") << QList<Step> { apply(17, 40) } << QList<Step> { apply(16, 30) };
    QTest::newRow("new mask") << QList<Step> { setMask(leftHalf), apply(2) } << QList<Step> { setMask(rightHalf) };
    QTest::newRow("mask, then render") << QList<Step> { setMask(leftHalf) }
                                       << QList<Step> { setMask(rightHalf), apply(15, 50) };
    QTest::newRow("dropped twice") << QList<Step> { apply(1) } << QList<Step> { apply(2), apply(-1) };
}

void TestCPixmap::dropWorkingImage()
{
    QFETCH(QList<Step>, before);
    QFETCH(QList<Step>, after);
    const QImage source = asymmetric();
    CPixmap pixmap(source);
    for (const Step &step : before)
        step(pixmap);
    QVERIFY(pixmap.hasWorkingImage());
    pixmap.dropWorkingImage();
    QVERIFY(!pixmap.hasWorkingImage());
    QVERIFY(!RenderScratch::isKept());
    for (const Step &step : after) {
        step(pixmap);
        pixmap.dropWorkingImage();
    }
    QCOMPARE(shown(pixmap), rendered(source, before + after));
}

void TestCPixmap::refusedMemoryChangesNothing_data()
{
    QTest::addColumn<Step>("step");
    QTest::newRow("fine-tune") << apply(15, 50);
    QTest::newRow("flip") << apply(1);
    QTest::newRow("reset") << apply(-1);
    QTest::newRow("set effects") << Step([](CPixmap &pixmap) {
        pixmap.setEffects(records({ { 16, 70, QRect(), true } }));
    });
    QTest::newRow("set effects before it is seen") << Step([](CPixmap &pixmap) {
        pixmap.setEffects(records({ { 16, 70, QRect(), true } }), runOnThread, CPixmap::Seen::NotYet);
    });
    QTest::newRow("mask") << setMask(leftHalf);
}

void TestCPixmap::refusedMemoryChangesNothing()
{
    QFETCH(Step, step);
    CPixmap pixmap(asymmetric());
    pixmap.applyEffect(effect(17, 40));
    const QList<SlotState> before = slotStates(pixmap);
    const qint64 key = pixmap.cacheKey();

    CPixmap::setMemoryCheck(&refuseEverything);
    step(pixmap);
    QCOMPARE(pixmap.cacheKey(), key);
    QCOMPARE(slotStates(pixmap), before);
    QVERIFY(pixmap.alphaMask().isNull());
}

void TestCPixmap::unseenRenderWritesOverItsPixels_data()
{
    QTest::addColumn<MakePixmap>("make");
    QTest::addColumn<PictureEffectList>("effects");
    // Another holder of the pixmap or of an image of its pixels.
    QTest::addColumn<bool>("sharedPixmap");
    QTest::addColumn<bool>("sharedImage");
    QTest::addColumn<bool>("overOwnPixels");

    // 701 x 299 runs on several bands.
    const QImage photo = asymmetric(701, 299);
    const PictureEffectList both = cameraRecords() + flipRecords();
    QTest::newRow("opaque photo, adjusted") << fromImage(photo) << cameraRecords() << false << false << true;
    QTest::newRow("opaque photo, flipped") << fromImage(photo) << flipRecords() << false << false << true;
    QTest::newRow("opaque photo, adjusted and flipped") << fromImage(photo) << both << false << false << true;
    // Opaque pixels under a mask: the render has an alpha channel.
    QTest::newRow("mask of its size") << fromPixmap(
        photo, mask(701, 299, [](int x, int y) { return (x / 5 + y / 3) % 4 != 0; }))
                                      << both << false << false << true;
    QTest::newRow("stretched mask") << fromPixmap(photo, leftHalf) << both << false << false << true;
    QTest::newRow("own soft alpha") << fromImage(softAlpha(701, 299)) << both << false << false << true;
    QTest::newRow("own hard alpha, flipped")
        << fromImage(hardAlpha(701, 299)) << flipRecords() << false << false << true;
    // An alpha channel opaque from 128 everywhere: the render has none.
    QImage fromHalf = softAlpha(701, 299);
    for (int y = 0; y < fromHalf.height(); ++y)
        for (int x = 0; x < fromHalf.width(); ++x)
            fromHalf.setPixel(x, y, (fromHalf.pixel(x, y) & 0xffffff) | uint(128 + x * 127 / 700) << 24);
    QTest::newRow("alpha from 128") << fromImage(fromHalf) << both << false << false << true;
    // Pixels held elsewhere are left as they are.
    QTest::newRow("pixmap shared") << fromImage(photo) << both << true << false << false;
    QTest::newRow("image shared") << fromImage(photo) << both << false << true << false;
    // One bit a pixel has no room for the render.
    const QBitmap bitmap = QBitmap::fromImage(mask(701, 299, [](int x, int y) { return (x + y) % 3 == 0; }));
    QTest::newRow("1-bit pixmap") << MakePixmap([bitmap] {
        return std::make_unique<CPixmap>(QPixmap(bitmap), QImage());
    }) << both << false << false << false;
}

// Before anything shows it, a picture's render writes over the pixels the
// picture holds, on the runner's thread, where nothing else holds them, and
// shows what the render of a picture that may be seen shows.
void TestCPixmap::unseenRenderWritesOverItsPixels()
{
    QFETCH(MakePixmap, make);
    QFETCH(PictureEffectList, effects);
    QFETCH(bool, sharedPixmap);
    QFETCH(bool, sharedImage);
    QFETCH(bool, overOwnPixels);

    const std::unique_ptr<CPixmap> seen = make();
    QVERIFY(seen->setEffects(effects));
    const QImage expected = seen->toImage();

    const std::unique_ptr<CPixmap> pixmap = make();
    const QPixmap otherPixmap = sharedPixmap ? QPixmap(*pixmap) : QPixmap();
    const QImage otherImage = sharedImage ? pixmap->toImage() : QImage();
    const QImage othersBefore = sharedPixmap ? otherPixmap.toImage().copy() : otherImage.copy();
    const uchar *pixels = pixmap->toImage().constBits();
    int runs = 0;
    QVERIFY(pixmap->setEffects(
        effects,
        [&](const std::function<void()> &work) {
            ++runs;
            runOnThread(work);
        },
        CPixmap::Seen::NotYet));

    QCOMPARE(runs, 1);
    QCOMPARE(pixmap->toImage().format(), expected.format());
    QCOMPARE(pixmap->toImage(), expected);
    QCOMPARE(pixmap->toImage().constBits() == pixels, overOwnPixels);
    if (sharedPixmap)
        QCOMPARE(otherPixmap.toImage(), othersBefore);
    if (sharedImage)
        QCOMPARE(otherImage, othersBefore);
}

void TestCPixmap::firstRenderTakesWhatIsWeighed_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<PictureEffectList>("effects");

    // Large enough for its buffers to stand out from what the threads
    // around the render touch.
    const QImage photo = asymmetric(3000, 2000);
    QTest::newRow("adjusted") << photo << cameraRecords();
    QTest::newRow("flipped") << photo << flipRecords();
    QTest::newRow("own alpha, adjusted and flipped") << softAlpha(3000, 2000) << cameraRecords() + flipRecords();
}

// What the read-ahead weighs for the first render of a picture of a project
// is what that render makes resident at its peak, beside the decoded photo.
void TestCPixmap::firstRenderTakesWhatIsWeighed()
{
    QFETCH(QImage, source);
    QFETCH(PictureEffectList, effects);

#ifdef __GLIBC__
    // Every buffer of a picture's size gets pages of its own, which the
    // measure sees, and gives them back when freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    const auto renderFirst = [&] {
        auto pixmap = std::make_unique<CPixmap>(source.copy());
        RenderScratch::release();
        QThreadPool::globalInstance()->waitForDone();
        if (!resetPeakResident())
            return std::int64_t(-1);
        const std::int64_t before = zt::processStatusBytes("VmRSS");
        const bool rendered = pixmap->setEffects(effects, runOnThread, CPixmap::Seen::NotYet);
        const std::int64_t peak = zt::processStatusBytes("VmHWM");
        return rendered && before >= 0 && peak >= 0 ? peak - before : std::int64_t(-1);
    };
    // The code the render runs is paged in, its threads' stacks touched.
    renderFirst();
    const std::int64_t taken = renderFirst();
    RenderScratch::release();
    if (taken < 0)
        QSKIP("the kernel does not tell the resident memory of a process and its peak");

    const std::int64_t pixels = std::int64_t(source.width()) * source.height();
    const CPixmap::RenderBytes weighed = CPixmap::firstRenderBytes(pixels, source.hasAlphaChannel(), effects);
    // The kernel counts each thread's pages in batches; small buffers (a
    // band's rows) come and go besides.
    constexpr std::int64_t uncounted = 4 << 20;
    QVERIFY2(std::abs(taken - (weighed.kept + weighed.passing)) <= uncounted,
        qPrintable(QStringLiteral("%1 bytes resident at the peak, %2 kept and %3 passing weighed")
                       .arg(taken)
                       .arg(weighed.kept)
                       .arg(weighed.passing)));
}

ZT_TEST_MAIN(TestCPixmap)
#include "tst_cpixmap.moc"
