#include "held_key_filter.h"

#include <QEvent>
#include <QKeyEvent>

namespace kestrova::input {

bool HeldKeyFilter::acceptPress(int key, QWidget* window, quint64 timestamp, bool autoRepeat) {
    Hold& hold = holds_[key];
    const bool rightAfterRelease = timestamp != 0 && timestamp == hold.releasedAt;
    if (!autoRepeat && !rightAfterRelease) {
        hold.window = window;
        hold.down = true;
        return true;
    }
    // A repeat: it acts only where the hold began, and never for a hold we did not see begin.
    if (!hold.down && !rightAfterRelease) return false;
    hold.down = true;
    return hold.window && hold.window == window;
}

void HeldKeyFilter::release(int key, quint64 timestamp, bool autoRepeat) {
    if (autoRepeat) return;  // the hold goes on
    Hold& hold = holds_[key];
    hold.down = false;
    hold.releasedAt = timestamp;
}

bool HeldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool keyEvent = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    // Key events reach a widget after its window's QWindow; the widget knows its top-level window.
    if (!keyEvent || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
        release(key->key(), key->timestamp(), key->isAutoRepeat());
        return false;
    }
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (acceptPress(key->key(), window, key->timestamp(), key->isAutoRepeat())) return false;
    // Accepting the shortcut override keeps a menu accelerator from firing; the press that
    // follows it is swallowed here as well.
    event->accept();
    return true;
}

}  // namespace kestrova::input
