/*
 * Exercises the update check end to end: a feed from the loopback server goes through the
 * QSimpleUpdater facade, and the resulting Updater state and recorded desktop effects are
 * compared. The facade is one instance for the whole run and keeps an Updater per feed address, so
 * a case takes a fresh path, registers its route, makes its settings for that address and then
 * calls check(). A TestDesktop must exist before the check, so that an announcement is recorded
 * and gets its answer.
 */
#include "residentpeak.h"
#include "testmain.h"

#include "availablememory.h"
#include "qsimpleupdater.h"
#include "testdesktop.h"
#include "testhttpsserver.h"
#include "testpki.h"
#include "updater.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionComparison_data();
    void versionComparison();
    void feedEntries_data();
    void feedEntries();
    void failedChecksShowNothing_data();
    void failedChecksShowNothing();
    void feedSizeIsBounded_data();
    void feedSizeIsBounded();
    void announcementTextsAreEscaped();
    void acceptingAnUpdate_data();
    void acceptingAnUpdate();
    void facadeKeepsOneUpdaterPerFeed();

private:
    // A feed address not used before, so each case gets a fresh Updater.
    QString freshPath();
    // Runs one check through the facade and waits for it to finish.
    bool check(const QString &url);

    TestPki pki;
    TestHttpsServer server;
    int pathCounter = 0;
};

namespace {

const QString moduleName = QStringLiteral("Zenvoro Tarmeno");
const QString appVersion = QStringLiteral("1.2.0");

QByteArray feedOf(const QByteArray &entries, const QByteArray &platform = "linux")
{
    return "{\"" + platform + "\": [" + entries + "]}";
}

// The parts are pasted in without JSON escaping, so a name or version must hold no double quote or
// backslash, and extra, if given, has to begin with a comma.
QByteArray entry(const QByteArray &name, const QByteArray &version, const QByteArray &extra = {})
{
    return "{\"module-name\": \"" + name + "\", \"latest-version\": \"" + version + "\"" + extra + "}";
}

TestHttpsServer::Response ok(const QByteArray &body)
{
    TestHttpsServer::Response response;
    response.body = body;
    response.headers = { { "Content-Type", "application/json" } };
    return response;
}

// A feed of exactly size bytes announcing version 2.0, padded in its changelog.
const QByteArray paddedFeedHead = "{\"linux\": [{\"module-name\": \"Zenvoro Tarmeno\", \"channel\": 1, "
                                  "\"latest-version\": \"2.0\", \"changelog\": \"";
const QByteArray paddedFeedTail = "\"}]}";

// The padding is split into whole 64 KiB blocks for the server to stream and a rest that goes into
// the body. The head has 99 bytes and the tail 4, so a 1 MiB feed needs 1,048,473 bytes of
// padding: 15 blocks of 65,536 and a rest of 65,433. A 10 KB feed has no whole block, so its body
// holds the padding alone. A size below 103 would make the padding negative.
TestHttpsServer::Response paddedFeed(qint64 size, bool sendLength)
{
    constexpr qint64 unit = 64 * 1024;
    const qint64 padding = size - paddedFeedHead.size() - paddedFeedTail.size();
    TestHttpsServer::Response response = ok(paddedFeedHead + QByteArray(padding % unit, 'x'));
    response.filler = QByteArray(unit, 'x');
    response.fillerRepeats = padding / unit;
    response.tail = paddedFeedTail;
    response.sendLength = sendLength;
    return response;
}

TestHttpsServer::Response redirectTo(const QString &target)
{
    TestHttpsServer::Response response;
    response.status = 302;
    response.headers = { { "Location", target.toLatin1() } };
    return response;
}

} // namespace

void TestUpdater::initTestCase()
{
    // announcementTextsAreEscaped sets no module name and still expects its feed entry to match,
    // so the application name has to equal moduleName. The version 1.2.0 is what the feeds'
    // versions are compared with.
    QCoreApplication::setApplicationName(moduleName);
    QCoreApplication::setApplicationVersion(appVersion);
    const QString error = pki.generate();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(server.start(pki.certificate(), pki.serverKey()));
}

QString TestUpdater::freshPath()
{
    return QStringLiteral("/feed%1/update/update.json").arg(++pathCounter);
}

bool TestUpdater::check(const QString &url)
{
    // The spy records from before the call, but wait() returns true just for a signal that arrives
    // while it runs. The check therefore has to report later, from the event loop, even for an
    // address it refuses. A second report, or one for another feed, counts as failure too.
    QSignalSpy finished(QSimpleUpdater::instance(), &QSimpleUpdater::checkingFinished);
    QSimpleUpdater::instance()->checkForUpdates(url);
    if (!finished.wait(15000) || finished.size() != 1)
        return false;
    return finished.at(0).at(0).toString() == url;
}

void TestUpdater::versionComparison_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("newer");

    QTest::newRow("parts compare as numbers") << "1.10"
                                              << "1.9" << true;
    QTest::newRow("older minor") << "1.9"
                                 << "1.10" << false;
    QTest::newRow("fewer parts, equal prefix") << "1.2"
                                               << "1.2.0" << false;
    QTest::newRow("more parts, equal prefix") << "1.2.0"
                                              << "1.2" << true;
    QTest::newRow("major decides") << "2"
                                   << "1.9.9" << true;
    QTest::newRow("equal") << "1.2.0"
                           << "1.2.0" << false;
    QTest::newRow("letters count zero") << "1.0a"
                                        << "1.0" << false;
    QTest::newRow("letters lose to a number") << "1.a"
                                              << "1.1" << false;
    QTest::newRow("empty part counts zero") << "1..5"
                                            << "1.0.4" << true;
    QTest::newRow("beyond 32 bits counts zero") << "1.99999999999"
                                                << "1.1" << false;
    QTest::newRow("empty candidate") << ""
                                     << "1.0" << false;
    QTest::newRow("empty against empty") << ""
                                         << "" << false;
}

void TestUpdater::versionComparison()
{
    QFETCH(QString, candidate);
    QFETCH(QString, current);
    QFETCH(bool, newer);
    QCOMPARE(Updater::isNewerVersion(candidate, current), newer);
}

void TestUpdater::feedEntries_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("presetMandatory");
    QTest::addColumn<bool>("viaRedirect");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("download");
    QTest::addColumn<bool>("mandatory");

    const QByteArray ch1 = ", \"channel\": 1";
    // The entry for another module is passed over and the search ends at the first match, so 2.0
    // is reported although 3.0 follows.
    QTest::newRow("first matching entry wins")
        << feedOf(entry("Other", "9.0", ch1 + ", \"download-url\": \"https://h/other.bin\"") + ","
               + entry("Zenvoro Tarmeno", "2.0", ch1 + ", \"download-url\": \"https://h/a.bin\"") + ","
               + entry("Zenvoro Tarmeno", "3.0", ch1 + ", \"download-url\": \"https://h/b.bin\""))
        << 1 << false << false << true << "2.0"
        << "https://h/a.bin" << false;
    QTest::newRow("other channel does not match")
        << feedOf(entry("Zenvoro Tarmeno", "9.0", ", \"channel\": 2")) << 1 << false << false << false << ""
        << "" << false;
    QTest::newRow("missing channel matches channel 0")
        << feedOf(entry("Zenvoro Tarmeno", "2.0")) << 0 << false << false << true << "2.0"
        << "" << false;
    QTest::newRow("missing channel does not match channel 1")
        << feedOf(entry("Zenvoro Tarmeno", "2.0")) << 1 << false << false << false << ""
        << "" << false;
    QTest::newRow("module name is case-sensitive")
        << feedOf(entry("zenvoro tarmeno", "2.0", ch1)) << 1 << false << false << false << ""
        << "" << false;
    QTest::newRow("only another platform's entries")
        << feedOf(entry("Zenvoro Tarmeno", "2.0", ch1), "windows") << 1 << false << false << false << ""
        << "" << false;
    // The entry matches, so its version is recorded, but it is not newer than the running 1.2.0:
    // latest is filled while available stays false. Rows without a match leave latest empty.
    QTest::newRow("same version is not newer")
        << feedOf(entry("Zenvoro Tarmeno", "1.2.0", ch1)) << 1 << false << false << false << "1.2.0"
        << "" << false;
    QTest::newRow("mandatory flag read") << feedOf(
        entry("Zenvoro Tarmeno", "2.0", ch1 + ", \"mandatory-update\": true"))
                                         << 1 << false << false << true << "2.0"
                                         << "" << true;
    // The flag is set to true beforehand and the feed does not mention it, so it must survive the
    // reading; the refused announcement then leads to a quit.
    QTest::newRow("absent mandatory flag keeps the setting")
        << feedOf(entry("Zenvoro Tarmeno", "2.0", ch1)) << 1 << true << false << true << "2.0"
        << "" << true;
    QTest::newRow("body is not JSON") << QByteArray("<html>update</html>") << 1 << false << false << false << ""
                                      << "" << false;
    QTest::newRow("https redirect is followed")
        << feedOf(entry("Zenvoro Tarmeno", "2.0", ch1)) << 1 << false << true << true << "2.0"
        << "" << false;
}

void TestUpdater::feedEntries()
{
    QFETCH(QByteArray, feed);
    QFETCH(int, channel);
    QFETCH(bool, presetMandatory);
    QFETCH(bool, viaRedirect);
    QFETCH(bool, available);
    QFETCH(QString, latest);
    QFETCH(QString, download);
    QFETCH(bool, mandatory);

    TestDesktop desktop; // declines every announcement
    const QString feedPath = freshPath();
    server.setRoute(feedPath, ok(feed));
    QString checkedPath = feedPath;
    if (viaRedirect) {
        checkedPath = freshPath();
        server.setRoute(checkedPath, redirectTo(server.url(feedPath)));
    }
    const QString url = server.url(checkedPath);
    QSimpleUpdater *facade = QSimpleUpdater::instance();
    facade->setModuleName(url, moduleName);
    facade->setModuleChannel(url, channel);
    facade->setMandatoryUpdate(url, presetMandatory);

    QVERIFY(check(url));
    Updater *updater = facade->updaterForUrl(url);
    QCOMPARE(updater->updateAvailable(), available);
    QCOMPARE(updater->latestVersion(), latest);
    QCOMPARE(updater->downloadUrl(), download);
    QCOMPARE(updater->mandatoryUpdate(), mandatory);
    QCOMPARE(desktop.boxes.size(), available ? 1 : 0);
    // An empty answer queue dismisses the box with Cancel, which counts as declining, and
    // declining a mandatory update requests one quit.
    QCOMPARE(desktop.quitRequests, available && mandatory ? 1 : 0);

    QVERIFY(server.wasRequested(feedPath));
    // The server remembers requests from earlier cases, so they are filtered by this case's path,
    // which no other case uses.
    for (const TestHttpsServer::Request &request : server.requests()) {
        if (request.path == feedPath)
            QCOMPARE(request.userAgent, QByteArray("Zenvoro Tarmeno/1.2.0"));
    }
}

void TestUpdater::failedChecksShowNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not found") << "404";
    QTest::newRow("nothing listening") << "closed";
    QTest::newRow("http feed") << "http";
    QTest::newRow("redirect to http") << "downgrade";
    QTest::newRow("not a URL") << "garbage";
}

void TestUpdater::failedChecksShowNothing()
{
    QFETCH(QString, kind);
    TestDesktop desktop;
    desktop.answers = { QMessageBox::Yes };

    // A feed that would announce an update if it were read.
    const QString feedPath = freshPath();
    server.setRoute(feedPath, ok(feedOf(entry("Zenvoro Tarmeno", "9.0", ", \"channel\": 1"))));

    QString url;
    if (kind == QLatin1String("404")) {
        url = server.url(freshPath());
    } else if (kind == QLatin1String("closed")) {
        // The probe gets a free port from the system and closes it at the end of this block, so
        // the address names a port that has just been given up when the check runs.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        url = QStringLiteral("https://127.0.0.1:%1/update/update.json").arg(probe.serverPort());
    } else if (kind == QLatin1String("http")) {
        url = server.plainUrl(feedPath);
    } else if (kind == QLatin1String("downgrade")) {
        const QString path = freshPath();
        server.setRoute(path, redirectTo(server.plainUrl(feedPath)));
        url = server.url(path);
    } else {
        url = QStringLiteral("update/update.json");
    }
    QSimpleUpdater *facade = QSimpleUpdater::instance();
    facade->setModuleName(url, moduleName);
    facade->setModuleChannel(url, 1);

    // A failed check still has to report checkingFinished, or check() would time out; what must be
    // missing is a sign of it to the user.
    QVERIFY(check(url));
    QVERIFY(!facade->updateAvailable(url));
    QVERIFY(desktop.boxes.isEmpty());
    QVERIFY(!server.wasRequested(feedPath));
}

void TestUpdater::feedSizeIsBounded_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sendLength");
    QTest::addColumn<bool>("announced");

    // The limit is 1,048,576 bytes: a feed of just that size is read and one byte more is refused.
    // The sizes on both sides of it come with and without Content-Length, because the header lets
    // a client refuse early, while without it the client has to count what arrives.
    constexpr qint64 mebibyte = 1024 * 1024;
    QTest::newRow("10 KB feed") << qint64(10 * 1024) << true << true;
    QTest::newRow("1 MiB feed") << mebibyte << true << true;
    QTest::newRow("1 MiB feed, length not announced") << mebibyte << false << true;
    QTest::newRow("one byte over 1 MiB") << mebibyte + 1 << true << false;
    QTest::newRow("one byte over 1 MiB, length not announced") << mebibyte + 1 << false << false;
    QTest::newRow("50 MB feed") << qint64(50'000'000) << true << false;
    QTest::newRow("50 MB feed, length not announced") << qint64(50'000'000) << false << false;
}

void TestUpdater::feedSizeIsBounded()
{
    QFETCH(qint64, size);
    QFETCH(bool, sendLength);
    QFETCH(bool, announced);

    TestDesktop desktop; // declines the announcement
    const QString path = freshPath();
    server.setRoute(path, paddedFeed(size, sendLength));
    const QString url = server.url(path);
    QSimpleUpdater *facade = QSimpleUpdater::instance();
    facade->setModuleName(url, moduleName);
    facade->setModuleChannel(url, 1);

    // VmHWM is the highest resident memory of the process so far and does not fall by itself, so
    // without a reset an earlier, larger peak could hide the growth of this check.
    if (!resetPeakResident())
        qWarning("the peak memory cannot be reset here; measuring against the peak so far");
    const qint64 peakBefore = zt::processStatusBytes("VmHWM") / 1024;
    QVERIFY(peakBefore > 0);
    QVERIFY(check(url));
    const qint64 growth = zt::processStatusBytes("VmHWM") / 1024 - peakBefore;

    QCOMPARE(facade->updateAvailable(url), announced);
    QCOMPARE(desktop.boxes.size(), announced ? 1 : 0);
    if (announced) {
        QCOMPARE(
            desktop.boxes.at(0).text, QStringLiteral("<h3>Version 2.0 of Zenvoro Tarmeno has been released!</h3>"));
        // The changelog must arrive complete, so its length equals the padding: 1,048,473 for the
        // 1 MiB feed.
        QCOMPARE(facade->changelog(url).size(), size - paddedFeedHead.size() - paddedFeedTail.size());
    }
    // The server runs in this same process, so its memory counts too; it streams large bodies
    // piece by piece to add little. The limit is 20,480 kB, whereas holding the feed of 50,000,000
    // bytes would take about 48,828 kB.
    QVERIFY2(growth < 20 * 1024, qPrintable(QStringLiteral("the check's peak memory grew by %1 kB").arg(growth)));
}

void TestUpdater::announcementTextsAreEscaped()
{
    TestDesktop desktop;
    const QString path = freshPath();
    // The leading 9 decides the comparison, so the markup after the dot does not prevent the
    // announcement. The attribute stands in single quotes, as double quotes would end the JSON
    // string.
    server.setRoute(path, ok(feedOf(entry("Zenvoro Tarmeno", "9.<a href='x'>1</a>", ", \"channel\": 1"))));
    const QString url = server.url(path);
    QSimpleUpdater::instance()->setModuleChannel(url, 1);

    QVERIFY(check(url));
    QCOMPARE(desktop.boxes.size(), 1);
    const UpdaterHost::MessageBox &box = desktop.boxes.at(0);
    QCOMPARE(box.icon, QMessageBox::Information);
    // The text is rich text, so an unescaped version would show up as a link. The angle brackets
    // become entities, while single quotes stay as they are.
    QCOMPARE(box.text,
        QStringLiteral("<h3>Version 9.&lt;a href='x'&gt;1&lt;/a&gt; of Zenvoro Tarmeno has been released!</h3>"));
    QCOMPARE(box.informativeText, QStringLiteral("Would you like to download the update now?"));
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.defaultButton, QMessageBox::Yes);
}

void TestUpdater::acceptingAnUpdate_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<bool>("downloaderEnabled");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("quits");

    QTest::newRow("web page opened") << QByteArray(", \"open-url\": \"https://zenvoro.example/new\"") << true
                                     << QMessageBox::Yes << "https://zenvoro.example/new" << 0;
    // The user says yes, yet the file address must not reach the browser, and the download address
    // is not opened there in its place either.
    QTest::newRow("local file never opened")
        << QByteArray(", \"open-url\": \"file:///etc/passwd\", \"download-url\": \"https://zenvoro.example/a.bin\"")
        << true << QMessageBox::Yes << "" << 0;
    QTest::newRow("browser fetches the installer")
        << QByteArray(", \"download-url\": \"https://zenvoro.example/a.bin\"") << false << QMessageBox::Yes
        << "https://zenvoro.example/a.bin" << 0;
    QTest::newRow("browser never gets an http installer")
        << QByteArray(", \"download-url\": \"http://zenvoro.example/a.bin\"") << false << QMessageBox::Yes << "" << 0;
    QTest::newRow("declined") << QByteArray(", \"open-url\": \"https://zenvoro.example/new\"") << true
                              << QMessageBox::No << "" << 0;
    QTest::newRow("declined mandatory update quits")
        << QByteArray(", \"open-url\": \"https://zenvoro.example/new\", \"mandatory-update\": true") << true
        << QMessageBox::No << "" << 1;
}

void TestUpdater::acceptingAnUpdate()
{
    QFETCH(QByteArray, extra);
    QFETCH(bool, downloaderEnabled);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, opened);
    QFETCH(int, quits);

    TestDesktop desktop;
    desktop.answers = { answer };
    const QString path = freshPath();
    server.setRoute(path, ok(feedOf(entry("Zenvoro Tarmeno", "2.0", ", \"channel\": 1" + extra))));
    const QString url = server.url(path);
    QSimpleUpdater::instance()->setModuleChannel(url, 1);
    QSimpleUpdater::instance()->setDownloaderEnabled(url, downloaderEnabled);

    QVERIFY(check(url));
    QCOMPARE(desktop.boxes.size(), 1);
    QCOMPARE(desktop.openedUrls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
    QCOMPARE(desktop.quitRequests, quits);
    QVERIFY(desktop.launched.isEmpty());
}

void TestUpdater::facadeKeepsOneUpdaterPerFeed()
{
    TestDesktop desktop;
    QSimpleUpdater *facade = QSimpleUpdater::instance();
    QCOMPARE(QSimpleUpdater::instance(), facade);

    const QString path = freshPath();
    server.setRoute(path, ok(feedOf(entry("Zenvoro Tarmeno", "1.1", ", \"channel\": 1"))));
    const QString url = server.url(path);
    // This address differs from the first in letter case alone. It serves as a key and is not
    // checked, so it does not matter that the server has no such route.
    const QString otherUrl = url.toUpper();

    facade->setModuleChannel(url, 1);
    facade->setNotifyOnFinish(url, true);
    facade->setPlatformKey(otherUrl, QStringLiteral("windows"));
    QCOMPARE(facade->updaterForUrl(url), facade->updaterForUrl(url));
    QVERIFY(facade->updaterForUrl(url) != facade->updaterForUrl(otherUrl));
    // The channel set for the first feed must not reach the other, which keeps its default of 0;
    // the platform key is tested the other way round.
    QCOMPARE(facade->updaterForUrl(url)->channel(), 1);
    QCOMPARE(facade->updaterForUrl(otherUrl)->channel(), 0);
    QCOMPARE(facade->platformKey(url), QStringLiteral("linux"));
    QCOMPARE(facade->platformKey(otherUrl), QStringLiteral("windows"));
    QCOMPARE(facade->userAgentString(url), QStringLiteral("Zenvoro Tarmeno/1.2.0"));

    // Only the notify-on-finish feed reports that nothing newer is out.
    QVERIFY(check(url));
    // Version 1.1 is older than the running 1.2.0, so there is no update to announce and the box
    // comes from the notify setting alone.
    QCOMPARE(desktop.boxes.size(), 1);
    QCOMPARE(desktop.boxes.at(0).text,
        QStringLiteral("<h3>Congratulations! You are running the latest version of Zenvoro Tarmeno</h3>"));
    QCOMPARE(desktop.boxes.at(0).informativeText, QStringLiteral("No updates are available for the moment"));
    QCOMPARE(desktop.boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Close));

    // The raw feed is handed over instead of read when asked.
    const QString rawPath = freshPath();
    server.setRoute(rawPath, ok("not a feed"));
    const QString rawUrl = server.url(rawPath);
    facade->setUseCustomAppcast(rawUrl, true);
    QSignalSpy appcast(facade, &QSimpleUpdater::appcastDownloaded);
    QVERIFY(check(rawUrl));
    QCOMPARE(appcast.size(), 1);
    QCOMPARE(appcast.at(0).at(0).toString(), rawUrl);
    QCOMPARE(appcast.at(0).at(1).toByteArray(), QByteArray("not a feed"));
    // Still the one box from the first check: handing over the raw feed shows nothing.
    QCOMPARE(desktop.boxes.size(), 1);
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it.
ZT_TEST_MAIN(TestUpdater)
#include "tst_updater.moc"
