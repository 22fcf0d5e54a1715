/*
 * Points the process's home and XDG variables at a fresh temporary folder and finds the folder of
 * sample files. The constructor makes the root first, since the other paths are built from it, and
 * the destructor deletes the whole tree. The sample lookup is independent of that object and reads
 * its variables anew at each call.
 */
#include "testenvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace zt::test {

namespace {

// Creates missing parents too and replaces a value the variable already has. Mode 0700 matters for
// XDG_RUNTIME_DIR, which must be open to its owner alone.
void setFolderVariable(const char *name, const std::string &path)
{
    std::filesystem::create_directories(path);
    ::chmod(path.c_str(), 0700);
    ::setenv(name, path.c_str(), 1);
}

} // namespace

IsolatedEnvironment::IsolatedEnvironment()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zt-test-XXXXXX").string();
    // mkdtemp() writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    m_root = pattern;
    setFolderVariable("HOME", m_root + "/home");
    setFolderVariable("XDG_CONFIG_HOME", m_root + "/home/.config");
    setFolderVariable("XDG_DATA_HOME", m_root + "/home/.local/share");
    setFolderVariable("XDG_CACHE_HOME", m_root + "/home/.cache");
    setFolderVariable("XDG_STATE_HOME", m_root + "/home/.local/state");
    setFolderVariable("XDG_RUNTIME_DIR", m_root + "/runtime");
    ::setenv("XDG_CONFIG_DIRS", (m_root + "/etc-xdg").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (m_root + "/share").c_str(), 1);
    // Tests run headless unless a caller asked for a real display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

IsolatedEnvironment::~IsolatedEnvironment()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_root, ignored);
}

QString testDataFolder()
{
    QByteArray root = qgetenv("ZT_TESTDATA_DIR");
    if (root.isEmpty())
        root = ZT_DEFAULT_TESTDATA_DIR;
    return QDir::cleanPath(QString::fromLocal8Bit(root));
}

QString testDataPath(const QString &relative)
{
    return QDir(testDataFolder()).filePath(relative);
}

QString missingTestData()
{
    const QString folder = testDataFolder();
    if (QFileInfo(folder).isDir())
        return QString();
    return QStringLiteral("no sample folder %1 (set ZT_TESTDATA_DIR to the folder of the real sample files)")
        .arg(folder);
}

bool testDataRequired()
{
    return qEnvironmentVariable("ZT_REQUIRE_TESTDATA") == QLatin1String("1");
}

} // namespace zt::test
