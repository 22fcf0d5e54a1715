/*
 * Fetches a JSON feed over https, picks the entry for this module and channel, compares its
 * version with the running one and announces the result. checkForUpdates() sends the request and
 * onReply() receives the answer, which goes through readFeed() and isNewerVersion() to
 * finishCheck(). From there setUpdateAvailable() may open a box, and a Yes leads to
 * acceptUpdate(), which opens a page or starts the Downloader. In custom appcast mode the raw body
 * is handed to listeners and the rest is skipped. Settings must be in place before the reply
 * arrives, because they are read at that point.
 */
#include "updater.h"

#include "downloader.h"
#include "replysizelimit.h"
#include "updaterhost.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcUpdater, "zt.updater")

namespace {

// Redirects are followed by the network layer, never from https to http.
constexpr int maximumRedirects = 5;
// A real feed is a few kilobytes; the check runs at every start, so anything
// far larger is refused as it arrives rather than held in memory.
constexpr qint64 maximumFeedSize = 1024 * 1024;

// Turns one part of a version into a number, with 0 for whatever is not one: "7" gives 7, "7b"
// gives 0.
int versionPart(const QString &part)
{
    // Only plain decimal digits count; "0a", "+1" or " 1" are not numbers here.
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    // An empty part passes the loop, and so does "99999999999", which does not fit an int; the
    // conversion fails for both and they count as 0.
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok ? value : 0;
}

bool isHttpsUrl(const QUrl &url)
{
    // QUrl stores the scheme in lower case, so an address typed with "HTTPS" passes too. The host
    // test turns away addresses that name no server.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

// Name and version are copied from the application here, so they must be set on it before an
// Updater is created, or be given later through the setters.
Updater::Updater(QObject *parent)
    : QObject(parent)
    , m_moduleName(QCoreApplication::applicationName())
    , m_moduleVersion(QCoreApplication::applicationVersion())
    , m_downloader(new Downloader)
    , m_manager(new QNetworkAccessManager(this))
{
    // Needs m_downloader to exist already, since the setter passes the agent on to it.
    setUserAgentString(
        QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
    connect(m_downloader, &Downloader::downloadFinished, this, &Updater::downloadFinished);
    // Connected once on the manager, this serves the reply of each later check.
    connect(m_manager, &QNetworkAccessManager::finished, this, &Updater::onReply);
}

Updater::~Updater()
{
    // The Downloader was created without a parent, so nothing else here deletes it.
    delete m_downloader;
}

bool Updater::useCustomInstallProcedures() const
{
    return m_downloader->useCustomInstallProcedures();
}

bool Updater::isNewerVersion(const QString &candidate, const QString &current)
{
    const QStringList candidateParts = candidate.split(QLatin1Char('.'));
    const QStringList currentParts = current.split(QLatin1Char('.'));
    const qsizetype common = std::min(candidateParts.size(), currentParts.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int a = versionPart(candidateParts.at(i));
        const int b = versionPart(currentParts.at(i));
        // The first differing part decides, as a number: for "1.10" against "1.9" the parts 1 and
        // 1 tie, then 10 > 9 gives true, where a text comparison would say the opposite.
        if (a != b)
            return a > b;
    }
    // "1.2.0" is newer than "1.2", though the extra part is 0, and equal versions give false. An
    // empty candidate is a single part worth 0, so it is never newer.
    return candidateParts.size() > currentParts.size();
}

void Updater::checkForUpdates()
{
    const QUrl address(m_url);
    // The feed decides which installer is fetched, so it is only read over
    // an authenticated connection.
    if (!isHttpsUrl(address)) {
        qCWarning(lcUpdater) << "refusing to check an update feed that is not https:" << address.toDisplayString();
        // Deferred to the event loop so that checkingFinished() comes after this call has
        // returned, as it does for a network reply.
        QTimer::singleShot(0, this, [this] { finishCheck(false); });
        return;
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    if (!m_userAgentString.isEmpty())
        request.setRawHeader("User-Agent", m_userAgentString.toUtf8());
    // The reply is picked up in onReply() through the manager; one aborted for its size ends up
    // there as an error.
    ReplySizeLimit::apply(m_manager->get(request), maximumFeedSize);
}

void Updater::onReply(QNetworkReply *reply)
{
    // The reply is still read below and its manager is still emitting, so deletion waits for the
    // event loop. Requesting it first covers each return path.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCInfo(lcUpdater) << "update check failed:" << reply->errorString();
        finishCheck(false);
        return;
    }
    // The listener interprets the body itself: no version is compared, no box opens and
    // m_updateAvailable keeps its earlier value.
    if (m_useCustomAppcast) {
        emit appcastDownloaded(m_url, reply->readAll());
        emit checkingFinished(m_url);
        return;
    }
    // The body and its document are gone before any announcement box opens.
    if (!readFeed(reply->readAll())) {
        qCInfo(lcUpdater) << "the update feed is not JSON";
        finishCheck(false);
        return;
    }
    // If no entry matched, m_latestVersion still holds its earlier value; on a first check that is
    // empty, which does not count as newer.
    finishCheck(isNewerVersion(m_latestVersion, m_moduleVersion));
}

bool Updater::readFeed(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Null means the text could not be parsed. An empty JSON array is valid, though: it has no
    // entries and the function returns true.
    if (document.isNull())
        return false;
    // A missing key or a value of another type turns into an empty array here, so the loop simply
    // does not run.
    const QJsonArray entries = document.object().value(m_platformKey).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QJsonValue channel = entry.value(QLatin1String("channel"));
        // Only a whole number is taken as a channel: 2 stays 2, while 2.5, the text "2" or a
        // missing value becomes 0, the default channel.
        const int entryChannel
            = channel.isDouble() && channel.toDouble() == double(channel.toInt()) ? channel.toInt() : 0;
        if (entry.value(QLatin1String("module-name")).toString() != m_moduleName || entryChannel != m_channel)
            continue;
        // Fields missing from the matching entry become empty, so nothing from an earlier entry is
        // mixed in.
        m_openUrl = entry.value(QLatin1String("open-url")).toString();
        m_changelog = entry.value(QLatin1String("changelog")).toString();
        m_downloadUrl = entry.value(QLatin1String("download-url")).toString();
        m_latestVersion = entry.value(QLatin1String("latest-version")).toString();
        const QJsonValue mandatory = entry.value(QLatin1String("mandatory-update"));
        // Without the key, the value from setMandatoryUpdate() or an earlier feed stays; a value
        // that is not a boolean reads as false.
        if (!mandatory.isUndefined())
            m_mandatoryUpdate = mandatory.toBool();
        break;
    }
    return true;
}

// The box opened by setUpdateAvailable() is modal, so checkingFinished() is emitted after the user
// has answered it.
void Updater::finishCheck(bool available)
{
    setUpdateAvailable(available);
    emit checkingFinished(m_url);
}

void Updater::setUpdateAvailable(bool available)
{
    m_updateAvailable = available;

    UpdaterHost::MessageBox box;
    box.icon = QMessageBox::Information;
    box.title = QGuiApplication::applicationDisplayName();

    if (available && (m_notifyOnUpdate || m_notifyOnFinish)) {
        // Feed texts are shown as rich text: escape them so a feed cannot
        // inject markup or links into the box.
        box.text = QLatin1String("<h3>")
            + tr("Version %1 of %2 has been released!")
                  .arg(m_latestVersion.toHtmlEscaped(), m_moduleName.toHtmlEscaped())
            + QLatin1String("</h3>");
        box.informativeText = m_mandatoryUpdate ? tr("Would you like to download the update now? This is a mandatory "
                                                     "update, exiting now will close the application.")
                                                : tr("Would you like to download the update now?");
        box.buttons = QMessageBox::Yes | QMessageBox::No;
        box.defaultButton = QMessageBox::Yes;
        // Any answer but Yes counts as a refusal, and refusing a mandatory update quits the
        // application.
        if (UpdaterHost::showMessageBox(nullptr, box) == QMessageBox::Yes)
            acceptUpdate();
        else if (m_mandatoryUpdate)
            UpdaterHost::quitApplication();
    } else if (m_notifyOnFinish) {
        box.text = QLatin1String("<h3>")
            + tr("Congratulations! You are running the latest version of %1").arg(m_moduleName.toHtmlEscaped())
            + QLatin1String("</h3>");
        box.informativeText = tr("No updates are available for the moment");
        box.buttons = QMessageBox::Close;
        UpdaterHost::showMessageBox(nullptr, box);
    }
}

void Updater::acceptUpdate()
{
    // A page address takes precedence over the installer. The return below applies even when the
    // page is refused, so a bad page does not fall back to a download.
    if (!m_openUrl.isEmpty()) {
        // Only a web page may be opened; a feed must not reach local files or
        // other handlers of the desktop.
        const QUrl page(m_openUrl);
        const QString scheme = page.scheme();
        if (page.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")))
            UpdaterHost::openUrl(page);
        else
            qCWarning(lcUpdater) << "ignoring an update page that is not a web address:" << m_openUrl;
        return;
    }
    if (m_downloaderEnabled) {
        m_downloader->setUrlId(m_url);
        // Takes what follows the last slash: "a/b/setup.run" gives "setup.run". Without a slash
        // the index is -1, so the text is taken from position 0, which is all of it.
        m_downloader->setFileName(m_downloadUrl.mid(m_downloadUrl.lastIndexOf(QLatin1Char('/')) + 1));
        m_downloader->setMandatoryUpdate(m_mandatoryUpdate);
        m_downloader->startDownload(QUrl(m_downloadUrl));
        return;
    }
    // With the downloader off, the browser is given the installer address, under the same https
    // rule as the feed.
    const QUrl installer(m_downloadUrl);
    if (isHttpsUrl(installer))
        UpdaterHost::openUrl(installer);
    else
        qCWarning(lcUpdater) << "ignoring an installer address that is not https:" << m_downloadUrl;
}

void Updater::setUrl(const QString &url)
{
    // Stored without a check; checkForUpdates() decides whether the address may be used.
    m_url = url;
}

void Updater::setModuleName(const QString &name)
{
    m_moduleName = name;
}

void Updater::setNotifyOnUpdate(bool notify)
{
    m_notifyOnUpdate = notify;
}

void Updater::setNotifyOnFinish(bool notify)
{
    m_notifyOnFinish = notify;
}

void Updater::setUserAgentString(const QString &agent)
{
    m_userAgentString = agent;
    // The feed request and the installer download are to present the same agent.
    m_downloader->setUserAgentString(agent);
}

void Updater::setModuleVersion(const QString &version)
{
    m_moduleVersion = version;
}

void Updater::setDownloaderEnabled(bool enabled)
{
    m_downloaderEnabled = enabled;
}

void Updater::setPlatformKey(const QString &platformKey)
{
    // This is the key looked up at the top of the feed, and it must match exactly, case included.
    m_platformKey = platformKey;
}

void Updater::setUseCustomAppcast(bool customAppcast)
{
    m_useCustomAppcast = customAppcast;
}

void Updater::setUseCustomInstallProcedures(bool custom)
{
    // The Downloader holds this setting and the getter asks it, so there is no second copy to keep
    // in step.
    m_downloader->setUseCustomInstallProcedures(custom);
}

void Updater::setMandatoryUpdate(bool mandatory_update)
{
    m_mandatoryUpdate = mandatory_update;
}

void Updater::setDownloadDir(const QString &downloadDir)
{
    m_downloader->setDownloadDir(downloadDir);
}

void Updater::setChannel(int channel)
{
    m_channel = channel;
}
