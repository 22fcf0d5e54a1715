#pragma once

#include <QString>

// The application's identity values, shared by start-up, the main window, the
// About box and the updater.
namespace Identity {

// "Zenvoro Tarmeno": the application and display name, and the module name the
// update feed's entries are matched against.
QString applicationProductName();

// The update channel this build follows.
int updateChannel();

// The rights notice of the About box, with the current year and the maker's name.
QString rightsNotice();

} // namespace Identity
