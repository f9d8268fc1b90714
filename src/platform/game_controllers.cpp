#include "game_controllers.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kestrova::platform {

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
    SDL_JOYAXISMOTION,         SDL_JOYBALLMOTION,          SDL_JOYHATMOTION,        SDL_JOYBUTTONDOWN,
    SDL_JOYBUTTONUP,           SDL_JOYBATTERYUPDATED,      SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN,
    SDL_CONTROLLERBUTTONUP,    SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADMOTION,
    SDL_CONTROLLERTOUCHPADUP,  SDL_CONTROLLERSENSORUPDATE,
};

PadState read(SDL_GameController* c) {
    PadState s = stickDirection(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                                SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    auto pressed = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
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

}  // namespace

GameControllers::GameControllers() {
    // The program has its own handlers for SIGINT and SIGTERM (Qt's defaults), and pads must be
    // read whichever window SDL believes has the focus: it has none of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) return;
    for (Uint32 type : kUnread) SDL_EventState(type, SDL_IGNORE);
}

GameControllers::~GameControllers() {
    for (SDL_GameController* c : handles_) SDL_GameControllerClose(c);
    if (!available_) return;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void GameControllers::open(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; })) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    pads_.push_back({id, read(c)});
    handles_.push_back(c);
}

void GameControllers::close(int id) {
    for (std::size_t i = 0; i < pads_.size(); ++i) {
        if (pads_[i].id != id) continue;
        SDL_GameControllerClose(handles_[i]);
        pads_.erase(pads_.begin() + static_cast<std::ptrdiff_t>(i));
        handles_.erase(handles_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void GameControllers::poll() {
    if (!available_) return;
    // With the events of sticks and buttons turned off SDL no longer reads the devices when its
    // events are pumped: this reads them, and notices devices that came or went.
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) open(event.cdevice.which);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) close(event.cdevice.which);
    }
    for (std::size_t i = 0; i < pads_.size(); ++i) pads_[i].state = read(handles_[i]);
}

}  // namespace kestrova::platform
