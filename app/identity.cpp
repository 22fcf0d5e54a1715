/*
 * Supplies fixed identity values and builds the rights notice from them.
 */
#include "identity.h"

#include <QCoreApplication>
#include <QDate>

namespace Identity {

namespace {
constexpr auto makerName = "Zenvoro Software";
}

QString applicationProductName()
{
    return QStringLiteral("Zenvoro Tarmeno");
}

int updateChannel()
{
    return 1;
}

QString rightsNotice()
{
    // Put together on each call, so it follows the installed translation and the system clock's
    // year.
    return QCoreApplication::translate("Identity", "Copyright \u00a9 %1 %2. All rights reserved.")
        .arg(QDate::currentDate().year())
        .arg(QString::fromLatin1(makerName));
}

} // namespace Identity
