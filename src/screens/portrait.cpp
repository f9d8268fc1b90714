#include "portrait.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

#include "opponent/roster.h"
#include "texts/texts.h"
#include "widgets/input_guard.h"
#include "widgets/pictures.h"
#include "widgets/twips.h"

namespace kestrova::screens {
namespace {

// The portraits' places in the selection window's row, in twips.
constexpr int kLeft[] = {120, 1440, 2760, 4080, 5400};
static_assert(std::size(kLeft) == roster::kSize);
constexpr int kTop = 120;
constexpr int kWidth = 1680;
constexpr int kHeight = 1440;
constexpr int kHighlightedHeight = 1512;

// A portrait as a button: its name is the opponent's, pressing it chooses, and it holds the
// focus while highlighted (the window keeps the real keyboard focus).
class AccessiblePortrait : public QAccessibleWidget {
public:
    explicit AccessiblePortrait(Portrait* portrait) : QAccessibleWidget(portrait, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = portrait()->highlighted();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) portrait()->choose();
    }

private:
    Portrait* portrait() const { return static_cast<Portrait*>(widget()); }
};

QAccessibleInterface* accessiblePortrait(const QString& className, QObject* object) {
    if (className == QLatin1String(Portrait::staticMetaObject.className()) && object && object->isWidgetType()) {
        return new AccessiblePortrait(static_cast<Portrait*>(object));
    }
    return nullptr;
}

}  // namespace

Portrait::Portrait(QWidget* parent, int index) : QLabel(parent), index_(index) {
    using widgets::pxRect;
    setObjectName(QString("picOpponent(%1)").arg(index));
    setProperty("index", index);
    setGeometry(pxRect(parent, kLeft[index - 1], kTop, kWidth, kHeight));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(widgets::renderSvg(QString(":/portrait%1_large.svg").arg(index),
                                 widgets::zoomedSize(parent, QSize(112, 96)), parent->devicePixelRatioF()));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(texts::opponentName(index));
    //: Read by screen readers only, after an opponent's name on the opponent row: %1 is the
    //: portrait's place in the row, 1 (the easiest opponent) to %2 (the hardest), the number of
    //: opponents.
    setAccessibleDescription(
        QCoreApplication::translate("SelectPlayer", "Opponent %1 of %2").arg(index).arg(roster::kSize));
}

void Portrait::installAccessibleInterface() {
    // Before any portrait exists: an interface, once made for a widget, is kept for its life.
    static const bool installed = [] {
        QAccessible::installFactory(accessiblePortrait);
        return true;
    }();
    (void)installed;
}

void Portrait::setHighlighted(bool highlighted) {
    if (!highlighted) {
        setFrameShape(QFrame::NoFrame);
        return;
    }
    raise();
    resize(width(), widgets::px(this, kHighlightedHeight));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void Portrait::choose() {
    if (widgets::takesInput(this)) emit chosen(index_);
}

void Portrait::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(index_);
    QLabel::mouseMoveEvent(event);
}

void Portrait::mouseReleaseEvent(QMouseEvent* event) {
    // Any button, released after it was pressed over this portrait (the press grabs the mouse).
    event->accept();
    choose();
}

}  // namespace kestrova::screens
