/*
 * Checks the film data resource, one block of lookup tables followed by grain tables. initTestCase
 * loads it once into a member, and the other tests read tables in it through the offsets that
 * FilmData computes. The size, digest and offsets pin the layout, while the remaining tests check
 * what the tables do: looks that differ, rise along the grey axis and change the picture, and
 * grain that is strongest in the mid-tones.
 */
#include "testmain.h"

#include "filmdata.h"
#include "filmlut.h"

#include <QCryptographicHash>
#include <QFile>

#include <set>

class TestFilmData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeAndDigest();
    void builtinInBothSlots();
    void tablesAreDistinctLooks();
    void monochromePresets();
    void grainResponses();

private:
    QByteArray data;
    const uchar *lut(int table) const
    {
        // Points into the loaded bytes, so it stays valid only while data is left unchanged.
        // Tables count from 0 here, whereas presets count from 1.
        return reinterpret_cast<const uchar *>(data.constData()) + FilmData::lutOffset(table);
    }
};

void TestFilmData::initTestCase()
{
    QFile file(":/film/data/filmdata/film.data");
    // If the resource can't be opened, QTest skips the other tests, so none of them computes
    // offsets into an empty array.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    data = file.readAll();
}

void TestFilmData::sizeAndDigest()
{
    // The size follows from the layout: 43 lookup tables of 14739 bytes end at 633777, and 23
    // grain tables of 12288 bytes end at 916401.
    QCOMPARE(data.size(), 916401);
    // Pinned so the generated looks change only on purpose: after editing
    // the generator, check the looks and update the digest.
    QCOMPARE(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(),
        QByteArray("9643674a2777259ff682add68a0a86f3b9cf60e6d6e05fe65f837c7c7eac254d"));
}

void TestFilmData::builtinInBothSlots()
{
    const FilmLut3d &builtin = filmBuiltinLut();
    for (int slot : FilmData::BuiltinSlots)
        QCOMPARE(std::memcmp(lut(slot), &builtin, FilmLut3d::Size), 0);
    // Presets count from 1, so number 27 starts after 26 tables. One table is 3 x 17 x 17 x 17 =
    // 14739 bytes, and 27 of them end at 397953, the base used in the next line.
    QCOMPARE(FilmData::presetOffset(27), 26 * FilmLut3d::Size);
    QCOMPARE(FilmData::lutAOffset(1), 397953 + 14739);
    QCOMPARE(FilmData::lutBOffset(4), 456909 + 4 * 14739);
    QCOMPARE(FilmData::lutCOffset(7), 515865 + 7 * 14739);
    QCOMPARE(FilmData::grainOffset(23), 633777 + 22 * 12288);
}

void TestFilmData::tablesAreDistinctLooks()
{
    std::set<QByteArray> seen;
    for (int table = 0; table < FilmData::LutCount; ++table) {
        // The second built-in slot repeats the first on purpose and would fail the check for
        // duplicates.
        if (table == FilmData::BuiltinSlots[1])
            continue;
        const QByteArray bytes(reinterpret_cast<const char *>(lut(table)), FilmLut3d::Size);
        // insert() reports false in second when equal bytes are already in the set, so the message
        // names the later table of a pair.
        QVERIFY2(seen.insert(bytes).second, qPrintable(QString("table %1 repeats another").arg(table)));

        // A film look, not noise: along the grey axis no channel falls, and
        // black and white end up dark and bright.
        for (int c = 0; c < 3; ++c) {
            const uchar *plane = lut(table) + c * FilmLut3d::PlaneSize;
            for (int k = 0; k < 16; ++k)
                QVERIFY2(plane[FilmLut3d::index(k + 1, k + 1, k + 1)] >= plane[FilmLut3d::index(k, k, k)],
                    qPrintable(QString("table %1 channel %2 node %3").arg(table).arg(c).arg(k)));
            QVERIFY(plane[0] < 64);
            QVERIFY(plane[FilmLut3d::index(16, 16, 16)] > 192);
        }
    }
    // Nor an identity: every table changes some node by a visible amount.
    for (int table = 0; table < FilmData::LutCount; ++table) {
        int largest = 0;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 17; ++r)
                for (int g = 0; g < 17; ++g)
                    for (int b = 0; b < 17; ++b) {
                        // A node's unchanged value is 16 times its index, with node 16 held from
                        // 256 to 255. The difference is taken in the channel's own axis, since
                        // plane 0 belongs to blue, 1 to green and 2 to red.
                        const int in = std::min(255, 16 * (c == 0 ? b : (c == 1 ? g : r)));
                        const int out = lut(table)[c * FilmLut3d::PlaneSize + FilmLut3d::index(b, g, r)];
                        largest = std::max(largest, std::abs(out - in));
                    }
        QVERIFY2(largest >= 8, qPrintable(QString("table %1 is nearly the identity").arg(table)));
    }
}

void TestFilmData::monochromePresets()
{
    // Presets 21 to 24 are black-and-white mixes: every node is grey.
    for (int preset = 21; preset <= 24; ++preset) {
        // Preset 21 is table 20, because tables count from 0.
        const uchar *table = lut(preset - 1);
        for (int i = 0; i < FilmLut3d::PlaneSize; ++i) {
            QCOMPARE(table[i], table[FilmLut3d::PlaneSize + i]);
            QCOMPARE(table[i], table[2 * FilmLut3d::PlaneSize + i]);
        }
    }
}

void TestFilmData::grainResponses()
{
    for (int type = 1; type <= FilmData::GrainCount; ++type) {
        const uchar *table = reinterpret_cast<const uchar *>(data.constData()) + FilmData::grainOffset(type);
        auto response
            = [&](int b, int g, int r, int channel) { return int(table[FilmData::grainCell(b, g, r) + channel]); };
        for (int c = 0; c < 3; ++c) {
            // Only three greys are compared: the middle has to exceed both black and white
            // strictly, so a flat response fails as well.
            const int mid = response(120, 120, 120, c);
            QVERIFY2(mid > response(0, 0, 0, c) && mid > response(255, 255, 255, c),
                qPrintable(QString("type %1 does not peak in the mid-tones").arg(type)));
        }
        if (FilmData::grainIsMonochrome(type)) {
            // A cell is three neighbouring bytes, one per channel, so stepping by 3 visits each
            // colour cell once.
            for (int cell = 0; cell < FilmData::GrainTableSize; cell += 3) {
                QCOMPARE(table[cell], table[cell + 1]);
                QCOMPARE(table[cell], table[cell + 2]);
            }
        }
    }
}

ZT_TEST_GUILESS_MAIN(TestFilmData)
#include "tst_filmdata.moc"
