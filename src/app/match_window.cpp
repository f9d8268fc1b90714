#include "match_window.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include "fonts.h"
#include "input/key_codes.h"
#include "input_guard.h"
#include "match/match.h"
#include "match_ticks.h"
#include "match_view.h"
#include "opponent/roster.h"
#include "pictures.h"
#include "pieces.h"
#include "placement.h"
#include "platform/trace.h"
#include "text_label.h"
#include "texts.h"
#include "twips.h"
#include "window_setup.h"

namespace kestrova::app {
namespace {

QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A text of the match window in the player's language.
QString text(const char* source) { return QCoreApplication::translate("Match", source); }

void setColours(QLabel* label, const QColor& text, const QColor* background) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    if (background) {
        pal.setColor(QPalette::Window, *background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(pal);
}

// Small portraits of the roster, hidden in the one-player window: the source of the shown one.
constexpr int kPortraitLeft[5] = {3720, 4560, 5520, 6480, 7320};

}  // namespace

MatchWindow::MatchWindow(AppContext& context, MatchKind kind) : QMainWindow(nullptr), context_(context) {
    const bool one = kind == MatchKind::OnePlayer;
    setObjectName(one ? "frmPlayer1" : "frmPlayer2");
    //: The match window's title: the window is 792 px wide, about 720 px beside the minimise and
    //: close boxes.
    setWindowTitle(text(QT_TRANSLATE_NOOP("Match", "Kestrova Soccer")));
    setWindowFlags(fixedWindowFlags(true));

    state_.kind = kind;
    buildMenu();
    buildPitch();
    placeOnScreen(this);

    state_ = createMatch(kind, context_.declarations.TimeRemaining);
    ticks_ = std::make_unique<MatchTicks>(context_.scheduler, context_.random, context_.declarations, state_,
                                          [this](ClockTick tick) { countdown(tick); });
    render();
    // The ticks change the state only; the window paints once the scheduler's advance is over.
    paintHook_ = context_.scheduler.addAdvanceHook([this] { render(); });
}

MatchWindow::~MatchWindow() { retire(); }

// The pitch with its labels and pieces, at the window's zoom.
void MatchWindow::buildPitch() {
    const bool one = state_.onePlayer();
    pitch_ = new PitchWidget(this, state_.kind);
    pitch_->setFixedSize(pxSize(this, one ? 11910 : 11880, 8295));
    pitch_->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(pitch_);
    MatchView::Widgets widgets = buildLabels();
    // The pieces over every label.
    //: Read by screen readers only: the red piece on the pitch (the computer's in a one-player
    //: match).
    widgets.red = new PlayerPiece(pitch_, "Red", colour::red, text(QT_TRANSLATE_NOOP("Match", "Red player")));
    //: Read by screen readers only: the blue piece on the pitch (the player's in a one-player
    //: match).
    widgets.blue = new PlayerPiece(pitch_, "Blue", colour::blue, text(QT_TRANSLATE_NOOP("Match", "Blue player")));
    widgets.ball = new BallPiece(pitch_);
    view_ = std::make_unique<MatchView>(widgets);
    // Made anew in a shown window (a new zoom), the pitch must be shown itself to count in its size.
    if (isVisible()) pitch_->show();
    setFixedSize(sizeHint());
}

void MatchWindow::setZoom(double zoom) {
    if (zoom == zoomOf(this)) return;
    setZoomProperty(this, zoom);
    const bool hadFocus = pitch_->hasFocus();
    const bool bearing = view_->bearingShown();
    view_.reset();
    delete takeCentralWidget();
    const QFont menuFont = zoomed(QApplication::font(menuBar()), this);
    menuBar()->setFont(menuFont);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(menuFont);
    buildPitch();
    showOpponent(context_.declarations.OpponentIndex);
    view_->showBearing(bearing);
    if (hadFocus) pitch_->setFocus();
    render();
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
    mnuPause_ = file->addAction(pauseCaption(true));
    mnuPause_->setObjectName("mnuPause");
    mnuPause_->setShortcut(Qt::Key_F2);
    file->addSeparator()->setObjectName("mnuSeperator");
    //: File menu: leaves the match for the start-up screen, as the start-up screen's EXIT button
    //: leaves the game; use the same word. Its '&' letter differs from those of New Game, Pause and
    //: Continue.
    mnuExit_ = file->addAction(text(QT_TRANSLATE_NOOP("Match", "E&xit")));
    mnuExit_->setObjectName("mnuExit");
    // The menu of a window that is hidden, or under a modal box, does nothing (only assistive
    // technology could reach it there).
    auto menuCommand = [this](void (MatchWindow::*run)()) {
        return [this, run] {
            if (takesInput(this)) (this->*run)();
        };
    };
    connect(mnuNewGame_, &QAction::triggered, this, menuCommand(&MatchWindow::newGame));
    connect(mnuPause_, &QAction::triggered, this, menuCommand(&MatchWindow::pause));
    connect(mnuExit_, &QAction::triggered, this, menuCommand(&MatchWindow::exitMatch));
}

QLabel* MatchWindow::hiddenLabel(const QString& name, const QString& text, int x, int y, int w, int h,
                                 const QFont& font) {
    auto* label = new TextLabel(text, pitch_);
    label->setObjectName(name);
    label->setFont(inOneFace(font, text));
    label->setGeometry(pxRect(this, x, y, w, h));
    label->hide();
    return label;
}

MatchView::Widgets MatchWindow::buildLabels() {
    const bool one = state_.onePlayer();
    const QColor green = colour::green;

    MatchView::Widgets w;
    w.redGoals = makeLabel(pitch_, "RedGoals", "0", 240, 120, comicFont(48), colour::red);
    setColours(w.redGoals, colour::red, &green);
    //: Read by screen readers only, after the number: red's goals, at the top left of the pitch.
    w.redGoals->setAccessibleDescription(text(QT_TRANSLATE_NOOP("Match", "Red goals")));
    w.blueGoals = makeLabel(pitch_, "BlueGoals", "0", 11064, 120, comicFont(48), colour::blue, Qt::AlignRight);
    setColours(w.blueGoals, colour::blue, &green);
    //: Read by screen readers only, after the number: blue's goals, at the top right of the pitch.
    w.blueGoals->setAccessibleDescription(text(QT_TRANSLATE_NOOP("Match", "Blue goals")));
    w.time = makeLabel(pitch_, "lblTime", timeText(pitch::kMatchSeconds), one ? 9240 : 9216, 7764, comicFont(12),
                       colour::black, Qt::AlignRight, QStringLiteral("Time Remaining : 90"));
    w.pause = hiddenLabel("lblPause", "False", one ? 4440 : 4320, one ? 1920 : 1800, 1092, 372, sansFont(18));
    w.pauseMenu = mnuPause_;
    const char* const onePlayerFlags[8] = {"BlueUp", "BlueDown", "BlueLeft", "BlueRight",
                                           "RedUp",  "RedDown",  "RedLeft",  "RedRight"};
    // In the two-player window the flag labels carry the colour of the other piece.
    const char* const twoPlayerFlags[8] = {"RedKeyUp",  "RedKeyDown",  "RedKeyLeft",  "RedKeyRight",
                                           "BlueKeyUp", "BlueKeyDown", "BlueKeyLeft", "BlueKeyRight"};
    for (int i = 0; i < 8; ++i) {
        w.flags[static_cast<std::size_t>(i)] = hiddenLabel(one ? onePlayerFlags[i] : twoPlayerFlags[i], "Up",
                                                           240 + 600 * i, 600, 600, 240, sansFont(8.25));
    }
    if (!one) return w;

    //: One-player match: the label at the bottom left of the pitch (12 pt Comic), until the
    //: opponent's name follows it (see "Opponent : %1"); about 360 px up to the centre line.
    lblOpponent_ = makeLabel(pitch_, "lblOpponent", text(QT_TRANSLATE_NOOP("Match", "Opponent :")), 240, 7760,
                             comicFont(12), colour::black);
    opponentPortrait_ = new QLabel(pitch_);
    opponentPortrait_->setObjectName("OpponentPortrait");
    opponentPortrait_->setGeometry(pxRect(this, 240, 7200, 480, 576));
    opponentPortrait_->setScaledContents(true);
    for (int i = 1; i <= 5; ++i) {
        QLabel* p = hiddenLabel(QString("Portrait(%1)").arg(i), QString(), kPortraitLeft[i - 1], 6240, 900, 1080,
                                font());
        p->setPixmap(renderSvg(QString(":/portrait%1_small.svg").arg(i), zoomedSize(this, QSize(60, 72)),
                               devicePixelRatioF()));
        p->setAccessibleName(toQString(roster::name(i)));
        portraits_[static_cast<std::size_t>(i - 1)] = p;
    }
    w.direction = hiddenLabel("lblDirection", "1", 5640, 240, 0, 0, sansFont(12, false));
    w.direction->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w.direction->adjustSize();
    auto* goalLine = hiddenLabel("RedGoalLine", QString(), pitch::kRedGoalLineLeft, pitch::kRedGoalLineTop,
                                 pitch::kRedGoalLineWidth, pitch::kRedGoalLineHeight, font());
    const QColor black = colour::black;
    setColours(goalLine, black, &black);
    auto* frame = new QGroupBox("  AI ", pitch_);
    frame->setObjectName("Frame1");
    frame->hide();
    return w;
}

void MatchWindow::render() {
    ticks_->updateSeen(isVisible() && !isMinimized(), view_->bearingShown());
    view_->paint(state_);
}

template <typename Change>
void MatchWindow::command(Change&& change) {
    context_.scheduler.catchUp();
    ticks_->wake();
    change();
    render();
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

void MatchWindow::exitMatch() {
    command([this] {
        emit exiting();
        kestrova::exitMatch(state_, context_.declarations.TimeRemaining, ticks_->random());
        ticks_->restartCountdown();
    });
    hide();
}

void MatchWindow::activated() { newGame(); }

void MatchWindow::finishMatch() {
    command([this] {
        state_.paused = false;
        ticks_->stopCountdown();
    });
    exitMatch();
}

void MatchWindow::setOpponent(int index) {
    command([this, index] {
        // The brain reads the chosen opponent: it is written with the window awake.
        context_.declarations.OpponentIndex = static_cast<std::int16_t>(index);
        showOpponent(index);
    });
}

void MatchWindow::showOpponent(int index) {
    if (!lblOpponent_ || index < 1 || index > 5) return;
    //: One-player match: the label at the bottom left of the pitch (12 pt Comic), about 360 px up to
    //: the centre line. %1 is the opponent's name (Torbek, Mirrus, Kaspen, Fennic or Olbran), never
    //: translated and never given an ending.
    setLabelText(lblOpponent_, text(QT_TRANSLATE_NOOP("Match", "Opponent : %1")).arg(toQString(roster::name(index))));
    opponentPortrait_->setPixmap(portraits_[static_cast<std::size_t>(index - 1)]->pixmap());
}

void MatchWindow::countdown(ClockTick tick) {
    if (!tick.counted) return;
    ticks_->secondCounted();
    render();
    // The result box is modal and the other timers keep ticking behind it; the match stands
    // still because the clock tick has paused it.
    if (tick.matchOver) {
        emit matchOver(resultText(matchResult(state_), toQString(roster::name(context_.declarations.OpponentIndex))));
    }
}

void MatchWindow::answerPromptly(const KeyFlags& red, const KeyFlags& blue) {
    if (state_.redKeys != red || state_.blueKeys != blue) ticks_->answerPromptly();
}

#if defined(KESTROVA_TRACE)
bool MatchWindow::event(QEvent* event) {
    if (event->type() != QEvent::UpdateRequest) return QMainWindow::event(event);
    platform::trace::mark(platform::trace::Mark::Painting);
    const bool done = QMainWindow::event(event);
    platform::trace::mark(platform::trace::Mark::Painted);
    return done;
}
#endif

void MatchWindow::keyPressEvent(QKeyEvent* event) {
    const int code = input::virtualKeyCode(event->key(), event->nativeScanCode());
    const KeyFlags red = state_.redKeys, blue = state_.blueKeys;
    KeyAction action = KeyAction::None;
    command([&] {
        action = keyDown(state_, code);
        if (action == KeyAction::ShowDirection) view_->showBearing(true);
    });
    if (action == KeyAction::Exit) {
        exitMatch();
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
        if (keyUp(state_, code) == KeyAction::HideDirection) view_->showBearing(false);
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
        view_->showBearing(false);
    });
}

void MatchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) releaseHumanKeys();
    if (event->type() == QEvent::WindowStateChange) render();
    QMainWindow::changeEvent(event);
}

void MatchWindow::showEvent(QShowEvent* event) {
    ticks_->setHidden(false);
    ticks_->wake();
    QMainWindow::showEvent(event);
    render();
}

void MatchWindow::hideEvent(QHideEvent* event) {
    ticks_->setHidden(true);
    releaseHumanKeys();
    QMainWindow::hideEvent(event);
    render();
    // A hidden match window lives on, but its picture need not: the backing store (nearly 2 MB)
    // shrinks to a pixel, and the next showing paints the whole window into a new one.
    // (Minimised, the window stays visible and keeps it.)
    if (QBackingStore* store = backingStore(); store && !isVisible()) store->resize(QSize(1, 1));
}

void MatchWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeAsked();
}

}  // namespace kestrova::app
