#pragma once

#include <QImage>
#include <QString>
#include <QThread>

// Writes one image to one file on its own thread, in the format named by the
// file's suffix with the writer's default options. The file is written beside
// the target and moved over it only once complete, so a failed save never
// damages a file that was there before.
class SaveImageThread : public QThread
{
    Q_OBJECT

public:
    SaveImageThread(const QImage &image, const QString &imageFile);
    ~SaveImageThread() override;

signals:
    // Once; succeed is false for a missing or unknown suffix, an unwritable
    // location, an encoder error or a full disk.
    void saved(QString imageFile, bool succeed);

protected:
    void run() override;

private:
    const QString m_imageFile;
    const QImage m_image;
};
