#include "session.h"

namespace kestrova::launch {

// A Windows session has no runtime folder or message bus for Qt to look for: nothing to set.
SessionForQt::SessionForQt() = default;

bool SessionForQt::seenTo(QtMsgType type, const QString& message) const { return isCharacterTypeNotice(type, message); }

}  // namespace kestrova::launch
