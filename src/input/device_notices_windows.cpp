#include <windows.h>

#include "device_notices.h"

namespace kestrova::input {
namespace {

// Windows sends WM_DEVICECHANGE (DBT_DEVNODES_CHANGED) to every top-level window as a device is
// plugged in or out; the game always has one.
class DeviceChangeFilter : public QAbstractNativeEventFilter {
public:
    explicit DeviceChangeFilter(std::function<void()> changed) : changed_(std::move(changed)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "windows_generic_MSG" && static_cast<const MSG*>(message)->message == WM_DEVICECHANGE) {
            changed_();
        }
        return false;  // Qt and SDL's own window see it too
    }

private:
    std::function<void()> changed_;
};

}  // namespace

bool padMayBeConnected(const QString&) { return true; }

std::unique_ptr<QAbstractNativeEventFilter> deviceChangeNotices(std::function<void()> changed) {
    return std::make_unique<DeviceChangeFilter>(std::move(changed));
}

}  // namespace kestrova::input
