#pragma once

#include <QTextDocument>

// A text document that only fetches what a user's own text could show:
// images from regular files no larger than the image reader's allocation
// limit, from the application's resources and from data: URLs. Rich text comes
// from project files too, and an <img> naming a device, a FIFO or a huge file
// would otherwise be read whole on the GUI thread; such an image, and every
// other resource (external style sheets), loads as nothing.
class SafeTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit SafeTextDocument(QObject *parent = nullptr);

    // The image a name refers to, null when it cannot or may not be read.
    static QImage readImage(const QUrl &name);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
