#pragma once

#include <QImageIOHandler>

#include <memory>

class RawIOHandlerPrivate;

// Reads camera RAW files through LibRaw from memory, reading each part of the
// device at most once and only the parts LibRaw needs.
// A requested size that the embedded preview can fill decodes only the
// preview, scaled into the request with the preview's own shape; anything
// larger develops the sensor data, at exactly the requested size.
class RawIOHandler : public QImageIOHandler
{
public:
    RawIOHandler();
    ~RawIOHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;

    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;

    // True when the device starts with the header of a camera format. Only the
    // header is looked at and the device does not move; a sequential device
    // is never a camera file here.
    static bool probe(QIODevice *device);

private:
    friend class RawIOHandlerPrivate;
    std::unique_ptr<RawIOHandlerPrivate> d;
};
