#pragma once

#include "textenvelope.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstdint>

// An input of the envelope's fuzz target (fuzz_textenvelope): how an item
// shows a text, in a header of six bytes, then the text as UTF-8. The
// envelope's tests write their rows in this form as the target's seeds.
namespace zt::test {

struct EnvelopeInput
{
    enum Mode : quint8 {
        Natural, // a new item's, at its own size
        Stretched, // an edited item's, stretched as given
        Stored, // a project's item, of the body and default font given
        Curved, // a project's item whose text follows a new curve
    };
    Mode mode = Natural;
    int pointSize = 32; // of a stored item's default font
    QSizeF stretch { 1, 1 }; // in hundredths, each 1 to 65,535
    QSize body; // each 1 to 65,535
    QString html;

    static constexpr qsizetype HeaderSize = 6;

    // The input an envelope row's item makes; a row of a default font
    // other than a new item's is written stored at its own rectangle.
    static EnvelopeInput of(const QString &html, const TextEnvelope::Item &item)
    {
        EnvelopeInput input;
        input.html = html;
        input.pointSize = int(item.pointSize);
        if (item.curved) {
            input.mode = Curved;
        } else if (item.stretch && *item.stretch != QSizeF(1, 1)) {
            input.mode = Stretched;
            input.stretch = *item.stretch;
        } else if (!item.body.isEmpty() || item.pointSize != 32) {
            input.mode = Stored;
            input.body = item.body.toSize();
        }
        return input;
    }

    QByteArray bytes() const
    {
        QByteArray header(HeaderSize, '\0');
        auto *at = reinterpret_cast<uchar *>(header.data());
        at[0] = mode;
        at[1] = uchar(std::clamp(pointSize, 1, 255));
        const QSizeF sizes = mode == Stretched ? stretch * 100 : QSizeF(body);
        qToBigEndian<quint16>(quint16(std::clamp(qRound(sizes.width()), 0, 65535)), at + 2);
        qToBigEndian<quint16>(quint16(std::clamp(qRound(sizes.height()), 0, 65535)), at + 4);
        return header + html.toUtf8();
    }

    static EnvelopeInput read(const uint8_t *data, size_t size)
    {
        EnvelopeInput input;
        if (size < size_t(HeaderSize))
            return input;
        input.mode = Mode(data[0] % 4);
        input.pointSize = std::max<int>(1, data[1]);
        const int across = std::max<int>(1, qFromBigEndian<quint16>(data + 2));
        const int down = std::max<int>(1, qFromBigEndian<quint16>(data + 4));
        input.stretch = QSizeF(across / 100.0, down / 100.0);
        input.body = QSize(across, down);
        input.html = QString::fromUtf8(reinterpret_cast<const char *>(data + HeaderSize), qsizetype(size) - HeaderSize);
        return input;
    }
};

} // namespace zt::test
