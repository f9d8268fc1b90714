#pragma once
// A key acts on a window only if it was pressed there.
//
// Holding a key makes the window system repeat it, and a key that leaves a screen (Esc, Return on
// a push button) is still down when the next screen comes up. Its repeats must not act there:
// Esc held in a match would otherwise go on to end the program from the start-up screen. This
// filter, installed once on the application, notes which top-level window each key's fresh
// press went to and swallows the key's presses that arrive anywhere else until the key has been
// released and pressed again.
//
// A repeat is told from a fresh press by its auto-repeat flag, or, since X11 can deliver a repeat
// unflagged, by carrying the same timestamp as the key's release just before it. A flagged
// repeat of a key that was never seen going down (held since before our window had the focus)
// is swallowed too. Releases always pass.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <unordered_map>

class QKeyEvent;

namespace kestrova::input {

class HeldKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a press of `key` arriving at the top-level `window` may act there; notes the press.
    // `timestamp` is the window system's, 0 where an event carries none.
    bool acceptPress(int key, QWidget* window, quint64 timestamp, bool autoRepeat);
    void release(int key, quint64 timestamp, bool autoRepeat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Hold {
        QPointer<QWidget> window;  // where the fresh press of this hold arrived
        bool down = false;
        quint64 releasedAt = 0;  // timestamp of the last release, 0 if none
    };
    std::unordered_map<int, Hold> holds_;  // by Qt key code
};

}  // namespace kestrova::input
