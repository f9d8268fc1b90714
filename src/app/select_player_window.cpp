#include "select_player_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "fonts.h"
#include "input_guard.h"
#include "opponent/roster.h"
#include "pictures.h"
#include "twips.h"
#include "window_setup.h"

namespace kestrova::app {
namespace {

// The window's client area, in twips.
constexpr int kWidth = 6900;
constexpr int kHeight = 1725;
constexpr int kPortraitLeft[5] = {120, 1440, 2760, 4080, 5400};
constexpr int kNameLeft[5] = {300, 1600, 2920, 4240, 5580};
constexpr int kPortraitTop = 120;
constexpr int kPortraitWidth = 1680;
constexpr int kPortraitHeight = 1440;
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
    if (className == QLatin1String("kestrova::app::Portrait") && object && object->isWidgetType()) {
        return new AccessiblePortrait(static_cast<Portrait*>(object));
    }
    return nullptr;
}

}  // namespace

Portrait::Portrait(QWidget* parent, int index) : QLabel(parent), index_(index) {
    setObjectName(QString("picOpponent(%1)").arg(index));
    setProperty("index", index);
    setGeometry(pxRect(parent, kPortraitLeft[index - 1], kPortraitTop, kPortraitWidth, kPortraitHeight));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(renderSvg(QString(":/portrait%1_large.svg").arg(index), zoomedSize(parent, QSize(112, 96)),
                        parent->devicePixelRatioF()));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    const QString name = QString::fromUtf8(roster::name(index).data(), static_cast<int>(roster::name(index).size()));
    setAccessibleName(name);
    //: Read by screen readers only, after an opponent's name on the opponent row: %1 is the
    //: portrait's place in the row, 1 (the easiest opponent) to 5 (the hardest).
    setAccessibleDescription(QCoreApplication::translate("SelectPlayer", "Opponent %1 of 5").arg(index));
}

void Portrait::installAccessibleInterface() {
    // Before any portrait exists: an interface, once made for a widget, is kept for its life.
    static const bool installed = [] {
        QAccessible::installFactory(accessiblePortrait);
        return true;
    }();
    (void)installed;
}

void Portrait::choose() {
    if (takesInput(this)) emit chosen(index_);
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

SelectPlayerWindow::SelectPlayerWindow() : QWidget(nullptr) {
    //: Window title of the row of computer opponents: the window is 460 px wide, about 418 px
    //: beside the close box in GNOME's title font (Cantarell Bold 11 pt).
    setUpScreen(this, "frmSelectPlayer", QCoreApplication::translate("SelectPlayer", "Select Opponent"), colour::navy,
                kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);  // no control takes the focus: the window gets the keys
    build();
}

void SelectPlayerWindow::setZoom(double zoom) {
    const int highlightedBefore = highlighted();
    rebuildAtZoom(this, zoom, [this] {
        setFixedSize(pxSize(this, kWidth, kHeight));
        build();
    });
    if (highlightedBefore) highlight(highlightedBefore);
}

void SelectPlayerWindow::build() {
    for (int i = 1; i <= 5; ++i) {
        auto* p = new Portrait(this, i);
        portraits_[static_cast<std::size_t>(i - 1)] = p;
        connect(p, &Portrait::hovered, this, &SelectPlayerWindow::highlight);
        connect(p, &Portrait::chosen, this, &SelectPlayerWindow::opponentChosen);
    }
    // Names after the portraits, so they overlap the lower part of them.
    for (int i = 1; i <= 5; ++i) {
        const auto n = roster::name(i);
        auto* label = new QLabel(QString::fromUtf8(n.data(), static_cast<int>(n.size())), this);
        label->setObjectName(QString("lblName(%1)").arg(i));
        label->setGeometry(pxRect(this, kNameLeft[i - 1], 1280, 1092, 372));
        label->setFont(zoomed(comicFont(12), this));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, colour::yellow);
        label->setPalette(pal);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        names_[static_cast<std::size_t>(i - 1)] = label;
    }
}

QString SelectPlayerWindow::name(int index) const { return names_.at(static_cast<std::size_t>(index - 1))->text(); }

void SelectPlayerWindow::highlight(int index) {
    Portrait* chosen = portrait(index);
    if (chosen->highlighted()) return;
    for (Portrait* p : portraits_) p->setFrameShape(QFrame::NoFrame);
    chosen->raise();
    // The grown height stays even after the highlight moves on; the picture is not stretched.
    chosen->resize(chosen->width(), px(this, kHighlightedHeight));
    chosen->setFrameShape(QFrame::Box);
    chosen->setLineWidth(1);
    if (QAccessible::isActive()) {
        QAccessibleEvent focus(chosen, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

int SelectPlayerWindow::highlighted() const {
    for (const Portrait* p : portraits_) {
        if (p->highlighted()) return p->index();
    }
    return 0;
}

void SelectPlayerWindow::step(bool forward) {
    const int current = highlighted();
    if (current == 0) {
        highlight(forward ? 1 : 5);
    } else {
        highlight((current - 1 + (forward ? 1 : 4)) % 5 + 1);
    }
}

bool SelectPlayerWindow::focusNextPrevChild(bool next) {
    step(next);
    return true;
}

void SelectPlayerWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape: emit leaveAsked(); return;
        case Qt::Key_Left:
        case Qt::Key_Up: step(false); return;
        case Qt::Key_Right:
        case Qt::Key_Down: step(true); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (const int index = highlighted()) portrait(index)->choose();
            return;
        default: QWidget::keyPressEvent(event);
    }
}

void SelectPlayerWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeAsked();
}

}  // namespace kestrova::app
