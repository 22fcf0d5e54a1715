#pragma once

#include "clearlayout.h"
#include "containerwidget.h"

#include <QBoxLayout>
#include <QString>

// A plain window that lays out what an appliance hands it as the main window
// does: the top bar above, the central widget beside a 240-px side panel,
// the bottom bar below. Attached widgets become its children, so a test
// finds every control by name.
class TestHost : public PlugGui::ContainerWidget
{
public:
    TestHost()
    {
        auto *rows = new QVBoxLayout(this);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        rows->addLayout(m_top = new QHBoxLayout);
        auto *middle = new QHBoxLayout;
        rows->addLayout(middle, 1);
        middle->addLayout(m_central = new QHBoxLayout, 1);
        middle->addLayout(m_right = new QVBoxLayout);
        rows->addLayout(m_bottom = new QHBoxLayout);
        resize(1280, 800);
    }

    QString title;

    void setTitle(const QString &text) override { title = text; }
    void addCentralWidget(QWidget *widget) override
    {
        m_central->addWidget(widget);
        widget->show();
    }
    void removeCentralWidget(QWidget *widget) override
    {
        m_central->removeWidget(widget);
        widget->hide();
    }
    void setTopBarWidgets(const QList<QWidget *> &widgets, int) override { fill(m_top, widgets); }
    void setBottomBarWidgets(const QList<QWidget *> &widgets, int) override { fill(m_bottom, widgets); }
    void setRightBarWidgets(const QList<QWidget *> &widgets) override { fill(m_right, widgets, 240); }
    void setLeftBarWidgets(const QList<QWidget *> &) override { }
    void setValue(int, const QVariant &) override { }

    template <typename T> T *part(const char *name) const
    {
        auto *widget = findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("the host shows no %s", name);
        return widget;
    }

private:
    static void fill(QBoxLayout *layout, const QList<QWidget *> &widgets, int width = -1)
    {
        PlugGui::clearLayout(layout);
        for (QWidget *widget : widgets) {
            layout->addWidget(widget);
            if (width > 0)
                widget->setFixedWidth(width);
            widget->show();
        }
    }

    QHBoxLayout *m_top = nullptr;
    QHBoxLayout *m_central = nullptr;
    QVBoxLayout *m_right = nullptr;
    QHBoxLayout *m_bottom = nullptr;
};
