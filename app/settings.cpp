/*
 * Keeps the user's choices in an INI file and hands them out through one process-wide object that
 * instance() makes on demand. Folders and the language go to the file as soon as they are set. The
 * recent list works differently: the constructor loads it, the add and remove calls change the
 * copy in memory, and the destructor writes it back, so changes last only if the object is
 * destroyed in order. Pending files stay in memory. A second INI file beside the executable
 * supplies the update address.
 */
#include "settings.h"

#include "filenametests.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <memory>

#ifndef ZT_UPDATE_FEED_URL
#define ZT_UPDATE_FEED_URL "https://update.zenvoro.example/update/update.json"
#endif

namespace {

constexpr auto recentUrlsKey = "Collage/RecentUrls";
constexpr int recentUrlLimit = 8;

// Returns a reference to the pointer itself, so that destroyInstance() empties the same slot that
// instance() fills.
std::unique_ptr<Settings> &storage()
{
    static std::unique_ptr<Settings> settings;
    return settings;
}

} // namespace

Settings *Settings::instance()
{
    std::unique_ptr<Settings> &settings = storage();
    if (!settings) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir dir(folder);
        if (!dir.exists())
            dir.mkdir(folder);
        settings.reset(new Settings(folder + QLatin1String("/CollageSettings.ini")));
    }
    return settings.get();
}

void Settings::destroyInstance()
{
    storage().reset();
}

Settings::Settings(const QString &fileName)
    : QSettings(fileName, QSettings::IniFormat)
{
    // With this on, sync() fails rather than overwrite the file in place when it cannot be
    // replaced atomically.
    setAtomicSyncRequired(true);
    const QStringList stored = value(QLatin1String(recentUrlsKey)).toStringList();
    for (const QString &entry : stored) {
        // Entries that fail the test are left out here and so disappear from the file when the
        // destructor saves the list.
        if (FileNameTests::isRecentCollageUrl(entry))
            recentUrlList.append(QUrl(entry, QUrl::TolerantMode));
    }
}

Settings::~Settings()
{
    if (recentUrlList.isEmpty()) {
        remove(QLatin1String(recentUrlsKey));
    } else {
        QStringList entries;
        for (const QUrl &url : std::as_const(recentUrlList))
            entries.append(url.toString());
        setValue(QLatin1String(recentUrlsKey), entries);
    }
    sync();
}

QString Settings::folder(const char *key) const
{
    const QString stored = value(QLatin1String(key)).toString();
    // A folder that is missing now, say on an unplugged drive, is passed over but stays stored, so
    // it is used again once it is back.
    if (!stored.isEmpty() && QDir(stored).exists())
        return stored;
    return defaultDirectory();
}

void Settings::setFolder(const char *key, const QString &folder)
{
    setValue(QLatin1String(key), folder);
    sync();
}

QString Settings::lastBackgroundDir() const
{
    return folder("app/lastBackgroundDir");
}
void Settings::setLastBackgroundDir(const QString &f)
{
    setFolder("app/lastBackgroundDir", f);
}
QString Settings::lastMaskDir() const
{
    return folder("app/lastMaskDir");
}
void Settings::setLastMaskDir(const QString &f)
{
    setFolder("app/lastMaskDir", f);
}
QString Settings::lastCanvasDir() const
{
    return folder("app/lastCanvasDir");
}
void Settings::setLastCanvasDir(const QString &f)
{
    setFolder("app/lastCanvasDir", f);
}
QString Settings::panoramaLoadPicturesDir() const
{
    return folder("panorama/loadPicturesDir");
}
void Settings::setPanoramaLoadPicturesDir(const QString &f)
{
    setFolder("panorama/loadPicturesDir", f);
}
QString Settings::tarmenoLoadPicturesDir() const
{
    return folder("tarmeno/loadPicturesDir");
}
void Settings::setTarmenoLoadPicturesDir(const QString &f)
{
    setFolder("tarmeno/loadPicturesDir", f);
}
QString Settings::collageLoadPicturesDir() const
{
    return folder("collage/loadPicturesDir");
}
void Settings::setCollageLoadPicturesDir(const QString &f)
{
    setFolder("collage/loadPicturesDir", f);
}
QString Settings::collageLoadProjectDir() const
{
    return folder("collage/loadProjectDir");
}
void Settings::setCollageLoadProjectDir(const QString &f)
{
    setFolder("collage/loadProjectDir", f);
}
QString Settings::collageSaveProjectDir() const
{
    return folder("collage/saveProjectDir");
}
void Settings::setCollageSaveProjectDir(const QString &f)
{
    setFolder("collage/saveProjectDir", f);
}

int Settings::language() const
{
    // A missing or non-numeric value turns into 0, the system's language.
    return value(QLatin1String("/app/language")).toInt();
}

void Settings::setLanguage(int language)
{
    setValue(QLatin1String("/app/language"), language);
    sync();
}

QString Settings::defaultDirectory()
{
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty())
        return pictures.last();
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        return documents.last();
    return QDir::currentPath();
}

QStringList Settings::pendingFiles() const
{
    return pendingFileList;
}

void Settings::addPendingFile(const QString &path)
{
    pendingFileList.append(path);
}

QList<QUrl> Settings::recentUrls() const
{
    return recentUrlList;
}

void Settings::addRecentUrl(const QUrl &url)
{
    recentUrlList.removeAll(url);
    // Room is made for one: with 8 entries a new address drops the last and the list is 8 again,
    // while an address already listed was just taken out, leaves 7 and pushes nothing off. The
    // newest comes first.
    while (recentUrlList.size() > recentUrlLimit - 1)
        recentUrlList.removeLast();
    recentUrlList.prepend(url);
}

void Settings::removeRecentUrl(const QUrl &url)
{
    recentUrlList.removeAll(url);
}

QSettings *Settings::iniSettings()
{
    // applicationDirPath() needs the application object, so the first call must come after it is
    // made. The settings object is kept until the process ends.
    static QSettings *settings
        = new QSettings(QCoreApplication::applicationDirPath() + QLatin1String("/Settings.ini"), QSettings::IniFormat);
    return settings;
}

QString Settings::updateFeedUrl()
{
    // The built-in address stands in only when the key is absent; a stored empty value is returned
    // as it is.
    return iniSettings()->value(QLatin1String("checkupdate/url"), QLatin1String(ZT_UPDATE_FEED_URL)).toString();
}
