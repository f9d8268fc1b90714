#include "buttons.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <algorithm>
#include <vector>

#include "fonts.h"
#include "placement.h"
#include "twips.h"

namespace kestrova::widgets {
namespace {

// Pixels kept clear between a text and the edge of its button, or the next text in a row.
constexpr int kTextMargin = 3;

// The palette object kept for a palette's colours, the first one drawn with them. Qt's styles keep
// the faces they draw for buttons in the program-wide pixmap cache, named by the palette object
// (QPalette::cacheKey), not its colours; and each screen made anew gives its buttons palette
// objects of their own. Drawn with their own, the buttons of every new screen would add faces
// that no later screen finds again, to 10 MB, and Qt 6.4 never lets go of the names of faces
// it drops. With one object per set of colours, every screen finds the faces drawn before.
QPalette keptPalette(const QPalette& palette) {
    static std::vector<QPalette> kept;  // one per set of colours the buttons are drawn in: a few
    auto it = std::find(kept.begin(), kept.end(), palette);
    if (it == kept.end()) it = kept.insert(kept.end(), palette);
    QPalette shared = *it;
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

}  // namespace

PushButton::PushButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h)
    : QPushButton(text, parent) {
    const QString shown = QString(text).remove(QLatin1Char('&'));  // without the shortcut's mark
    setObjectName(name);
    setFont(inOneFace(zoomed(font(), parent), shown));
    setGeometry(pxRect(parent, x, y, w, h));
    setFocusPolicy(Qt::StrongFocus);
    // A text longer than the place was made for (a translation) keeps a few pixels either side.
    widenAroundCentre(this, fontMetrics().horizontalAdvance(shown) + 2 * kTextMargin);
}

void PushButton::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    option->palette = keptPalette(option->palette);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

PictureButton::PictureButton(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                             const QString& accessibleName, const QString& pictureWord)
    : QAbstractButton(parent), picture_(resource), wordDrawn_(!pictureWord.isEmpty() && accessibleName != pictureWord) {
    setObjectName(name);
    setGeometry(pxRect(parent, x, y, w, h));
    setFocusPolicy(Qt::NoFocus);
    setText(accessibleName);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
    if (wordDrawn_) setFont(inOneFace(sansFont(12), text().toUpper()));
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!wordDrawn_) {
        painter.drawPixmap(rect(), picture_.drawnFor(this));
        return;
    }
    // The word in bold capitals fills the box that the picture's own word fills, 41 x 15 px of
    // the 51 x 24 px field, 5 px from its top and sides (the window shows the field's top 21 px);
    // a word too long for the box is drawn narrower, not smaller.
    painter.fillRect(rect(), QColor(255, 0, 0));
    QPainterPath word;
    word.addText(0, 0, font(), text().toUpper());
    const QRectF ink = word.boundingRect();
    const QRectF box(width() * 5.0 / 51, height() * 5.0 / 24, width() * 41.0 / 51, height() * 15.0 / 24);
    const qreal tall = box.height() / qMax(qreal(1), ink.height());
    const qreal wide = qMin(tall, box.width() / qMax(qreal(1), ink.width()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center().x() - ink.center().x() * wide, box.top() - ink.top() * tall);
    painter.scale(wide, tall);
    painter.fillPath(word, QColor(255, 255, 255));
}

}  // namespace kestrova::widgets
