/*
 * Downloads an installer over https, then its detached signature, and offers to start the
 * installer only when the two match. One request runs at a time and is held in m_reply; finished()
 * serves both phases and uses m_fetchingSignature to tell them apart. Installer data is appended
 * to a ".part" file, which gets its final name in signatureFinished() after the check.
 * installUpdate() then asks the user, and openDownload() checks the file again before launching
 * it. Paths are worked out from m_fileName on each use, so the name has to be set before
 * startDownload() and left alone while a download runs.
 */
#include "downloader.h"
#include "ui_downloader.h"

#include "installersignature.h"
#include "replysizelimit.h"
#include "updaterhost.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPixmap>

#include <cmath>

Q_LOGGING_CATEGORY(lcDownloader, "zt.updater.downloader")

namespace {

constexpr auto partialSuffix = ".part";
constexpr auto defaultFileName = "QSU_Update.bin";
constexpr auto updatesFolder = "updates";
constexpr auto signatureSuffix = ".sig";
// Redirects are followed by the network layer, never from https to http.
constexpr int maximumRedirects = 5;
// A detached signature is a few hundred bytes; anything far larger is not one.
constexpr qint64 maximumSignatureSize = 64 * 1024;
// File names longer than this are cut; most file systems allow 255 bytes.
constexpr int maximumFileNameLength = 200;

// Where the detached signature of an installer is: its address as it is sent,
// with ".sig" appended byte for byte. Built from the encoded form so escapes
// such as "%2F" stay escapes and a query stays part of the address; the
// fragment never reaches the server and is left out.
QUrl signatureUrl(const QUrl &installerUrl)
{
    // For example, "a%2Fb.bin?v=2#top" becomes "a%2Fb.bin?v=2.sig": the suffix lands after the
    // query, not after the file name.
    return QUrl::fromEncoded(installerUrl.toEncoded(QUrl::RemoveFragment) + signatureSuffix, QUrl::StrictMode);
}

} // namespace

Downloader::Downloader(QWidget *parent)
    : QWidget(parent)
    , m_downloadDir(QDir::homePath() + QLatin1String("/Downloads/"))
    , ui(new Ui::Downloader)
    , m_manager(new QNetworkAccessManager(this))
    , m_publicKey(InstallerSignature::builtInPublicKey())
{
    ui->setupUi(this);
    // With CustomizeWindowHint the window gets only the title bar parts asked for, and no close
    // button is among them, so leaving goes through the stop button and cancelDownload().
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowIcon(QIcon());

    // The icon is drawn at twice its size for sharp high-density screens.
    QPixmap icon(QStringLiteral(":/icons/update.png"));
    icon.setDevicePixelRatio(2.0);
    ui->updater_icon->setPixmap(icon);

    ui->openButton->setEnabled(false);
    ui->openButton->hide();
    connect(ui->stopButton, &QPushButton::clicked, this, &Downloader::cancelDownload);
    connect(ui->openButton, &QPushButton::clicked, this, &Downloader::installUpdate);

    setFixedSize(minimumSizeHint());
}

Downloader::~Downloader()
{
    // Ends a running request while this object and its ui still exist; the network manager is a
    // child and goes later, in the base class destructor.
    clearUp();
    delete ui;
}

QString Downloader::downloadDir() const
{
    return m_downloadDir.absolutePath();
}

void Downloader::setDownloadDir(const QString &downloadDir)
{
    if (m_downloadDir.absolutePath() != downloadDir)
        m_downloadDir.setPath(downloadDir);
}

// The shifts drop the fraction instead of rounding: 1535 gives "1 KB", 1048575 gives "1,023 KB"
// with English digit grouping, and 2097151 gives "1 MB".
QString Downloader::sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return tr("%L1 bytes").arg(bytes);
    if (bytes > 0xFFFFF)
        return tr("%L1 MB").arg(bytes >> 20);
    return tr("%L1 KB").arg(bytes >> 10);
}

// Adding 0.5 before truncating rounds halves up. 7201 seconds gives "about 2 hours", 7200 gives
// "120 minutes", 90 gives "2 minutes", 89 gives "1 minute", and 60 is still shown as "60 seconds".
QString Downloader::timeRemainingText(double seconds)
{
    // calculateTimeRemaining() passes infinity when nothing has arrived yet. Such values count as
    // 0 hours and read "about one hour"; a finite value in this branch is above 7200 and so rounds
    // to at least 2.
    if (!std::isfinite(seconds) || seconds > 7200) {
        const double hours = std::isfinite(seconds) ? std::trunc(seconds / 3600 + 0.5) : 0;
        if (hours < 2)
            return tr("about one hour");
        return tr("about %L1 hours").arg(qint64(hours));
    }
    if (seconds > 60) {
        const qint64 minutes = qint64(std::trunc(seconds / 60 + 0.5));
        if (minutes < 2)
            return tr("1 minute");
        return tr("%L1 minutes").arg(minutes);
    }
    // Zero and negative values fall through to "1 second" as well.
    const qint64 wholeSeconds = qint64(std::trunc(seconds + 0.5));
    if (wholeSeconds > 1)
        return tr("%L1 seconds").arg(wholeSeconds);
    return tr("1 second");
}

// Without a separator both searches return -1, so the segment starts at 0 and the whole name is
// used. "dir\my setup.exe" becomes "my_setup.exe", while "feed/" leaves an empty segment and gets
// the default name.
QString Downloader::safeFileName(const QString &name)
{
    // Either separator counts: the name comes from a feed, not from this system.
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    // Once the loop has run, only ASCII is left, so 200 characters are 200 bytes and the ".part"
    // suffix brings the name to 205, still under the 255 byte limit.
    QString segment = name.mid(cut + 1).left(maximumFileNameLength);
    for (QChar &c : segment) {
        const bool safe = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!safe)
            c = QLatin1Char('_');
    }
    // "." and ".." pass the character test but name the folder itself and its parent, not a file
    // inside it.
    if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
        return QLatin1String(defaultFileName);
    return segment;
}

void Downloader::setUrlId(const QString &url)
{
    m_urlId = url;
}

void Downloader::setFileName(const QString &file)
{
    m_fileName = safeFileName(file);
}

void Downloader::setUserAgentString(const QString &agent)
{
    m_userAgentString = agent;
}

void Downloader::setUseCustomInstallProcedures(bool custom)
{
    m_useCustomInstallProcedures = custom;
}

void Downloader::setMandatoryUpdate(bool mandatory_update)
{
    m_mandatoryUpdate = mandatory_update;
}

QDir Downloader::updatesDir() const
{
    return QDir(m_downloadDir.absoluteFilePath(QLatin1String(updatesFolder)));
}

QString Downloader::installerPath() const
{
    return updatesDir().absoluteFilePath(m_fileName);
}

QString Downloader::partialPath() const
{
    return installerPath() + QLatin1String(partialSuffix);
}

// Both the installer and its signature are requested here, so the redirect rule and the user agent
// hold for both.
QNetworkReply *Downloader::get(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    if (!m_userAgentString.isEmpty())
        request.setRawHeader("User-Agent", m_userAgentString.toUtf8());
    return m_manager->get(request);
}

void Downloader::showError(const QString &text)
{
    UpdaterHost::MessageBox box;
    box.icon = QMessageBox::Critical;
    box.title = tr("Error");
    box.text = text;
    box.buttons = QMessageBox::Close;
    UpdaterHost::showMessageBox(this, box);
}

void Downloader::startDownload(const QUrl &url)
{
    ui->progressBar->setValue(0);
    ui->stopButton->setText(tr("Stop"));
    ui->downloadLabel->setText(tr("Downloading updates"));
    ui->timeLabel->setText(tr("Time remaining") + QLatin1String(": ") + tr("unknown"));

    clearUp();
    // verifyFile() rejects an empty signature, so until the new file has passed its own check
    // openDownload() cannot launch anything on the strength of an earlier download.
    m_signature.clear();

    // Installers are only taken over an authenticated connection; anything
    // else could have been replaced on the way.
    if (url.scheme() != QLatin1String("https")) {
        qCWarning(lcDownloader) << "refusing to download an update over" << url.scheme() << url.toDisplayString();
        hide();
        showError(tr("The update was refused: it is not offered over a secure (HTTPS) connection."));
        if (m_mandatoryUpdate)
            UpdaterHost::quitApplication();
        return;
    }

    // Must come before the paths are used: with an empty name installerPath() would point at the
    // updates folder instead of a file in it.
    if (m_fileName.isEmpty())
        m_fileName = QLatin1String(defaultFileName);
    m_downloadUrl = url;
    // get() only starts the request. Its signals arrive through the event loop, so preparing the
    // folder and connecting the slots afterwards is still in time.
    m_reply = get(url);
    m_startTime = QDateTime::currentSecsSinceEpoch();

    updatesDir().mkpath(QStringLiteral("."));
    // writeFile() appends, so a partial file left from an earlier run has to go, or the new data
    // would follow the old bytes and the signature would not match.
    QFile::remove(installerPath());
    QFile::remove(partialPath());

    connect(m_reply, &QNetworkReply::downloadProgress, this, &Downloader::updateProgress);
    connect(m_reply, &QNetworkReply::finished, this, &Downloader::finished);
    connect(m_reply, &QNetworkReply::readyRead, this, &Downloader::onReadyRead);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &Downloader::onError);

    showNormal();
}

void Downloader::finished()
{
    if (!m_reply)
        return;
    if (m_fetchingSignature) {
        signatureFinished();
        return;
    }
    const QNetworkReply::NetworkError error = m_reply->error();
    // Stopping is the user's own choice and is not reported as an error; cancelDownload() deals
    // with the window and with quitting.
    if (error == QNetworkReply::OperationCanceledError) {
        clearUp();
        return;
    }
    if (error != QNetworkReply::NoError) {
        qCWarning(lcDownloader) << "download failed:" << m_reply->errorString();
        clearUp();
        showError(tr("Cannot execute downloaded package!"));
        if (m_mandatoryUpdate)
            UpdaterHost::quitApplication();
        return;
    }
    // Whatever arrived after the last progress report belongs to the file too.
    writeFile(0, 0);
    // Comes after the last write because fetchSignature() begins by dropping the installer's
    // reply, and any unread data would go with it.
    fetchSignature();
}

void Downloader::fetchSignature()
{
    clearUp();
    // Set after clearUp(), which resets it. From here on finished() leads to signatureFinished(),
    // and writeFile() does nothing, so signature bytes cannot end up in the installer file.
    m_fetchingSignature = true;
    m_reply = get(signatureUrl(m_downloadUrl));
    ReplySizeLimit::apply(m_reply, maximumSignatureSize);
    connect(m_reply, &QNetworkReply::finished, this, &Downloader::finished);
}

void Downloader::signatureFinished()
{
    const QNetworkReply::NetworkError error = m_reply->error();
    // Read before clearUp() closes the reply. A failed request leaves the signature empty, which
    // is treated below like one that does not match.
    const QByteArray signature = error == QNetworkReply::NoError ? m_reply->readAll() : QByteArray();
    clearUp();
    // cancelDownload() hides the window before it aborts. A cancelled request under a visible
    // window was therefore not stopped by the user and goes on to be reported as a failed check.
    if (error == QNetworkReply::OperationCanceledError && !isVisible())
        return; // the user stopped the download

    if (signature.isEmpty() || !InstallerSignature::verifyFile(partialPath(), signature, m_publicKey)) {
        qCWarning(lcDownloader) << "the downloaded update failed its signature check; deleting it";
        QFile::remove(partialPath());
        hide();
        showError(tr("The downloaded update could not be verified and has been deleted."));
        if (m_mandatoryUpdate)
            UpdaterHost::quitApplication();
        return;
    }

    // QFile::rename() does not overwrite, so a file already under the final name would make the
    // move fail.
    QFile::remove(installerPath());
    if (!QFile::rename(partialPath(), installerPath())) {
        qCWarning(lcDownloader) << "cannot move" << partialPath() << "to" << installerPath();
        hide();
        showError(tr("Cannot execute downloaded package!"));
        if (m_mandatoryUpdate)
            UpdaterHost::quitApplication();
        return;
    }
    // Stored before installUpdate() runs, since that can go straight on to openDownload(), which
    // checks the file against it. The signal is sent in custom install mode too, where
    // installUpdate() returns at once and receivers have the path to act on.
    m_signature = signature;
    emit downloadFinished(m_urlId, installerPath());
    installUpdate();
    hide();
}

// Returns true only when the launch succeeded. installUpdate() quits the application on that
// result, so after a failed start the application stays open with the error shown.
bool Downloader::openDownload()
{
    if (m_fileName.isEmpty() || !QFile::exists(installerPath())) {
        showError(tr("Cannot find downloaded update!"));
        return false;
    }
    const QString path = installerPath();
    // A file that changed after the first check is deleted here, and a later attempt then ends at
    // the "Cannot find" message above.
    if (!InstallerSignature::verifyFile(path, m_signature, m_publicKey)) {
        qCWarning(lcDownloader) << path << "no longer matches its signature; deleting it";
        QFile::remove(path);
        showError(tr("The downloaded update could not be verified and has been deleted."));
        return false;
    }
    if (!UpdaterHost::launch(path)) {
        showError(tr("Cannot execute downloaded package!"));
        return false;
    }
    return true;
}

void Downloader::installUpdate()
{
    if (m_useCustomInstallProcedures)
        return;

    ui->stopButton->setText(tr("Close"));
    ui->downloadLabel->setText(tr("Download complete!"));
    ui->timeLabel->setText(tr("The installer will open separately") + QLatin1String("..."));

    UpdaterHost::MessageBox box;
    box.icon = QMessageBox::Question;
    box.title = QGuiApplication::applicationDisplayName();
    box.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    box.defaultButton = QMessageBox::Ok;
    box.informativeText = tr("Click \"OK\" to begin installing the update");
    box.text = QLatin1String("<h3>")
        + (m_mandatoryUpdate ? tr("In order to install the update, you may need to quit the application. This is a "
                                  "mandatory update, exiting now will close the application")
                             : tr("In order to install the update, you may need to quit the application."))
        + QLatin1String("</h3>");

    if (UpdaterHost::showMessageBox(this, box) == QMessageBox::Ok) {
        if (openDownload())
            UpdaterHost::quitApplication();
    } else {
        if (m_mandatoryUpdate)
            UpdaterHost::quitApplication();
        ui->openButton->setEnabled(true);
        ui->openButton->show();
        ui->timeLabel->setText(tr("Click the \"Open\" button to apply the update"));
    }
}

void Downloader::cancelDownload()
{
    // The same button reads "Close" once a download is complete; with no request running there is
    // nothing to confirm, and it just closes the window.
    if (!m_reply || m_reply->isFinished()) {
        hide();
        if (m_mandatoryUpdate)
            UpdaterHost::quitApplication();
        return;
    }

    UpdaterHost::MessageBox box;
    box.icon = QMessageBox::Question;
    box.title = tr("Updater");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.text = m_mandatoryUpdate ? tr("Are you sure you want to cancel the download? This is a mandatory update, "
                                      "exiting now will close the application")
                                 : tr("Are you sure you want to cancel the download?");
    if (UpdaterHost::showMessageBox(this, box) != QMessageBox::Yes)
        return;
    // Hidden before the abort because abort() emits finished() right away, and signatureFinished()
    // looks at the window's visibility to recognise a stop by the user. m_reply is tested again
    // since the request may have ended while the question was open.
    hide();
    if (m_reply)
        m_reply->abort();
    if (m_mandatoryUpdate)
        UpdaterHost::quitApplication();
}

// Each readAll() empties the reply's buffer, so repeated calls append every byte once and in
// order. If the file cannot be opened, the data stays in the reply for the next call. The byte
// counts are not used; they only match the progress signal.
void Downloader::writeFile(qlonglong, qlonglong)
{
    if (!m_reply || m_fetchingSignature || !m_reply->isOpen())
        return;
    QFile file(partialPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(m_reply->readAll());
}

void Downloader::calculateSizes(qlonglong received, qlonglong total)
{
    ui->downloadLabel->setText(tr("Downloading updates") + QLatin1String(" (") + sizeText(received) + QLatin1Char(' ')
        + tr("of") + QLatin1Char(' ') + sizeText(total) + QLatin1Char(')'));
}

void Downloader::updateProgress(qlonglong received, qlonglong total)
{
    if (m_reply && m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
        return;
    ui->progressBar->setMinimum(0);
    // Qt reports a total of -1 when the server gives no size. Minimum and maximum both at 0 turn
    // the bar into a busy indicator, and the data is still stored.
    if (total <= 0) {
        ui->progressBar->setMaximum(0);
        ui->progressBar->setValue(-1);
        ui->downloadLabel->setText(tr("Downloading Updates") + QLatin1String("..."));
        ui->timeLabel->setText(QStringLiteral("%1: %2").arg(tr("Time Remaining"), tr("Unknown")));
        writeFile(received, total);
        return;
    }
    ui->progressBar->setMaximum(100);
    // Multiplying first keeps the integer division meaningful: 3 of 4 million bytes gives 75,
    // whereas dividing first would give 0 until the very end.
    ui->progressBar->setValue(int(received * 100 / total));
    calculateSizes(received, total);
    calculateTimeRemaining(received, total);
    writeFile(received, total);
}

void Downloader::calculateTimeRemaining(qlonglong received, qlonglong total)
{
    // The clock counts whole seconds, so the difference is 0 at first and can be negative if the
    // system time is set back; the label then keeps its text.
    const qint64 elapsed = QDateTime::currentSecsSinceEpoch() - m_startTime;
    if (elapsed <= 0)
        return;
    // The average since the start is used: 10 MB of 30 MB after 5 seconds is 2 MB per second,
    // which leaves 10 seconds. With nothing received the rate is 0 and the result infinite, which
    // timeRemainingText() accepts.
    const double rate = double(received) / double(elapsed);
    const double left = double(total - received) / rate;
    ui->timeLabel->setText(tr("Time remaining") + QLatin1String(": ") + timeRemainingText(left));
}

void Downloader::onReadyRead()
{
    // Data is stored on each progress report instead.
}

void Downloader::onError(QNetworkReply::NetworkError)
{
    // Errors are read once the reply has finished.
}

void Downloader::clearUp()
{
    if (!m_reply)
        return;
    // The member is cleared and the slots are disconnected before abort(), which emits finished()
    // at once; otherwise finished() would run for a reply that is being discarded.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    m_fetchingSignature = false;
    reply->disconnect(this);
    if (reply->isFinished())
        reply->close();
    else
        reply->abort();
    // Deleted later, not here, because clearUp() is also reached from slots that this very reply
    // is calling.
    reply->deleteLater();
}
