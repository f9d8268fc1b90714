#include "select_player_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

#include "texts/texts.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "widgets/window_setup.h"

namespace kestrova::screens {
namespace {

using namespace widgets;

// The window's client area, in twips.
constexpr int kWidth = 6900;
constexpr int kHeight = 1725;
// The names' places, in twips: over the lower part of each portrait.
constexpr int kNameLeft[] = {300, 1600, 2920, 4240, 5580};
static_assert(std::size(kNameLeft) == roster::kSize);

}  // namespace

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
    for (int i = 1; i <= roster::kSize; ++i) {
        auto* p = new Portrait(this, i);
        portraits_[static_cast<std::size_t>(i - 1)] = p;
        connect(p, &Portrait::hovered, this, &SelectPlayerWindow::highlight);
        connect(p, &Portrait::chosen, this, &SelectPlayerWindow::opponentChosen);
    }
    // Names after the portraits, so they overlap the lower part of them.
    for (int i = 1; i <= roster::kSize; ++i) {
        auto* label = new QLabel(texts::opponentName(i), this);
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
    for (Portrait* p : portraits_) p->setHighlighted(false);
    chosen->setHighlighted(true);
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
        highlight(forward ? 1 : roster::kSize);
    } else {
        highlight((current - 1 + (forward ? 1 : roster::kSize - 1)) % roster::kSize + 1);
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

}  // namespace kestrova::screens
