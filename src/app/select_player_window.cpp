#include "select_player_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "fonts.h"
#include "opponent/roster.h"
#include "screen_flow.h"
#include "twips.h"
#include "widgets.h"

namespace kestrova::app {
namespace {

constexpr int kPortraitLeft[5] = {120, 1440, 2760, 4080, 5400};
constexpr int kNameLeft[5] = {300, 1600, 2920, 4240, 5580};
constexpr int kPortraitTop = 120;
constexpr int kPortraitWidth = 1680;
constexpr int kPortraitHeight = 1440;
constexpr int kHighlightedHeight = 1512;

}  // namespace

Portrait::Portrait(QWidget* parent, int index) : QLabel(parent), index_(index) {
    setObjectName(QString("picOpponent(%1)").arg(index));
    setProperty("index", index);
    setGeometry(pxRect(kPortraitLeft[index - 1], kPortraitTop, kPortraitWidth, kPortraitHeight));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(renderSvg(QString(":/portrait%1_large.svg").arg(index), QSize(112, 96), parent->devicePixelRatioF()));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    const QString name = QString::fromUtf8(roster::name(index).data(), static_cast<int>(roster::name(index).size()));
    setAccessibleName(name);
    setAccessibleDescription(QString("Opponent %1 of 5").arg(index));
}

void Portrait::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(index_);
    QLabel::mouseMoveEvent(event);
}

void Portrait::mouseReleaseEvent(QMouseEvent* event) {
    // Any button, released after it was pressed over this portrait (the press grabs the mouse).
    event->accept();
    emit chosen(index_);
}

SelectPlayerWindow::SelectPlayerWindow(ScreenFlow& flow) : QWidget(nullptr), flow_(flow) {
    setUpScreen(this, "frmSelectPlayer", "Select Opponent", colour::navy, 6900, 1725);
    setFocusPolicy(Qt::StrongFocus);  // no control takes the focus: the window gets the keys
    for (int i = 1; i <= 5; ++i) {
        auto* p = new Portrait(this, i);
        portraits_[static_cast<std::size_t>(i - 1)] = p;
        connect(p, &Portrait::hovered, this, &SelectPlayerWindow::highlight);
        connect(p, &Portrait::chosen, this, [this](int index) { flow_.chooseOpponent(index); });
    }
    // Names after the portraits, so they overlap the lower part of them.
    for (int i = 1; i <= 5; ++i) {
        const auto n = roster::name(i);
        auto* label = new QLabel(QString::fromUtf8(n.data(), static_cast<int>(n.size())), this);
        label->setObjectName(QString("lblName(%1)").arg(i));
        label->setGeometry(pxRect(kNameLeft[i - 1], 1280, 1092, 372));
        label->setFont(comicFont(12));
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
    chosen->resize(chosen->width(), px(kHighlightedHeight));
    chosen->setFrameShape(QFrame::Box);
    chosen->setLineWidth(1);
}

void SelectPlayerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        flow_.leaveSelection();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SelectPlayerWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    flow_.windowClosed(this);
}

}  // namespace kestrova::app
