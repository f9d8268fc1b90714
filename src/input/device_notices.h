#pragma once
// How the system tells of game controllers, before SDL is asked and while the program runs.
//
// Linux lists every input device's buttons in /sys/class/input, and its devices folder reports
// devices coming and going: SDL is loaded only once a device with a joystick's or gamepad's
// buttons is listed. Windows lists nothing of the kind without the libraries that read pads: SDL
// is started with the program; and Windows tells every top-level window when a device comes or
// goes (WM_DEVICECHANGE), which is when SDL is read for a while to take the pad in.
#include <QAbstractNativeEventFilter>
#include <QString>
#include <functional>
#include <memory>

namespace kestrova::input {

// Whether SDL may be worth starting now: a pad-like device is listed in `inputClassFolder`
// (Linux), or always (Windows).
bool padMayBeConnected(const QString& inputClassFolder);

// Calls `changed` whenever the system announces a change among the devices, while the returned
// filter is installed in the application; null where the devices folder's watch does that.
std::unique_ptr<QAbstractNativeEventFilter> deviceChangeNotices(std::function<void()> changed);

}  // namespace kestrova::input
