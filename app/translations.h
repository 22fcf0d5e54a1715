#pragma once

// Chooses the interface language ("/app/language", else the system's) and
// installs the application, Qt and updater catalogues from the resources.
void installTranslations();
