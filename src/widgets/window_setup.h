#pragma once
// How a screen's top-level window is set up: its flags, name, caption, colour and size.
#include <QColor>
#include <QString>
#include <Qt>

class QWidget;

namespace kestrova::widgets {

// Window flags of a fixed-size screen with a close box and, if asked, a minimise box.
Qt::WindowFlags fixedWindowFlags(bool minimiseBox);

// Common set-up of a top-level screen: name, caption, background colour and a fixed client area
// in twips, placed on its screen as placeOnScreen() places it (placement.h).
void setUpScreen(QWidget* window, const QString& name, const QString& caption, const QColor& background,
                 int clientWidthTwips, int clientHeightTwips, bool minimiseBox = false);

}  // namespace kestrova::widgets
