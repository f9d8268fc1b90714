// The whole program played at random: a seeded stream of everything a user can do (keys pressed,
// held, repeated and released, clicks on every control, menu commands, close boxes, focus going
// to another program and back, time passing so that matches run to their result), delivered the
// way the window system delivers it, with the real result box. After every step the program must
// still make sense; a failure names the seed and the step, to replay it.
//
//   KESTROVA_RANDOM_PLAY_SEED   play only this seed, or the seeds a-b (default: seeds 1 to 3)
//   KESTROVA_RANDOM_PLAY_STEPS  steps per seed (default 1500)
#include <unistd.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "match/match.h"
#include "support/app_fixture.h"
#include "texts/texts.h"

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
        for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL}) std::signal(sig, onFatalSignal);
#if defined(SIGBUS)  // not on Windows
        std::signal(SIGBUS, onFatalSignal);
#endif
        return true;
    }();
    (void)installed;
}

const Qt::Key kKeys[] = {Qt::Key_Escape, Qt::Key_Return,  Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Up,
                         Qt::Key_Down,   Qt::Key_Left,    Qt::Key_Right, Qt::Key_W,     Qt::Key_A,   Qt::Key_S,
                         Qt::Key_D,      Qt::Key_Control, Qt::Key_F1,    Qt::Key_F2,    Qt::Key_Q};

bool onLattice(int place) { return ((place - 120) % 240 + 240) % 240 == 0; }

// Our visible top-level windows, in an order that does not depend on where they sit in memory.
QList<QWidget*> visibleWindows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() != Qt::Popup) windows << w;
    }
    std::sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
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
    // Plays the given steps instead of random ones; `seed` only times the keys and clicks.
    RandomPlay(quint64 seed, QStringList script) : RandomPlay(seed, int(script.size())) { script_ = std::move(script); }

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
                       .arg(seed_)
                       .arg(step_)
                       .arg(programs_)
                       .arg(broken, recent_.join("\n  "));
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
        clock_.clear();
        note("program starts");
    }

    void note(const QString& what) {
        recent_ << QString("%1: %2").arg(step_).arg(what);
        if (recent_.size() > 12) recent_.removeFirst();
    }

    void act() {
        if (!script_.isEmpty()) return replay(script_[step_ - 1]);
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

    // One step of a script, written as the play notes its steps ("press Right", "40 ms pass",
    // "click 1 on frmControls/cmdStartGame", "close box of frmPlayer1", ...), so that the last
    // steps of a failure can be kept as a regression case.
    void replay(const QString& line) {
        static const QRegularExpression pass(R"(^(\d+) ms pass$)"), key(R"(^(press|release) (.+)$)"),
            repeat(R"(^repeat (.+) (flagged|unflagged)$)"), click(R"(^click (\d+) on ([^/]+)/(.+)$)"),
            pointer(R"(^pointer over (.+)$)"), menu(R"(^menu (\w+) of (\w+)$)"),
            close(R"(^close box of (\S+)( \(blocked\))?$)"), focus(R"(^focus to (.+)$)");
        QRegularExpressionMatch m;
        auto keyNamed = [](const QString& name) { return Qt::Key(QKeySequence::fromString(name)[0].key()); };
        auto missing = [&](const QString& what) {
            failure_ = QString("script step %1, \"%2\": no %3").arg(step_).arg(line, what);
        };
        if ((m = pass.match(line)).hasMatch()) return passTime(m.captured(1).toInt());
        if ((m = key.match(line)).hasMatch()) {
            return m.captured(1) == "press" ? pressKey(keyNamed(m.captured(2))) : releaseKey(keyNamed(m.captured(2)));
        }
        if ((m = repeat.match(line)).hasMatch()) return repeatKey(keyNamed(m.captured(1)), m.captured(2) == "flagged");
        if ((m = click.match(line)).hasMatch()) {
            QWidget* target = control(m.captured(2), m.captured(3));
            return target ? clickOn(target, Qt::MouseButton(m.captured(1).toInt())) : missing("such control");
        }
        if ((m = pointer.match(line)).hasMatch()) {
            QWidget* target = nullptr;
            for (QWidget* c : controls()) {
                if (nameOf(c) == m.captured(1)) target = c;
            }
            return target ? hoverOn(target) : missing("such portrait");
        }
        if ((m = menu.match(line)).hasMatch()) {
            auto* w = qobject_cast<match_window::MatchWindow*>(window(m.captured(2)));
            return w ? menuCommandOn(w, m.captured(1)) : missing("such match window");
        }
        if ((m = close.match(line)).hasMatch()) {
            QWidget* w = window(m.captured(1));
            return w ? closeWindowOf(w) : missing("such window");
        }
        if ((m = focus.match(line)).hasMatch()) {
            if (m.captured(1) == "another program") return focusElsewhere();
            QWidget* w = window(m.captured(1));
            return w ? focusTo(w) : missing("such window");
        }
        failure_ = QString("script step %1: cannot read \"%2\"").arg(step_).arg(line);
    }

    QWidget* window(const QString& name) const {
        for (QWidget* w : visibleWindows()) {
            if (nameOf(w) == name) return w;
        }
        return nullptr;
    }

    QWidget* control(const QString& windowName, const QString& name) const {
        for (QWidget* c : controls()) {
            if (nameOf(c->window()) == windowName && nameOf(c) == name) return c;
        }
        return nullptr;
    }

    void passTime() {
        const int roll = pick(100);
        passTime(roll < 50   ? 1 + pick(50)
                 : roll < 80 ? 50 + pick(950)
                 : roll < 95 ? 1000 + pick(9000)
                             : 30'000 + pick(61'000));
    }

    void passTime(int ms) {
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
        pressKey(up[pick(static_cast<int>(up.size()))]);
    }

    void pressKey(Qt::Key k) {
        held_.insert(k);
        note(QString("press %1").arg(QKeySequence(k).toString()));
        systemKey(QEvent::KeyPress, k, keyTime_ += 1 + pick(200));
    }

    void repeatKey() {
        if (held_.empty()) return pressKey();
        const Qt::Key k = *std::next(held_.begin(), pick(static_cast<int>(held_.size())));
        // X11 sends a repeat as a release and a press with one timestamp, not always flagged.
        repeatKey(k, chance(70));
    }

    void repeatKey(Qt::Key k, bool flagged) {
        note(QString("repeat %1 %2").arg(QKeySequence(k).toString(), flagged ? "flagged" : "unflagged"));
        keyTime_ += 30 + pick(20);
        systemKey(QEvent::KeyRelease, k, keyTime_, flagged);
        systemKey(QEvent::KeyPress, k, keyTime_, flagged);
    }

    void releaseKey() {
        if (held_.empty()) return pressKey();
        releaseKey(*std::next(held_.begin(), pick(static_cast<int>(held_.size()))));
    }

    void releaseKey(Qt::Key k) {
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
                if (c->isVisible() && (qobject_cast<QAbstractButton*>(c) || qobject_cast<screens::Portrait*>(c))) {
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
        QWidget* target = targets[pick(static_cast<int>(targets.size()))];
        clickOn(target, chance(80) ? Qt::LeftButton : chance(50) ? Qt::RightButton : Qt::MiddleButton);
    }

    void clickOn(QPointer<QWidget> target, Qt::MouseButton button) {
        note(QString("click %1 on %2/%3").arg(button).arg(nameOf(target->window()), nameOf(target)));
        mouse(target, QEvent::MouseMove, Qt::NoButton);
        if (target) mouse(target, QEvent::MouseButtonPress, button);
        if (target) mouse(target, QEvent::MouseButtonRelease, button);
    }

    void hover() {
        QList<QWidget*> portraits;
        for (QWidget* c : controls()) {
            if (qobject_cast<screens::Portrait*>(c)) portraits << c;
        }
        if (portraits.isEmpty()) return passTime();
        hoverOn(portraits[pick(static_cast<int>(portraits.size()))]);
    }

    void hoverOn(QWidget* target) {
        note("pointer over " + nameOf(target));
        mouse(target, QEvent::MouseMove, Qt::NoButton);
    }

    void menuCommand() {
        // The menu bar of a window under a modal box cannot be reached.
        if (QApplication::activeModalWidget()) return passTime();
        QList<match_window::MatchWindow*> matches;
        for (QWidget* w : visibleWindows()) {
            if (auto* m = qobject_cast<match_window::MatchWindow*>(w)) matches << m;
        }
        if (matches.isEmpty()) return passTime();
        const char* const names[] = {"mnuNewGame", "mnuPause", "mnuExit"};
        menuCommandOn(matches[pick(static_cast<int>(matches.size()))], names[pick(3)]);
    }

    void menuCommandOn(match_window::MatchWindow* w, const QString& name) {
        note(QString("menu %1 of %2").arg(name, w->objectName()));
        w->findChild<QAction*>(name)->trigger();
    }

    void closeWindow() {
        const QList<QWidget*> windows = visibleWindows();
        if (windows.isEmpty()) return passTime();
        closeWindowOf(windows[pick(static_cast<int>(windows.size()))]);
    }

    void closeWindowOf(QWidget* w) {
        QWidget* modal = QApplication::activeModalWidget();
        note("close box of " + nameOf(w) + (modal && modal != w ? " (blocked)" : ""));
        if (modal && modal != w) return;  // the window system does not close a blocked window
        QCloseEvent event;
        QCoreApplication::sendEvent(w->windowHandle(), &event);
    }

    void moveFocus() {
        if (chance(50)) return focusElsewhere();
        const QList<QWidget*> windows = visibleWindows();
        if (windows.isEmpty()) return passTime();
        focusTo(windows[pick(static_cast<int>(windows.size()))]);
    }

    void focusElsewhere() {
        note("focus to another program");
        elsewhere_.show();
        elsewhere_.requestActivate();
    }

    void focusTo(QWidget* w) {
        note("focus to " + nameOf(w));
        w->activateWindow();
    }

    // The first rule of the program that does not hold now, or nothing.
    QString brokenRule() {
        const screens::ScreenFlow& flow = app_->flow;
        if (app_->quits > 1) return "the program ended twice";
        if (app_->quits != int(flow.ended())) return "the program ended other than through its own end";
        if (flow.ended()) {
            return visibleWindows().isEmpty() ? QString() : "a window is still visible after the end";
        }
        if (visibleWindows().isEmpty()) return "no window is visible and the program has not ended";
        const match_window::MatchWindow* windows[] = {flow.existingMatchWindow(MatchKind::OnePlayer),
                                                      flow.existingMatchWindow(MatchKind::TwoPlayer)};
        for (const match_window::MatchWindow* w : windows) {
            if (!w) continue;
            const QString broken = brokenInMatch(w, windows[0] == w ? windows[1] : windows[0]);
            if (!broken.isEmpty()) return w->objectName() + ": " + broken;
        }
        return {};
    }

    QString brokenInMatch(const match_window::MatchWindow* w, const match_window::MatchWindow* other) {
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
        // seconds left. Where both match windows exist, each counts the one clock down at its
        // own tick and New Game sets it back to 90, and the other shows that at its next tick; a
        // paused window shows the count its last clock tick or New Game wrote. So once the other
        // window has gone (its close box), this one may still show its own last count, one more
        // than the clock, until its next write, made with no other window counting.
        auto& [sharedClock, lastShown] = clock_[w->objectName()];
        if (other) {
            sharedClock = true;
        } else if (s.timeShown != lastShown) {
            sharedClock = false;
        }
        lastShown = s.timeShown;
        const QString shown = App::text(const_cast<match_window::MatchWindow*>(w), "lblTime");
        const QString own = texts::timeText(s.timeShown);
        const QString left = texts::timeText(app_->context.declarations.TimeRemaining);
        if (w->isVisible() && (shown != own || (!other && !sharedClock && !s.paused && shown != left))) {
            return QString("the clock reads \"%1\" with \"%2\"").arg(shown, left);
        }
        return {};
    }

    const quint64 seed_;
    const int steps_;
    QStringList script_;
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
    std::map<QString, std::pair<bool, int>> clock_;  // by window: the other counted since, last count shown
    QStringList recent_;
    QString failure_;
};

}  // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT

private slots:
    void play_data();
    void play();
    void replay_data();
    void replay();
};

void TestRandomPlay::play_data() {
    QTest::addColumn<quint64>("seed");
    quint64 first = 1, last = 3;
    if (qEnvironmentVariableIsSet("KESTROVA_RANDOM_PLAY_SEED")) {
        // "n", or "a-b" for the seeds a to b.
        const QStringList range = qEnvironmentVariable("KESTROVA_RANDOM_PLAY_SEED").split('-');
        first = range.first().toULongLong();
        last = range.last().toULongLong();
    }
    for (quint64 seed = first; seed <= last; ++seed) {
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
    }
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

// Situations that only a long play reaches, kept as scripts that lead the program straight there.
void TestRandomPlay::replay_data() {
    QTest::addColumn<QStringList>("script");
    // Two matches count the shared clock and one of them is closed: the other shows its own last
    // count, one more than the clock if the closed one counted last, until its next tick. Two
    // matches run at once when the unseen one-player match's result brings the start-up screen
    // back beside its controls screen.
    const QStringList bothRunning = {
        "click 1 on frmStartUp/cmd1Player",
        "click 1 on frmSelectPlayer/picOpponent(1)",
        "91500 ms pass",
        "click 1 on resultMessage/OK",
        "click 1 on frmStartUp/cmd2Player",
        "click 1 on frmControls2/cmdStartGame",
        "700 ms pass",
        "click 1 on frmControls/cmdStartGame",
        "press Right",
    };
    QTest::newRow("the match that counted last is closed")
        << bothRunning + QStringList{"38200 ms pass", "close box of frmPlayer1", "1000 ms pass", "release Right"};
    QTest::newRow("the other match is closed")
        << bothRunning + QStringList{"38500 ms pass", "close box of frmPlayer2", "1000 ms pass", "release Right"};
}

void TestRandomPlay::replay() {
    QFETCH(QStringList, script);
    RandomPlay play(1, script);
    const QString failure = play.play();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(TestRandomPlay)
#include "tst_random_play.moc"
