/*
 * Gives a top-level window its flags, caption, colour and size in one pass, and places it last,
 * once its size is final.
 */
#include "window_setup.h"

#include <QPalette>
#include <QWidget>

#include "placement.h"
#include "twips.h"

namespace kestrova::widgets {

Qt::WindowFlags fixedWindowFlags(bool minimiseBox) {
    // CustomizeWindowHint turns off the default title bar hints, so a box not named here, such as
    // maximise, is left out.
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (minimiseBox) f |= Qt::WindowMinimizeButtonHint;
    return f;
}

void setUpScreen(QWidget* window, const QString& name, const QString& caption, const QColor& background,
                 int clientWidthTwips, int clientHeightTwips, bool minimiseBox) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    // (Set again on a shown window, the flags would hide it.)
    if (window->windowFlags() != fixedWindowFlags(minimiseBox)) window->setWindowFlags(fixedWindowFlags(minimiseBox));
    window->setAutoFillBackground(true);
    // Changing a copy of the window's own palette keeps its other colours.
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, background);
    window->setPalette(pal);
    const QSize client = pxSize(window, clientWidthTwips, clientHeightTwips);
    // Sets minimum and maximum alike; the frame is not counted.
    window->setFixedSize(client);
    placeOnScreen(window);
}

}  // namespace kestrova::widgets
