#pragma once

#include <QFile>

// A user's file opened for reading only when it is a regular file. Opening a
// FIFO blocks until some writer appears, and a device or socket never ends, so
// a special file named like a photo fails at once, as an unreadable file does.
class RegularFile : public QFile
{
public:
    explicit RegularFile(const QString &path);

    // Opens read-only. False, with nothing opened, for a missing or unreadable
    // path and for anything that is not a regular file.
    bool openForReading();

    // The path given, also after opening: the file is opened through its
    // descriptor, which leaves QFile without a name, and readers pick a format
    // from the name's suffix.
    QString fileName() const override;

private:
    QString m_path;
};
