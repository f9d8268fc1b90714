#pragma once
// How a screen's top-level window is set up: its flags, name, caption, colour and size.
#include <QColor>
#include <QString>
#include <Qt>

class QWidget;

namespace kestrova::app {

// Window flags of a fixed-size screen with a close box and, if asked, a minimise box.
Qt::WindowFlags fixedWindowFlags(bool minimiseBox);

// Common set-up of a top-level screen: name, caption, background colour and a fixed
// client area in twips, centred on the screen.
void setUpScreen(QWidget* window, const QString& name, const QString& caption, const QColor& background,
                 int clientWidthTwips, int clientHeightTwips, bool minimiseBox = false);

}  // namespace kestrova::app
