// Kestrova Soccer: a soccer game for one player against the computer, or two at one keyboard.
#include <QApplication>
#include <QDateTime>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "console.h"
#include "font_loading.h"
#include "input/pad_input.h"
#include "launch.h"
#include "platform/message_box.h"
#include "platform/program_context.h"
#include "platform/realtime_scheduler.h"
#include "resource_limits.h"
#include "screen_scale.h"
#include "screens/screen_flow.h"
#include "session.h"
#include "texts/translations.h"
#include "timing/clock_random.h"
#include "window_system.h"

namespace {

// The driver shows the ticks of one refresh of the fastest screen together; it follows screens
// as they come, go and change their rate.
void pacePicturesByScreens(kestrova::platform::RealTimeScheduler& scheduler) {
    auto update = [&scheduler] {
        qreal fastest = 0;
        for (const QScreen* screen : QGuiApplication::screens()) fastest = std::max(fastest, screen->refreshRate());
        scheduler.setFramePeriod(fastest > 0 ? 1000.0 / fastest : 0);
    };
    auto follow = [update](QScreen* screen) { QObject::connect(screen, &QScreen::refreshRateChanged, update); };
    for (QScreen* screen : QGuiApplication::screens()) follow(screen);
    QObject::connect(qApp, &QGuiApplication::screenAdded, [update, follow](QScreen* screen) {
        follow(screen);
        update();
    });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, update);
    update();
}

// Building a screen frees much of what it took (pictures drawn once, layouts), but the C library
// keeps freed memory for later. Once a new screen has settled, give it back to the system.
void returnFreedMemoryAfterScreenChanges() {
#if defined(__GLIBC__)
    auto* settled = new QTimer(qApp);
    settled->setSingleShot(true);
    settled->setInterval(1000);
    QObject::connect(settled, &QTimer::timeout, [] { malloc_trim(0); });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, settled, qOverload<>(&QTimer::start));
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
#if defined(__GLIBC__)
    // One heap for all the threads: the game's few (the fonts' at the start, Qt's X and D-Bus
    // readers) allocate little, and a heap of their own each would keep memory the main one reuses.
    mallopt(M_ARENA_MAX, 1);
#endif
    using namespace kestrova;
    launch::reachConsole();
    if (const auto tooSmall = launch::tooSmallStack()) {
        // Not printf: the C library formats for an unbuffered stream in a buffer on the stack.
        std::fputs(("kestrova-soccer: " + *tooSmall + "\n").c_str(), stderr);
        return 1;
    }
    launch::sizeThreadStacks();
    launch::endCleanlyWhenOutOfMemory();
    launch::setIdentity();
    if (const auto status = launch::answerCommandLine(argc, argv)) return *status;
    if (const auto tooTight = launch::tooTightLimit()) {
        std::fprintf(stderr, "kestrova-soccer: %s\n", tooTight->c_str());
        return 1;
    }
    // On X11, frames through shared memory cost the process three more wake-ups each; ours are a
    // few small pieces, cheaper sent whole.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's own event loop rather than GLib's: the same events for fewer system calls per wake-up.
    // Nothing of ours needs GLib's loop.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    launch::chooseWindowSystem(argc, argv);
    const launch::SessionForQt session;  // before the fonts' thread: it reads the environment
    launch::FontsBesideTheStart fonts;
    const auto app = launch::openApplication(argc, argv, session);
    texts::installTranslations(*app);
    if (const auto unusable = launch::unusableScreenScale()) {
        std::fprintf(stderr, "kestrova-soccer: %s\n", unusable->c_str());
        return 1;
    }
    fonts.applicationMade();
    // Hidden match windows live on; the program ends only by its own End.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::RealTimeScheduler scheduler;
    pacePicturesByScreens(scheduler);
    returnFreedMemoryAfterScreenChanges();
    timing::ClockRandom random(scheduler, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    platform::QtMessageBox messageBox;
    platform::ProgramContext context{scheduler, random, messageBox, {}};
    screens::ScreenFlow flow(context, [] { QCoreApplication::exit(0); });
    // Game controllers, if any: nothing waits for them, and without them nothing is read.
    input::PadInput pads(scheduler, flow);
    QObject::connect(&flow, &screens::ScreenFlow::screenShown, &pads, &input::PadInput::takeAsTheyStand);
    flow.start();  // the first text waits for Qt's font list if it is not made yet
    return app->exec();
}
