/*
 * Saves and restores the state that items share: rectangle, place, stacking, visibility, opacity,
 * frame, shadow and tilt, held as children of the item's project element. writeXml leaves out an
 * opacity of 1 and an idle transformation, and readXml keeps the item's present shadow, frame or
 * transformation when the matching element is missing. Reading puts shadow and perspective values
 * straight into the members and applies them afterwards in one step, while the other values go
 * through the item's setters.
 */
#include "abstractcontent.h"

#include "framecatalog.h"
#include "standardframe.h"
#include "xmlvalues.h"

#include <QDir>
#include <QDomDocument>

#include <algorithm>

namespace {

// The ranges of the panel's controls, which a project file cannot exceed.
constexpr double maximumShadowRadius = 50;
constexpr int maximumFrameMargin = 15;

} // namespace

void AbstractContent::writeXml(QDomElement &element, const QDir &baseDir)
{
    Q_UNUSED(baseDir);
    using namespace XmlValues;
    // Overwrites whatever tag the caller gave the element, so a subclass wanting its own tag has
    // to set it after calling this base method.
    element.setTagName(QStringLiteral("abstract"));

    QDomElement rect = appendTextElement(element, QStringLiteral("rect"), QString());
    appendTextElement(rect, QStringLiteral("x"), number(m_contentRect.left()));
    appendTextElement(rect, QStringLiteral("y"), number(m_contentRect.top()));
    appendTextElement(rect, QStringLiteral("w"), number(m_contentRect.width()));
    appendTextElement(rect, QStringLiteral("h"), number(m_contentRect.height()));

    QDomElement position = appendTextElement(element, QStringLiteral("pos"), QString());
    appendTextElement(position, QStringLiteral("x"), number(pos().x()));
    appendTextElement(position, QStringLiteral("y"), number(pos().y()));

    appendTextElement(element, QStringLiteral("zvalue"), number(zValue()));
    appendTextElement(element, QStringLiteral("visible"), isVisible() ? QStringLiteral("1") : QStringLiteral("0"));
    // An opacity of 0 is written too, but readXml accepts only values strictly between 0 and 1.
    if (contentOpacity() < 1.0)
        appendTextElement(element, QStringLiteral("opacity"), number(contentOpacity()));

    const int frameId = frameClass();
    QDomElement frame = appendTextElement(element, QStringLiteral("frame"), QString::number(frameId));
    if (frameId != 0) {
        // Null for a frame of another kind, which is then recorded by its class id alone.
        if (const StandardFrame *standard = standardFrame()) {
            frame.setAttribute(QStringLiteral("color"), colorName(standard->color1));
            // The alpha has an attribute of its own because setFrameColor, used when reading,
            // keeps the frame's current alpha.
            frame.setAttribute(QStringLiteral("opacity"), QString::number(standard->colorAlpha()));
            frame.setAttribute(QStringLiteral("margin"), QString::number(standard->margin));
        }
    }

    // Written even while no shadow is drawn, so that its radius and colour survive saving.
    QDomElement shadow = appendTextElement(element, QStringLiteral("shadow"), QString());
    shadow.setAttribute(QStringLiteral("blurRadius"), number(m_shadowRadius));
    shadow.setAttribute(QStringLiteral("color"), colorName(m_shadowColor));
    // Written only when off: an element without it, as every older project
    // has, shows its shadow.
    if (!m_shadowShown)
        shadow.setAttribute(QStringLiteral("visible"), QStringLiteral("0"));

    // In Qt an item's rotation is separate from its transform(), so a merely rotated item still
    // has an identity transform and needs the second test.
    if (!transform().isIdentity() || rotation() != 0) {
        QDomElement transformation = appendTextElement(element, QStringLiteral("transformation"), QString());
        transformation.setAttribute(QStringLiteral("xRot"), m_perspective.x());
        transformation.setAttribute(QStringLiteral("yRot"), m_perspective.y());
        transformation.setAttribute(QStringLiteral("zRot"), rotation());
    }
}

bool AbstractContent::readXml(QDomElement &element, const QDir &baseDir)
{
    Q_UNUSED(baseDir);
    using namespace XmlValues;
    auto child = [&element](const char *name) { return element.firstChildElement(QLatin1String(name)); };
    // A missing parent or child is a null QDomElement, whose text is empty, so callers need no
    // null checks.
    auto childText = [](const QDomElement &parent, const char *name) {
        return parent.firstChildElement(QLatin1String(name)).text();
    };

    // Truncated toward zero; setContentRect ignores a rectangle of no size.
    const QDomElement rect = child("rect");
    // fitHeight is false to keep the saved height instead of deriving one from the width.
    setContentRect(QRect(int(readCoordinate(childText(rect, "x"))), int(readCoordinate(childText(rect, "y"))),
                       int(readCoordinate(childText(rect, "w"))), int(readCoordinate(childText(rect, "h")))),
        false);

    const QDomElement position = child("pos");
    setPos(readCoordinate(childText(position, "x")), readCoordinate(childText(position, "y")));
    setZValue(readDouble(child("zvalue").text()));
    setVisible(readInt(child("visible").text()) != 0);

    const double opacity = readDouble(child("opacity").text());
    if (opacity > 0 && opacity < 1)
        setContentOpacity(opacity);

    // Set by either the shadow or the older colour element, so the shadow is applied once after
    // both are read. With the older element alone shadowShown stays true.
    bool shadowRead = false;
    bool shadowShown = true;
    const QDomElement shadow = child("shadow");
    if (!shadow.isNull()) {
        // Assigned without the setters, since setting a radius or colour turns the shadow on
        // before its visible attribute has been looked at. A radius of 80 becomes 50, one of -3
        // becomes 0.
        m_shadowRadius
            = std::clamp(readDouble(shadow.attribute(QStringLiteral("blurRadius"))), 0.0, maximumShadowRadius);
        m_shadowColor = readColor(shadow.attribute(QStringLiteral("color")));
        const QString visible = shadow.attribute(QStringLiteral("visible"));
        // An absent attribute yields a null string and counts as shown; "0" switches the shadow
        // off.
        shadowShown = visible.isNull() || readInt(visible) != 0;
        shadowRead = true;
    }
    // Older projects keep the shadow colour in an element of its own.
    const QDomElement legacyShadow = child("shadowColor");
    // Read second, so its colour wins when a project holds both elements.
    if (!legacyShadow.isNull()) {
        const QColor color = readColor(legacyShadow.text());
        if (color != m_shadowColor)
            m_shadowColor = color;
        shadowRead = true;
    }
    if (shadowRead) {
        if (shadowShown) {
            updateShadow();
        } else {
            m_shadowShown = false;
            // Passing null makes Qt delete the effect installed on the item.
            setGraphicsEffect(nullptr);
        }
        emit shadowColorChanged();
    }

    const QDomElement frame = child("frame");
    if (!frame.isNull()) {
        const int frameId = readInt(frame.text());
        // The frame has to be in place before its style, because the three setters below act on
        // the current frame and do nothing when id 0 has removed it. An opacity of 300 ends as
        // 255, a margin of 40 as 15.
        setFrame(frameId == 0 ? nullptr : FrameCatalog::createFrame(uint(frameId)));
        setFrameColor(readColor(frame.attribute(QStringLiteral("color"))));
        setFrameAlpha(std::clamp(readInt(frame.attribute(QStringLiteral("opacity"))), 0, 255));
        setFrameMargin(std::clamp(readInt(frame.attribute(QStringLiteral("margin"))), 0, maximumFrameMargin));
    }

    const QDomElement transformation = child("transformation");
    if (!transformation.isNull()) {
        const double y = readDouble(transformation.attribute(QStringLiteral("yRot")));
        const double x = readDouble(transformation.attribute(QStringLiteral("xRot")));
        // A stored tilt of 85 degrees becomes 70, short of the angle where the projection
        // degenerates. applyTransform below then brings the new member value into effect.
        m_perspective = QPointF(std::clamp(x, -maximumTilt, maximumTilt), std::clamp(y, -maximumTilt, maximumTilt));
        setRotation(readDouble(transformation.attribute(QStringLiteral("zRot"))));
        applyTransform();
    }
    // Missing or out-of-range values are not reported as failure; this base part has no failing
    // path.
    return true;
}
