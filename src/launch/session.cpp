/*
 * Recognises Qt's locale warning by its wording, for seenTo on both Linux and Windows.
 */
#include "session.h"

namespace kestrova::launch {

bool isCharacterTypeNotice(QtMsgType type, const QString& message) {
    return type == QtWarningMsg && message.startsWith(QLatin1String("Detected locale \"")) &&
           message.contains(QLatin1String("and has switched to"));
}

}  // namespace kestrova::launch
