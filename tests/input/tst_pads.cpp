// Game controllers drive the program: SDL's virtual game controllers stand in for pads, read by
// the program's own pad timer on the virtual clock.
#include <SDL.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "input/pad_input.h"
#include "support/app_fixture.h"

using namespace kestrova;
using kestrova::test::App;

namespace {

// A pad plugged in for the test: SDL's virtual game controller, whose buttons and axes are
// numbered as SDL names them (A, B, ... the D-pad; left stick x and y, ...).
class VirtualPad {
public:
    VirtualPad() {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (!joystick_) qWarning("no virtual pad: %s", SDL_GetError());
    }
    ~VirtualPad() {
        unplug();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void stick(int x, int y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
    }
    void unplug() {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

// Capability masks of real devices, as the kernel lists them (keys, then axes).
constexpr const char* kXboxPadKeys = "7cdb000000000000 0 0 0 0";
constexpr const char* kXboxPadAbs = "3003f";
constexpr const char* kKeyboardKeys = "402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe";

// The kernel's list of input devices, as the program reads it.
class InputClasses {
public:
    // `keyBits` and `absBits`: a device's capability masks, or none for an empty list.
    explicit InputClasses(const char* keyBits = nullptr, const char* absBits = "0") {
        if (keyBits) add(keyBits, absBits);
    }
    void add(const char* keyBits, const char* absBits = "0") {
        const QString capabilities = dir_.filePath(QStringLiteral("input%1/capabilities").arg(devices_++));
        QDir().mkpath(capabilities);
        write(capabilities + "/key", keyBits);
        write(capabilities + "/abs", absBits);
    }
    QString path() const { return dir_.path(); }

private:
    static void write(const QString& path, const char* text) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.write("\n");
    }
    QTemporaryDir dir_;
    int devices_ = 0;
};

// Runs `whenFocusMoves` when the focus moves to another window, before the pad reader hears of it.
struct FocusHook {
    FocusHook() {
        connection = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [this](QWindow* to) {
            if (whenFocusMoves) whenFocusMoves(to);
        });
    }
    ~FocusHook() { QObject::disconnect(connection); }
    std::function<void(QWindow*)> whenFocusMoves;
    QMetaObject::Connection connection;
};

// The program with its pad reader, as main() sets it up, on a system that lists a pad-like device.
struct PadApp {
    explicit PadApp(platform::MessageBox* box = nullptr, const char* keyBits = kXboxPadKeys)
        : app(box),
          inputs(keyBits, kXboxPadAbs),
          pads(app.clock, app.flow, QStringLiteral("/dev/input"), inputs.path()) {
        QObject::connect(&app.flow, &screens::ScreenFlow::screenShown, &pads, &input::PadInput::takeAsTheyStand);
    }
    App app;
    InputClasses inputs;
    FocusHook focusHook;
    input::PadInput pads;

    // A pad plugged in, and the reader told as a change in the devices folder tells it; the next
    // readings take the pad in.
    std::unique_ptr<VirtualPad> plugIn() {
        auto pad = std::make_unique<VirtualPad>();
        pads.lookForPads();
        step(input::PadInput::kLookMs);
        return pad;
    }
    // Time passes; what the pads did to the screens settles.
    void step(int ms) {
        app.advance(ms);
        App::settle();
    }
    bool reading() const { return app.clock.isActive(pads.timer()); }
};

bool hasFocus(QWidget* window) {
    return window && window->isVisible() && QGuiApplication::focusWindow() == window->windowHandle();
}

// A piece moved since `from`: -1, 0 or 1 on each axis.
QPoint way(const Piece& from, const Piece& to) {
    auto sign = [](int d) { return d > 0 ? 1 : d < 0 ? -1 : 0; };
    return {sign(to.left - from.left), sign(to.top - from.top)};
}

// Puts both pieces in open field, away from their limits and the ball.
void openField(match_window::MatchWindow* w) {
    MatchState& s = w->stateForWriting();
    s.red.left = 4200;
    s.red.top = 3960;
    s.blue.left = 8520;
    s.blue.top = 6120;
    w->paint();
}

}  // namespace

class TestPads : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void steering_data();
    void steering();
    void piecesByPadOrder();
    void padAndKeyboardHoldOneFlag();
    void unplugLetsGoOfThatPadsFlags();
    void startPausesBackLeaves();
    void screensToAMatchAndBack();
    void resultClosedWithA();
    void readOnlyWhileAPadIsConnected();
    void padLikeDevices_data();
    void padLikeDevices();
    void sdlStartedOnlyForAPadLikeDevice();
    void padTakenInAtTheSystemsNotice();
    void heldAsAnotherWindowComesUp();
    void heldStickSteersOnLikeAHeldKey();
    void heldStickDoesNothingInANewMatchWhateverTheOrder_data();
    void heldStickDoesNothingInANewMatchWhateverTheOrder();
};

void TestPads::initTestCase() {
    VirtualPad probe;
    if (!probe.plugged()) QFAIL("SDL's virtual game controllers are needed");
}

void TestPads::steering_data() {
    QTest::addColumn<bool>("dpad");
    QTest::addColumn<int>("x");  // stick, or the D-pad: -1, 0 or 1
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("expected");

    const struct {
        const char* name;
        int x, y;
    } eight[] = {{"up", 0, -1},  {"up-right", 1, -1},  {"right", 1, 0}, {"down-right", 1, 1},
                 {"down", 0, 1}, {"down-left", -1, 1}, {"left", -1, 0}, {"up-left", -1, -1}};
    for (const auto& d : eight) {
        QTest::addRow("D-pad %s", d.name) << true << d.x << d.y << QPoint(d.x, d.y);
        QTest::addRow("stick %s", d.name) << false << d.x * 30000 << d.y * 30000 << QPoint(d.x, d.y);
    }
    // The nearest of the eight directions: sectors of 45 degrees, their edges 22.5 degrees off
    // an axis; the dead zone is a circle of a third of the travel.
    QTest::newRow("stick 10 degrees off right: right") << false << 30000 << -5290 << QPoint(1, 0);
    QTest::newRow("stick 24 degrees off right: up-right") << false << 30000 << -13360 << QPoint(1, -1);
    QTest::newRow("stick 66 degrees off right: up-right") << false << 13360 << -30000 << QPoint(1, -1);
    QTest::newRow("stick 70 degrees off right: up") << false << 10920 << -30000 << QPoint(0, -1);
    QTest::newRow("stick full left, a little down: left") << false << -32768 << 8000 << QPoint(-1, 0);
    QTest::newRow("dead zone, straight") << false << 10900 << 0 << QPoint(0, 0);
    QTest::newRow("just out of the dead zone") << false << 0 << 10923 << QPoint(0, 1);
    QTest::newRow("dead zone, diagonal") << false << -7700 << 7700 << QPoint(0, 0);
    QTest::newRow("out of it, diagonal") << false << -7800 << 7800 << QPoint(-1, 1);
}

void TestPads::steering() {
    QFETCH(bool, dpad);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, expected);
    PadApp p;
    auto pad = p.plugIn();
    match_window::MatchWindow* w = p.app.startTwoPlayer();  // the only pad drives Red
    openField(w);
    const Piece start = w->state().red;
    if (dpad) {
        if (x) pad->button(x < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        if (y) pad->button(y < 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    } else {
        pad->stick(x, y);
    }
    p.step(100);
    const Piece moved = w->state().red;
    QCOMPARE(way(start, moved), expected);
    // Diagonals step both ways at once; one step per movement tick.
    const int steps = std::max(std::abs(moved.left - start.left), std::abs(moved.top - start.top)) / 240;
    if (expected.x() && expected.y()) QCOMPARE(std::abs(moved.left - start.left), std::abs(moved.top - start.top));
    if (!expected.isNull()) QVERIFY2(steps >= 9 && steps <= 10, qPrintable(QString::number(steps)));
    QCOMPARE(w->state().blue, (Piece{8520, 6120, 495, 495}));

    // Let go, and it stops at once.
    pad->stick(0, 0);
    for (auto b : {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_UP,
                   SDL_CONTROLLER_BUTTON_DPAD_DOWN}) {
        pad->button(b, false);
    }
    p.step(10);
    const Piece stopped = w->state().red;
    p.step(100);
    QCOMPARE(w->state().red, stopped);
}

void TestPads::piecesByPadOrder() {
    PadApp p;
    auto first = p.plugIn();
    auto second = p.plugIn();

    // Two players: the first pad plugged in drives Red, the second Blue.
    match_window::MatchWindow* two = p.app.startTwoPlayer();
    openField(two);
    first->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    second->button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    p.step(50);
    QCOMPARE(way({4200, 3960}, two->state().red), QPoint(1, 0));
    QCOMPARE(way({8520, 6120}, two->state().blue), QPoint(0, -1));
    first->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    second->button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    p.step(10);

    // The first pad unplugged: the second is now the first and drives Red, once it is pushed
    // again; what it held as Blue is let go.
    second->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    p.step(10);
    first->unplug();
    p.step(10);
    Piece red = two->state().red;
    Piece blue = two->state().blue;
    p.step(50);
    QCOMPARE(two->state().blue, blue);
    QCOMPARE(two->state().red, red);
    second->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    p.step(10);
    second->button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    p.step(50);
    QCOMPARE(way(red, two->state().red), QPoint(0, 1));
    QCOMPARE(two->state().blue, blue);
    // With that single pad on Red, the arrow keys still drive Blue.
    test::key(two, Qt::Key_Left, true);
    p.step(50);
    QCOMPARE(way(blue, two->state().blue), QPoint(-1, 0));
    test::key(two, Qt::Key_Left, false);
    second->button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    test::key(two, Qt::Key_Escape, true);
    p.step(10);

    // One player: every pad drives Blue.
    auto third = p.plugIn();
    match_window::MatchWindow* one = p.app.startOnePlayer(1);
    QVERIFY(hasFocus(one));
    for (VirtualPad* pad : {second.get(), third.get()}) {
        blue = one->state().blue;
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        p.step(50);
        QCOMPARE(way(blue, one->state().blue), QPoint(-1, 0));
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
        p.step(10);
    }
}

void TestPads::padAndKeyboardHoldOneFlag() {
    // A flag stays down while any source holds it, whichever lets go first.
    for (bool padFirst : {true, false}) {
        PadApp p;
        auto pad = p.plugIn();
        match_window::MatchWindow* w = p.app.startTwoPlayer();
        openField(w);
        const std::function<void(bool)> padUp = [&](bool down) { pad->button(SDL_CONTROLLER_BUTTON_DPAD_UP, down); };
        const std::function<void(bool)> keyW = [&](bool down) { test::key(w, Qt::Key_W, down); };
        padUp(true);
        keyW(true);
        p.step(20);
        (padFirst ? padUp : keyW)(false);
        p.step(20);  // the pad's release is read here
        int top = w->state().red.top;
        p.step(50);
        QCOMPARE(w->state().red.top, top - 5 * 240);
        (padFirst ? keyW : padUp)(false);
        p.step(10);
        top = w->state().red.top;
        p.step(50);
        QCOMPARE(w->state().red.top, top);
    }
}

void TestPads::unplugLetsGoOfThatPadsFlags() {
    PadApp p;
    auto pad = p.plugIn();
    match_window::MatchWindow* w = p.app.startTwoPlayer();
    openField(w);
    pad->stick(32767, 0);
    test::key(w, Qt::Key_Left, true);
    p.step(20);
    pad->unplug();
    p.step(10);
    const Piece red = w->state().red;
    const Piece blue = w->state().blue;
    p.step(50);
    QCOMPARE(w->state().red, red);
    QCOMPARE(w->state().blue.left, blue.left - 5 * 240);
    QCOMPARE(w->state().blueKeys, (KeyFlags{false, false, true, false}));
}

void TestPads::startPausesBackLeaves() {
    PadApp p;
    auto pad = p.plugIn();
    match_window::MatchWindow* w = p.app.startTwoPlayer();
    auto click = [&](SDL_GameControllerButton b) {
        pad->button(b, true);
        p.step(10);
        pad->button(b, false);
        p.step(10);
    };
    auto* pauseItem = w->findChild<QAction*>("mnuPause");
    click(SDL_CONTROLLER_BUTTON_START);
    QVERIFY(w->state().paused);
    QCOMPARE(pauseItem->text(), QString("&Continue"));
    const MatchState paused = w->state();
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);  // flags change, nothing moves
    p.step(100);
    QCOMPARE(w->state().red, paused.red);
    QCOMPARE(w->state().ball, paused.ball);
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    click(SDL_CONTROLLER_BUTTON_START);
    QVERIFY(!w->state().paused);
    QCOMPARE(pauseItem->text(), QString("&Pause"));

    // A and B mean nothing in a match; Back leaves it.
    click(SDL_CONTROLLER_BUTTON_A);
    click(SDL_CONTROLLER_BUTTON_B);
    QVERIFY(hasFocus(w));
    click(SDL_CONTROLLER_BUTTON_BACK);
    QVERIFY(!w->isVisible());
    QVERIFY(hasFocus(p.app.flow.existingStartUp()));
    QCOMPARE(p.app.quits, 0);
}

void TestPads::screensToAMatchAndBack() {
    PadApp p;
    auto pad = p.plugIn();
    auto press = [&](SDL_GameControllerButton b, bool down) {
        pad->button(b, down);
        p.step(10);
    };
    auto click = [&](SDL_GameControllerButton b) {
        press(b, true);
        press(b, false);
    };
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    screens::StartUpWindow* startUp = p.app.flow.existingStartUp();
    QCOMPARE(focused(), QString("cmd1Player"));

    // The D-pad and the stick walk the buttons.
    click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    QCOMPARE(focused(), QString("cmd2Player"));
    click(SDL_CONTROLLER_BUTTON_DPAD_UP);
    QCOMPARE(focused(), QString("cmd1Player"));
    pad->stick(0, 30000);
    p.step(10);
    pad->stick(0, 0);
    p.step(10);
    QCOMPARE(focused(), QString("cmd2Player"));

    // A chooses; held into the next screen it does nothing there until pressed again.
    press(SDL_CONTROLLER_BUTTON_A, true);
    screens::ControlsWindow* controls = p.app.flow.existingControls(MatchKind::TwoPlayer);
    QVERIFY(hasFocus(controls));
    p.step(100);
    QVERIFY(hasFocus(controls));
    press(SDL_CONTROLLER_BUTTON_A, false);

    // B goes back, A again, and A on Start Game starts the match.
    click(SDL_CONTROLLER_BUTTON_B);
    QVERIFY(!p.app.flow.existingControls(MatchKind::TwoPlayer));
    QVERIFY(hasFocus(startUp));
    click(SDL_CONTROLLER_BUTTON_A);
    click(SDL_CONTROLLER_BUTTON_A);
    match_window::MatchWindow* match = p.app.player2();
    QVERIFY(hasFocus(match));

    // Back, held, leaves the match; held on the start-up screen it does not end the program.
    press(SDL_CONTROLLER_BUTTON_BACK, true);
    QVERIFY(!match->isVisible());
    QVERIFY(hasFocus(p.app.flow.existingStartUp()));
    p.step(100);
    QCOMPARE(p.app.quits, 0);
    press(SDL_CONTROLLER_BUTTON_BACK, false);

    // One player: B leaves the selection; the D-pad walks the portraits and A chooses.
    QCOMPARE(focused(), QString("cmd1Player"));
    click(SDL_CONTROLLER_BUTTON_A);
    QVERIFY(hasFocus(p.app.flow.existingSelectPlayer()));
    click(SDL_CONTROLLER_BUTTON_B);
    QVERIFY(!p.app.flow.existingSelectPlayer());
    QVERIFY(hasFocus(p.app.flow.existingStartUp()));
    click(SDL_CONTROLLER_BUTTON_A);
    screens::SelectPlayerWindow* select = p.app.flow.existingSelectPlayer();
    for (int i = 0; i < 4; ++i) click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    QCOMPARE(select->highlighted(), 3);
    click(SDL_CONTROLLER_BUTTON_A);
    QCOMPARE(p.app.context.declarations.OpponentIndex, std::int16_t(3));
    QVERIFY(hasFocus(p.app.flow.existingControls(MatchKind::OnePlayer)));
    click(SDL_CONTROLLER_BUTTON_A);
    match_window::MatchWindow* one = p.app.player1();
    QVERIFY(hasFocus(one));
    const int blueLeft = one->state().blue.left;
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    p.step(50);
    QVERIFY(one->state().blue.left < blueLeft);
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    click(SDL_CONTROLLER_BUTTON_BACK);
    QVERIFY(!one->isVisible());
    QVERIFY(hasFocus(p.app.flow.existingStartUp()));

    // B on the start-up screen is Esc there: the program ends.
    click(SDL_CONTROLLER_BUTTON_B);
    QCOMPARE(p.app.quits, 1);
}

void TestPads::resultClosedWithA() {
    platform::QtMessageBox box;
    PadApp p(&box);
    auto pad = p.plugIn();
    match_window::MatchWindow* w = p.app.startTwoPlayer();
    bool sawBox = false;
    // Once the result is up, A is pressed and the pad is read, from inside the box's own loop.
    std::function<void(int)> whenBoxIsUp = [&](int tries) {
        QTimer::singleShot(0, [&, tries] {
            auto* up = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (up && QGuiApplication::focusWindow() == up->windowHandle()) {
                sawBox = true;
                pad->button(SDL_CONTROLLER_BUTTON_A, true);
                p.app.advance(10);
            } else if (tries > 0) {
                whenBoxIsUp(tries - 1);
            }
        });
    };
    whenBoxIsUp(100);
    p.step(91'000);
    QVERIFY(sawBox);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!w->isVisible());
    QVERIFY(hasFocus(p.app.flow.existingStartUp()));
    // A still held on the start-up screen chooses nothing.
    p.step(100);
    QVERIFY(hasFocus(p.app.flow.existingStartUp()));
}

void TestPads::readOnlyWhileAPadIsConnected() {
    PadApp p;
    // No pad: the pads are never read, on any screen, in a match or not.
    QVERIFY(!p.reading());
    match_window::MatchWindow* w = p.app.startTwoPlayer();
    p.step(1000);
    QVERIFY(!p.reading());

    // A change among the devices has the pads read for a while, slowly, then no more.
    p.pads.lookForPads();
    QVERIFY(p.reading());
    QCOMPARE(p.app.clock.interval(p.pads.timer()), input::PadInput::kLookMs);
    p.step(input::PadInput::kLookForMs);
    QVERIFY(!p.reading());

    // A pad connected: read at the movement tick's rate while a window of ours is active.
    auto pad = p.plugIn();
    QVERIFY(p.reading());
    QCOMPARE(p.app.clock.interval(p.pads.timer()), input::PadInput::kReadMs);
    p.step(1000);
    QCOMPARE(p.app.clock.interval(p.pads.timer()), input::PadInput::kReadMs);

    // Unplugged, it is no longer read at that rate once its absence has been seen, and not at
    // all once the look that its plugging in started is over.
    pad->unplug();
    p.step(input::PadInput::kReadMs);
    QVERIFY(!p.reading() || p.app.clock.interval(p.pads.timer()) == input::PadInput::kLookMs);
    p.step(input::PadInput::kLookForMs);
    QVERIFY(!p.reading());
    QVERIFY(w->isVisible());
}

void TestPads::padLikeDevices_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("abs");
    QTest::addColumn<bool>("padLike");
    QTest::newRow("Xbox pad") << kXboxPadKeys << kXboxPadAbs << true;
    QTest::newRow("flight stick, BTN_TRIGGER ...") << "fff00000000 0 0 0 0"
                                                   << "30027" << true;
    QTest::newRow("pad with BTN_TRIGGER_HAPPY only") << "ffff 0 0 0 0 0 0 0 0 0 0 0"
                                                     << "3" << true;
    QTest::newRow("generic HID stick, BTN_0 ...") << "3ff 0 0 0 0"
                                                  << "3" << true;
    QTest::newRow("remote control, BTN_0 without axes") << "3ff 0 0 0 0"
                                                        << "0" << false;
    QTest::newRow("keyboard") << kKeyboardKeys << "0" << false;
    QTest::newRow("mouse") << "1f0000 0 0 0 0"
                           << "0" << false;
    QTest::newRow("touchpad") << "6420 10000 0 0 0 0"
                              << "260800000000003" << false;
    QTest::newRow("power button") << "10000000000000 0"
                                  << "0" << false;
    QTest::newRow("nothing readable") << ""
                                      << "" << false;
}

// Linux lists each input device's buttons and axes, which the reader looks at before it loads SDL;
// Windows lists nothing of the kind, and SDL starts with the program there.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_LINUX_DEVICE_LIST() QSKIP("Linux's list of input devices only")
#else
#define SKIP_WITHOUT_LINUX_DEVICE_LIST()
#endif

void TestPads::padLikeDevices() {
    SKIP_WITHOUT_LINUX_DEVICE_LIST();
    QFETCH(QString, keys);
    QFETCH(QString, abs);
    QFETCH(bool, padLike);
    QCOMPARE(input::GameControllers::padLike(keys, abs), padLike);
}

void TestPads::sdlStartedOnlyForAPadLikeDevice() {
    SKIP_WITHOUT_LINUX_DEVICE_LIST();
    // A keyboard only: SDL is not even loaded, and devices coming and going change nothing.
    PadApp p(nullptr, kKeyboardKeys);
    QVERIFY(!p.pads.controllers().started());
    p.pads.lookForPads();
    QVERIFY(!p.pads.controllers().started());
    QVERIFY(!p.reading());

    // A pad plugged in: it is listed, SDL starts and the pad drives the match.
    match_window::MatchWindow* w = p.app.startTwoPlayer();
    openField(w);
    p.inputs.add(kXboxPadKeys, kXboxPadAbs);
    auto pad = p.plugIn();
    QVERIFY(p.pads.controllers().available());
    QCOMPARE(p.pads.controllers().pads().size(), std::size_t{1});
    const Piece before = w->state().red;
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    p.step(100);
    QCOMPARE(way(before, w->state().red), QPoint(1, 0));
}

void TestPads::padTakenInAtTheSystemsNotice() {
#ifdef Q_OS_WIN
    // Windows tells the program's windows that a device came (WM_DEVICECHANGE): the reader reads
    // for a while and takes the pad in, with nothing in a devices folder.
    PadApp p;
    match_window::MatchWindow* w = p.app.startTwoPlayer();
    openField(w);
    QVERIFY(!p.reading());
    VirtualPad pad;
    constexpr WPARAM kDevicesChanged = 0x0007;  // DBT_DEVNODES_CHANGED
    QVERIFY(PostThreadMessageW(GetCurrentThreadId(), WM_DEVICECHANGE, kDevicesChanged, 0));
    App::settle();
    QVERIFY(p.reading());
    p.step(input::PadInput::kLookMs);
    QCOMPARE(p.pads.controllers().pads().size(), std::size_t{1});
    const Piece before = w->state().red;
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    p.step(100);
    QCOMPARE(way(before, w->state().red), QPoint(1, 0));
#else
    QSKIP("Windows' notice of a device change; on Linux the devices folder's watch tells");
#endif
}

void TestPads::heldAsAnotherWindowComesUp() {
    // A pressed (and not yet read) as the keyboard takes the program to the next screen: it is
    // taken as held there and does nothing until let go and pressed again.
    PadApp p;
    auto pad = p.plugIn();
    pad->button(SDL_CONTROLLER_BUTTON_A, true);
    App::click(p.app.flow.startUp(), "cmd2Player");
    screens::ControlsWindow* controls = p.app.flow.existingControls(MatchKind::TwoPlayer);
    QVERIFY(hasFocus(controls));
    p.step(100);
    QVERIFY(hasFocus(controls));
    pad->button(SDL_CONTROLLER_BUTTON_A, false);
    p.step(10);
    pad->button(SDL_CONTROLLER_BUTTON_A, true);
    p.step(10);
    QVERIFY(hasFocus(p.app.player2()));
}

void TestPads::heldStickSteersOnLikeAHeldKey() {
    PadApp p;
    auto pad = p.plugIn();
    // Held as the match comes up: taken as it stands, it does not steer.
    pad->stick(32767, 0);
    p.step(20);
    match_window::MatchWindow* w = p.app.startTwoPlayer();
    p.step(50);
    QCOMPARE(w->state().red.left, 360);
    // Pushed again: it steers, and goes on steering after New Game has put every flag up, as a
    // held key's repeats do.
    pad->stick(0, 0);
    p.step(10);
    pad->stick(32767, 0);
    p.step(50);
    QVERIFY(w->state().red.left > 360);
    w->newGame();
    QCOMPARE(w->state().red.left, 360);
    p.step(50);
    // The next reading puts the flag down again, before the movement tick of its instant.
    QCOMPARE(w->state().red.left, 360 + 5 * 240);
    pad->stick(0, 0);
    p.step(10);
    const int left = w->state().red.left;
    p.step(50);
    QCOMPARE(w->state().red.left, left);
}

void TestPads::heldStickDoesNothingInANewMatchWhateverTheOrder_data() {
    // Start Game by A while the stick is held: what happens at the match's start comes in an order
    // that depends on the machine's load. The window system's activation may come late, with pad
    // readings and ticks before it; and readings and ticks may run between the activation and the
    // pad reader hearing that the focus moved.
    QTest::addColumn<int>("beforeActivationMs");
    QTest::addColumn<int>("beforeFocusNewsMs");
    QTest::newRow("in order") << 0 << 0;
    QTest::newRow("activation 300 ms late") << 300 << 0;
    QTest::newRow("readings between activation and focus news") << 0 << 300;
    QTest::newRow("both") << 300 << 300;
}

void TestPads::heldStickDoesNothingInANewMatchWhateverTheOrder() {
    QFETCH(int, beforeActivationMs);
    QFETCH(int, beforeFocusNewsMs);
    PadApp p;
    auto pad = p.plugIn();
    App::click(p.app.flow.startUp(), "cmd2Player");
    pad->stick(32767, 0);  // held on the controls screen, where it steers nothing
    p.step(50);
    p.focusHook.whenFocusMoves = [&](QWindow* to) {
        if (p.app.player2() && to == p.app.player2()->windowHandle())
            p.app.advance(std::exchange(beforeFocusNewsMs, 0));
    };
    pad->button(SDL_CONTROLLER_BUTTON_A, true);
    p.app.advance(10);  // A read: Start Game
    match_window::MatchWindow* w = p.app.player2();
    QVERIFY(w && w->isVisible());
    p.app.advance(beforeActivationMs);
    App::settle();
    QVERIFY(hasFocus(w));
    p.step(300);
    QCOMPARE(w->state().red.left, 360);
    QCOMPARE(w->state().redKeys, KeyFlags{});
    // Let go and pushed again, it steers.
    pad->stick(0, 0);
    p.step(10);
    pad->stick(32767, 0);
    p.step(50);
    QVERIFY(w->state().red.left > 360);
}

QTEST_MAIN(TestPads)
#include "tst_pads.moc"
