#include "game_controllers.h"

#include <SDL.h>

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kestrova::input {

PadState stickDirection(int x, int y) {
    PadState s;
    const std::int64_t ax = std::abs(x);
    const std::int64_t ay = std::abs(y);
    if (ax * ax + ay * ay < std::int64_t{kStickDeadZone} * kStickDeadZone) return s;
    // The boundaries between a straight and a diagonal direction lie 22.5 degrees off the axes:
    // an axis counts while the other is less than 1 / tan(22.5 degrees) times as far out.
    constexpr std::int64_t kTan22_5 = 41'421'356;  // tan(22.5 degrees) = sqrt(2) - 1, times 10^8
    constexpr std::int64_t kOne = 100'000'000;
    const bool horizontal = ax * kOne > ay * kTan22_5;
    const bool vertical = ay * kOne > ax * kTan22_5;
    s.left = horizontal && x < 0;
    s.right = horizontal && x > 0;
    s.up = vertical && y < 0;
    s.down = vertical && y > 0;
    return s;
}

namespace {

// Events for every move of every stick and button: the game reads the state instead.
constexpr Uint32 kUnread[] = {
    SDL_JOYAXISMOTION,
    SDL_JOYBALLMOTION,
    SDL_JOYHATMOTION,
    SDL_JOYBUTTONDOWN,
    SDL_JOYBUTTONUP,
    SDL_JOYBATTERYUPDATED,
    SDL_CONTROLLERAXISMOTION,
    SDL_CONTROLLERBUTTONDOWN,
    SDL_CONTROLLERBUTTONUP,
    SDL_CONTROLLERTOUCHPADDOWN,
    SDL_CONTROLLERTOUCHPADMOTION,
    SDL_CONTROLLERTOUCHPADUP,
    SDL_CONTROLLERSENSORUPDATE,
};

// Input event codes of the kernel's joystick and gamepad buttons (linux/input-event-codes.h):
// BTN_MISC (BTN_0 ...) is what a generic HID stick or pad that names neither gets.
constexpr int kBtnMisc = 0x100, kBtnMiscEnd = 0x10f;
constexpr int kBtnJoystick = 0x120, kBtnGamepadEnd = 0x13f;  // BTN_JOYSTICK ... BTN_GAMEPAD ...
constexpr int kBtnTriggerHappy = 0x2c0, kBtnTriggerHappyEnd = 0x2ff;
constexpr int kAbsX = 0, kAbsY = 1;

// A capability bit mask as sysfs prints it: words of the kernel's unsigned long, in hexadecimal,
// the most significant first, leading zero words left out.
std::vector<unsigned long long> bitWords(const QString& text) {
    std::vector<unsigned long long> words;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) words.push_back(it->trimmed().toULongLong(nullptr, 16));
    return words;
}

bool anyBit(const std::vector<unsigned long long>& words, int first, int last) {
    constexpr int kBits = int(sizeof(unsigned long)) * 8;
    for (int bit = first; bit <= last; ++bit) {
        const auto word = std::size_t(bit / kBits);
        if (word < words.size() && (words[word] >> (bit % kBits) & 1)) return true;
    }
    return false;
}

QString readSmall(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.read(4096)) : QString();
}

}  // namespace

// SDL's functions that the game calls: each named once, so that the symbol looked up and the type
// it is called with (from SDL's headers) cannot disagree.
#define KESTROVA_SDL_FUNCTIONS(X)                        \
    X(setHint, SDL_SetHint)                              \
    X(initSubSystem, SDL_InitSubSystem)                  \
    X(quitSubSystem, SDL_QuitSubSystem)                  \
    X(wasInit, SDL_WasInit)                              \
    X(quit, SDL_Quit)                                    \
    X(eventState, SDL_EventState)                        \
    X(pollEvent, SDL_PollEvent)                          \
    X(deviceInstanceId, SDL_JoystickGetDeviceInstanceID) \
    X(open, SDL_GameControllerOpen)                      \
    X(close, SDL_GameControllerClose)                    \
    X(update, SDL_GameControllerUpdate)                  \
    X(axis, SDL_GameControllerGetAxis)                   \
    X(button, SDL_GameControllerGetButton)

struct GameControllers::Sdl {
#define KESTROVA_SDL_DECLARE(member, function) decltype(&function) member = nullptr;
    KESTROVA_SDL_FUNCTIONS(KESTROVA_SDL_DECLARE)
#undef KESTROVA_SDL_DECLARE

    // Loads the library (the one the program is built against, by its versioned name; on Windows
    // SDL2.dll, which comes beside the program); null if it or one of the functions is missing.
    // The library stays loaded until the program ends.
    static std::unique_ptr<Sdl> load() {
#if defined(_WIN32)
        QLibrary library(QStringLiteral("SDL2"));
#else
        QLibrary library(QStringLiteral("SDL2-2.0"), 0);
#endif
        if (!library.load()) return nullptr;
        auto sdl = std::make_unique<Sdl>();
        bool complete = true;
#define KESTROVA_SDL_RESOLVE(member, function)                                       \
    sdl->member = reinterpret_cast<decltype(&function)>(library.resolve(#function)); \
    complete = complete && sdl->member;
        KESTROVA_SDL_FUNCTIONS(KESTROVA_SDL_RESOLVE)
#undef KESTROVA_SDL_RESOLVE
        return complete ? std::move(sdl) : nullptr;
    }

    PadState read(SDL_GameController* c) const {
        PadState s = stickDirection(axis(c, SDL_CONTROLLER_AXIS_LEFTX), axis(c, SDL_CONTROLLER_AXIS_LEFTY));
        auto pressed = [&](SDL_GameControllerButton b) { return button(c, b) != 0; };
        s.up = s.up || pressed(SDL_CONTROLLER_BUTTON_DPAD_UP);
        s.down = s.down || pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        s.left = s.left || pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        s.right = s.right || pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        s.a = pressed(SDL_CONTROLLER_BUTTON_A);
        s.b = pressed(SDL_CONTROLLER_BUTTON_B);
        s.back = pressed(SDL_CONTROLLER_BUTTON_BACK);
        s.start = pressed(SDL_CONTROLLER_BUTTON_START);
        return s;
    }
};

GameControllers::GameControllers() = default;

void GameControllers::start() {
    if (started_) return;
    started_ = true;
    auto sdl = Sdl::load();
    if (!sdl) return;
    // The program has its own handlers for SIGINT and SIGTERM (Qt's defaults), and pads must be
    // read whichever window SDL believes has the focus: it has none of its own.
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->setHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (sdl->initSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    for (Uint32 type : kUnread) sdl->eventState(type, SDL_IGNORE);
    sdl_ = std::move(sdl);
}

GameControllers::~GameControllers() {
    if (!sdl_) return;
    for (SDL_GameController* c : handles_) sdl_->close(c);
    sdl_->quitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (sdl_->wasInit(SDL_INIT_EVERYTHING) == 0) sdl_->quit();
}

bool GameControllers::padLike(const QString& keyBits, const QString& absBits) {
    const auto keys = bitWords(keyBits);
    if (anyBit(keys, kBtnJoystick, kBtnGamepadEnd) || anyBit(keys, kBtnTriggerHappy, kBtnTriggerHappyEnd)) return true;
    // Numbered buttons alone are no pad (some remote controls have them); with a stick they are.
    const auto abs = bitWords(absBits);
    return anyBit(keys, kBtnMisc, kBtnMiscEnd) && anyBit(abs, kAbsX, kAbsX) && anyBit(abs, kAbsY, kAbsY);
}

bool GameControllers::padLikeDeviceIn(const QString& inputClassFolder) {
    const QDir folder(inputClassFolder);
    for (const QString& device : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString capabilities = folder.filePath(device) + QStringLiteral("/capabilities/");
        if (padLike(readSmall(capabilities + QStringLiteral("key")), readSmall(capabilities + QStringLiteral("abs"))))
            return true;
    }
    return false;
}

void GameControllers::open(int deviceIndex) {
    const SDL_JoystickID id = sdl_->deviceInstanceId(deviceIndex);
    if (id < 0 || std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; })) return;
    SDL_GameController* c = sdl_->open(deviceIndex);
    if (!c) return;
    pads_.push_back({id, sdl_->read(c)});
    handles_.push_back(c);
}

void GameControllers::close(int id) {
    for (std::size_t i = 0; i < pads_.size(); ++i) {
        if (pads_[i].id != id) continue;
        sdl_->close(handles_[i]);
        pads_.erase(pads_.begin() + static_cast<std::ptrdiff_t>(i));
        handles_.erase(handles_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void GameControllers::poll() {
    if (!sdl_) return;
    // With the events of sticks and buttons turned off, pumping SDL's events does not read the
    // devices: this reads them, and notices devices that came or went.
    sdl_->update();
    SDL_Event event;
    while (sdl_->pollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) open(event.cdevice.which);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) close(event.cdevice.which);
    }
    for (std::size_t i = 0; i < pads_.size(); ++i) pads_[i].state = sdl_->read(handles_[i]);
}

}  // namespace kestrova::input
