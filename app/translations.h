#pragma once

// Chooses the interface language ("/app/language", else the system's),
// installs the application, Qt and updater catalogues from the resources and
// makes the language's locale the default one, so numbers read as the
// interface does (the system's own locale where it speaks that language).
void installTranslations();
