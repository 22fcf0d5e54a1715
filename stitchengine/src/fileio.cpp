/*
 * Opens, closes and measures C streams for Qt paths, reporting failure as a null PanoFile, false
 * or -1.
 */
#include "fileio.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

PanoFile PanoOpenFile(const QString &path, const char *mode)
{
    if (path.isEmpty())
        return nullptr;
    return PanoFile(std::fopen(QFile::encodeName(path).constData(), mode));
}

PanoFile PanoOpenForUpdate(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    // No fopen mode both creates a missing file and allows overwriting at any position without
    // truncating, hence the descriptor.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    std::FILE *file = ::fdopen(fd, "r+b");
    // Without a stream, nothing else owns the descriptor.
    if (!file)
        ::close(fd);
    return PanoFile(file);
}

bool PanoCloseFile(PanoFile &file)
{
    // Releasing first keeps the deleter from closing the stream twice.
    return file && std::fclose(file.release()) == 0;
}

std::int64_t PanoBytesLeft(std::FILE *file)
{
    const long position = std::ftell(file);
    if (position < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, position, SEEK_SET) != 0 || end < position)
        return -1;
    return end - position;
}
