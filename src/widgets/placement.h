#pragma once
// Where windows and controls stand: a window on its screen, at the zoom at which it fits there,
// and a control widened around its centre for a longer text.

class QWidget;

namespace kestrova::widgets {

class Zoomable;

// Where a window, frame and all, does not fit the available area of its screen as designed, it is
// drawn at the largest zoom below 1, to the hundredth, at which it does: pitch, pieces, texts and
// menu, crisp. Where it fits, its zoom is 1.
void zoomToFit(QWidget* window, Zoomable& zoomable);

// A window coming up: zoomed to fit its screen, then placed as placeOnScreen() places it. Returns
// whether the window's frame was known.
bool fitToScreen(QWidget* window, Zoomable& zoomable);

// For a window shown after it was placed without knowing its frame (the first to come up, before
// the window system has framed any of ours): placed again, frame and all, once it is first shown
// in its frame.
void placeAgainOnceFramed(QWidget* window);

// A shown window whose screen changed (moved to another, or the screen or its panels changed
// size): zoomed to fit there, and moved only as far as it takes to bring it, frame and all,
// wholly inside the screen's available area. A window that is whole there stays where it is.
void keepWholeOnScreen(QWidget* window, Zoomable& zoomable);

// Places a top-level window on its screen: centred in the available area if the whole window,
// frame and menu bar included, fits there, else at the area's top-left corner so that its title
// bar and menu stay within reach. Call it before the window is first shown. Returns whether the
// window's frame was known.
bool placeOnScreen(QWidget* window);

// Widens a widget to `width` pixels around its centre, if it is narrower: a translation longer
// than the text a fixed place was made for.
void widenAroundCentre(QWidget* widget, int width);

}  // namespace kestrova::widgets
