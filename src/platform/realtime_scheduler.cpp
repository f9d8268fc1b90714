#include "realtime_scheduler.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "timing/trace.h"

namespace kestrova::platform {

namespace trace = timing::trace;

RealTimeScheduler::RealTimeScheduler(const WallClock* wall)
    : wall_(wall ? *wall : steady_), origin_(wall_.nowMs()), offset_(origin_) {
    connect(&wake_, &PreciseWake::woken, this, &RealTimeScheduler::wakeUp);
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &RealTimeScheduler::arm);
    }
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
}

std::int64_t RealTimeScheduler::present() const { return wall_.nowMs() - offset_; }

void RealTimeScheduler::catchUp() {
    // An input event is seen by every widget it passes: the first brings the ticks up to the
    // present, and the others find nothing left to run.
    if (presentHeld() || (present() == nowMs() && !hasTickDueBy(nowMs()))) return;
    advanceToPresent();
}

void RealTimeScheduler::advanceToPresent() {
    if (isShutDown()) return;
    std::int64_t present = this->present();
    // A wake-up far behind its instant is a stall: time resumes where the process stood.
    if (const auto wake = plannedWake()) {
        const std::int64_t shouldHaveWoken = std::max(*wake, nowMs());
        if (present - shouldHaveWoken > kStallBoundMs) {
            offset_ += present - shouldHaveWoken;
            present = shouldHaveWoken;
        }
    }
    advanceTo(present);
    trace::mark(trace::Mark::Advanced, present);
    arm();
}

void RealTimeScheduler::wakeUp() {
    if (armedFor_) trace::mark(trace::Mark::WakeUp, wall_.nowMs() - offset_ - *armedFor_);
    armedFor_.reset();
    advanceToPresent();
}

void RealTimeScheduler::timetableChanged() {
    // Inside an advance the wake-up is armed once it is over (or when a nested loop sleeps).
    if (!advancing()) arm();
}

void RealTimeScheduler::setFramePeriod(double ms) {
    framePeriodUs_ = ms > 0 ? std::llround(ms * 1000) : 0;
    if (!advancing()) arm();
}

std::optional<std::int64_t> RealTimeScheduler::plannedWake() const {
    const auto shown = lastShownAt();
    if (framePeriodUs_ <= 0 || !shown) return nextWake(kUnseenLagMs);
    // One picture per refresh: the seen ticks due within a period of the last picture run
    // unseen, and the process wakes for the first one due a whole period after it.
    const std::int64_t nextPicture = (*shown * 1000 + framePeriodUs_ + 999) / 1000;
    return nextWake(kUnseenLagMs, nextPicture);
}

void RealTimeScheduler::arm() {
    const auto wake = isShutDown() ? std::nullopt : plannedWake();
    if (!wake) {
        wake_.stop();
        armedFor_.reset();
        return;
    }
    if (armedFor_ == wake && wake_.isActive()) return;
    // The wall instant at which the virtual instant `wake` begins.
    const std::int64_t wallMs = *wake + offset_;
    if (const auto instant = wall_.instantOf(wallMs)) {
        wake_.at(*instant);
    } else {
        const std::int64_t delay = std::clamp<std::int64_t>(wallMs - wall_.nowMs(), 0, 24 * 3600 * 1000);
        wake_.at(std::chrono::steady_clock::now() + std::chrono::milliseconds(delay));
    }
    armedFor_ = wake;
}

bool RealTimeScheduler::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            trace::mark(trace::Mark::Input, event->type());
            catchUp();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Close: catchUp(); break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            // Sent to every widget of the window; the window's own stands for them all.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) catchUp();
            break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrova::platform
