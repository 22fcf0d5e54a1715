#pragma once

#include <QCheckBox>

class ClickableLabel;
class QHBoxLayout;

// A check box whose text wraps over several lines; clicking the text toggles
// the box like clicking the indicator.
class CheckBoxWordWrap : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool wordwrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit CheckBoxWordWrap(QWidget *parent = nullptr);
    explicit CheckBoxWordWrap(const QString &text, QWidget *parent = nullptr);
    ~CheckBoxWordWrap() override;

    bool wordWrap() const;
    void setWordWrap(bool wrap);
    QString text() const;
    void setText(const QString &text);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void labelIsClicked();

private:
    void init();

    int m_spacing = 5;
    QHBoxLayout *m_layout = nullptr;
    ClickableLabel *m_label = nullptr;
};
