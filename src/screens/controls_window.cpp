#include "controls_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "widgets/buttons.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/input_guard.h"
#include "widgets/pictures.h"
#include "widgets/placement.h"
#include "widgets/text_label.h"
#include "widgets/twips.h"
#include "widgets/window_setup.h"

namespace kestrova::screens {
namespace {

using namespace widgets;

struct Row {
    int y;
    const char* label;
    const char* arrow;  // resource of the arrow key picture
    const char* arrowName;
    const char* letter;  // the two-player red column's key
    int letterX;
};

// The texts are translated where they are shown; the key letters name keys and stay as they are.
constexpr std::array<Row, 4> kRows = {{
    {0,
     //: Keys screens: the label before the key that moves a player up (12 pt), about 88 px before
     //: the next column; a longer word moves the columns right and widens the window.
     QT_TRANSLATE_NOOP("Controls", "Up:"), ":/arrow_up.svg",
     //: Read by screen readers only: the picture of the up arrow key on the keys screens.
     QT_TRANSLATE_NOOP("Controls", "Up arrow key"), "W", 1608},
    {1,
     //: Keys screens: the label before the key that moves a player down (12 pt), about 88 px.
     QT_TRANSLATE_NOOP("Controls", "Down:"), ":/arrow_down.svg",
     //: Read by screen readers only: the picture of the down arrow key on the keys screens.
     QT_TRANSLATE_NOOP("Controls", "Down arrow key"), "S", 1644},
    {2,
     //: Keys screens: the label before the key that moves a player left (12 pt), about 88 px.
     QT_TRANSLATE_NOOP("Controls", "Left:"), ":/arrow_left.svg",
     //: Read by screen readers only: the picture of the left arrow key on the keys screens.
     QT_TRANSLATE_NOOP("Controls", "Left arrow key"), "A", 1644},
    {3,
     //: Keys screens: the label before the key that moves a player right (12 pt), about 88 px.
     QT_TRANSLATE_NOOP("Controls", "Right:"), ":/arrow_right.svg",
     //: Read by screen readers only: the picture of the right arrow key on the keys screens.
     QT_TRANSLATE_NOOP("Controls", "Right arrow key"), "D", 1644},
}};

// A text of these screens in the player's language.
QString text(const char* source) { return QCoreApplication::translate("Controls", source); }

constexpr int kArrowSize = 300;

}  // namespace

ControlsWindow::ControlsWindow(MatchKind kind) : QWidget(nullptr), kind_(kind) { build(); }

void ControlsWindow::setZoom(double zoom) {
    rebuildAtZoom(this, zoom, [this] {
        labelCount_ = 0;
        build();
    });
}

void ControlsWindow::build() {
    if (kind_ == MatchKind::OnePlayer) {
        buildOnePlayer();
    } else {
        buildTwoPlayer();
    }
    auto* start = findChild<QPushButton*>("cmdStartGame");
    connect(start, &QPushButton::clicked, this, [this] {
        if (takesInput(this)) emit startGameAsked();
    });
    start->setFocus();
}

void ControlsWindow::buildOnePlayer() {
    //: Window title of the keys screen before a one-player match (it shows the arrow keys; not
    //: game controllers): the window is 211 px wide, about 169 px beside the close box in GNOME's
    //: title font (Cantarell Bold 11 pt).
    setUpScreen(this, "frmControls", text(QT_TRANSLATE_NOOP("Controls", "One Player Controls")), colour::black, 3165,
                3075);
    std::vector<QWidget*> labels, pictures;
    for (const Row& row : kRows) {
        const int y = 360 + row.y * 480;
        labels.push_back(makeLabel(this, QString("lControls(%1)").arg(labelCount_++), text(row.label), 600, y,
                                   sansFont(12), colour::blue));
        pictures.push_back(makePicture(this, QString("Image%1").arg(row.y + 1), row.arrow, 2280, y, kArrowSize,
                                       kArrowSize, text(row.arrowName)));
    }
    //: Keys screens: the button that starts the match, about 81 px; a longer text widens the
    //: button around its centre.
    auto* start = new PushButton(this, "cmdStartGame", text(QT_TRANSLATE_NOOP("Controls", "Start Game")), 960, 2400,
                                 1212, 324);
    spreadColumns({labels, pictures}, start, {});
}

void ControlsWindow::buildTwoPlayer() {
    //: Window title of the keys screen before a two-player match (it shows the keys of both
    //: players; not game controllers): the window is 306 px wide, about 264 px beside the close
    //: box in GNOME's title font (Cantarell Bold 11 pt).
    setUpScreen(this, "frmControls2", text(QT_TRANSLATE_NOOP("Controls", "Two Player Controls")), colour::black, 4590,
                3690);
    auto label = [this](const QString& shown, int x, int y, const QColor& c, Qt::Alignment align = Qt::AlignLeft,
                        const QString& designText = {}) -> QWidget* {
        return makeLabel(this, QString("lControls(%1)").arg(labelCount_++), shown, x, y, sansFont(12), c, align,
                         designText);
    };
    // Four columns: Red's labels and keys, Blue's labels and keys; a heading over each player's.
    std::vector<QWidget*> columns[4];
    //: Two-player keys screen: the heading over red's keys (12 pt), about 130 px.
    QWidget* red = label(text(QT_TRANSLATE_NOOP("Controls", "Player 1")), 720, 120, colour::red, Qt::AlignHCenter,
                         "Player 1");
    //: Two-player keys screen: the heading over blue's keys (12 pt), about 130 px.
    QWidget* blue = label(text(QT_TRANSLATE_NOOP("Controls", "Player 2")), 3000, 120, colour::blue, Qt::AlignHCenter,
                          "Player 2");
    for (const Row& row : kRows) {
        const int y = 960 + row.y * 480;
        columns[0].push_back(label(text(row.label), 240, y, colour::red));
        columns[1].push_back(label(row.letter, row.letterX, y, colour::red, Qt::AlignHCenter));
        columns[2].push_back(label(text(row.label), 2640, y, colour::blue));
        columns[3].push_back(makePicture(this, QString("Image%1").arg(row.y + 1), row.arrow, 3960, y, kArrowSize,
                                         kArrowSize, text(row.arrowName)));
    }
    auto* start = new PushButton(this, "cmdStartGame", text("Start Game"), 1680, 3120, 1212, 324);  // marked above
    spreadColumns({columns[0], columns[1], columns[2], columns[3]}, start, {{red, 0}, {blue, 2}});
}

// Labels longer than the design's (a translation) would run into the column on their right: that
// column and the ones after it move right as far as needed, and the window grows with them, its
// button staying in the middle. A heading moves with its column, and the second heading moves on
// if the first would run into it. Where everything fits, nothing moves.
void ControlsWindow::spreadColumns(const std::vector<std::vector<QWidget*>>& columns, QWidget* centred,
                                   const std::vector<std::pair<QWidget*, std::size_t>>& headings) {
    const int gap = 6;  // pixels between a text and the next column
    auto rightEdge = [](const std::vector<QWidget*>& ws) {
        int right = 0;
        for (const QWidget* w : ws) right = std::max(right, w->geometry().right() + 1);
        return right;
    };
    auto moveFrom = [&](std::size_t first, int shift) {
        for (std::size_t j = first; j < columns.size(); ++j) {
            for (QWidget* w : columns[j]) w->move(w->x() + shift, w->y());
        }
        for (const auto& [heading, column] : headings) {
            if (column >= first) heading->move(heading->x() + shift, heading->y());
        }
    };
    int shifted = 0;
    for (std::size_t i = 1; i < columns.size(); ++i) {
        int left = INT_MAX;
        for (const QWidget* w : columns[i]) left = std::min(left, w->x());
        const int shift = std::max(0, rightEdge(columns[i - 1]) + gap - left);
        moveFrom(i, shift);
        shifted += shift;
    }
    for (std::size_t h = 1; h < headings.size(); ++h) {
        const auto& [before, beforeColumn] = headings[h - 1];
        const auto& [heading, column] = headings[h];
        const int shift = std::max(0, before->geometry().right() + 1 + gap - heading->x());
        moveFrom(column, shift);
        shifted += shift;
    }
    // The window's own margin holds on the right.
    std::vector<QWidget*> all;
    for (const auto& column : columns) all.insert(all.end(), column.begin(), column.end());
    for (const auto& heading : headings) all.push_back(heading.first);
    const int grow = std::max(shifted, rightEdge(all) + gap - width());
    if (grow <= 0) return;
    setFixedWidth(width() + grow);
    centred->move(centred->x() + grow / 2, centred->y());
    placeOnScreen(this);
}

void ControlsWindow::keyPressEvent(QKeyEvent* event) {
    // Start Game is the only control that takes the focus, so Esc arrives from it.
    if (event->key() == Qt::Key_Escape) {
        emit leaveAsked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ControlsWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeAsked();
}

}  // namespace kestrova::screens
