/*
 * Saves and loads images, masks and 16-bit maps as files known by a number. A caller reserves a
 * number with NewIndex and passes it to the other methods, which build the path anew from the
 * folder each time, so the folder must not change while its files are in use. Saving, loading and
 * removing refuse a negative number, so a -1 from NewIndex can be passed on and simply fails.
 */
#include "cachestore.h"

#include "fileio.h"
#include "image.h"
#include "mask.h"
#include "panocallbacks.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int maxTakenNames = 100000;
}

QString PanoCacheStore::FilePath(int n) const
{
    return folder + QLatin1String("/Panorama") + QString::number(n);
}

int PanoCacheStore::NewIndex()
{
    if (folder.isEmpty())
        return -1;
    std::int64_t &counter = PanoState().workFileCounter;
    // The 64-bit counter can step past INT32_MAX without overflowing, which ends the loop before a
    // number stops fitting an int.
    for (int taken = 0; taken < maxTakenNames && counter <= INT32_MAX; ++taken) {
        const int n = int(counter);
        const QByteArray path = QFile::encodeName(FilePath(n));
        // O_EXCL makes the test for an existing file and its creation one step, so two processes
        // sharing a folder cannot reserve the same name.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ++counter;
            return n;
        }
        // Kept at once, since later calls may change errno.
        const int error = errno;
        if (error != EEXIST) {
            qCWarning(lcStitchEngine, "cannot create work file %s: %s", path.constData(), std::strerror(error));
            return -1;
        }
        ++counter;
    }
    qCWarning(lcStitchEngine, "no free work-file name in %s", qPrintable(folder));
    return -1;
}

bool PanoCacheStore::SaveImage(int n, CImage &image)
{
    return n >= 0 && image.Save(FilePath(n)) == PanoOk;
}

bool PanoCacheStore::LoadImage(int n, CImage &image)
{
    return n >= 0 && image.Load(FilePath(n)) == PanoOk;
}

bool PanoCacheStore::SaveMask(int n, const CMask &mask)
{
    if (n < 0)
        return false;
    PanoFile file = PanoOpenForUpdate(FilePath(n));
    const bool written = file && mask.WriteTo(file.get());
    // Closing comes first in the condition so that it happens even after a failed write; an error
    // on closing also counts as failure.
    return PanoCloseFile(file) && written;
}

bool PanoCacheStore::LoadMask(int n, CMask &mask)
{
    mask = CMask();
    if (n < 0)
        return false;
    PanoFile file = PanoOpenFile(FilePath(n), "rb");
    return file && mask.ReadFrom(file.get());
}

bool PanoCacheStore::SaveDiffMap(int n, const std::uint16_t *values, int width, int height)
{
    if (n < 0 || width < 0 || height < 0)
        return false;
    // A map with a side of 0 is valid and is stored as its header alone.
    const std::size_t count = std::size_t(width) * std::size_t(height);
    if (count > 0 && !values)
        return false;
    PanoFile file = PanoOpenFile(FilePath(n), "wb");
    if (!file)
        return false;
    const std::int32_t head[2] = { width, height };
    const bool written = std::fwrite(head, sizeof head, 1, file.get()) == 1
        && (count == 0 || std::fwrite(values, sizeof(std::uint16_t), count, file.get()) == count);
    return PanoCloseFile(file) && written;
}

bool PanoCacheStore::LoadDiffMap(int n, std::vector<std::uint16_t> &values, int &width, int &height)
{
    values.clear();
    width = height = 0;
    if (n < 0)
        return false;
    PanoFile file = PanoOpenFile(FilePath(n), "rb");
    if (!file)
        return false;
    std::int32_t head[2];
    if (std::fread(head, sizeof head, 1, file.get()) != 1 || head[0] < 0 || head[1] < 0)
        return false;
    const std::int64_t count = std::int64_t(head[0]) * head[1];
    // The size is checked before memory is reserved: a header of 40000 x 40000 needs 3.2 billion
    // bytes and is refused if the file holds fewer. Even the largest sides keep this product
    // within 64 bits.
    const std::int64_t left = PanoBytesLeft(file.get());
    if (left < 0 || count * std::int64_t(sizeof(std::uint16_t)) > left)
        return false;
    values.resize(std::size_t(count));
    if (count > 0 && std::fread(values.data(), sizeof(std::uint16_t), values.size(), file.get()) != values.size()) {
        values.clear();
        return false;
    }
    // Set only after a complete read, so a failed load leaves both at 0 and values empty.
    width = head[0];
    height = head[1];
    return true;
}

bool PanoCacheStore::Remove(int n)
{
    if (n < 0 || folder.isEmpty())
        return false;
    return ::unlink(QFile::encodeName(FilePath(n)).constData()) == 0;
}
