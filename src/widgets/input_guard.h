#pragma once
// The guard every screen asks before it acts on a press.

class QWidget;

namespace kestrova::widgets {

// Whether the controls of `widget`'s window may act now: the window is on the screen and no modal
// window stands over it. Pointer and keys reach no other window; assistive technology can press
// a control anywhere, so a screen checks this before it acts on a press.
bool takesInput(const QWidget* widget);

}  // namespace kestrova::widgets
