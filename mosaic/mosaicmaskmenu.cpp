/*
 * Builds the whole mask menu in the constructor: numbered template icons go into a submenu, which
 * joins two plain actions in the menu.
 */
#include "mosaicmaskmenu.h"

#include "iqmenuiconsizestyle.h"
#include "mosaicmask.h"

MosaicMaskMenu::MosaicMaskMenu(QWidget *parent)
    : QMenu(parent)
    , m_style(std::make_unique<IQMenuIconSizeStyle>())
    , m_templates(std::make_unique<QMenu>(tr("Templates")))
    , m_localMask(std::make_unique<QAction>(tr("Local Mask") + QStringLiteral(" (PNG)")))
    , m_restore(std::make_unique<QAction>(tr("Restore to original")))
{
    setMinimumWidth(200);
    // setStyle takes no ownership, so m_style has to outlive the submenu.
    m_templates->setStyle(m_style.get());
    m_templates->setMaximumWidth(50);
    // Template 1 keeps the whole mosaic; "Restore to original" stands for it.
    for (int n = MosaicMask::FirstTemplate + 1; n <= MosaicMask::LastTemplate; ++n) {
        QAction *action = m_templates->addAction(QIcon(MosaicMask::templateIconPath(n)), QString());
        // The entry has no text, so this number is what tells a handler which template was picked.
        action->setData(n);
        action->setIconVisibleInMenu(true);
    }
    addMenu(m_templates.get());
    addAction(m_localMask.get());
    addAction(m_restore.get());
}

// Defined here, where IQMenuIconSizeStyle is complete, as unique_ptr needs to delete it.
MosaicMaskMenu::~MosaicMaskMenu() = default;

QList<QAction *> MosaicMaskMenu::templateActions() const
{
    return m_templates->actions();
}
