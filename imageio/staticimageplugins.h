#pragma once

// Registers the compiled-in image-format plugins with Qt before main runs, HEIF
// first, then RAW; Qt's WebP plugin is found among its dynamic plugins after them.
// Include this header in exactly one source file of each executable (the one
// holding main): every inclusion registers the plugins once more.

#include <QtPlugin>

Q_IMPORT_PLUGIN(QHeifPlugin)
Q_IMPORT_PLUGIN(QRawPlugin)
