#pragma once
// Our artwork (assets/), compiled into the program: the pictures the screens draw, and the
// program's icon.

namespace kestrova::widgets {

// Makes the artwork readable as resources (":/ball.svg") and gives every window of the program
// its icon. Once, after the application is made and before the first window.
void installArtwork();

}  // namespace kestrova::widgets
