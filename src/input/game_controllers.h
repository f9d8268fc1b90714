#pragma once
// Game controllers, read through SDL's game-controller subsystem and its database of pads, so
// that every common pad has the same buttons. Nothing is read until poll() is called: no thread
// and no timer of SDL's own, so a program that does not poll costs nothing.
//
// SDL (with the sound and video libraries it links) is loaded only once start() is called, which
// the program does once the system lists an input device with the buttons of a joystick or
// gamepad: a player without one does not carry it in memory.
#include <QString>
#include <memory>
#include <vector>

struct _SDL_GameController;

namespace kestrova::input {

// What the game reads of a pad: its D-pad and left stick together as eight-way direction, and
// four buttons (named by their label in SDL's layout: A below, B to the right).
struct PadState {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool a = false;
    bool b = false;
    bool back = false;   // Back, Select, View or Share
    bool start = false;  // Start, Menu or Options

    friend bool operator==(const PadState&, const PadState&) = default;
};

// A stick axis runs from -32768 to 32767; y grows downward. Inside this distance from the centre
// (a third of the travel) the stick points nowhere.
inline constexpr int kStickDeadZone = 10923;

// The direction a stick at (x, y) points: nothing inside the dead zone, else the nearest of the
// eight directions (sectors of 45 degrees centred on them). Sets the four direction fields only.
PadState stickDirection(int x, int y);

class GameControllers {
public:
    struct Pad {
        int id = 0;  // SDL's instance id, never reused while the program runs
        PadState state;
    };

    // Nothing is loaded yet: no pads until start().
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Loads SDL and starts its game-controller subsystem and nothing else: no video, no signal
    // handlers, and pads are read while another program's window has the focus too (ours decides
    // when to listen). Only the first call does anything. If SDL cannot be loaded or started,
    // there are no pads.
    void start();
    bool started() const { return started_; }
    bool available() const { return sdl_ != nullptr; }

    // Whether an input device the kernel lists in `inputClassFolder` (one folder per device, each
    // with its capabilities/key bit mask) has the buttons of a joystick or gamepad.
    static bool padLikeDeviceIn(const QString& inputClassFolder = QStringLiteral("/sys/class/input"));
    // Whether a device with these capability masks (the kernel's hexadecimal words, most
    // significant first) has them.
    static bool padLike(const QString& keyBits, const QString& absBits);

    // Takes in what SDL has noticed since the last poll: pads plugged in are added at the end,
    // pads unplugged are dropped; then reads every pad.
    void poll();

    // The connected pads, in the order they were plugged in.
    const std::vector<Pad>& pads() const { return pads_; }

private:
    void open(int deviceIndex);
    void close(int id);

    struct Sdl;
    bool started_ = false;
    std::unique_ptr<Sdl> sdl_;  // SDL's functions, once loaded and started
    std::vector<Pad> pads_;
    std::vector<_SDL_GameController*> handles_;  // beside pads_
};

}  // namespace kestrova::input
