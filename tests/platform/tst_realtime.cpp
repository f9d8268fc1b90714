// The real-time driver plays exactly the virtual clock's match, and sleeping windows change
// nothing: the whole program through a long scripted session, compared state for state.
#include <QtTest>

#include <random>

#include "platform/realtime_scheduler.h"
#include "support/app_fixture.h"

using namespace kestrova;
using kestrova::test::BasicApp;
using kestrova::test::key;

namespace {

// The wall clock of the real-time driver, set by the test.
struct FakeWall : platform::WallClock {
    std::int64_t ms = 0;
    std::int64_t nowMs() const override { return ms; }
};
FakeWall wall;

struct WallDriver : platform::RealTimeScheduler {
    WallDriver() : RealTimeScheduler(&wall) {}
};

using VirtualApp = BasicApp<timing::VirtualClock>;
using RealApp = BasicApp<WallDriver>;

// A command of the user at an instant: wall time for the real-time driver, virtual time on the
// virtual clock. The same commands in the same order make the same session on either.
struct Input {
    std::int64_t at;
    const char* what;
    std::function<void(screens::ScreenFlow&)> act;
};

match_window::MatchWindow* match(screens::ScreenFlow& f, MatchKind kind) { return f.existingMatchWindow(kind); }
match_window::MatchWindow* two(screens::ScreenFlow& f) { return match(f, MatchKind::TwoPlayer); }
match_window::MatchWindow* one(screens::ScreenFlow& f) { return match(f, MatchKind::OnePlayer); }

void click(QWidget* window, const char* name) { VirtualApp::click(window, name); }
void press(match_window::MatchWindow* w, Qt::Key k) { key(w, k, true); }
void release(match_window::MatchWindow* w, Qt::Key k) { key(w, k, false); }
void menuKey(match_window::MatchWindow* w, Qt::Key k) {
    QTest::keyClick(w, k);
    VirtualApp::settle();
}
void choose(screens::ScreenFlow& f, int opponent) {
    click(f.startUp(), "cmd1Player");
    QTest::mouseClick(f.existingSelectPlayer()->portrait(opponent), Qt::LeftButton);
    VirtualApp::settle();
}

void escOnControls(screens::ScreenFlow& f) {
    QTest::keyClick(f.controls(MatchKind::OnePlayer)->findChild<QWidget*>("cmdStartGame"), Qt::Key_Escape);
    VirtualApp::settle();
}
void startTwo(screens::ScreenFlow& f) {
    click(f.startUp(), "cmd2Player");
    click(f.controls(MatchKind::TwoPlayer), "cmdStartGame");
}

// An unseen one-player match behind its controls screen, to its result; two-player play with
// pauses; then the one-player match started beside it, both counting the shared clock down to
// their results, one with the bearing shown; a controls screen left and another opponent chosen
// while the one-player window sleeps.
std::vector<Input> session() {
    using F = screens::ScreenFlow&;
    std::vector<Input> s = {
        {200, "choose Mirrus", [](F f) { choose(f, 2); }},
        // Mirrus's result at 91 200 brings the start-up screen beside the controls screen.
        {93'000, "2 Player Game, Start Game", [](F f) { startTwo(f); }},
        {93'800, "Left down", [](F f) { press(two(f), Qt::Key_Left); }},
        {94'600, "D down", [](F f) { press(two(f), Qt::Key_D); }},
        {95'303, "Left up", [](F f) { release(two(f), Qt::Key_Left); }},
        {96'800, "F2", [](F f) { menuKey(two(f), Qt::Key_F2); }},
        {97'800, "D up", [](F f) { release(two(f), Qt::Key_D); }},
        {99'300, "F2", [](F f) { menuKey(two(f), Qt::Key_F2); }},
        {99'800, "S down", [](F f) { press(two(f), Qt::Key_S); }},
        {100'190, "S up", [](F f) { release(two(f), Qt::Key_S); }},
        {100'800, "Up down", [](F f) { press(two(f), Qt::Key_Up); }},
        {102'000, "Left down", [](F f) { press(two(f), Qt::Key_Left); }},
        {106'800, "Up up, Left up",
         [](F f) {
             release(two(f), Qt::Key_Up);
             release(two(f), Qt::Key_Left);
         }},
        {110'000, "Start Game", [](F f) { click(f.controls(MatchKind::OnePlayer), "cmdStartGame"); }},
        {111'000, "Right down", [](F f) { press(two(f), Qt::Key_Right); }},
        {112'000, "W down", [](F f) { press(two(f), Qt::Key_W); }},
        {114'000, "Right up, W up",
         [](F f) {
             release(two(f), Qt::Key_Right);
             release(two(f), Qt::Key_W);
         }},
        {115'000, "Ctrl down, Left down",
         [](F f) {
             press(one(f), Qt::Key_Control);
             press(one(f), Qt::Key_Left);
         }},
        {117'000, "Up down", [](F f) { press(one(f), Qt::Key_Up); }},
        {119'000, "Ctrl up, Left up, Up up",
         [](F f) {
             release(one(f), Qt::Key_Control);
             release(one(f), Qt::Key_Left);
             release(one(f), Qt::Key_Up);
         }},
        // Both matches end at about 161 s (wall), the second while the first one's result is open.
        {170'000, "choose Fennic", [](F f) { choose(f, 4); }},
        {172'000, "Esc on the controls", [](F f) { escOnControls(f); }},
        {175'000, "choose Olbran", [](F f) { choose(f, 5); }},
        {178'000, "Start Game", [](F f) { click(f.controls(MatchKind::OnePlayer), "cmdStartGame"); }},
        {179'000, "Ctrl down, Left down",
         [](F f) {
             press(one(f), Qt::Key_Control);
             press(one(f), Qt::Key_Left);
         }},
        {181'000, "Up down", [](F f) { press(one(f), Qt::Key_Up); }},
        {183'000, "Ctrl up, Left up, Up up",
         [](F f) {
             release(one(f), Qt::Key_Control);
             release(one(f), Qt::Key_Left);
             release(one(f), Qt::Key_Up);
         }},
        {189'000, "Esc", [](F f) { menuKey(one(f), Qt::Key_Escape); }},
        {193'000, "2 Player Game, Start Game", [](F f) { startTwo(f); }},
        {198'000, "Esc", [](F f) { menuKey(two(f), Qt::Key_Escape); }},
        // Mirrus draws numbers where Olbran, asleep until now, reseeded from the clock.
        {202'000, "choose Mirrus", [](F f) { choose(f, 2); }},
        {204'000, "Start Game", [](F f) { click(f.controls(MatchKind::OnePlayer), "cmdStartGame"); }},
        // A last look, once the one-player match has shown its result.
        {297'000, "end", [](F f) { f.context().scheduler.catchUp(); }},
    };
    return s;
}

QString describe(const MatchState& s) {
    auto piece = [](const Piece& p) { return QString("%1,%2").arg(p.left).arg(p.top); };
    auto flags = [](const KeyFlags& k) { return QString("%1%2%3%4").arg(k.up).arg(k.down).arg(k.left).arg(k.right); };
    return QString(
               "red %1 blue %2 ball %3 speed %4,%5 keys %6/%7 paused %8 menu %9 goals %10-%11 step %12 roll %13 bearing %14")
        .arg(piece(s.red), piece(s.blue), piece(s.ball))
        .arg(s.ballSpeedX)
        .arg(s.ballSpeedY)
        .arg(flags(s.redKeys), flags(s.blueKeys))
        .arg(s.paused)
        .arg(s.pauseMenuReadsPause)
        .arg(s.redGoals)
        .arg(s.blueGoals)
        .arg(s.redStep)
        .arg(s.tacticRoll)
        .arg(s.direction);
}

// Everything a user, a screen reader or a later tick could tell apart.
template <typename A>
QStringList snapshot(A& app) {
    auto& f = app.flow;
    QStringList out;
    out << QString("clock %1, opponent %2, results %3")
               .arg(app.context.declarations.TimeRemaining)
               .arg(app.context.declarations.OpponentIndex)
               .arg(app.messageBox.texts.join(" | "));
    auto shown = [](QWidget* w) { return w ? (w->isVisible() ? "shown" : "hidden") : "none"; };
    out << QString("start-up %1, selection %2, controls %3/%4")
               .arg(shown(f.existingStartUp()), shown(f.existingSelectPlayer()),
                    shown(f.existingControls(MatchKind::OnePlayer)), shown(f.existingControls(MatchKind::TwoPlayer)));
    for (match_window::MatchWindow* w : {one(f), two(f)}) {
        if (!w) continue;
        out << w->objectName() + " " + shown(w) + ": " + describe(std::as_const(*w).state());
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (!label->objectName().isEmpty())
                out << label->objectName() + "=" + label->text() + (label->isHidden() ? " (hidden)" : "");
        }
        for (const char* name : {"Red", "Blue", "Ball"}) {
            const QPoint p = w->findChild<QWidget*>(name)->pos();
            out << QString("%1 at %2,%3").arg(name).arg(p.x()).arg(p.y());
        }
    }
    return out;
}

}  // namespace

class TestRealTime : public QObject {
    Q_OBJECT

private slots:
    void realTimeDriverReachesTheVirtualClocksState_data();
    void realTimeDriverReachesTheVirtualClocksState();
    void sleepingWindowsChangeNothing();
    void anInputEventCatchesUpOnce_data();
    void anInputEventCatchesUpOnce();
};

void TestRealTime::realTimeDriverReachesTheVirtualClocksState_data() {
    QTest::addColumn<double>("framePeriodMs");
    QTest::newRow("a wake-up for every seen tick") << 0.0;
    QTest::newRow("one wake-up per 60 Hz frame") << 1000.0 / 60;
}

// Wake-ups at irregular wall times (on time, early, late, bunched, and two long stalls) and the
// session's inputs: after every wake-up and every input the whole program stands where the
// virtual clock stands at that instant. A stall freezes virtual time: later inputs land that
// much earlier in virtual time, and the virtual clock replays them at those instants.
void TestRealTime::realTimeDriverReachesTheVirtualClocksState() {
    QFETCH(double, framePeriodMs);
    struct Step {
        std::int64_t instant;
        int input;  // index into the session, or -1 for a wake-up
        QStringList state;
    };
    std::vector<Step> steps;
    std::vector<std::int64_t> boxClosedAt;
    const std::vector<Input> inputs = session();
    const std::vector<std::int64_t> stallsAt = {100'000, 130'000};  // wall time, 3 s each
    std::int64_t stalled = 0;

    {
        wall.ms = 0;
        RealApp app;
        app.clock.setFramePeriod(framePeriodMs);
        std::mt19937 rng(20261215);
        auto chance = [&](int percent) { return int(rng() % 100) < percent; };
        auto wakeAt = [&](std::int64_t at) {
            wall.ms = std::max(wall.ms, at);
            app.clock.wakeUp();
            QCOMPARE(app.clock.nowMs(), wall.ms - app.clock.stalledMs());
            steps.push_back({app.clock.nowMs(), -1, snapshot(app)});
        };
        // While the result box is open (over a second) its event loop keeps waking the process.
        app.messageBox.whileOpen = [&] {
            // Boxes by the order they opened: a second one can open and close inside the first.
            const std::size_t box = boxClosedAt.size();
            boxClosedAt.push_back(-1);
            for (int i = 0; i < 100; ++i) {
                wall.ms += 10 + std::int64_t(rng() % 10);
                app.clock.wakeUp();
            }
            boxClosedAt[box] = app.clock.nowMs();
        };
        std::size_t nextStall = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            for (;;) {
                const auto wake = app.clock.plannedWake();
                const std::int64_t planned = wake ? *wake + app.clock.stalledMs() : inputs[i].at;
                if (nextStall < stallsAt.size() && planned >= stallsAt[nextStall]) {
                    // The process sleeps through 3 s and then wakes: time resumes where it stood.
                    wakeAt(planned + 3'000);
                    QCOMPARE(steps.back().instant, *wake);
                    stalled += 3'000;
                    ++nextStall;
                    continue;
                }
                if (planned >= inputs[i].at) break;
                if (chance(10)) wakeAt(planned - 1 - std::int64_t(rng() % 5));  // early
                if (chance(10)) wakeAt(planned);                                // bunched
                wakeAt(planned + (chance(15) ? 5 + std::int64_t(rng() % 80) : std::int64_t(rng() % 3)));
            }
            wall.ms = std::max(wall.ms, inputs[i].at);
            inputs[i].act(app.flow);
            QCOMPARE(app.clock.nowMs(), wall.ms - app.clock.stalledMs());  // the input took effect now
            steps.push_back({app.clock.nowMs(), int(i), snapshot(app)});
        }
        QCOMPARE(app.clock.stalledMs(), stalled);
        QVERIFY2(steps.size() > 5'000, qPrintable(QString::number(steps.size())));
        QCOMPARE(app.messageBox.texts.size(), 4);  // Mirrus unseen, both matches of the shared clock, Mirrus
    }

    VirtualApp app;
    std::size_t box = 0;
    app.messageBox.whileOpen = [&] { app.clock.advanceTo(boxClosedAt.at(box++)); };
    for (const Step& step : steps) {
        app.clock.advanceTo(step.instant);
        if (step.input >= 0) inputs[std::size_t(step.input)].act(app.flow);
        const QStringList state = snapshot(app);
        if (state != step.state) {
            const char* what = step.input >= 0 ? inputs[std::size_t(step.input)].what : "wake-up";
            qWarning("at %lld ms after %s", static_cast<long long>(step.instant), what);
            QCOMPARE(state, step.state);
        }
    }
    QCOMPARE(box, boxClosedAt.size());
}

// The same session on the virtual clock with and without skipping the ticks of sleeping
// windows gives the same program at every 50 ms and after every input.
void TestRealTime::sleepingWindowsChangeNothing() {
    auto run = [](bool skipping, QList<QStringList>& states, QMap<qint64, QString>& sleepers) {
        VirtualApp app;
        app.clock.setSkipping(skipping);
        app.messageBox.whileOpen = [&] { app.advance(1'500); };
        for (const Input& input : session()) {
            while (app.clock.nowMs() + 50 <= input.at) {
                app.advance(50);
                states << snapshot(app);
                QString asleep;
                for (match_window::MatchWindow* w : {one(app.flow), two(app.flow)}) {
                    if (w && w->asleep()) asleep += w->objectName() + " ";
                }
                sleepers[app.clock.nowMs()] = asleep;
            }
            app.clock.advanceTo(input.at);
            input.act(app.flow);
            states << snapshot(app);
        }
    };
    QList<QStringList> skipped, full;
    QMap<qint64, QString> sleepers, noSleepers;
    run(true, skipped, sleepers);
    run(false, full, noSleepers);
    QCOMPARE(skipped.size(), full.size());
    for (int i = 0; i < skipped.size(); ++i) {
        if (skipped[i] != full[i]) {
            qWarning("checkpoint %d", i);
            QCOMPARE(skipped[i], full[i]);
        }
    }
    // The one-player window never sleeps while it plays Mirrus, whose brain draws numbers, even
    // hidden and paused; the two-player window sleeps once its match is left; the one-player
    // window sleeps once an opponent who draws none is chosen, and after the last exits.
    QCOMPARE(sleepers.value(80'000), QString());
    QCOMPARE(sleepers.value(160'000), QString("frmPlayer2 "));
    QCOMPARE(sleepers.value(174'000), QString("frmPlayer1 frmPlayer2 "));
    QCOMPARE(sleepers.value(191'000), QString("frmPlayer1 frmPlayer2 "));
    QCOMPARE(sleepers.value(200'000), QString("frmPlayer1 frmPlayer2 "));
}

void TestRealTime::anInputEventCatchesUpOnce_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("an arrow") << Qt::Key_Left;
    QTest::newRow("a menu accelerator (F2)") << Qt::Key_F2;
}

// A key pressed and let go, delivered as the window system delivers it (a shortcut override, then
// the press to the window, passed on to the pitch and the match window; then the release): each
// event brings the ticks up to its instant once, however many widgets it passes, and the
// windows paint once after it.
void TestRealTime::anInputEventCatchesUpOnce() {
    QFETCH(Qt::Key, key);
    wall.ms = 0;
    RealApp app;
    match_window::MatchWindow* w = app.startTwoPlayer();
    QVERIFY(QGuiApplication::focusWindow() == w->windowHandle());
    int advances = 0;
    const auto hook = app.clock.addAdvanceHook([&] { ++advances; });
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        wall.ms += 5;
        advances = 0;
        QVERIFY(test::systemKey(type, key, static_cast<quint64>(wall.ms)));
        QCOMPARE(app.clock.nowMs(), wall.ms);
        QCOMPARE(advances, 1);
    }
    if (key == Qt::Key_F2) QVERIFY(w->state().paused);
    app.clock.removeAdvanceHook(hook);
}

QTEST_MAIN(TestRealTime)
#include "tst_realtime.moc"
