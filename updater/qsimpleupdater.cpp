/*
 * Keeps one Updater per feed address and passes calls on to it. The address is looked up in one
 * list and the same index picks the object from the other, so the two lists must stay in step. An
 * unknown address gets a new Updater on the spot, even when the call is a getter. Results come
 * back through signals that are relayed from the moment an Updater is created. The single instance
 * is built on first use and deleted by an application post routine.
 */
#include "qsimpleupdater.h"

#include "updater.h"

#include <QCoreApplication>

namespace {

// Hands out the pointer by reference, so that instance() can fill it and destroyInstance() can
// clear it through the same function.
QSimpleUpdater *&storage()
{
    static QSimpleUpdater *updater = nullptr;
    return updater;
}

} // namespace

QSimpleUpdater *QSimpleUpdater::instance()
{
    QSimpleUpdater *&updater = storage();
    if (!updater) {
        updater = new QSimpleUpdater;
        // Destroyed while the application object still exists: the updaters
        // own windows and network managers, which must go before it does.
        qAddPostRoutine(&QSimpleUpdater::destroyInstance);
    }
    return updater;
}

void QSimpleUpdater::destroyInstance()
{
    delete storage();
    // With the pointer cleared, a later instance() builds a new object and registers the routine
    // again instead of returning a deleted one.
    storage() = nullptr;
}

QSimpleUpdater::~QSimpleUpdater()
{
    m_urls.clear();
    // No event loop runs any more at exit, so a deferred deletion would never
    // happen: delete them now.
    qDeleteAll(m_updaters);
    m_updaters.clear();
}

Updater *QSimpleUpdater::updaterForUrl(const QString &url)
{
    // The position is shared by both lists: with addresses A and B stored, B gives 1 and the
    // result is m_updaters.at(1).
    const qsizetype index = m_urls.indexOf(url);
    if (index >= 0)
        return m_updaters.at(index);

    // Created without a parent, so m_updaters is what owns it and the destructor has to delete it.
    auto *updater = new Updater;
    // The Updater sends this address with its signals, which is how a listener tells the feeds
    // apart.
    updater->setUrl(url);
    m_urls.append(url);
    m_updaters.append(updater);
    // Signal to signal: the address and data arrive unchanged, and no slot is needed here.
    connect(updater, &Updater::checkingFinished, this, &QSimpleUpdater::checkingFinished);
    connect(updater, &Updater::downloadFinished, this, &QSimpleUpdater::downloadFinished);
    connect(updater, &Updater::appcastDownloaded, this, &QSimpleUpdater::appcastDownloaded);
    return updater;
}

bool QSimpleUpdater::useCustomAppcast(const QString &url)
{
    return updaterForUrl(url)->useCustomAppcast();
}

bool QSimpleUpdater::notifyOnUpdate(const QString &url)
{
    return updaterForUrl(url)->notifyOnUpdate();
}

bool QSimpleUpdater::notifyOnFinish(const QString &url)
{
    return updaterForUrl(url)->notifyOnFinish();
}

bool QSimpleUpdater::updateAvailable(const QString &url)
{
    // False until a check has found a newer version; asking about an unknown address creates an
    // Updater and gives its default.
    return updaterForUrl(url)->updateAvailable();
}

bool QSimpleUpdater::downloaderEnabled(const QString &url)
{
    return updaterForUrl(url)->downloaderEnabled();
}

bool QSimpleUpdater::useCustomInstallProcedures(const QString &url)
{
    return updaterForUrl(url)->useCustomInstallProcedures();
}

QString QSimpleUpdater::openUrl(const QString &url)
{
    return updaterForUrl(url)->openUrl();
}

QString QSimpleUpdater::changelog(const QString &url)
{
    return updaterForUrl(url)->changelog();
}

QString QSimpleUpdater::moduleName(const QString &url)
{
    return updaterForUrl(url)->moduleName();
}

QString QSimpleUpdater::downloadUrl(const QString &url)
{
    return updaterForUrl(url)->downloadUrl();
}

QString QSimpleUpdater::platformKey(const QString &url)
{
    return updaterForUrl(url)->platformKey();
}

QString QSimpleUpdater::latestVersion(const QString &url)
{
    // Empty until a feed entry has been read; a failed check leaves the value of the previous one.
    return updaterForUrl(url)->latestVersion();
}

QString QSimpleUpdater::moduleVersion(const QString &url)
{
    return updaterForUrl(url)->moduleVersion();
}

QString QSimpleUpdater::userAgentString(const QString &url)
{
    return updaterForUrl(url)->userAgentString();
}

void QSimpleUpdater::checkForUpdates(const QString &url)
{
    // Returns before the result is known. Set the module name, version and channel first, since
    // they are compared when the reply arrives.
    updaterForUrl(url)->checkForUpdates();
}

void QSimpleUpdater::setModuleName(const QString &url, const QString &name)
{
    updaterForUrl(url)->setModuleName(name);
}

void QSimpleUpdater::setModuleChannel(const QString &url, int channel)
{
    updaterForUrl(url)->setChannel(channel);
}

void QSimpleUpdater::setNotifyOnUpdate(const QString &url, bool notify)
{
    updaterForUrl(url)->setNotifyOnUpdate(notify);
}

void QSimpleUpdater::setNotifyOnFinish(const QString &url, bool notify)
{
    updaterForUrl(url)->setNotifyOnFinish(notify);
}

void QSimpleUpdater::setPlatformKey(const QString &url, const QString &platform)
{
    updaterForUrl(url)->setPlatformKey(platform);
}

void QSimpleUpdater::setModuleVersion(const QString &url, const QString &version)
{
    updaterForUrl(url)->setModuleVersion(version);
}

void QSimpleUpdater::setDownloaderEnabled(const QString &url, bool enabled)
{
    updaterForUrl(url)->setDownloaderEnabled(enabled);
}

void QSimpleUpdater::setUserAgentString(const QString &url, const QString &agent)
{
    updaterForUrl(url)->setUserAgentString(agent);
}

void QSimpleUpdater::setUseCustomAppcast(const QString &url, bool customAppcast)
{
    updaterForUrl(url)->setUseCustomAppcast(customAppcast);
}

void QSimpleUpdater::setUseCustomInstallProcedures(const QString &url, bool custom)
{
    updaterForUrl(url)->setUseCustomInstallProcedures(custom);
}

void QSimpleUpdater::setMandatoryUpdate(const QString &url, bool mandatory_update)
{
    // A feed entry with its own mandatory flag replaces this value at the next check.
    updaterForUrl(url)->setMandatoryUpdate(mandatory_update);
}

void QSimpleUpdater::setDownloadDir(const QString &url, const QString &downloadDir)
{
    updaterForUrl(url)->setDownloadDir(downloadDir);
}
