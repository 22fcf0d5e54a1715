#pragma once

#include <QImageIOHandler>

#include <QSize>

#include <memory>

struct HeifReadState;
struct heif_image_handle;

// Reads and writes one HEIF/HEIC file through libheif. The whole file is loaded
// into memory on first use and kept for the handler's life, so size, image count
// and navigation questions after the first one cost nothing. A read at a scaled
// size that an embedded thumbnail covers decodes that thumbnail instead of the
// image itself (a phone photo's is a fraction of the work).
// Failures answer false / -1 / an invalid value and leave one line on the debug
// or warning channel that starts with the class and method name.
class QHeifHandler : public QImageIOHandler
{
public:
    QHeifHandler();
    ~QHeifHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;

    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;

    bool jumpToNextImage() override;
    bool jumpToImage(int imageNumber) override;
    int loopCount() const override;
    int imageCount() const override;
    int nextImageDelay() const override;
    int currentImageNumber() const override;

    // Content test on the first twelve bytes (the device does not move):
    // 0 not HEIF, 1 "heif", 2 "heifs", 3 "heic", 4 "heics".
    static int detectHeifFormat(QIODevice *device);

private:
    // Builds readState from the device once; leaves it null on failure so a
    // later call tries again. Const because size and count questions need it.
    void loadContext() const;
    // Decodes one image or thumbnail to an RGBA picture sharing libheif's
    // memory; false, with a message, on failure.
    bool decode(heif_image_handle *handle, QImage *image) const;

    mutable std::unique_ptr<HeifReadState> readState;
    int quality = 50;
    QSize scaledSize; // invalid: the image's own size
};
