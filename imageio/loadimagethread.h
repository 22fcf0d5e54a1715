#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QThread>

// Reads a list of image files one after another on its own thread and hands
// each decoded image to the GUI thread. The caller connects finished() to
// deleteLater(); every loaded() is delivered before finished().
class LoadImageThread : public QThread
{
    Q_OBJECT

public:
    explicit LoadImageThread(const QStringList &imageFiles);
    ~LoadImageThread() override;

signals:
    // Once per entry, in list order; image is null when the file cannot be read.
    void loaded(int index, QString imageFile, QImage image);

protected:
    void run() override;

private:
    const QStringList m_imageFiles;
};
