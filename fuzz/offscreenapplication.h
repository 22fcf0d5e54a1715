#pragma once

class QApplication;

// The application a target that needs Qt's GUI classes runs under, made on
// the first call: offscreen, with Qt's and the application's logging off.
QApplication *offscreenApplication(const char *name);
