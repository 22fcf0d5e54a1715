#pragma once

// The application's dark look: the style sheet ":/qss/psblack.css" and the
// palette built from the colour it opens with. The main window applies it at
// start; the widget galleries and tests apply the same sheet, so what they
// show is what users see.
namespace ApplicationStyleSheet {

// Sets the application palette and style sheet; false, changing nothing,
// when the sheet cannot be read.
bool apply();

} // namespace ApplicationStyleSheet
