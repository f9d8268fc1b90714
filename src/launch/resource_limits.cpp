/*
 * Recognises Qt's failure to create a thread by the message's opening words, case-sensitively.
 */
#include "resource_limits.h"

namespace kestrova::launch {

bool isThreadRefused(const QString& message) {
    return message.startsWith(QLatin1String("QThread::start: Thread creation error"));
}

}  // namespace kestrova::launch
