/*
 * A hidden window refuses at once; otherwise the application's active modal widget, if any, must
 * be this very window.
 */
#include "input_guard.h"

#include <QApplication>
#include <QWidget>

namespace kestrova::widgets {

bool takesInput(const QWidget* widget) {
    const QWidget* window = widget->window();
    if (!window->isVisible()) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window;
}

}  // namespace kestrova::widgets
