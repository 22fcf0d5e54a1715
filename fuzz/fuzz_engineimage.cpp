// Feeds arbitrary bytes to the stitch engine's BMP reader as a work file, and
// what it accepts through a save and a second load.

#include "image.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

bool writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString folder = QDir::tempPath() + QStringLiteral("/fuzz_engineimage_") + QString::number(getpid());
    static const bool made = QDir().mkpath(folder);
    if (!made)
        return 0;
    const QString input = folder + QStringLiteral("/input.bmp");
    const QString output = folder + QStringLiteral("/output.bmp");
    if (!writeFile(input, data, size))
        return 0;

    CImage image;
    if (image.Load(input) != 0) {
        if (!image.IsEmpty())
            __builtin_trap(); // a failed load keeps nothing
        return 0;
    }
    if (image.IsEmpty() || image.Lock() != 0)
        __builtin_trap(); // success must come with a usable picture
    image.Unlock();
    if (image.Save(output) != 0)
        __builtin_trap();
    CImage again;
    if (again.Load(output) != 0 || !CImage::Identical(&image, &again))
        __builtin_trap();
    return 0;
}
