/*
 * Callers fetch the shared object with instance(), configure a feed through the slots, start
 * checkForUpdates() and read the getters once checkingFinished() arrives. The address string is
 * the key in every one of these steps, so a different spelling of it leads to separate settings.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class Updater;

// The process-wide front of the updater: every call names a feed address and
// goes to the one Updater kept for that address, whose signals it re-emits.
class QSimpleUpdater : public QObject
{
    Q_OBJECT

public:
    // The object is deleted as the application shuts down, so do not keep the pointer beyond that.
    static QSimpleUpdater *instance();
    ~QSimpleUpdater() override;

    // The Updater of url, created on its first use (exact, case-sensitive match).
    Updater *updaterForUrl(const QString &url);

    // The getters are not const because an address without an Updater gets one during the call.
    bool useCustomAppcast(const QString &url);
    bool notifyOnUpdate(const QString &url);
    bool notifyOnFinish(const QString &url);
    bool updateAvailable(const QString &url);
    bool downloaderEnabled(const QString &url);
    bool useCustomInstallProcedures(const QString &url);
    QString openUrl(const QString &url);
    QString changelog(const QString &url);
    QString moduleName(const QString &url);
    QString downloadUrl(const QString &url);
    QString platformKey(const QString &url);
    QString latestVersion(const QString &url);
    QString moduleVersion(const QString &url);
    QString userAgentString(const QString &url);

signals:
    // Also emitted when a check fails, so it marks the end of a check and not its success.
    void checkingFinished(const QString &url);
    // Emitted in custom appcast mode, just before checkingFinished() for the same reply.
    void appcastDownloaded(const QString &url, const QByteArray &data);
    void downloadFinished(const QString &url, const QString &filepath);

public slots:
    void checkForUpdates(const QString &url);
    void setModuleName(const QString &url, const QString &name);
    void setModuleChannel(const QString &url, int channel);
    void setNotifyOnUpdate(const QString &url, bool notify);
    void setNotifyOnFinish(const QString &url, bool notify);
    void setPlatformKey(const QString &url, const QString &platform);
    void setModuleVersion(const QString &url, const QString &version);
    void setDownloaderEnabled(const QString &url, bool enabled);
    void setUserAgentString(const QString &url, const QString &agent);
    void setUseCustomAppcast(const QString &url, bool customAppcast);
    void setUseCustomInstallProcedures(const QString &url, bool custom);
    void setMandatoryUpdate(const QString &url, bool mandatory_update);
    void setDownloadDir(const QString &url, const QString &downloadDir);

private:
    // Private, so that objects come from instance() alone.
    QSimpleUpdater() = default;
    static void destroyInstance();

    // Parallel to m_updaters: entry i of one belongs to entry i of the other.
    QStringList m_urls;
    QList<Updater *> m_updaters;
};
