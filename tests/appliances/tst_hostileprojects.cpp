// Projects and photos crafted to exhaust memory or freeze the window, each
// opened in a child process as the application opens it (hostileopenchild),
// some also saved unchanged and opened again.
// Whatever the outcome, the child must stay under 1 GB of resident memory,
// no allocation may fail, the user's files stay as they were, and what it
// builds is bounded by what it counts: the items on the canvas, the bytes of
// decoded resources a text holds. How long the window stalls on each input
// is measured by bench_hostileprojects, on the same inputs.
#include "availablememory.h"
#include "hostilecases.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 peakLimitKB = 1000000000 / 1024;
// The most a text's resources may hold decoded: 64 megapixels of 4 bytes.
constexpr qint64 textResourceLimit = qint64(64) * 1000 * 1000 * 4;
// The most the photos of any input may hold decoded: those of the collage of
// camera photos, 40 of 1600 x 1200.
constexpr qint64 pictureLimit = qint64(40) * 1600 * 1200 * 4;
// A child still running after this is stuck: a guard far beyond the few
// seconds the slowest input takes on a quiet machine.
constexpr int childTimeCapMs = 300000;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHostileProjects : public QObject
{
    Q_OBJECT

private slots:
    void opensBounded_data();
    void opensBounded();

private:
    QTemporaryDir m_dir;
};

void TestHostileProjects::opensBounded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("redCharacters");
    QTest::addColumn<bool>("withinMargin");
    QTest::addColumn<QStringList>("environment");

    QVERIFY(m_dir.isValid());
    QString error;
    const QList<HostileCase> cases = makeHostileCases(m_dir.path(), &error);
    QVERIFY2(!cases.isEmpty(), qPrintable(error));
    for (const HostileCase &input : cases)
        QTest::newRow(qPrintable(input.name)) << input.arguments << input.box << input.text << input.items << input.code
                                              << input.redCharacters << input.withinMargin << input.environment;
}

void TestHostileProjects::opensBounded()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, items);
    QFETCH(int, code);
    QFETCH(int, redCharacters);
    QFETCH(bool, withinMargin);
    QFETCH(QStringList, environment);

    const QString before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(QLatin1Char(' '));
    const QByteArray opened = contents(arguments.value(1));
    const HostileReport report
        = runHostileChild(QStringLiteral(HOSTILE_OPEN_CHILD), arguments, childTimeCapMs, environment);
    const auto &values = report.values;
    QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));

    const qint64 peak = values.value(QStringLiteral("peakKB")).toLongLong();
    QVERIFY2(peak > 0 && peak < peakLimitKB, qPrintable(QStringLiteral("peak %1 KB").arg(peak)));
    QCOMPARE(values.value(QStringLiteral("outOfMemory")), QStringLiteral("0"));
    if (withinMargin) {
        // The address space at its largest, against the cap less the margin
        // the memory rule keeps for the rest of the process.
        const qint64 capKB = arguments.value(2).toLongLong() << 10;
        const qint64 addressPeak = values.value(QStringLiteral("addressPeakKB")).toLongLong();
        QVERIFY2(addressPeak > 0 && addressPeak <= capKB - (zt::memoryMargin() >> 10),
            qPrintable(
                QStringLiteral("address space at most %1 KB of %2 KB (%3 KB before the opening), the margin %4 KB")
                    .arg(addressPeak)
                    .arg(capKB)
                    .arg(values.value(QStringLiteral("startAddressKB")))
                    .arg(zt::memoryMargin() >> 10)));
    }

    QVERIFY2(values.value(QStringLiteral("box")) == box, qPrintable(values.value(QStringLiteral("text"))));
    if (text == leftOutTextsLead) {
        const QString shown = values.value(QStringLiteral("text"));
        QVERIFY2(shown.startsWith(leftOutTextsLead), qPrintable(shown.left(200)));
    } else if (text == lostPicturesLead) {
        const QString shown = values.value(QStringLiteral("text"));
        QVERIFY2(shown.startsWith(lostPicturesLead), qPrintable(shown.left(200)));
        QCOMPARE(values.value(QStringLiteral("fits")), QStringLiteral("yes"));
        // What the box cannot list is in its details.
        QVERIFY(values.value(QStringLiteral("details")).toInt() > 0);
    } else {
        QCOMPARE(values.value(QStringLiteral("text")), text);
    }
    if (code != 0) {
        QCOMPARE(values.value(QStringLiteral("code")).toInt(), code);
        QCOMPARE(values.value(QStringLiteral("leftover")), QString());
    } else {
        if (items >= 0)
            QCOMPARE(values.value(QStringLiteral("items")).toInt(), items);
        const qint64 resources = values.value(QStringLiteral("resourceBytes"), QStringLiteral("-1")).toLongLong();
        QVERIFY2(resources >= 0 && resources <= textResourceLimit,
            qPrintable(QStringLiteral("%1 bytes of decoded resources").arg(resources)));
        const qint64 pictures = values.value(QStringLiteral("pictureBytes"), QStringLiteral("-1")).toLongLong();
        QVERIFY2(pictures >= 0 && pictures <= pictureLimit,
            qPrintable(QStringLiteral("%1 bytes of decoded photos").arg(pictures)));
        // A crafted sheet too costly to match is not applied.
        if (redCharacters >= 0)
            QCOMPARE(values.value(QStringLiteral("redCharacters")).toInt(), redCharacters);
    }
    // Saved unchanged, the project opens again as it did: what the check
    // admits and the canvas keeps, it writes within the check's bounds.
    if (arguments.value(0) == QLatin1String("resave")) {
        QCOMPARE(values.value(QStringLiteral("saved")), QStringLiteral("yes"));
        QCOMPARE(values.value(QStringLiteral("reopenBox")), values.value(QStringLiteral("box")));
        QCOMPARE(values.value(QStringLiteral("reopenText")), values.value(QStringLiteral("text")));
        QCOMPARE(values.value(QStringLiteral("reopenItems")), values.value(QStringLiteral("items")));
        QCOMPARE(values.value(QStringLiteral("reopenLeftOut")), values.value(QStringLiteral("leftOut")));
    }
    // The user's files are as they were.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(QLatin1Char(' ')), before);
    QCOMPARE(contents(arguments.value(1)), opened);
}

ZT_TEST_MAIN(TestHostileProjects)
#include "tst_hostileprojects.moc"
