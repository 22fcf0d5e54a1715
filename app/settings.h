#pragma once

#include <QList>
#include <QSettings>
#include <QStringList>
#include <QUrl>

// The one settings store of the process, over "CollageSettings.ini" in the
// application-data folder. Every setter writes through and syncs at once; the
// file is replaced atomically, so a failed write never leaves half a file.
class Settings : public QSettings
{
    Q_OBJECT

public:
    // Created on the first call (the application name must be set by then).
    static Settings *instance();
    // Destroys the store (its destructor saves the recent list); the next
    // instance() call creates a new one. Called once at the end of main.
    static void destroyInstance();

    ~Settings() override;

    QString lastBackgroundDir() const;
    void setLastBackgroundDir(const QString &folder);
    QString lastMaskDir() const;
    void setLastMaskDir(const QString &folder);
    QString lastCanvasDir() const;
    void setLastCanvasDir(const QString &folder);
    QString panoramaLoadPicturesDir() const;
    void setPanoramaLoadPicturesDir(const QString &folder);
    QString tarmenoLoadPicturesDir() const;
    void setTarmenoLoadPicturesDir(const QString &folder);
    QString collageLoadPicturesDir() const;
    void setCollageLoadPicturesDir(const QString &folder);
    QString collageLoadProjectDir() const;
    void setCollageLoadProjectDir(const QString &folder);
    QString collageSaveProjectDir() const;
    void setCollageSaveProjectDir(const QString &folder);

    // A QLocale::Language value; 0 follows the system.
    int language() const;
    void setLanguage(int language);

    // The Pictures folder, else Documents, else the current folder.
    static QString defaultDirectory();

    QStringList pendingFiles() const;
    void addPendingFile(const QString &path);

    QList<QUrl> recentUrls() const;
    void addRecentUrl(const QUrl &url);
    void removeRecentUrl(const QUrl &url);

    // "Settings.ini" beside the executable: the update feed address. It is not
    // read from the current folder, since the folder a program is started from
    // is not trusted to decide where installers come from.
    static QSettings *iniSettings();
    static QString updateFeedUrl();

private:
    explicit Settings(const QString &fileName);

    QString folder(const char *key) const;
    void setFolder(const char *key, const QString &folder);

    QList<QUrl> recentUrlList;
    QStringList pendingFileList;
};
