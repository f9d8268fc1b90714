#pragma once
// A window's menu bar that never takes the window's keys.
class QMenuBar;

namespace kestrova::widgets {

// A lone Alt, or a menu closed with Esc, leaves the keyboard with the window instead of handing it
// to the menu bar (where the arrows would walk the menus). The menus still open with Alt and their
// letter, and with the mouse; their items answer their letters and accelerators as before.
void keepKeysFromMenuBar(QMenuBar* bar);

}  // namespace kestrova::widgets
