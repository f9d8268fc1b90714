// Kestrova Soccer: a soccer game for one player against the computer, or two at one keyboard.
#include <QApplication>
#include <QDateTime>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <fontconfig/fontconfig.h>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app_context.h"
#include "launch.h"
#include "pad_input.h"
#include "platform/clock_random.h"
#include "platform/message_box.h"
#include "platform/realtime_scheduler.h"
#include "screen_flow.h"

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
    kestrova::app::setIdentity();
    if (const auto status = kestrova::app::answerInformationRequest(argc, argv)) return *status;
    // On X11, frames through shared memory cost the process three more wake-ups each; ours are a
    // few small pieces, cheaper sent whole.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's own event loop rather than GLib's: the same events for fewer system calls per wake-up.
    // Nothing of ours needs GLib's loop.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    // The first text drawn makes fontconfig read its configuration and caches, which takes as long
    // as everything else before the first window. It reads them beside Qt's connection to the
    // window system, and the first screen is made once it is done.
    std::thread fontsLoading([] { FcInit(); });
    const auto app = kestrova::app::openApplication(argc, argv);
    fontsLoading.join();
    if (const auto status = kestrova::app::rejectArguments(QCoreApplication::arguments())) return *status;
    // Hidden match windows live on; the program ends only by its own End.
    QApplication::setQuitOnLastWindowClosed(false);

    kestrova::platform::RealTimeScheduler scheduler;
    pacePicturesByScreens(scheduler);
    returnFreedMemoryAfterScreenChanges();
    kestrova::platform::ClockRandom random(scheduler, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    kestrova::platform::QtMessageBox messageBox;
    kestrova::app::AppContext context{scheduler, random, messageBox, {}};
    kestrova::app::ScreenFlow flow(context, [] { QCoreApplication::exit(0); });
    // Game controllers, if any: nothing waits for them, and without them nothing is read.
    kestrova::app::PadInput pads(flow);
    flow.start();
    return app->exec();
}
