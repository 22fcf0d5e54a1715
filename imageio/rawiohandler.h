#pragma once

#include <QImageIOHandler>

#include <memory>

class RawIOHandlerPrivate;

// Reads camera RAW files through LibRaw from memory. A requested size that the
// embedded preview can fill decodes only the preview; anything larger develops
// the sensor data. The result always has exactly the requested size.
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

    // True when LibRaw can open the device's content; the handler used for the
    // trial is thrown away with everything it loaded.
    static bool probe(QIODevice *device);

private:
    friend class RawIOHandlerPrivate;
    std::unique_ptr<RawIOHandlerPrivate> d;
};
