/*
 * Maps a key event to a match key code through two stateless lookups, place and then symbol, where
 * 0 from the first hands the key to the second and 0 from the second reaches the caller.
 */
#include "key_codes.h"

#include <QGuiApplication>

#include "match/match.h"

namespace kestrova::input {
namespace {

// XKB key codes of the keys in the places of W, A, S and D on a US keyboard (evdev 17, 30, 31, 32).
constexpr quint32 kXkbW = 25;
constexpr quint32 kXkbA = 38;
constexpr quint32 kXkbS = 39;
constexpr quint32 kXkbD = 40;

// Unless the codes are XKB, a number such as 38 may mean another key, so it is ignored and the
// symbol decides.
int byPlace(quint32 scanCode, ScanCodes scanCodes) {
    if (scanCodes != ScanCodes::Xkb) return 0;
    switch (scanCode) {
        case kXkbW: return keycode::kW;
        case kXkbA: return keycode::kA;
        case kXkbS: return keycode::kS;
        case kXkbD: return keycode::kD;
        default: return 0;
    }
}

int bySymbol(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Escape: return keycode::kEsc;
        case Qt::Key_Control: return keycode::kCtrl;
        case Qt::Key_Left: return keycode::kLeft;
        case Qt::Key_Up: return keycode::kUp;
        case Qt::Key_Right: return keycode::kRight;
        case Qt::Key_Down: return keycode::kDown;
        case Qt::Key_A: return keycode::kA;
        case Qt::Key_D: return keycode::kD;
        case Qt::Key_S: return keycode::kS;
        case Qt::Key_W: return keycode::kW;
        default: return 0;
    }
}

}  // namespace

// The prefix test also takes in platform names such as wayland-egl.
ScanCodes platformScanCodes() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")) ? ScanCodes::Xkb
                                                                                             : ScanCodes::Unknown;
}

// Place must go first: on an AZERTY board the key printed Z has scan code 25 and gives W, where
// its symbol alone would give 0.
int virtualKeyCode(int qtKey, quint32 scanCode, ScanCodes scanCodes) {
    if (const int code = byPlace(scanCode, scanCodes)) return code;
    return bySymbol(qtKey);
}

}  // namespace kestrova::input
