#pragma once

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

namespace zt::test {

// Runs the event loop until every timer of this thread that falls due within
// msec from now has fired, Qt's animations included (they advance on a timer
// of their own). A test that shows something a timer or an animation would
// do does NOT happen checks after this, instead of after waiting some time.
//
// Timers fire in the order they fall due, however late the loop gets to
// them, so a precise timer set just past the horizon fires after all of them.
// Coarse timers (the default) may fire up to 5 % late: the horizon allows for
// that. What is already posted runs first, because a starting animation
// registers with the animation timer through a posted call.
inline bool runTimersDueWithin(int msec)
{
    QCoreApplication::sendPostedEvents();
    QTimer horizon;
    horizon.setSingleShot(true);
    horizon.setTimerType(Qt::PreciseTimer);
    QSignalSpy reached(&horizon, &QTimer::timeout);
    horizon.start(msec + msec / 20 + 1);
    return reached.wait(msec + 30000);
}

} // namespace zt::test
