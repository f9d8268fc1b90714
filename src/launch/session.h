#pragma once
// What the game takes from the desktop session it starts in. Where the session lacks something
// that Qt or the libraries under it would make for themselves (a runtime folder, a message bus),
// the game does without it: starting it writes nothing, leaves no program running and prints
// nothing the player cannot act on.
#include <QString>
#include <QtGlobal>

namespace kestrova::launch {

// Sets the environment that Qt and the libraries under it read, for the whole run. Made first,
// before any thread of the program starts: the C library's environment is not safe to change
// while another thread reads it (fontconfig does, as it loads beside the start).
class SessionForQt {
public:
    SessionForQt();
    SessionForQt(const SessionForQt&) = delete;
    SessionForQt& operator=(const SessionForQt&) = delete;

    // Whether Qt's message, given while the application is made, is about something the game has
    // already seen to: the runtime folder it was denied, or the locale's character type.
    bool seenTo(QtMsgType type, const QString& message) const;

private:
    bool runtimeHidden_ = false;
};

// Whether Qt's message is its notice that the locale's character type was not UTF-8 and that it
// chose a UTF-8 one instead: what any program of ours would do, nothing for the player to act on.
bool isCharacterTypeNotice(QtMsgType type, const QString& message);

}  // namespace kestrova::launch
