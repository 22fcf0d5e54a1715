/*
 * Turns the calls of the container interface into lines of text, so that a test can compare their
 * content and order with a plain string list. Widgets are only named, never shown or reparented,
 * and the list belongs to the caller.
 */
#pragma once

#include "containerwidget.h"

#include <QStringList>

// A host that writes every call it receives into a log, one line per call,
// naming widgets by their object names ("-" for null).
class RecordingContainer : public PlugGui::ContainerWidget
{
public:
    explicit RecordingContainer(QStringList *log)
        : log(log)
    {
    }

    void setTitle(const QString &title) override
    {
        shownTitle = title;
        *log << QLatin1String("title:") + title;
    }
    void addCentralWidget(QWidget *widget) override { *log << QLatin1String("central+:") + nameOf(widget); }
    void removeCentralWidget(QWidget *widget) override { *log << QLatin1String("central-:") + nameOf(widget); }
    void setTopBarWidgets(const QList<QWidget *> &widgets, int height) override
    {
        *log << QStringLiteral("top:%1:%2").arg(height).arg(namesOf(widgets));
    }
    void setBottomBarWidgets(const QList<QWidget *> &widgets, int height) override
    {
        *log << QStringLiteral("bottom:%1:%2").arg(height).arg(namesOf(widgets));
    }
    void setRightBarWidgets(const QList<QWidget *> &widgets) override
    {
        *log << QLatin1String("right:") + namesOf(widgets);
    }
    void setLeftBarWidgets(const QList<QWidget *> &widgets) override
    {
        *log << QLatin1String("left:") + namesOf(widgets);
    }
    // An invalid variant is written as the word "invalid", because its toString() is empty and
    // would look like a value that is an empty string.
    void setValue(int key, const QVariant &value) override
    {
        *log << QStringLiteral("value:%1=%2")
                    .arg(key)
                    .arg(value.isValid() ? value.toString() : QStringLiteral("invalid"));
    }

    static QString nameOf(const QWidget *widget) { return widget ? widget->objectName() : QStringLiteral("-"); }
    // An empty list gives an empty string, so an emptied top bar reads "top:0:", while a null
    // entry still shows as "-".
    static QString namesOf(const QList<QWidget *> &widgets)
    {
        QStringList names;
        for (const QWidget *widget : widgets)
            names << nameOf(widget);
        return names.join(QLatin1Char(','));
    }

    // The last title received, readable even after a test has cleared the log.
    QString shownTitle;

private:
    // Not owned: the list must outlive this host.
    QStringList *log;
};
