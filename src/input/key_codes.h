#pragma once
// From a window-system key event to the virtual key code the match rules take.
#include <QtGlobal>

namespace kestrova::input {

// What a key event's native scan code tells about the physical key.
enum class ScanCodes {
    Unknown,  // nothing (offscreen, or a window system whose codes we do not know)
    Xkb,      // XKB key codes, evdev code + 8 (X11 and Wayland)
};

// The kind of scan codes the running window system delivers.
ScanCodes platformScanCodes();

// The virtual key code of a key event (27 Esc, 17 Ctrl, 37-40 arrows, 65 A, 68 D, 83 S, 87 W),
// or 0 for a key the match windows do not handle.
//
// Red's four keys are found by their place on the keyboard: the keys in the places of W, A, S
// and D on a US keyboard give W, A, S and D whatever the layout prints on them, so every layout
// keeps the same hand position. Any other key goes by its symbol, so a key labelled W, A, S or D
// elsewhere on the board still works. Esc, Ctrl and the arrows go by symbol.
int virtualKeyCode(int qtKey, quint32 scanCode, ScanCodes scanCodes);

// The same for an event of the running window system.
inline int virtualKeyCode(int qtKey, quint32 scanCode) { return virtualKeyCode(qtKey, scanCode, platformScanCodes()); }

}  // namespace kestrova::input
