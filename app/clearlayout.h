#pragma once

class QLayout;

namespace PlugGui {

// Empties the layout. Widgets are hidden, not deleted or re-parented: they
// belong to appliances that may be shown again.
void clearLayout(QLayout *layout);

} // namespace PlugGui
