// The whole program played at random: a seeded stream of everything a user can do (keys pressed,
// held, repeated and released, clicks on every control, menu commands, close boxes, focus going
// to another program and back, time passing so that matches run to their result), delivered the
// way the window system delivers it, with the real result box. After every step the program must
// still make sense; a failure names the seed and the step, to replay it.
//
//   KESTROVA_RANDOM_PLAY_SEED   play only this seed (default: seeds 1 to 3)
//   KESTROVA_RANDOM_PLAY_STEPS  steps per seed (default 1500)
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <unistd.h>

#include "app_fixture.h"
#include "match/match.h"

using namespace kestrova;
using kestrova::test::App;
using kestrova::test::systemKey;

extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace {

// Where the play is, for a report written while the program dies.
char whereNow[160];

void sayWhereNow() {
    const ssize_t written = write(STDERR_FILENO, whereNow, strlen(whereNow));
    (void)written;
}

void onFatalSignal(int sig) {
    sayWhereNow();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// A report of the seed and step also when the program crashes or a sanitizer stops it.
void reportWhereOnDeath() {
    static const bool installed = [] {
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(sayWhereNow);
        for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onFatalSignal);
        return true;
    }();
    (void)installed;
}

const Qt::Key kKeys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab,
                         Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right, Qt::Key_W,
                         Qt::Key_A,      Qt::Key_S,      Qt::Key_D,     Qt::Key_Control, Qt::Key_F1,
                         Qt::Key_F2,     Qt::Key_Q};

bool onLattice(int place) { return ((place - 120) % 240 + 240) % 240 == 0; }

// Our visible top-level windows, in an order that does not depend on where they sit in memory.
QList<QWidget*> visibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() != Qt::Popup) windows << w;
    }
    std::sort(windows.begin(), windows.end(),
              [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    return windows;
}

QString nameOf(QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    return w->metaObject()->className();
}

class RandomPlay : public QObject {
    static constexpr int kSliceMs = 40;

public:
    RandomPlay(quint64 seed, int steps) : seed_(seed), steps_(steps), rng_(seed) { elsewhere_.resize(50, 50); }

    // Plays all steps; returns what went wrong, or nothing.
    QString play() {
        reportWhereOnDeath();
        postStep();
        loop_.exec();
        app_.reset();
        return failure_;
    }

    // How much of the program the play reached: programs run, steps taken with a result box open.
    int programsRun() const { return programs_; }
    int stepsUnderABox() const { return stepsUnderABox_; }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<quint64>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    void postStep() { QMetaObject::invokeMethod(this, &RandomPlay::step, Qt::QueuedConnection); }

    void step() {
        if (finished_) return;
        // Steps follow one another; one comes inside another only where a modal box runs its
        // own loop, or after the program has ended under it and the boxes are closing.
        if (acting_ && (!QApplication::activeModalWidget() || app_->flow.ended())) {
            postStep();
            return;
        }
        if (!failure_.isEmpty() || step_ >= steps_) {
            finish();
            return;
        }
        if (!app_ || app_->flow.ended()) startProgram();
        postStep();
        ++step_;
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) ++stepsUnderABox_;
        std::snprintf(whereNow, sizeof whereNow, "\nrandom play: seed %llu, step %d\n",
                      static_cast<unsigned long long>(seed_), step_);
        const bool outer = !acting_;
        acting_ = true;
        act();
        acting_ = !outer;
        checkRules();
    }

    void checkRules() {
        if (!failure_.isEmpty()) return;
        const QString broken = brokenRule();
        if (broken.isEmpty()) return;
        failure_ = QString("seed %1, step %2 (program %3): %4\nlast steps:\n  %5")
                       .arg(seed_).arg(step_).arg(programs_).arg(broken, recent_.join("\n  "));
    }

    void finish() {
        finished_ = true;
        // Ending the program closes any box that is still open, so every loop unwinds.
        if (app_ && !app_->flow.ended()) app_->flow.endProgram();
        loop_.quit();
    }

    void startProgram() {
        app_.reset();
        app_ = std::make_unique<App>(&box_);
        ++programs_;
        held_.clear();
        goals_.clear();
        note("program starts");
    }

    void note(const QString& what) {
        recent_ << QString("%1: %2").arg(step_).arg(what);
        if (recent_.size() > 12) recent_.removeFirst();
    }

    void act() {
        const int roll = pick(100);
        if (roll < 30) return passTime();
        if (roll < 45) return pressKey();
        if (roll < 58) return repeatKey();
        if (roll < 68) return releaseKey();
        if (roll < 84) return click();
        if (roll < 87) return hover();
        if (roll < 92) return menuCommand();
        if (roll < 94) return closeWindow();
        return moveFocus();
    }

    void passTime() {
        const int roll = pick(100);
        const int ms = roll < 50 ? 1 + pick(50) : roll < 80 ? 50 + pick(950) : roll < 95 ? 1000 + pick(9000)
                                                                                          : 30'000 + pick(61'000);
        note(QString("%1 ms pass").arg(ms));
        keyTime_ += static_cast<quint64>(ms);
        // In slices shorter than the way from a kick-off to a goal, each checked: a new match
        // shows its counts at 0 before it can score.
        for (int left = ms; left > 0 && failure_.isEmpty() && !app_->flow.ended(); left -= kSliceMs) {
            app_->advance(std::min(left, kSliceMs));
            checkRules();
        }
    }

    void pressKey() {
        QList<Qt::Key> up;
        for (Qt::Key k : kKeys) {
            if (!held_.count(k)) up << k;
        }
        if (up.isEmpty()) return releaseKey();
        const Qt::Key k = up[pick(static_cast<int>(up.size()))];
        held_.insert(k);
        note(QString("press %1").arg(QKeySequence(k).toString()));
        systemKey(QEvent::KeyPress, k, keyTime_ += 1 + pick(200));
    }

    void repeatKey() {
        if (held_.empty()) return pressKey();
        const Qt::Key k = *std::next(held_.begin(), pick(static_cast<int>(held_.size())));
        // X11 sends a repeat as a release and a press with one timestamp, not always flagged.
        const bool flagged = chance(70);
        note(QString("repeat %1 %2").arg(QKeySequence(k).toString(), flagged ? "flagged" : "unflagged"));
        keyTime_ += 30 + pick(20);
        systemKey(QEvent::KeyRelease, k, keyTime_, flagged);
        systemKey(QEvent::KeyPress, k, keyTime_, flagged);
    }

    void releaseKey() {
        if (held_.empty()) return pressKey();
        const Qt::Key k = *std::next(held_.begin(), pick(static_cast<int>(held_.size())));
        held_.erase(k);
        note(QString("release %1").arg(QKeySequence(k).toString()));
        systemKey(QEvent::KeyRelease, k, keyTime_ += 1 + pick(200));
    }

    // The visible controls a pointer can reach: buttons, pictures that act, portraits.
    QList<QWidget*> controls() const {
        QList<QWidget*> found;
        for (QWidget* window : visibleWindows()) {
            QList<QWidget*> children = window->findChildren<QWidget*>();
            std::stable_sort(children.begin(), children.end(),
                             [](QWidget* a, QWidget* b) { return nameOf(a) < nameOf(b); });
            for (QWidget* c : children) {
                if (c->isVisible() && (qobject_cast<QAbstractButton*>(c) || qobject_cast<app::Portrait*>(c))) {
                    found << c;
                }
            }
        }
        return found;
    }

    // A pointer event through the window system, which keeps it from windows a modal box blocks.
    void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button) {
        QWindow* window = target->window()->windowHandle();
        const QPointF local = target->mapTo(target->window(), target->rect().center());
        const Qt::MouseButtons state = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        qt_handleMouseEvent(window, local, window->mapToGlobal(local), state, button, type, Qt::NoModifier,
                            static_cast<int>(keyTime_ += 1 + pick(100)));
    }

    void click() {
        const QList<QWidget*> targets = controls();
        if (targets.isEmpty()) return passTime();
        QPointer<QWidget> target = targets[pick(static_cast<int>(targets.size()))];
        const Qt::MouseButton button = chance(80) ? Qt::LeftButton : chance(50) ? Qt::RightButton : Qt::MiddleButton;
        note(QString("click %1 on %2/%3").arg(button).arg(target->window()->objectName(), nameOf(target)));
        mouse(target, QEvent::MouseMove, Qt::NoButton);
        if (target) mouse(target, QEvent::MouseButtonPress, button);
        if (target) mouse(target, QEvent::MouseButtonRelease, button);
    }

    void hover() {
        QList<QWidget*> portraits;
        for (QWidget* c : controls()) {
            if (qobject_cast<app::Portrait*>(c)) portraits << c;
        }
        if (portraits.isEmpty()) return passTime();
        QWidget* target = portraits[pick(static_cast<int>(portraits.size()))];
        note("pointer over " + nameOf(target));
        mouse(target, QEvent::MouseMove, Qt::NoButton);
    }

    void menuCommand() {
        // The menu bar of a window under a modal box cannot be reached.
        if (QApplication::activeModalWidget()) return passTime();
        QList<app::MatchWindow*> matches;
        for (QWidget* w : visibleWindows()) {
            if (auto* m = qobject_cast<app::MatchWindow*>(w)) matches << m;
        }
        if (matches.isEmpty()) return passTime();
        app::MatchWindow* w = matches[pick(static_cast<int>(matches.size()))];
        const char* const names[] = {"mnuNewGame", "mnuPause", "mnuExit"};
        const char* name = names[pick(3)];
        note(QString("menu %1 of %2").arg(name, w->objectName()));
        w->findChild<QAction*>(name)->trigger();
    }

    void closeWindow() {
        const QList<QWidget*> windows = visibleWindows();
        if (windows.isEmpty()) return passTime();
        QWidget* w = windows[pick(static_cast<int>(windows.size()))];
        QWidget* modal = QApplication::activeModalWidget();
        note("close box of " + nameOf(w) + (modal && modal != w ? " (blocked)" : ""));
        if (modal && modal != w) return;  // the window system does not close a blocked window
        QCloseEvent event;
        QCoreApplication::sendEvent(w->windowHandle(), &event);
    }

    void moveFocus() {
        if (chance(50)) {
            note("focus to another program");
            elsewhere_.show();
            elsewhere_.requestActivate();
            return;
        }
        const QList<QWidget*> windows = visibleWindows();
        if (windows.isEmpty()) return passTime();
        QWidget* w = windows[pick(static_cast<int>(windows.size()))];
        note("focus to " + nameOf(w));
        w->activateWindow();
    }

    // The first rule of the program that does not hold now, or nothing.
    QString brokenRule() {
        const app::ScreenFlow& flow = app_->flow;
        if (app_->quits > 1) return "the program ended twice";
        if (app_->quits != int(flow.ended())) return "the program ended other than through its own end";
        if (flow.ended()) {
            return visibleWindows().isEmpty() ? QString() : "a window is still visible after the end";
        }
        if (visibleWindows().isEmpty()) return "no window is visible and the program has not ended";
        const app::MatchWindow* windows[] = {flow.existingMatchWindow(MatchKind::OnePlayer),
                                             flow.existingMatchWindow(MatchKind::TwoPlayer)};
        for (const app::MatchWindow* w : windows) {
            if (!w) continue;
            const QString broken = brokenInMatch(w, windows[0] == w ? windows[1] : windows[0]);
            if (!broken.isEmpty()) return w->objectName() + ": " + broken;
        }
        return {};
    }

    QString brokenInMatch(const app::MatchWindow* w, const app::MatchWindow* other) {
        const MatchState& s = w->state();
        for (const Piece* p : {&s.red, &s.blue}) {
            if (!onLattice(p->left) || !onLattice(p->top) || p->left < pitch::kPlayerMinLeft ||
                p->left > pitch::kPlayerMaxLeft || p->top < pitch::kPlayerMinTop || p->top > pitch::kPlayerMaxTop) {
                return QString("a piece at (%1, %2)").arg(p->left).arg(p->top);
            }
        }
        // The ball may stand one step beyond a line, never further.
        if (!onLattice(s.ball.left) || !onLattice(s.ball.top) || s.ball.left < -120 || s.ball.left > 11400 ||
            s.ball.top < -120 || s.ball.top > 7800) {
            return QString("the ball at (%1, %2)").arg(s.ball.left).arg(s.ball.top);
        }
        // Within a match a count only goes up; a new match sets both back to 0.
        auto& [red, blue] = goals_[w->objectName()];
        const bool freshMatch = s.redGoals == 0 && s.blueGoals == 0;
        if (!freshMatch && (s.redGoals < red || s.blueGoals < blue)) {
            return QString("the counts fell from %1:%2 to %3:%4").arg(red).arg(blue).arg(s.redGoals).arg(s.blueGoals);
        }
        red = s.redGoals;
        blue = s.blueGoals;
        // A window on the screen shows its own count, and while its match runs alone that is the
        // seconds left. (Where both match windows exist, each counts the one clock and sets it
        // back to 90, and the other shows that at its next tick; a paused window shows the count
        // its last clock tick or New Game wrote.)
        const QString shown = App::text(const_cast<app::MatchWindow*>(w), "lblTime");
        const QString own = QString::fromStdString(timeText(s.timeShown));
        const QString left = QString::fromStdString(timeText(app_->context.declarations.TimeRemaining));
        if (w->isVisible() && (shown != own || (!other && !s.paused && shown != left))) {
            return QString("the clock reads \"%1\" with \"%2\"").arg(shown, left);
        }
        return {};
    }

    const quint64 seed_;
    const int steps_;
    std::mt19937_64 rng_;
    platform::QtMessageBox box_;
    std::unique_ptr<App> app_;
    QWindow elsewhere_;  // a window of another program, to take the focus away
    QEventLoop loop_;
    int step_ = 0;
    int programs_ = 0;
    int stepsUnderABox_ = 0;
    bool acting_ = false;
    bool finished_ = false;
    quint64 keyTime_ = 1000;  // the window system's clock, in ms
    std::set<Qt::Key> held_;
    std::map<QString, std::pair<int, int>> goals_;
    QStringList recent_;
    QString failure_;
};

}  // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT

private slots:
    void play_data();
    void play();
};

void TestRandomPlay::play_data() {
    QTest::addColumn<quint64>("seed");
    if (qEnvironmentVariableIsSet("KESTROVA_RANDOM_PLAY_SEED")) {
        const quint64 seed = qEnvironmentVariable("KESTROVA_RANDOM_PLAY_SEED").toULongLong();
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
        return;
    }
    for (quint64 seed = 1; seed <= 3; ++seed) QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
}

void TestRandomPlay::play() {
    QFETCH(quint64, seed);
    const int steps = qEnvironmentVariableIntValue("KESTROVA_RANDOM_PLAY_STEPS") > 0
                          ? qEnvironmentVariableIntValue("KESTROVA_RANDOM_PLAY_STEPS")
                          : 1500;
    RandomPlay play(seed, steps);
    const QString failure = play.play();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("%d steps, %d program runs, %d steps with a result box open", steps, play.programsRun(),
          play.stepsUnderABox());
}

QTEST_MAIN(TestRandomPlay)
#include "tst_random_play.moc"
