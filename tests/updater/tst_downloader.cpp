/*
 * Drives the real Downloader window against a loopback HTTPS server and checks what reaches the
 * user, the disk and the desktop. The keys, the server and its routes are set up once, while a
 * fresh folder and Downloader are made for each data row, so no row inherits files or settings
 * from another. A download case starts the window's slot by name, waits for the first recorded
 * message box and then compares boxes, stored files, launches and quit requests. The TestDesktop
 * has to exist before the download starts, since it supplies the answers and catches the installer
 * launch.
 */
#include "testmain.h"

#include "downloader.h"
#include "testdesktop.h"
#include "testhttpsserver.h"
#include "testpki.h"

#include <QLabel>
#include <QLocale>
#include <QNetworkReply>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

class TestDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sizeTexts_data();
    void sizeTexts();
    void timeRemainingTexts_data();
    void timeRemainingTexts();
    void progressDisplay_data();
    void progressDisplay();
    void windowForm();
    void download_data();
    void download();
    void signatureAddress_data();
    void signatureAddress();
    void feedNamesStayInTheUpdatesFolder_data();
    void feedNamesStayInTheUpdatesFolder();
    void declinedInstall_data();
    void declinedInstall();
    void cancelRunningDownload_data();
    void cancelRunningDownload();

private:
    QString updatesPath(const QString &name) const { return folder->filePath(QLatin1String("updates/") + name); }

    TestPki pki;
    TestHttpsServer server;
    QByteArray payload;
    // Both are made anew by init(). The Downloader works inside the folder, so it is declared last
    // and destroyed first.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<Downloader> downloader;
};

namespace {

const QString urlId = QStringLiteral("https://zenvoro.example/update/update.json");

TestHttpsServer::Response serve(const QByteArray &body, bool sendLength = true)
{
    TestHttpsServer::Response response;
    response.body = body;
    response.sendLength = sendLength;
    return response;
}

TestHttpsServer::Response status(int code, const QByteArray &location = {})
{
    TestHttpsServer::Response response;
    response.status = code;
    response.body = "status page";
    if (!location.isEmpty())
        response.headers = { { "Location", location } };
    return response;
}

const QString unverified = QStringLiteral("The downloaded update could not be verified and has been deleted.");
const QString cannotExecute = QStringLiteral("Cannot execute downloaded package!");

} // namespace

void TestDownloader::initTestCase()
{
    // Numbers as an English interface writes them, whatever the system's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString error = pki.generate();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(server.start(pki.certificate(), pki.serverKey()));

    // Large enough to arrive in several progress steps.
    payload.resize(600 * 1024);
    // A varied pattern, so that lost or swapped pieces change the content: byte 1 is 7919 >> 3 =
    // 989, cut to 221, and byte 2 is 1979, cut to 187. The products reach about 4.9 billion, more
    // than 32 bits hold, so the index must not be narrowed to int.
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char((i * 7919) >> 3);
    const QByteArray signature = pki.sign(payload);
    QVERIFY(!signature.isEmpty());
    QByteArray tampered = payload;
    // One flipped bit at offset 307,200 leaves the length as it was, so the signature is what
    // gives the change away.
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 1);

    server.setRoute("/files/Setup.bin", serve(payload));
    server.setRoute("/files/Setup.bin.sig", serve(signature));
    // The signature is on offer beside the address before the redirect as well as beside its
    // target, so the case does not depend on which of the two is asked for.
    server.setRoute("/moved/Setup.bin", status(302, server.url("/files/Setup.bin").toLatin1()));
    server.setRoute("/moved/Setup.bin.sig", serve(signature));
    server.setRoute("/unsized/Setup.bin", serve(payload, false));
    server.setRoute("/unsized/Setup.bin.sig", serve(signature));
    server.setRoute("/tampered/Setup.bin", serve(tampered));
    server.setRoute("/tampered/Setup.bin.sig", serve(signature));
    // There is no .sig route for this path, so a request for the signature gets the server's
    // default 404.
    server.setRoute("/unsigned/Setup.bin", serve(payload));
    server.setRoute("/plain/Setup.bin", serve(payload));
    server.setRoute("/plain/Setup.bin.sig", serve(signature));
    server.setRoute("/downgrade/Setup.bin", status(302, server.plainUrl("/plain/Setup.bin").toLatin1()));
    server.setRoute("/downgrade/Setup.bin.sig", serve(signature));
    server.setRoute("/broken/Setup.bin", status(500));
    // The network layer sends "%2e%2e" as a ".." segment and folds it away.
    server.setRoute("/Setup.bin?build=7&token=a%2Fb", serve(payload));
    // The server looks routes up by the target as sent, query included, so the signature's route
    // ends in .sig after the query, not after the file name.
    server.setRoute("/Setup.bin?build=7&token=a%2Fb.sig", serve(signature));
    TestHttpsServer::Response hang;
    hang.hang = true;
    // The server records a request for this path but sends no reply, which keeps the download
    // running until it is cancelled.
    server.setRoute("/hang/Setup.bin", hang);
}

void TestDownloader::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    downloader = std::make_unique<Downloader>();
    downloader->setDownloadDir(folder->path());
    downloader->setPublicKey(pki.signingPublicKey());
    downloader->setUrlId(urlId);
    downloader->setFileName(QStringLiteral("Setup.bin"));
}

void TestDownloader::cleanup()
{
    // The window goes first, while the folder it may still have files open in exists.
    downloader.reset();
    folder.reset();
}

// The unit changes at 1,024 and at 1,048,576 bytes, and the number is cut, not rounded: 2047 /
// 1024 gives 1, and 0xFFFFF / 1024 gives 1,023. There is no gigabyte form, so 5 * 1024 MB reads as
// 5,120 MB.
void TestDownloader::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0 bytes";
    QTest::newRow("largest byte count") << qint64(1023) << "1,023 bytes";
    QTest::newRow("one kilobyte") << qint64(1024) << "1 KB";
    QTest::newRow("kilobytes round down") << qint64(2047) << "1 KB";
    QTest::newRow("largest kilobyte count") << qint64(0xFFFFF) << "1,023 KB";
    QTest::newRow("one megabyte") << qint64(0x100000) << "1 MB";
    QTest::newRow("gigabytes in megabytes") << qint64(5) * 1024 * 1024 * 1024 << "5,120 MB";
}

void TestDownloader::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(Downloader::sizeText(bytes), text);
}

// Two limits pick the unit, and the value on the limit still belongs to the smaller one: 7200 s
// gives minutes and 7201 s hours, 60 s gives seconds and 61 s minutes. Within a unit the number is
// rounded with halves going up, so 2.5 s reads as 3 seconds, and even 0 s shows as 1 second.
void TestDownloader::timeRemainingTexts_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("two hours is still minutes") << 7200.0 << "120 minutes";
    QTest::newRow("just over two hours") << 7201.0 << "about 2 hours";
    QTest::newRow("hours round half up") << 5.5 * 3600 << "about 6 hours";
    QTest::newRow("nothing received yet") << std::numeric_limits<double>::infinity() << "about one hour";
    QTest::newRow("minute and a half") << 90.0 << "2 minutes";
    QTest::newRow("just over a minute") << 61.0 << "1 minute";
    QTest::newRow("one minute is seconds") << 60.0 << "60 seconds";
    QTest::newRow("seconds") << 2.5 << "3 seconds";
    QTest::newRow("under one and a half seconds") << 1.4 << "1 second";
    QTest::newRow("done") << 0.0 << "1 second";
}

void TestDownloader::timeRemainingTexts()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(Downloader::timeRemainingText(seconds), text);
}

// An unknown size arrives as -1, as QNetworkReply reports it, and zero is treated alike, since
// there is nothing to divide by. Maximum 0 turns a QProgressBar into a busy indicator, and -1, one
// below the minimum, is its value when no progress is set. An empty time text leaves the time
// label unchecked.
void TestDownloader::progressDisplay_data()
{
    QTest::addColumn<qlonglong>("received");
    QTest::addColumn<qlonglong>("total");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("downloadText");
    QTest::addColumn<QString>("timeText");

    QTest::newRow("unknown total") << 500LL << -1LL << 0 << -1 << "Downloading Updates..."
                                   << "Time Remaining: Unknown";
    QTest::newRow("zero total") << 0LL << 0LL << 0 << -1 << "Downloading Updates..."
                                << "Time Remaining: Unknown";
    QTest::newRow("half a megabyte") << 524288LL << 1048576LL << 100 << 50 << "Downloading updates (512 KB of 1 MB)"
                                     << "";
    QTest::newRow("bytes of a kilobyte") << 1023LL << 1024LL << 100 << 99 << "Downloading updates (1,023 bytes of 1 KB)"
                                         << "";
}

void TestDownloader::progressDisplay()
{
    QFETCH(qlonglong, received);
    QFETCH(qlonglong, total);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, downloadText);
    QFETCH(QString, timeText);

    // The slot is called through the meta-object by name, so the name and argument types must
    // match its declaration; a mismatch makes invokeMethod return false.
    QVERIFY(QMetaObject::invokeMethod(
        downloader.get(), "updateProgress", Q_ARG(qlonglong, received), Q_ARG(qlonglong, total)));
    auto *bar = downloader->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), value);
    QCOMPARE(downloader->findChild<QLabel *>(QStringLiteral("downloadLabel"))->text(), downloadText);
    if (!timeText.isEmpty())
        QCOMPARE(downloader->findChild<QLabel *>(QStringLiteral("timeLabel"))->text(), timeText);
}

void TestDownloader::windowForm()
{
    QCOMPARE(downloader->windowTitle(), QStringLiteral("Updater"));
    QCOMPARE(downloader->downloadDir(), QDir(folder->path()).absolutePath());
    const auto *icon = downloader->findChild<QLabel *>(QStringLiteral("updater_icon"));
    QVERIFY(icon);
    QVERIFY2(!icon->pixmap().isNull(), "the updater icon is missing from the resources");
    QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), QSize(96, 96));
    const auto *open = downloader->findChild<QPushButton *>(QStringLiteral("openButton"));
    QVERIFY(!open->isEnabled());
    // The window itself has not been shown, so isVisible() would be false for the button whatever
    // its own state; isHidden() asks for that state.
    QVERIFY(open->isHidden());
    QCOMPARE(downloader->findChild<QPushButton *>(QStringLiteral("stopButton"))->text(), QStringLiteral("Stop"));
}

// An empty error marks a row that must end in an install; the others give the text of the error
// box. A transfer that breaks off ends in the execute message, while a file that arrived whole
// without a matching signature ends in the verification message. The http row is refused with a
// text of its own.
void TestDownloader::download_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("error");

    QTest::newRow("signed installer") << server.url("/files/Setup.bin") << "";
    QTest::newRow("redirect within https") << server.url("/moved/Setup.bin") << "";
    QTest::newRow("size not announced") << server.url("/unsized/Setup.bin") << "";
    QTest::newRow("tampered installer") << server.url("/tampered/Setup.bin") << unverified;
    QTest::newRow("signature missing") << server.url("/unsigned/Setup.bin") << unverified;
    QTest::newRow("server error") << server.url("/broken/Setup.bin") << cannotExecute;
    QTest::newRow("redirect to http") << server.url("/downgrade/Setup.bin") << cannotExecute;
    QTest::newRow("http address") << server.plainUrl("/plain/Setup.bin")
                                  << "The update was refused: it is not offered over a secure (HTTPS) connection.";
}

void TestDownloader::download()
{
    QFETCH(QString, url);
    QFETCH(QString, error);

    TestDesktop desktop;
    // One Ok is queued for the install question; a second box would be answered with Cancel and
    // fail the count below.
    desktop.answers = { QMessageBox::Ok };
    QSignalSpy finished(downloader.get(), &Downloader::downloadFinished);
    const qsizetype requestsBefore = server.requests().size();

    QMetaObject::invokeMethod(downloader.get(), "startDownload", Q_ARG(QUrl, QUrl(url)));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.boxes.isEmpty(), 20000);
    QCOMPARE(desktop.boxes.size(), 1);
    const UpdaterHost::MessageBox &box = desktop.boxes.at(0);
    const QString installer = updatesPath(QStringLiteral("Setup.bin"));

    if (error.isEmpty()) {
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.text,
            QStringLiteral("<h3>In order to install the update, you may need to quit the "
                           "application.</h3>"));
        QCOMPARE(box.informativeText, QStringLiteral("Click \"OK\" to begin installing the update"));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), urlId);
        QCOMPARE(finished.at(0).at(1).toString(), installer);
        QFile file(installer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), payload);
        QVERIFY(!QFile::exists(installer + ".part"));
        QCOMPARE(desktop.launched, QStringList { installer });
        QCOMPARE(desktop.quitRequests, 1);
        QVERIFY(!downloader->isVisible());
        return;
    }

    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.text, error);
    QVERIFY(finished.isEmpty());
    QVERIFY(desktop.launched.isEmpty());
    QVERIFY(!QFile::exists(installer));
    // A transfer that broke off may leave its .part file behind as far as this test goes; an
    // installer that failed verification may not.
    if (error == unverified)
        QVERIFY(!QFile::exists(installer + ".part"));
    // The insecure address itself is never contacted.
    if (url.startsWith(QLatin1String("http:"))) {
        // The count was taken before the start, so equality shows that the server read no request
        // at all, whatever its path.
        QCOMPARE(server.requests().size(), requestsBefore);
        QVERIFY(!downloader->isVisible());
    }
    QVERIFY(!server.wasRequested("/plain/Setup.bin"));
}

// In the first row %2F does not separate folders, so odd%2Fdir is one segment and the escaped dot
// segment after it removes it whole, which leaves /Setup.bin. Decoding the slash first would leave
// /odd/Setup.bin instead. The escaped slash in the query stays as it is.
void TestDownloader::signatureAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("sent");

    QTest::newRow("escaped slash, dot segments and a query")
        << server.url("/odd%2Fdir/%2e%2e/Setup.bin?build=7&token=a%2Fb") << "/Setup.bin?build=7&token=a%2Fb";
    // A fragment is not sent to a server. If .sig were added to the full text, it would land
    // behind #latest and the installer would be requested twice.
    QTest::newRow("fragment") << server.url("/files/Setup.bin#latest") << "/files/Setup.bin";
}

void TestDownloader::signatureAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, sent);

    TestDesktop desktop;
    desktop.answers = { QMessageBox::Ok };
    const qsizetype requestsBefore = server.requests().size();
    QMetaObject::invokeMethod(downloader.get(), "startDownload", Q_ARG(QUrl, QUrl(url)));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.boxes.isEmpty(), 20000);

    // The signature comes from the installer's address as sent, ".sig" appended.
    QStringList paths;
    // The server keeps the requests of earlier rows, so the list starts at the count taken before
    // this download.
    for (const TestHttpsServer::Request &request : server.requests().mid(requestsBefore))
        paths.append(request.path);
    QCOMPARE(paths, QStringList({ sent, sent + ".sig" }));
    QCOMPARE(desktop.launched, QStringList { updatesPath(QStringLiteral("Setup.bin")) });
}

// Both kinds of slash separate folders and the last part is kept, so ..\..\setup.exe becomes
// setup.exe. Names that leave nothing usable, here the empty one and the two dot names, fall back
// to QSU_Update.bin. Odd characters turn into underscores one for one: the space, ? and * in the
// last row give set_up__.bin.
void TestDownloader::feedNamesStayInTheUpdatesFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("the settings file's name") << "CollageSettings.ini"
                                              << "CollageSettings.ini";
    QTest::newRow("parent folder") << ".."
                                   << "QSU_Update.bin";
    QTest::newRow("this folder") << "."
                                 << "QSU_Update.bin";
    QTest::newRow("empty") << ""
                           << "QSU_Update.bin";
    QTest::newRow("path climbing out") << "../../CollageSettings.ini"
                                       << "CollageSettings.ini";
    QTest::newRow("backslash path") << "..\\..\\setup.exe"
                                    << "setup.exe";
    QTest::newRow("odd characters") << "set up?*.bin"
                                    << "set_up__.bin";
}

void TestDownloader::feedNamesStayInTheUpdatesFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);

    // The user's own file beside the updates folder must survive any name.
    const QString settingsPath = folder->filePath(QStringLiteral("CollageSettings.ini"));
    {
        QFile settings(settingsPath);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[app]\nlanguage=0\n");
    }
    TestDesktop desktop; // declines the install
    QSignalSpy finished(downloader.get(), &Downloader::downloadFinished);
    downloader->setFileName(name);
    QMetaObject::invokeMethod(downloader.get(), "startDownload", Q_ARG(QUrl, QUrl(server.url("/files/Setup.bin"))));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.boxes.isEmpty(), 20000);

    QCOMPARE(finished.size(), 1);
    // The signal comes although the install is declined, and it carries the cleaned name, not the
    // one from the feed.
    QCOMPARE(finished.at(0).at(1).toString(), updatesPath(stored));
    QFile installer(updatesPath(stored));
    QVERIFY(installer.open(QIODevice::ReadOnly));
    QCOMPARE(installer.readAll(), payload);
    QFile settings(settingsPath);
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray("[app]\nlanguage=0\n"));
    // Listing hidden entries as well would show a stray file left beside the updates folder. QDir
    // sorts by name without regard to case, so the order is fixed.
    QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList({ "CollageSettings.ini", "updates" }));
}

void TestDownloader::declinedInstall_data()
{
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<bool>("changedOnDisk");
    QTest::newRow("opened later") << false << false;
    QTest::newRow("changed on disk before opening") << false << true;
    QTest::newRow("mandatory update quits") << true << false;
}

void TestDownloader::declinedInstall()
{
    QFETCH(bool, mandatory);
    QFETCH(bool, changedOnDisk);

    TestDesktop desktop;
    desktop.answers = { QMessageBox::Cancel };
    // The flag is set before the start, as it changes the text of the question and what a refusal
    // does.
    downloader->setMandatoryUpdate(mandatory);
    QMetaObject::invokeMethod(downloader.get(), "startDownload", Q_ARG(QUrl, QUrl(server.url("/files/Setup.bin"))));
    QTRY_VERIFY_WITH_TIMEOUT(!desktop.boxes.isEmpty(), 20000);
    QVERIFY(desktop.launched.isEmpty());

    if (mandatory) {
        QCOMPARE(desktop.boxes.at(0).text,
            QStringLiteral("<h3>In order to install the update, you may need to quit the application. This is a "
                           "mandatory update, exiting now will close the application</h3>"));
        QCOMPARE(desktop.quitRequests, 1);
        return;
    }
    QCOMPARE(desktop.quitRequests, 0);
    auto *open = downloader->findChild<QPushButton *>(QStringLiteral("openButton"));
    QVERIFY(open->isEnabled());
    QVERIFY(!open->isHidden());
    QCOMPARE(downloader->findChild<QLabel *>(QStringLiteral("timeLabel"))->text(),
        QStringLiteral("Click the \"Open\" button to apply the update"));

    const QString installer = updatesPath(QStringLiteral("Setup.bin"));
    if (changedOnDisk) {
        QFile file(installer);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\necho replaced\n");
    }
    desktop.answers = { QMessageBox::Ok };
    open->click();
    if (changedOnDisk) {
        QVERIFY(desktop.launched.isEmpty());
        // Box 0 is the refused question, box 1 takes the Ok after Open, and box 2 is the error.
        // The file is therefore checked again after the user's consent, and the replaced one is
        // deleted, with no launch and no quit request.
        QCOMPARE(desktop.boxes.size(), 3);
        QCOMPARE(desktop.boxes.at(2).text, unverified);
        QVERIFY(!QFile::exists(installer));
        QCOMPARE(desktop.quitRequests, 0);
    } else {
        QCOMPARE(desktop.launched, QStringList { installer });
        QCOMPARE(desktop.quitRequests, 1);
    }
}

void TestDownloader::cancelRunningDownload_data()
{
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<QString>("question");
    QTest::newRow("optional update") << false << "Are you sure you want to cancel the download?";
    QTest::newRow("mandatory update")
        << true
        << "Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the "
           "application";
}

void TestDownloader::cancelRunningDownload()
{
    QFETCH(bool, mandatory);
    QFETCH(QString, question);

    TestDesktop desktop;
    desktop.answers = { QMessageBox::Yes };
    downloader->setMandatoryUpdate(mandatory);
    const qsizetype requestsBefore = server.requests().size();
    QMetaObject::invokeMethod(downloader.get(), "startDownload", Q_ARG(QUrl, QUrl(server.url("/hang/Setup.bin"))));
    QVERIFY(downloader->isVisible());
    // Waiting for the server's record makes sure that the request is in flight when Stop is
    // clicked.
    QTRY_VERIFY_WITH_TIMEOUT(server.requests().size() > requestsBefore, 20000);
    QPointer<QNetworkReply> reply;
    const QList<QNetworkReply *> replies = downloader->findChildren<QNetworkReply *>();
    for (QNetworkReply *candidate : replies) {
        if (candidate->url().path() == QLatin1String("/hang/Setup.bin") && !candidate->isFinished())
            reply = candidate;
    }
    QVERIFY(reply);

    downloader->findChild<QPushButton *>(QStringLiteral("stopButton"))->click();
    QCOMPARE(desktop.boxes.size(), 1);
    QCOMPARE(desktop.boxes.at(0).title, QStringLiteral("Updater"));
    QCOMPARE(desktop.boxes.at(0).text, question);
    QVERIFY(!downloader->isVisible());
    QCOMPARE(desktop.quitRequests, mandatory ? 1 : 0);

    // A cancelled download ends quietly: once its reply has finished and is
    // gone, no error box has followed.
    QTRY_VERIFY(reply.isNull());
    // Aborting a reply makes it report finished with an error, so the count is compared again once
    // the reply is gone: that late report must not have opened a second box.
    QCOMPARE(desktop.boxes.size(), 1);
    QVERIFY(desktop.launched.isEmpty());
    QVERIFY(!QFile::exists(updatesPath(QStringLiteral("Setup.bin"))));
}

ZT_TEST_MAIN(TestDownloader)
#include "tst_downloader.moc"
