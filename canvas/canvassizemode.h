#pragma once

#include <QSizeF>

class QDomElement;

// How large a canvas is: exact (a width and a height above 0, in scene units,
// which are pixels of the output) or adaptive (following its view, width and
// height -1). The resolution only travels with the project file. The mode id
// is the owning mode's own number (the collage: 0 adaptive, 1 exact); the
// canvas stores and writes it and never reads it.
class CanvasSizeMode
{
public:
    CanvasSizeMode() = default;

    void setSize(const QSizeF &size);
    QSizeF size() const { return QSizeF(m_width, m_height); }
    double width() const { return m_width; }
    double height() const { return m_height; }
    bool isValid() const { return m_width > 0 && m_height > 0; }

    void setDpi(float dpiX, float dpiY);
    double dpiX() const { return m_dpiX; }
    double dpiY() const { return m_dpiY; }

    void setModeId(int modeId) { m_modeId = modeId; }
    int modeId() const { return m_modeId; }

    // The "mode" element: "id", then "size" with "w", "h", "dpiX" and "dpiY"
    // while the size is valid.
    void writeXml(QDomElement &modeElement) const;
    // A missing "size" keeps the size and resolution; a resolution of 1 or
    // less on either axis keeps both; a side that is not a finite number up
    // to 2^24 reads as 0, which makes the canvas adaptive.
    void readXml(const QDomElement &modeElement);

private:
    double m_width = -1;
    double m_height = -1;
    double m_dpiX = 72;
    double m_dpiY = 72;
    int m_modeId = 0;
};
