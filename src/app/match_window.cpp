#include "match_window.h"

#include <QAction>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <utility>

#include "fonts.h"
#include "key_codes.h"
#include "match/match.h"
#include "opponent/brain.h"
#include "opponent/game_library.h"
#include "opponent/roster.h"
#include "pieces.h"
#include "screen_flow.h"
#include "twips.h"
#include "widgets.h"

namespace kestrova::app {
namespace {

QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString flagText(bool down) { return down ? QStringLiteral("Down") : QStringLiteral("Up"); }

// Sizes a label to its text; a right-aligned label keeps its right edge.
void fitToText(QLabel* label, int rightEdge = -1) {
    label->adjustSize();
    if (rightEdge >= 0) label->move(rightEdge - label->width(), label->y());
}

// Sets a label's text and sizes it to the text. A label hidden on purpose (lblDirection, whose
// text changes with nearly every step) is sized when it is shown.
void setLabelText(QLabel* label, const QString& text, int rightEdge = -1) {
    if (label->text() == text) return;
    label->setText(text);
    if (!label->isHidden()) fitToText(label, rightEdge);
}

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

MatchWindow::MatchWindow(ScreenFlow& flow, MatchKind kind)
    : QMainWindow(nullptr), flow_(flow), context_(flow.context()), kind_(kind), random_(context_.random) {
    const bool one = kind == MatchKind::OnePlayer;
    setObjectName(one ? "frmPlayer1" : "frmPlayer2");
    setWindowTitle("Kestrova Soccer");
    setWindowFlags(fixedWindowFlags(true));

    pitch_ = new PitchWidget(this, kind);
    pitch_->setFixedSize(pxSize(one ? 11910 : 11880, 8295));
    pitch_->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(pitch_);
    buildMenu();
    buildLabels();
    red_ = new PlayerPiece(pitch_, "Red", colour::red, "Red player");
    blue_ = new PlayerPiece(pitch_, "Blue", colour::blue, "Blue player");
    ball_ = new BallPiece(pitch_);

    setFixedSize(sizeHint());
    placeOnScreen(this);

    // Creation step.
    state_ = createMatch(kind, context_.declarations.TimeRemaining);
    startTimers();
    render();
    paintHook_ = context_.scheduler.addAdvanceHook([this] { render(); });
}

MatchWindow::~MatchWindow() { retire(); }

void MatchWindow::retire() {
    context_.scheduler.removeAdvanceHook(paintHook_);
    paintHook_ = 0;
    for (auto& id : timers_) {
        if (id) context_.scheduler.remove(id);
        id = 0;
    }
}

void MatchWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFIle");
    file->menuAction()->setObjectName("mnuFIle");
    mnuNewGame_ = file->addAction("&New Game");
    mnuNewGame_->setObjectName("mnuNewGame");
    mnuNewGame_->setShortcut(Qt::Key_F1);
    mnuPause_ = file->addAction("&Pause");
    mnuPause_->setObjectName("mnuPause");
    mnuPause_->setShortcut(Qt::Key_F2);
    file->addSeparator()->setObjectName("mnuSeperator");
    mnuExit_ = file->addAction("E&xit");
    mnuExit_->setObjectName("mnuExit");
    // The menu of a window that is hidden, or under a modal box, does nothing (only assistive
    // technology could reach it there).
    auto command = [this](void (MatchWindow::*run)()) {
        return [this, run] {
            if (takesInput(this)) (this->*run)();
        };
    };
    connect(mnuNewGame_, &QAction::triggered, this, command(&MatchWindow::newGame));
    connect(mnuPause_, &QAction::triggered, this, command(&MatchWindow::pause));
    connect(mnuExit_, &QAction::triggered, this, command(&MatchWindow::exitMatch));
}

QLabel* MatchWindow::hiddenLabel(const QString& name, const QString& text, int x, int y, int w, int h,
                                 const QFont& font) {
    auto* label = new TextLabel(text, pitch_);
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(pxRect(x, y, w, h));
    label->hide();
    return label;
}

void MatchWindow::buildLabels() {
    const bool one = kind_ == MatchKind::OnePlayer;
    const QColor green = colour::green;

    redGoals_ = makeLabel(pitch_, "RedGoals", "0", 240, 120, comicFont(48), colour::red);
    setColours(redGoals_, colour::red, &green);
    redGoals_->setAccessibleDescription("Red goals");
    blueGoals_ = makeLabel(pitch_, "BlueGoals", "0", 11064, 120, comicFont(48), colour::blue, Qt::AlignRight);
    setColours(blueGoals_, colour::blue, &green);
    blueGoals_->setAccessibleDescription("Blue goals");
    blueGoalsRight_ = blueGoals_->geometry().right() + 1;
    lblTime_ = makeLabel(pitch_, "lblTime", QString::fromStdString(timeText(pitch::kMatchSeconds)),
                         one ? 9240 : 9216, 7764, comicFont(12), colour::black, Qt::AlignRight);
    lblTimeRight_ = lblTime_->geometry().right() + 1;

    lblPause_ = hiddenLabel("lblPause", "False", one ? 4440 : 4320, one ? 1920 : 1800, 1092, 372, sansFont(18));
    const char* const onePlayerFlags[8] = {"BlueUp", "BlueDown", "BlueLeft", "BlueRight",
                                           "RedUp",  "RedDown",  "RedLeft",  "RedRight"};
    // In the two-player window the flag labels carry the colour of the other piece.
    const char* const twoPlayerFlags[8] = {"RedKeyUp",  "RedKeyDown",  "RedKeyLeft",  "RedKeyRight",
                                           "BlueKeyUp", "BlueKeyDown", "BlueKeyLeft", "BlueKeyRight"};
    for (int i = 0; i < 8; ++i) {
        flagLabels_[static_cast<std::size_t>(i)] =
            hiddenLabel(one ? onePlayerFlags[i] : twoPlayerFlags[i], "Up", 240 + 600 * i, 600, 600, 240, sansFont(8.25));
    }
    if (!one) return;

    lblOpponent_ = makeLabel(pitch_, "lblOpponent", "Opponent :", 240, 7760, comicFont(12), colour::black);
    opponentPortrait_ = new QLabel(pitch_);
    opponentPortrait_->setObjectName("OpponentPortrait");
    opponentPortrait_->setGeometry(pxRect(240, 7200, 480, 576));
    opponentPortrait_->setScaledContents(true);
    for (int i = 1; i <= 5; ++i) {
        QLabel* p = hiddenLabel(QString("Portrait(%1)").arg(i), QString(), kPortraitLeft[i - 1], 6240, 900, 1080, font());
        p->setPixmap(renderSvg(QString(":/portrait%1_small.svg").arg(i), QSize(60, 72), devicePixelRatioF()));
        p->setAccessibleName(toQString(roster::name(i)));
        portraits_[static_cast<std::size_t>(i - 1)] = p;
    }
    lblDirection_ = hiddenLabel("lblDirection", "1", 5640, 240, 0, 0, sansFont(12, false));
    lblDirection_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDirection_->adjustSize();
    lblDirectionRight_ = lblDirection_->geometry().right() + 1;
    auto* goalLine = hiddenLabel("RedGoalLine", QString(), pitch::kRedGoalLineLeft, pitch::kRedGoalLineTop,
                                 pitch::kRedGoalLineWidth, pitch::kRedGoalLineHeight, font());
    const QColor black = colour::black;
    setColours(goalLine, black, &black);
    auto* frame = new QGroupBox("  AI ", pitch_);
    frame->setObjectName("Frame1");
    frame->hide();
}

// The ticks change the state only; the window paints once the scheduler's advance is over.
void MatchWindow::startTimers() {
    auto& s = context_.scheduler;
    tmrMovePlayers_ = s.add("tmrMovePlayers", 10, tick_order::kMovePlayers, tick(kMoveSlot, &MatchWindow::movementTick));
    tmrMoveBall_ = s.add("tmrMoveBall", 40, tick_order::kMoveBall, tick(kBallSlot, &MatchWindow::ballTick));
    tmrBallTap_ = s.add("tmrBallTap", 1, tick_order::kBallTap, tick(kTapSlot, &MatchWindow::ballTapTick));
    tmrCountdown_ = s.add("tmrCountdown", pitch::kFirstSecondMs, tick_order::kCountdown,
                          tick(kClockSlot, &MatchWindow::onCountdown));
    if (kind_ == MatchKind::OnePlayer) {
        computerBrain_ = s.add("ComputerBrain", 1, tick_order::kBrain, tick(kBrainSlot, &MatchWindow::brainTick));
    }
    for (auto id : timers_) {
        if (id) s.start(id);
    }
}

void MatchWindow::brainTick() { kestrova::brainTick(state_, context_.declarations.OpponentIndex, random_); }
void MatchWindow::movementTick() { kestrova::movementTick(state_); }
void MatchWindow::ballTapTick() { kestrova::ballTapTick(state_); }
void MatchWindow::ballTick() { kestrova::ballTick(state_, random_); }

platform::Scheduler::Tick MatchWindow::tick(Slot slot, void (MatchWindow::*body)()) {
    return [this, slot, body] {
        if (!quiet()) {
            idleSlots_ = 0;
            (this->*body)();
            return;
        }
        const MatchState before = state_;
        const long draws = random_.draws;
        (this->*body)();
        noteIdleTick(slot, state_ == before && random_.draws == draws);
    };
}

// Every timer has ticked in this very state and left it as it was: no later tick can change it.
void MatchWindow::noteIdleTick(Slot slot, bool idle) {
    idleSlots_ = idle ? idleSlots_ | (1u << slot) : 0;
    unsigned all = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        if (timers_[static_cast<std::size_t>(i)]) all |= 1u << i;
    }
    if (idleSlots_ == all && !waking_) sleep();
}

void MatchWindow::sleep() {
    asleep_ = true;
    for (auto id : timers_) {
        if (id) context_.scheduler.setDormant(id, true);
    }
}

void MatchWindow::wake() {
    idleSlots_ = 0;
    if (!asleep_) return;
    asleep_ = false;
    // In the same-instant order: a tick skipped at this instant runs now.
    waking_ = true;
    for (auto id : timers_) {
        if (id) context_.scheduler.setDormant(id, false);
    }
    waking_ = false;
}

// The process wakes for a tick only if it can change what is on the screen or open the result.
void MatchWindow::updateSeen() {
    auto& s = context_.scheduler;
    const bool shown = isVisible() && !isMinimized();
    // While the bearing is shown, a move is shown 1 ms late, with the bearing the brain's next
    // tick computes for it; the bearing changes only when a piece has moved since.
    const bool bearing = lblDirection_ && lblDirection_->isVisible();
    const int withBearing = bearing ? 1 : 0;
    s.setSeen(tmrMovePlayers_, shown && nextMoveCanShow(), withBearing);
    s.setSeen(tmrMoveBall_, shown, withBearing);
    s.setSeen(tmrBallTap_, false);
    s.setSeen(tmrCountdown_, !state_.paused);
    if (computerBrain_) s.setSeen(computerBrain_, bearing && RelativeSector(state_.red, state_.ball) != state_.direction);
}

// In the two-player window only keys set the flags, and every key event updates what is seen:
// the next movement tick shows something only if it would move a piece now. The computer may
// set Red's flags at any of its ticks.
bool MatchWindow::nextMoveCanShow() const {
    if (state_.paused) return false;
    if (state_.onePlayer()) return true;
    MatchState next = state_;
    kestrova::movementTick(next);
    return !(next == state_);
}

void MatchWindow::render() {
    updateSeen();
    if (painted_ == state_) return;
    const std::optional<MatchState> before = std::exchange(painted_, state_);
    // Only what changed since the last paint reaches the widgets: most paints move a piece or
    // two and nothing else.
    auto changed = [&](auto MatchState::*field) { return !before || (*before).*field != state_.*field; };
    if (changed(&MatchState::red)) placePiece(red_, state_.red);
    if (changed(&MatchState::blue)) placePiece(blue_, state_.blue);
    if (changed(&MatchState::ball)) placePiece(ball_, state_.ball);
    if (changed(&MatchState::redGoals)) setLabelText(redGoals_, QString::number(state_.redGoals));
    if (changed(&MatchState::blueGoals)) setLabelText(blueGoals_, QString::number(state_.blueGoals), blueGoalsRight_);
    if (changed(&MatchState::timeShown))
        setLabelText(lblTime_, QString::fromStdString(timeText(state_.timeShown)), lblTimeRight_);
    if (changed(&MatchState::paused)) lblPause_->setText(state_.paused ? QStringLiteral("True") : QStringLiteral("False"));
    if (changed(&MatchState::blueKeys) || changed(&MatchState::redKeys)) {
        const KeyFlags* pieces[2] = {&state_.blueKeys, &state_.redKeys};
        for (int p = 0; p < 2; ++p) {
            const KeyFlags& k = *pieces[p];
            const bool flags[4] = {k.up, k.down, k.left, k.right};
            for (int i = 0; i < 4; ++i) flagLabels_[static_cast<std::size_t>(p * 4 + i)]->setText(flagText(flags[i]));
        }
    }
    if (changed(&MatchState::pauseMenuReadsPause))
        mnuPause_->setText(state_.pauseMenuReadsPause ? QStringLiteral("&Pause") : QStringLiteral("&Continue"));
    if (lblDirection_ && changed(&MatchState::direction))
        setLabelText(lblDirection_, QString::number(state_.direction), lblDirectionRight_);
}

void MatchWindow::restartCountdown() {
    auto& s = context_.scheduler;
    s.stop(tmrCountdown_);
    s.setInterval(tmrCountdown_, pitch::kFirstSecondMs);
    s.start(tmrCountdown_);
}

void MatchWindow::newGame() {
    wake();
    kestrova::newGame(state_, context_.declarations.TimeRemaining, random_);
    restartCountdown();
    render();
}

void MatchWindow::pause() {
    wake();
    pauseCommand(state_);
    render();
}

void MatchWindow::exitMatch() {
    wake();
    flow_.showStartUpForExit();
    kestrova::exitMatch(state_, context_.declarations.TimeRemaining, random_);
    restartCountdown();
    render();
    hide();
}

void MatchWindow::activated() { newGame(); }

void MatchWindow::setOpponent(int index) {
    wake();
    if (!lblOpponent_) return;
    setLabelText(lblOpponent_, "Opponent : " + toQString(roster::name(index)));
    if (index >= 1 && index <= 5) opponentPortrait_->setPixmap(portraits_[static_cast<std::size_t>(index - 1)]->pixmap());
}

void MatchWindow::onCountdown() {
    auto& decl = context_.declarations;
    const ClockTick tick = clockTick(state_, decl.TimeRemaining);
    if (!tick.counted) return;
    context_.scheduler.setInterval(tmrCountdown_, pitch::kSecondMs);
    render();
    if (!tick.matchOver) return;

    const QString text = QString::fromStdString(resultText(state_, roster::name(decl.OpponentIndex)));
    QPointer<MatchWindow> self(this);
    ScreenFlow& flow = flow_;
    // The box is modal and the other timers keep ticking behind it; the match stands still
    // because the clock tick has paused it.
    context_.messageBox.warning(isVisible() ? this : nullptr, "Kestrova Soccer", text);
    if (flow.ended()) return;
    if (!self) {
        // The window went while the box was open: the match is over all the same.
        flow.showStartUpForExit();
        return;
    }
    state_.paused = false;
    context_.scheduler.stop(tmrCountdown_);
    exitMatch();
}

// A key or pad that changed what the next movement tick does is shown at that tick, without
// waiting for the next screen refresh.
void MatchWindow::answerPromptly(const KeyFlags& red, const KeyFlags& blue) {
    if (state_.redKeys != red || state_.blueKeys != blue) context_.scheduler.showNextTickPromptly(tmrMovePlayers_);
}

void MatchWindow::keyPressEvent(QKeyEvent* event) {
    wake();
    const int code = virtualKeyCode(event->key(), event->nativeScanCode());
    const KeyFlags red = state_.redKeys, blue = state_.blueKeys;
    switch (keyDown(state_, code)) {
        case KeyAction::Exit: exitMatch(); return;
        case KeyAction::ShowDirection:
            if (lblDirection_) {
                lblDirection_->show();
                fitToText(lblDirection_, lblDirectionRight_);
            }
            break;
        default: break;
    }
    render();
    answerPromptly(red, blue);
    if (code == 0) QMainWindow::keyPressEvent(event);
}

void MatchWindow::keyReleaseEvent(QKeyEvent* event) {
    wake();
    // X11 turns a held key into release/press pairs; those releases must not clear a flag.
    if (event->isAutoRepeat()) return;
    const int code = virtualKeyCode(event->key(), event->nativeScanCode());
    if (keyUp(state_, code) == KeyAction::HideDirection && lblDirection_) lblDirection_->hide();
    render();
    if (code == 0) QMainWindow::keyReleaseEvent(event);
}

void MatchWindow::inputKey(int keyCode, bool down, InputSource source) {
    wake();
    const KeyFlags red = state_.redKeys, blue = state_.blueKeys;
    if (down) {
        keyDown(state_, keyCode, source);
    } else {
        keyUp(state_, keyCode, source);
    }
    render();
    answerPromptly(red, blue);
}

void MatchWindow::releaseInput(InputSource source) {
    wake();
    kestrova::releaseInput(state_, source);
    render();
}

void MatchWindow::releaseHumanKeys() {
    wake();
    kestrova::releaseHumanKeys(state_);
    if (lblDirection_) lblDirection_->hide();
    render();
}

void MatchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) releaseHumanKeys();
    if (event->type() == QEvent::WindowStateChange) updateSeen();
    QMainWindow::changeEvent(event);
}

void MatchWindow::showEvent(QShowEvent* event) {
    wake();
    QMainWindow::showEvent(event);
    updateSeen();
}

void MatchWindow::hideEvent(QHideEvent* event) {
    releaseHumanKeys();
    QMainWindow::hideEvent(event);
    updateSeen();
    // A hidden match window lives on, but its picture need not: the backing store (nearly 2 MB)
    // shrinks to a pixel, and the next showing paints the whole window into a new one.
    // (Minimised, the window stays visible and keeps it.)
    if (QBackingStore* store = backingStore(); store && !isVisible()) store->resize(QSize(1, 1));
}

void MatchWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    flow_.windowClosed(this);
}

}  // namespace kestrova::app
