#include "session.h"

#include <sys/stat.h>
#include <unistd.h>

namespace kestrova::launch {
namespace {

// A runtime folder as the desktop's base-directory rules want it: a folder of the user's own that
// only the user can enter. Qt makes a folder that is missing, and takes another in the temporary
// folder in place of one that is not right.
bool usableRuntimeFolder(const QByteArray& folder) {
    struct stat info = {};
    return !folder.isEmpty() && lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & 07777) == 0700;
}

// Where libdbus finds the session bus: the address the session names, else the socket "bus" in
// the runtime folder. Without either it would start a bus of its own (dbus-launch, where the
// dbus-x11 package is installed), which outlives the game and writes into the home folder.
bool sessionBusNamed() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    struct stat info = {};
    return stat((runtime + "/bus").constData(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == geteuid();
}

}  // namespace

SessionForQt::SessionForQt() {
    // Qt asks for the runtime folder while the application is made (to tell whether it runs in a
    // sandbox). Where the session names none that is right, the game names the folder the system
    // keeps for the user, if there is one; else it names none and points the temporary folder
    // where no folder can be made, so that Qt's fallback makes nothing. The game writes no file,
    // in the temporary folder or anywhere.
    if (!usableRuntimeFolder(qgetenv("XDG_RUNTIME_DIR"))) {
        const QByteArray own = "/run/user/" + QByteArray::number(geteuid());
        if (usableRuntimeFolder(own)) {
            qputenv("XDG_RUNTIME_DIR", own);
        } else {
            runtimeHidden_ = true;
            qunsetenv("XDG_RUNTIME_DIR");
            qputenv("TMPDIR", "/proc/self/fdinfo");
        }
    }
    // With no session bus the game does without one, and so without what needs it: the
    // accessibility bridge and the desktop portal. The address below names no transport libdbus
    // knows: a connection to it fails at once, without even a system call to fail (whose error
    // text would bring the C library's message catalogue into memory), and libdbus starts no bus.
    if (!sessionBusNamed()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        if (!qEnvironmentVariableIsSet("QT_NO_XDG_DESKTOP_PORTAL")) qputenv("QT_NO_XDG_DESKTOP_PORTAL", "1");
    }
}

bool SessionForQt::seenTo(QtMsgType type, const QString& message) const {
    // Qt's words about the runtime folder it did not get: true to the letter, but about nothing
    // the player can act on.
    if (runtimeHidden_ && message.startsWith(QLatin1String("QStandardPaths:"))) return true;
    return isCharacterTypeNotice(type, message);
}

}  // namespace kestrova::launch
