#pragma once

#include "abstractcontent.h"

#include <QLabel>
#include <QPainter>

// A content item whose body is a plain colour, for looking at what the base
// class draws around it. Extra panel sections can be given as titles.
class TestContent : public AbstractContent
{
public:
    explicit TestContent(QGraphicsScene *scene, int frameClass = 0, bool rotateOnly = false, bool fadeIn = false)
        : AbstractContent(scene, fadeIn, rotateOnly, frameClass)
    {
    }

    QString displayName() const override { return QStringLiteral("Test"); }

    void paintBody(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) const override
    {
        Q_UNUSED(mode);
        painter->fillRect(target, bodyColor);
    }

    int fittingHeight(int width) const override { return fitting ? fitting : AbstractContent::fittingHeight(width); }

    QMap<QString, QWidget *> extraPropertySections() override
    {
        QMap<QString, QWidget *> sections;
        for (const QString &title : std::as_const(extraSections))
            sections.insert(title, new QLabel(title));
        return sections;
    }

    QColor bodyColor = Qt::red;
    // When not 0, the height the body asks for at any width.
    int fitting = 0;
    QStringList extraSections;
};
