#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QToolBoxWidgetForm;

// A collapsible, titled section of a side panel: a dark header row with an
// arrow, a title and optional action widgets above a content widget that a
// click on the header shows or hides.
class QToolBoxWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QToolBoxWidget(QWidget *parent = nullptr, bool indented = false);
    ~QToolBoxWidget() override;

    void setContent(const QString &title, QWidget *content, bool expanded);
    void addActionWidget(QWidget *widget);

    void expand();
    void collapse();
    bool isExpanded() const { return m_expanded; }
    bool isIndented() const { return m_indented; }

    // The arrow icon at `path`, drawn 9 px wide whatever the screen's ratio.
    QPixmap loadArrowPixmap(const QString &path) const;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_closureButn_clicked();

private:
    void setupHeader();
    void showArrow();

    std::unique_ptr<QToolBoxWidgetForm> m_form;
    QLabel *m_arrowLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    bool m_expanded = false;
    bool m_indented = false;
};
