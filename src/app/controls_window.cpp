/*
 * Builds the black help screen listing the keys of a one- or two-player game, and turns its
 * button, Esc and a window close into signals. The constructor picks a builder by match kind, and
 * both builders walk the same row table. The window acts on none of these requests itself; it only
 * emits them.
 */
#include "controls_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <array>

#include "fonts.h"
#include "widgets.h"

namespace kestrova::app {
namespace {

struct Row {
    int y;
    const char* label;
    const char* arrow;  // resource of the arrow key picture
    const char* arrowName;
    const char* letter;  // the two-player red column's key
    int letterX;
};

constexpr std::array<Row, 4> kRows = {{
    {0, "Up:", ":/arrow_up.svg", "Up arrow key", "W", 1608},
    {1, "Down:", ":/arrow_down.svg", "Down arrow key", "S", 1644},
    {2, "Left:", ":/arrow_left.svg", "Left arrow key", "A", 1644},
    {3, "Right:", ":/arrow_right.svg", "Right arrow key", "D", 1644},
}};

constexpr int kArrowSize = 300;

}  // namespace

ControlsWindow::ControlsWindow(MatchKind kind) : QWidget(nullptr), kind_(kind) {
    if (kind == MatchKind::OnePlayer) {
        buildOnePlayer();
    } else {
        buildTwoPlayer();
    }
    // The lookup goes by object name and its result is used at once, so each builder must create a
    // push button called cmdStartGame.
    auto* start = findChild<QPushButton*>("cmdStartGame");
    connect(start, &QPushButton::clicked, this, [this] {
        if (takesInput(this)) emit startGameAsked();
    });
    start->setFocus();
}

void ControlsWindow::buildOnePlayer() {
    setUpScreen(this, "frmControls", "One Player Controls", colour::black, 3165, 3075);
    for (const Row& row : kRows) {
        // Rows sit 480 apart, at 360, 840, 1320 and 1800, so the last arrow ends at 2100, above
        // the button at 2400.
        const int y = 360 + row.y * 480;
        makeLabel(this, QString("lControls(%1)").arg(labelCount_++), row.label, 600, y, sansFont(12), colour::blue);
        makePicture(this, QString("Image%1").arg(row.y + 1), row.arrow, 2280, y, kArrowSize, kArrowSize, row.arrowName);
    }
    new PushButton(this, "cmdStartGame", "Start Game", 960, 2400, 1212, 324);
}

void ControlsWindow::buildTwoPlayer() {
    setUpScreen(this, "frmControls2", "Two Player Controls", colour::black, 4590, 3690);
    // Each call takes the next number: the headings become lControls(0) and (1), and three labels
    // per row run on to lControls(13).
    auto label = [this](const QString& text, int x, int y, const QColor& c, Qt::Alignment align = Qt::AlignLeft) {
        makeLabel(this, QString("lControls(%1)").arg(labelCount_++), text, x, y, sansFont(12), c, align);
    };
    label("Player 1", 720, 120, colour::red, Qt::AlignHCenter);
    label("Player 2", 3000, 120, colour::blue, Qt::AlignHCenter);
    for (const Row& row : kRows) {
        const int y = 960 + row.y * 480;
        label(row.label, 240, y, colour::red);
        label(row.letter, row.letterX, y, colour::red, Qt::AlignHCenter);
        label(row.label, 2640, y, colour::blue);
        makePicture(this, QString("Image%1").arg(row.y + 1), row.arrow, 3960, y, kArrowSize, kArrowSize, row.arrowName);
    }
    new PushButton(this, "cmdStartGame", "Start Game", 1680, 3120, 1212, 324);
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
    // An accepted close event would hide the window, so it is refused and the window stays up
    // while the request is passed on.
    event->ignore();
    emit closeAsked();
}

}  // namespace kestrova::app
