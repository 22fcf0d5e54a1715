#pragma once

#include <QDialog>
#include <QPointer>

class QPropertyAnimation;
class QVBoxLayout;

// A frameless, translucent message that shows one content widget, fades in,
// and can hide itself (fading out or at once) and delete itself once hidden.
class QToast : public QDialog
{
    Q_OBJECT

public:
    explicit QToast(QWidget *parent = nullptr);
    ~QToast() override;

    QWidget *contentWidget() const { return m_contentWidget; }
    void setContentWidget(QWidget *widget);

    void setAutoHideInterval(int msec) { m_autoHideInterval = msec; }
    void setAnimatedHide(bool animated) { m_animatedHide = animated; }
    void setDeleteOnHide(bool deleteOnHide) { m_deleteOnHide = deleteOnHide; }

    // Centre of the toast as fractions of the parent's (or the primary
    // screen's) size; -1 leaves the toast where Qt puts it.
    void setCentredPosition();
    void setPositionRatio(double x, double y);
    double xRatio() const { return m_xRatio; }
    double yRatio() const { return m_yRatio; }

    void hideAfter(int msec);

    // The opacity of the fade, 0 (invisible) to 1.
    double fadeOpacity() const;

public slots:
    void StartShowAnimation();
    void StartHideAnimation();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void hideNow();

    QPointer<QWidget> m_contentWidget;
    double m_xRatio = -1.0;
    double m_yRatio = -1.0;
    int m_autoHideInterval = -1;
    bool m_animatedHide = true;
    bool m_deleteOnHide = false;
    QPropertyAnimation *m_hideAnimation = nullptr;
    QPropertyAnimation *m_showAnimation = nullptr;
    QVBoxLayout *m_layout = nullptr;
};
