#include "match_window.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "input/key_codes.h"
#include "match/match.h"
#include "match_view.h"
#include "pitch_widget.h"
#include "texts/texts.h"
#include "timing/match_ticks.h"
#include "timing/trace.h"
#include "widgets/input_guard.h"
#include "widgets/menu_bar.h"
#include "widgets/placement.h"
#include "widgets/window_setup.h"

namespace kestrova::match_window {
namespace {

// A text of the match window in the player's language.
QString text(const char* source) { return QCoreApplication::translate("Match", source); }

}  // namespace

MatchWindow::MatchWindow(platform::ProgramContext& context, MatchKind kind) : QMainWindow(nullptr), context_(context) {
    const bool one = kind == MatchKind::OnePlayer;
    setObjectName(one ? "frmPlayer1" : "frmPlayer2");
    //: The match window's title: the window is 792 px wide, about 720 px beside the minimise and
    //: close boxes.
    setWindowTitle(text(QT_TRANSLATE_NOOP("Match", "Kestrova Soccer")));
    setWindowFlags(widgets::fixedWindowFlags(true));

    state_.kind = kind;
    buildMenu();
    buildPitch();
    widgets::placeOnScreen(this);

    state_ = createMatch(kind, context_.declarations.TimeRemaining);
    ticks_ = std::make_unique<timing::MatchTicks>(context_.scheduler, context_.random, context_.declarations, state_,
                                                  [this] { announceMatchOver(); });
    noteVisibility();
    ticks_->updateSeen();
    paint();
    // The ticks change the state only; the window paints once the scheduler's advance is over.
    paintHook_ = context_.scheduler.addAdvanceHook([this] { paint(); });
}

MatchWindow::~MatchWindow() { retire(); }

// The pitch with its labels and pieces, at the window's zoom.
void MatchWindow::buildPitch() {
    pitch_ = new PitchWidget(this, state_.kind);
    setCentralWidget(pitch_);
    view_ = std::make_unique<MatchView>(pitch_, state_.kind, mnuPause_);
    // Made anew in a shown window (a new zoom), the pitch must be shown itself to count in its size.
    if (isVisible()) pitch_->show();
    setFixedSize(sizeHint());
}

void MatchWindow::setZoom(double zoom) {
    if (zoom == widgets::zoomOf(this)) return;
    widgets::setZoomProperty(this, zoom);
    const bool hadFocus = pitch_->hasFocus();
    const bool bearing = view_->bearingShown();
    view_.reset();
    delete takeCentralWidget();
    const QFont menuFont = widgets::zoomed(QApplication::font(menuBar()), this);
    menuBar()->setFont(menuFont);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(menuFont);
    buildPitch();
    view_->showOpponent(context_.declarations.OpponentIndex);
    view_->showBearing(bearing);
    if (hadFocus) pitch_->setFocus();
    paint();
}

void MatchWindow::retire() {
    context_.scheduler.removeAdvanceHook(paintHook_);
    paintHook_ = 0;
    ticks_->retire();
}

bool MatchWindow::asleep() const { return ticks_->asleep(); }

MatchState& MatchWindow::stateForWriting() {
    ticks_->wake();
    return state_;
}

void MatchWindow::buildMenu() {
    // The match keeps its keys: the menu bar opens by Alt+F, F1 and F2 and the mouse only.
    widgets::keepKeysFromMenuBar(menuBar());
    //: The match window's only menu. '&' goes before the accelerator letter (Japanese and Chinese:
    //: the text, then the letter in brackets, "(&F)").
    QMenu* file = menuBar()->addMenu(text(QT_TRANSLATE_NOOP("Match", "&File")));
    file->setObjectName("mnuFIle");
    file->menuAction()->setObjectName("mnuFIle");
    //: File menu: starts the match again (F1). Its '&' letter differs from those of Pause,
    //: Continue and Exit.
    mnuNewGame_ = file->addAction(text(QT_TRANSLATE_NOOP("Match", "&New Game")));
    mnuNewGame_->setObjectName("mnuNewGame");
    mnuNewGame_->setShortcut(Qt::Key_F1);
    mnuPause_ = file->addAction(texts::pauseCaption(true));
    mnuPause_->setObjectName("mnuPause");
    mnuPause_->setShortcut(Qt::Key_F2);
    file->addSeparator()->setObjectName("mnuSeperator");
    //: File menu: leaves the match for the start-up screen, as the start-up screen's EXIT button
    //: leaves the game; use the same word. Its '&' letter differs from those of New Game, Pause and
    //: Continue.
    mnuExit_ = file->addAction(text(QT_TRANSLATE_NOOP("Match", "E&xit")));
    mnuExit_->setObjectName("mnuExit");
    // The menu of a window that is hidden, or under a modal box, does nothing (only assistive
    // technology could reach it there). A menu command may come with no input event before it
    // (assistive technology pressing it): it brings the ticks up to the present itself, which
    // after a key or a click finds nothing left to run.
    auto menuCommand = [this](auto run) {
        return [this, run] {
            if (!widgets::takesInput(this)) return;
            context_.scheduler.catchUp();
            run();
        };
    };
    connect(mnuNewGame_, &QAction::triggered, this, menuCommand([this] { newGame(); }));
    connect(mnuPause_, &QAction::triggered, this, menuCommand([this] { pause(); }));
    connect(mnuExit_, &QAction::triggered, this, menuCommand([this] { emit exitAsked(); }));
}

void MatchWindow::paint() { view_->paint(state_); }

template <typename Change>
void MatchWindow::command(Change&& change) {
    ticks_->wake();
    change();
    ticks_->updateSeen();
    paint();
}

void MatchWindow::newGame() {
    command([this] {
        kestrova::newGame(state_, context_.declarations.TimeRemaining, ticks_->random());
        ticks_->restartCountdown();
    });
}

void MatchWindow::pause() {
    command([this] { pauseCommand(state_); });
}

void MatchWindow::activated() { newGame(); }

void MatchWindow::leave() {
    command([this] {
        exitMatch(state_, context_.declarations.TimeRemaining, ticks_->random());
        ticks_->restartCountdown();
    });
    hide();
}

void MatchWindow::setOpponent(int index) {
    command([this, index] {
        // The brain reads the chosen opponent: it is written with the window awake.
        context_.declarations.OpponentIndex = static_cast<std::int16_t>(index);
        view_->showOpponent(index);
    });
}

// The result box is modal and the other timers keep ticking behind it; the match stands still
// because the clock tick has paused it. The box shows over the state the match ended in.
void MatchWindow::announceMatchOver() {
    paint();
    emit matchOver(texts::resultText(matchResult(state_), texts::opponentName(context_.declarations.OpponentIndex)));
}

void MatchWindow::answerPromptly(const KeyFlags& red, const KeyFlags& blue) {
    if (state_.redKeys != red || state_.blueKeys != blue) ticks_->answerPromptly();
}

void MatchWindow::showBearing(bool shown) {
    view_->showBearing(shown);
    ticks_->setBearingShown(view_->bearingShown());
}

void MatchWindow::noteVisibility() {
    ticks_->setVisibility(isVisible(), isMinimized());
    ticks_->setBearingShown(view_->bearingShown());
}

#if defined(KESTROVA_TRACE)
bool MatchWindow::event(QEvent* event) {
    if (event->type() != QEvent::UpdateRequest) return QMainWindow::event(event);
    timing::trace::mark(timing::trace::Mark::Painting);
    const bool done = QMainWindow::event(event);
    timing::trace::mark(timing::trace::Mark::Painted);
    return done;
}
#endif

void MatchWindow::keyPressEvent(QKeyEvent* event) {
    const int code = input::virtualKeyCode(event->key(), event->nativeScanCode());
    const KeyFlags red = state_.redKeys, blue = state_.blueKeys;
    KeyAction action = KeyAction::None;
    command([&] {
        action = keyDown(state_, code);
        if (action == KeyAction::ShowDirection) showBearing(true);
    });
    if (action == KeyAction::Exit) {
        emit exitAsked();
        return;
    }
    answerPromptly(red, blue);
    if (code == 0) QMainWindow::keyPressEvent(event);
}

void MatchWindow::keyReleaseEvent(QKeyEvent* event) {
    // X11 turns a held key into release/press pairs; those releases must not clear a flag.
    if (event->isAutoRepeat()) {
        ticks_->wake();
        return;
    }
    const int code = input::virtualKeyCode(event->key(), event->nativeScanCode());
    command([&] {
        if (keyUp(state_, code) == KeyAction::HideDirection) showBearing(false);
    });
    if (code == 0) QMainWindow::keyReleaseEvent(event);
}

void MatchWindow::inputKey(int keyCode, bool down, InputSource source) {
    const KeyFlags red = state_.redKeys, blue = state_.blueKeys;
    command([&] {
        if (down) {
            keyDown(state_, keyCode, source);
        } else {
            keyUp(state_, keyCode, source);
        }
    });
    answerPromptly(red, blue);
}

void MatchWindow::releaseInput(InputSource source) {
    command([&] { kestrova::releaseInput(state_, source); });
}

void MatchWindow::releaseHumanKeys() {
    command([this] {
        kestrova::releaseHumanKeys(state_);
        showBearing(false);
    });
}

void MatchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) releaseHumanKeys();
    if (event->type() == QEvent::WindowStateChange) {
        noteVisibility();
        ticks_->updateSeen();
    }
    QMainWindow::changeEvent(event);
}

void MatchWindow::showEvent(QShowEvent* event) {
    noteVisibility();
    ticks_->wake();
    QMainWindow::showEvent(event);
    ticks_->updateSeen();
    paint();
}

void MatchWindow::hideEvent(QHideEvent* event) {
    noteVisibility();
    releaseHumanKeys();
    QMainWindow::hideEvent(event);
    ticks_->updateSeen();
    // A hidden match window lives on, but its picture need not: the backing store (nearly 2 MB)
    // shrinks to a pixel, and the next showing paints the whole window into a new one.
    // (Minimised, the window stays visible and keeps it.)
    if (QBackingStore* store = backingStore(); store && !isVisible()) store->resize(QSize(1, 1));
}

void MatchWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeAsked();
}

}  // namespace kestrova::match_window
