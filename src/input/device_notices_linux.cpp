#include "device_notices.h"
#include "game_controllers.h"

namespace kestrova::input {

bool padMayBeConnected(const QString& inputClassFolder) { return GameControllers::padLikeDeviceIn(inputClassFolder); }

// The devices folder's watch (PadInput) tells of devices coming and going.
std::unique_ptr<QAbstractNativeEventFilter> deviceChangeNotices(std::function<void()>) { return nullptr; }

}  // namespace kestrova::input
