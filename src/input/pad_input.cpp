#include "pad_input.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "device_notices.h"
#include "match/match.h"
#include "match/match_timers.h"

namespace kestrova::input {
namespace {

using PadFlag = bool PadState::*;

struct ControlField {
    int control;
    PadFlag field;
};

// In the order a reading acts on them: directions first, so a pad that steers and presses Back in
// the same reading leaves the match with its flags already set.
constexpr ControlField kControls[] = {
    {0, &PadState::up}, {1, &PadState::down}, {2, &PadState::left}, {3, &PadState::right},
    {4, &PadState::a},  {5, &PadState::b},    {6, &PadState::back}, {7, &PadState::start},
};

// Which piece pad number `rank` drives, as the keys of its four directions (up, down, left,
// right): every pad Blue in the one-player window; the first Red and the second Blue in the
// two-player window; none for the others.
const int* matchKeys(bool onePlayer, int rank) {
    static constexpr int kArrows[4] = {keycode::kUp, keycode::kDown, keycode::kLeft, keycode::kRight};
    static constexpr int kLetters[4] = {keycode::kW, keycode::kS, keycode::kA, keycode::kD};
    return onePlayer || rank == 1 ? kArrows : rank == 0 ? kLetters : nullptr;
}

}  // namespace

PadInput::PadInput(timing::Scheduler& scheduler, InputTargets& targets, const QString& devicesFolder,
                   const QString& inputClassFolder)
    : scheduler_(scheduler), targets_(targets), devicesFolder_(devicesFolder), inputClassFolder_(inputClassFolder) {
    timer_ = scheduler_.add("padInput", kReadMs, kInputOrder, [this] { tick(); });
    startIfPadLike();
    watch();
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        watch();
        lookForPads();
    });
    deviceNotices_ = deviceChangeNotices([this] { lookForPads(); });
    if (deviceNotices_) qApp->installNativeEventFilter(deviceNotices_.get());
    // What is held as a window of ours becomes active, or as the last one goes, is taken as it
    // stands: it acts only once it is let go and pressed again.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
        read(true);
        updateTimer();
    });
    updateTimer();
}

PadInput::~PadInput() {
    if (deviceNotices_) qApp->removeNativeEventFilter(deviceNotices_.get());
    scheduler_.remove(timer_);
}

// Where the system has no input devices yet, their folder may not exist: watch its parent until
// it does.
void PadInput::watch() {
    const QString parent = QFileInfo(devicesFolder_).path();
    const bool exists = QFileInfo(devicesFolder_).isDir();
    const QString wanted = exists ? devicesFolder_ : parent;
    const QString other = exists ? parent : devicesFolder_;
    if (watcher_.directories().contains(other)) watcher_.removePath(other);
    if (!watcher_.directories().contains(wanted) && QFileInfo(wanted).isDir()) watcher_.addPath(wanted);
}

bool PadInput::startIfPadLike() {
    if (controllers_.started()) return true;
    if (!padMayBeConnected(inputClassFolder_)) return false;
    controllers_.start();
    // The pads already plugged in; what they hold now does nothing until pressed again.
    read();
    return true;
}

void PadInput::lookForPads() {
    if (!startIfPadLike() || !controllers_.available()) return;
    scheduler_.catchUp();
    lookUntilMs_ = scheduler_.nowMs() + kLookForMs;
    updateTimer();
}

void PadInput::takeAsTheyStand() { read(true); }

void PadInput::updateTimer() {
    if (scheduler_.isShutDown()) return;
    const bool listening = QGuiApplication::focusWindow() != nullptr;
    int interval = 0;
    if (listening && !controllers_.pads().empty()) {
        interval = kReadMs;
    } else if (scheduler_.nowMs() < lookUntilMs_) {
        interval = kLookMs;
    }
    if (interval == 0) {
        scheduler_.stop(timer_);
    } else if (!scheduler_.isActive(timer_)) {
        scheduler_.setInterval(timer_, interval);
        scheduler_.start(timer_);
    } else if (scheduler_.interval(timer_) != interval) {
        scheduler_.setInterval(timer_, interval);
    }
}

void PadInput::read(bool freshStart) {
    controllers_.poll();
    const auto& pads = controllers_.pads();
    // A pad that was unplugged, or took another place in the order, lets go of what it held in
    // its old place.
    for (std::size_t rank = 0; rank < known_.size(); ++rank) {
        if (rank < pads.size() && pads[rank].id == known_[rank].id) continue;
        for (MatchInput* match : targets_.matches()) match->releaseInput(input_source::pad(int(rank)));
    }
    std::vector<Known> now;
    for (std::size_t rank = 0; rank < pads.size(); ++rank) {
        const bool same = !freshStart && rank < known_.size() && known_[rank].id == pads[rank].id;
        now.push_back({pads[rank].id, pads[rank].state, same ? known_[rank].steering : PadState{}});
    }
    known_ = std::move(now);
}

void PadInput::tick() {
    const std::vector<Known> before = known_;
    read();
    struct Change {
        int rank;
        int control;
        bool pressed;
    };
    std::vector<Change> changes;
    std::vector<Change> repeats;
    for (std::size_t rank = 0; rank < known_.size() && rank < before.size(); ++rank) {
        if (known_[rank].id != before[rank].id) continue;
        for (const ControlField& c : kControls) {
            const bool now = known_[rank].state.*c.field;
            if (now != before[rank].state.*c.field) {
                changes.push_back({int(rank), c.control, now});
                if (c.control <= int(Control::Right)) known_[rank].steering.*c.field = now;
            } else if (now && c.control <= int(Control::Right) && known_[rank].steering.*c.field) {
                repeats.push_back({int(rank), c.control, true});
            }
        }
    }
    if (QGuiApplication::focusWindow()) {
        // What the pads do happens at this tick's instant, as a key event does at its own.
        const timing::Scheduler::HoldPresent here(scheduler_);
        for (const Change& c : repeats) repeat(c.rank, static_cast<Control>(c.control));
        for (const Change& c : changes) {
            if (scheduler_.isShutDown()) return;  // the program has ended
            act(c.rank, static_cast<Control>(c.control), c.pressed);
        }
    }
    updateTimer();
}

void PadInput::repeat(int rank, Control direction) {
    MatchInput* match = targets_.activeMatch();
    if (!match) return;
    if (const int* keys = matchKeys(match->onePlayer(), rank)) {
        // Only a flag that went up meanwhile (New Game) needs it: nothing else changes then.
        match->inputKey(keys[int(direction)], true, input_source::pad(rank));
    }
}

void PadInput::act(int rank, Control control, bool pressed) {
    if (!QApplication::activeWindow()) return;
    if (MatchInput* match = targets_.activeMatch()) {
        const int* keys = matchKeys(match->onePlayer(), rank);
        switch (control) {
            case Control::Up:
            case Control::Down:
            case Control::Left:
            case Control::Right:
                if (keys) match->inputKey(keys[int(control)], pressed, input_source::pad(rank));
                return;
            case Control::Start:
                if (pressed) match->pause();
                return;
            case Control::Back: sendKey(Qt::Key_Escape, pressed); return;
            default: return;
        }
    }
    switch (control) {
        case Control::Up: sendKey(Qt::Key_Up, pressed); return;
        case Control::Down: sendKey(Qt::Key_Down, pressed); return;
        case Control::Left: sendKey(Qt::Key_Left, pressed); return;
        case Control::Right: sendKey(Qt::Key_Right, pressed); return;
        case Control::A: sendKey(Qt::Key_Return, pressed); return;
        case Control::B:
        case Control::Back: sendKey(Qt::Key_Escape, pressed); return;
        default: return;
    }
}

// To the widget with the keyboard focus, or the active window if none has it, as a key comes.
void PadInput::sendKey(Qt::Key key, bool pressed) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    QKeyEvent event(pressed ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace kestrova::input
