#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>

// A tool button that can draw the user's attention: its colours fade to the
// highlight colours and a small warning icon shows in its corner. A click
// clears the attention.
class QParallelAnimationGroup;

class BlinkingToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    explicit BlinkingToolButton(QWidget *parent = nullptr);

    QColor backColor() const;
    void setBackColor(const QColor &color);
    QColor textColor() const;
    void setTextColor(const QColor &color);

    double attentionOpacity() const { return m_attentionOpacity; }
    void setAttentionOpacity(double opacity);

    QSize sizeHint() const override;

public slots:
    void drawAttenction();
    void clearAttenction();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setRoleColor(QPalette::ColorRole role, const QColor &color);
    void animateTo(const QColor &back, const QColor &text, int msec);

    QPalette m_buttonPalette;
    QPixmap m_attentionPixmap;
    double m_attentionOpacity = 0.0;
    QPointer<QParallelAnimationGroup> m_fade;
};
