#pragma once

#include <QObject>
#include <QString>

class Downloader;
class QNetworkAccessManager;
class QNetworkReply;

// The settings of one update feed, its check, the reading of the feed, the
// version comparison and the announcement of a newer version.
class Updater : public QObject
{
    Q_OBJECT

public:
    explicit Updater(QObject *parent = nullptr);
    ~Updater() override;

    QString url() const { return m_url; }
    QString userAgentString() const { return m_userAgentString; }
    bool useCustomAppcast() const { return m_useCustomAppcast; }
    bool notifyOnUpdate() const { return m_notifyOnUpdate; }
    bool notifyOnFinish() const { return m_notifyOnFinish; }
    bool updateAvailable() const { return m_updateAvailable; }
    bool downloaderEnabled() const { return m_downloaderEnabled; }
    bool mandatoryUpdate() const { return m_mandatoryUpdate; }
    int channel() const { return m_channel; }
    QString openUrl() const { return m_openUrl; }
    QString platformKey() const { return m_platformKey; }
    QString changelog() const { return m_changelog; }
    QString moduleName() const { return m_moduleName; }
    QString downloadUrl() const { return m_downloadUrl; }
    QString moduleVersion() const { return m_moduleVersion; }
    QString latestVersion() const { return m_latestVersion; }
    Downloader *downloader() const { return m_downloader; }
    bool useCustomInstallProcedures() const;

    // True when candidate is a later version than current: "."-separated
    // decimal parts compared in order, a longer version winning a tie.
    static bool isNewerVersion(const QString &candidate, const QString &current);

signals:
    void checkingFinished(const QString &url);
    void downloadFinished(const QString &url, const QString &filepath);
    void appcastDownloaded(const QString &url, const QByteArray &data);

public slots:
    void checkForUpdates();
    void setUrl(const QString &url);
    void setModuleName(const QString &name);
    void setNotifyOnUpdate(bool notify);
    void setNotifyOnFinish(bool notify);
    void setUserAgentString(const QString &agent);
    void setModuleVersion(const QString &version);
    void setDownloaderEnabled(bool enabled);
    void setPlatformKey(const QString &platformKey);
    void setUseCustomAppcast(bool customAppcast);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);
    void setDownloadDir(const QString &downloadDir);
    void setChannel(int channel);

private slots:
    void onReply(QNetworkReply *reply);
    void setUpdateAvailable(bool available);

private:
    // Takes the first entry for this module and channel; false when body is not JSON.
    bool readFeed(const QByteArray &body);
    void finishCheck(bool available);
    void acceptUpdate();

    QString m_url;
    QString m_userAgentString;
    bool m_useCustomAppcast = false;
    bool m_notifyOnUpdate = true;
    bool m_notifyOnFinish = false;
    bool m_updateAvailable = false;
    bool m_downloaderEnabled = true;
    bool m_mandatoryUpdate = false;
    int m_channel = 0;
    QString m_openUrl;
    // This build installs the "linux" entries of the feed.
    QString m_platformKey = QStringLiteral("linux");
    QString m_changelog;
    QString m_moduleName;
    QString m_downloadUrl;
    QString m_moduleVersion;
    QString m_latestVersion;
    Downloader *m_downloader = nullptr;
    QNetworkAccessManager *m_manager = nullptr;
};
