// Kestrova Soccer: a soccer game for one player against the computer, or two at one keyboard.
#include <QApplication>
#include <QDateTime>

#include "app_context.h"
#include "launch.h"
#include "platform/clock_random.h"
#include "platform/message_box.h"
#include "platform/realtime_scheduler.h"
#include "screen_flow.h"

int main(int argc, char* argv[]) {
    kestrova::app::setIdentity();
    if (const auto status = kestrova::app::answerInformationRequest(argc, argv)) return *status;
    const auto app = kestrova::app::openApplication(argc, argv);
    if (const auto status = kestrova::app::rejectArguments(QCoreApplication::arguments())) return *status;
    // Hidden match windows live on; the program ends only by its own End.
    QApplication::setQuitOnLastWindowClosed(false);

    // Further set-up of the session (input filters, game controllers) goes here, before the
    // first window opens.

    kestrova::platform::RealTimeScheduler scheduler;
    kestrova::platform::ClockRandom random(scheduler, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    kestrova::platform::QtMessageBox messageBox;
    kestrova::app::AppContext context{scheduler, random, messageBox, {}};
    kestrova::app::ScreenFlow flow(context, [] { QCoreApplication::exit(0); });
    flow.start();
    return app->exec();
}
