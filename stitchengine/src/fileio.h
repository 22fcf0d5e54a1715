#pragma once

// C file streams for the engine's files, opened from a QString path.

#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>

struct PanoFileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using PanoFile = std::unique_ptr<std::FILE, PanoFileCloser>;

PanoFile PanoOpenFile(const QString &path, const char *mode);
// Opens for reading and writing, creating the file when missing and never
// truncating it; new files are readable by their owner only.
PanoFile PanoOpenForUpdate(const QString &path);
// Closes the stream, flushing it; false when the flush failed.
bool PanoCloseFile(PanoFile &file);
// Bytes from the stream's position to its end; -1 when the stream cannot seek.
std::int64_t PanoBytesLeft(std::FILE *file);
