#pragma once

#include <QMenu>

#include <memory>

class IQMenuIconSizeStyle;

// The menu of the retouch step's Mask button: a submenu of template shapes
// (icons only, each action's data its template number), a PNG of the user's
// own and the master picture's own shape. The step connects the actions.
class MosaicMaskMenu : public QMenu
{
    Q_OBJECT

public:
    explicit MosaicMaskMenu(QWidget *parent = nullptr);
    ~MosaicMaskMenu() override;

    QMenu *templatesMenu() const { return m_templates.get(); }
    QList<QAction *> templateActions() const;
    QAction *localMaskAction() const { return m_localMask.get(); }
    QAction *restoreAction() const { return m_restore.get(); }

private:
    // Declared first: the submenu draws with it until the submenu is gone.
    std::unique_ptr<IQMenuIconSizeStyle> m_style;
    std::unique_ptr<QMenu> m_templates;
    std::unique_ptr<QAction> m_localMask;
    std::unique_ptr<QAction> m_restore;
};
