#pragma once
// Game controllers on the screens and in the matches.
//
// In a match a pad holds a piece's key flags as the keys do, as an input source of its own, so a
// flag stays down while a key or another pad still holds it. In the one-player window every pad
// drives Blue; in the two-player window the first pad plugged in drives Red and the second Blue
// (with one pad, Blue stays on the arrow keys). Start pauses and continues (as F2), Back leaves
// the match (as Esc). Everywhere else a pad presses the keys a keyboard user would: its direction
// the arrow keys, A Return, B and Back Esc; so A also closes the result message.
//
// The pads are read by a timer of the scheduler, so that what they do takes effect at a tick's
// instant, like a key event: every 10 ms while a pad is connected and one of the program's
// windows is active; every 100 ms for 2 s after a change among the devices; never otherwise. A
// pad plugged in is noticed through the devices folder, which the system reports changes of, or
// the system's own notice (device_notices.h; no polling); those slow readings take it in once SDL
// can read it. On Linux SDL itself is loaded only once the system lists a device with a
// joystick's or gamepad's buttons (at the start, or when one is plugged in).
//
// A pad acts on the changes it is seen to make. Whatever it holds when a window of ours becomes
// active, or when it moves up in the order because an earlier pad was unplugged, does nothing
// until it is let go and pressed again, as a key held into a new screen.
#include <QAbstractNativeEventFilter>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "game_controllers.h"
#include "match_input.h"
#include "timing/scheduler.h"

namespace kestrova::input {

class PadInput : public QObject {
    Q_OBJECT
public:
    static constexpr int kReadMs = 10;       // while a pad is connected: the movement tick's rate
    static constexpr int kLookMs = 100;      // after a change in the devices folder ...
    static constexpr int kLookForMs = 2000;  // ... for this long

    // `devicesFolder` is watched for devices coming and going; `inputClassFolder` tells what
    // they are.
    PadInput(timing::Scheduler& scheduler, InputTargets& targets,
             const QString& devicesFolder = QStringLiteral("/dev/input"),
             const QString& inputClassFolder = QStringLiteral("/sys/class/input"));
    ~PadInput() override;

    // Something changed among the input devices: once a pad-like one is listed, SDL is started,
    // then read for a while to take in a new pad.
    void lookForPads();

    // A screen came up: whatever the pads hold is taken as it stands, and acts only once let go
    // and pressed again. (The window system's activation of the screen may come a while later.)
    void takeAsTheyStand();

    timing::Scheduler::TimerId timer() const { return timer_; }
    const GameControllers& controllers() const { return controllers_; }

private:
    enum class Control { Up, Down, Left, Right, A, B, Back, Start };
    struct Known {
        int id = 0;
        PadState state;
        // Directions pressed since the pad was last taken as it stands: while held they act again
        // at every reading in a match, as a held key repeats.
        PadState steering;
    };

    // Reads SDL: pads that went or moved in the order let go of their flags; notes what is held.
    // A fresh start takes every pad as it stands: nothing it holds steers until pressed again.
    void read(bool freshStart = false);
    // The timer's tick: reads, then acts on what changed since the last reading.
    void tick();
    void updateTimer();
    void watch();
    // Starts SDL if a pad-like device is listed; reads the pads it finds as they stand.
    bool startIfPadLike();
    // What pad number `rank` (0 the first plugged in) pressing or letting go of `control` does in
    // the active window.
    void act(int rank, Control control, bool pressed);
    // A direction still held by pad `rank` acts again in the active match window.
    void repeat(int rank, Control direction);
    static void sendKey(Qt::Key key, bool pressed);

    timing::Scheduler& scheduler_;
    InputTargets& targets_;
    GameControllers controllers_;
    QFileSystemWatcher watcher_;
    std::unique_ptr<QAbstractNativeEventFilter> deviceNotices_;
    QString devicesFolder_;
    QString inputClassFolder_;
    timing::Scheduler::TimerId timer_ = 0;
    std::int64_t lookUntilMs_ = -1;
    std::vector<Known> known_;  // by place in the order, as the last reading left them
};

}  // namespace kestrova::input
