// What reading game controllers costs in wake-ups: the program on the real-time driver under an
// X server, with SDL's virtual game controller plugged in and out, sampled from /proc.
//
//   xvfb-run -a ./build/bench/bench_pads [seconds per state = 5]
#include <SDL.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "input/pad_input.h"
#include "match_window/match_window.h"
#include "platform/message_box.h"
#include "platform/program_context.h"
#include "platform/realtime_scheduler.h"
#include "screens/controls_window.h"
#include "screens/screen_flow.h"
#include "screens/start_up_window.h"
#include "timing/clock_random.h"

namespace {

// Voluntary and involuntary context switches of every thread of this process.
long contextSwitches() {
    long n = 0;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status("/proc/self/task/" + task + "/status");
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.contains("ctxt_switches")) n += line.split(':')[1].trimmed().toLong();
        }
    }
    return n;
}

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Frames without X shared memory and Qt's own event loop, as the game runs; no accessibility
    // bridge, as on a desktop without assistive technology.
    qputenv("QT_XCB_NO_MITSHM", "1");
    qputenv("QT_ACCESSIBILITY", "0");
    qputenv("NO_AT_BRIDGE", "1");
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    using namespace kestrova;
    platform::RealTimeScheduler scheduler;
    qreal fastest = 0;  // one wake-up per refresh of the fastest screen, as the game sets it
    for (const QScreen* screen : QGuiApplication::screens()) fastest = std::max(fastest, screen->refreshRate());
    scheduler.setFramePeriod(fastest > 0 ? 1000.0 / fastest : 0);
    std::printf("screen refresh %.1f Hz\n\n", double(fastest));
    timing::ClockRandom random(scheduler, 1);
    platform::QtMessageBox box;
    platform::ProgramContext context{scheduler, random, box, {}};
    screens::ScreenFlow flow(context, [] {});
    // The kernel's list of input devices as the program reads it: empty until the pad comes.
    QTemporaryDir inputClasses;
    input::PadInput pads(context.scheduler, flow, QStringLiteral("/dev/input"), inputClasses.path());
    QObject::connect(&flow, &screens::ScreenFlow::screenShown, &pads, &input::PadInput::takeAsTheyStand);
    flow.start();

    auto measure = [&](const char* state) {
        runFor(1000);
        const long before = contextSwitches();
        runFor(seconds * 1000);
        const double rate = double(contextSwitches() - before) / seconds;
        std::printf("| %-44s | %7.1f | %s |\n", state, rate, scheduler.isActive(pads.timer()) ? "yes" : "no");
    };
    std::printf("| state | wake-ups/s | pads read |\n|---|---|---|\n");
    measure("start-up screen, no pad");
    // As the buttons are clicked.
    emit flow.startUp()->twoPlayerGameAsked();
    runFor(300);
    emit flow.controls(MatchKind::TwoPlayer)->startGameAsked();
    measure("two-player match, no pad");

    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    if (!pad) {
        std::fprintf(stderr, "no virtual game controller: %s\n", SDL_GetError());
        return 1;
    }
    // The virtual pad is listed as an Xbox pad would be, and looked for as a change in /dev/input
    // has the program do.
    QDir(inputClasses.path()).mkpath(QStringLiteral("input0/capabilities"));
    QFile keys(inputClasses.filePath(QStringLiteral("input0/capabilities/key")));
    if (!keys.open(QIODevice::WriteOnly) || keys.write("7cdb000000000000 0 0 0 0\n") < 0) return 1;
    keys.close();
    pads.lookForPads();
    measure("two-player match, pad connected");
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    measure("two-player match, pad holds up");
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);
    emit flow.matchWindow(MatchKind::TwoPlayer)->exitAsked();  // as Esc
    measure("start-up screen, pad connected");
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    SDL_JoystickClose(pad);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    runFor(input::PadInput::kLookForMs);  // the look started by plugging in ends
    measure("start-up screen, pad unplugged");
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    flow.endProgram();
    return 0;
}
