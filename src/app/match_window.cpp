#include "match_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include "fonts.h"
#include "match/match.h"
#include "opponent/brain.h"
#include "opponent/roster.h"
#include "pieces.h"
#include "screen_flow.h"
#include "twips.h"
#include "widgets.h"

namespace kestrova::app {
namespace {

QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString flagText(bool down) { return down ? QStringLiteral("Down") : QStringLiteral("Up"); }

// Sets a label's text and sizes it to the text; a right-aligned label keeps its right edge.
void setLabelText(QLabel* label, const QString& text, int rightEdge = -1) {
    if (label->text() == text) return;
    label->setText(text);
    label->adjustSize();
    if (rightEdge >= 0) label->move(rightEdge - label->width(), label->y());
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

int virtualKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Escape: return keycode::kEsc;
        case Qt::Key_Control: return keycode::kCtrl;
        case Qt::Key_Left: return keycode::kLeft;
        case Qt::Key_Up: return keycode::kUp;
        case Qt::Key_Right: return keycode::kRight;
        case Qt::Key_Down: return keycode::kDown;
        case Qt::Key_A: return keycode::kA;
        case Qt::Key_D: return keycode::kD;
        case Qt::Key_S: return keycode::kS;
        case Qt::Key_W: return keycode::kW;
        default: return 0;
    }
}

MatchWindow::MatchWindow(ScreenFlow& flow, MatchKind kind)
    : QMainWindow(nullptr), flow_(flow), context_(flow.context()), kind_(kind) {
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
    render();
    startTimers();
}

MatchWindow::~MatchWindow() {
    for (auto id : {tmrMovePlayers_, tmrMoveBall_, tmrBallTap_, tmrCountdown_, computerBrain_}) {
        if (id) context_.scheduler.remove(id);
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
    connect(mnuNewGame_, &QAction::triggered, this, &MatchWindow::newGame);
    connect(mnuPause_, &QAction::triggered, this, &MatchWindow::pause);
    connect(mnuExit_, &QAction::triggered, this, &MatchWindow::exitMatch);
}

QLabel* MatchWindow::hiddenLabel(const QString& name, const QString& text, int x, int y, int w, int h,
                                 const QFont& font) {
    auto* label = new QLabel(text, pitch_);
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
    auto* goalLine = hiddenLabel("RedGoalLine", QString(), pitch::kRedGoalLineLeft, pitch::kRedGoalLineTop,
                                 pitch::kRedGoalLineWidth, pitch::kRedGoalLineHeight, font());
    const QColor black = colour::black;
    setColours(goalLine, black, &black);
    auto* frame = new QGroupBox("  AI ", pitch_);
    frame->setObjectName("Frame1");
    frame->hide();
}

void MatchWindow::startTimers() {
    auto& s = context_.scheduler;
    tmrMovePlayers_ = s.add("tmrMovePlayers", 10, tick_order::kMovePlayers, [this] {
        movementTick(state_);
        render();
    });
    tmrMoveBall_ = s.add("tmrMoveBall", 40, tick_order::kMoveBall, [this] {
        ballTick(state_, context_.random);
        render();
    });
    tmrBallTap_ = s.add("tmrBallTap", 1, tick_order::kBallTap, [this] { ballTapTick(state_); });
    tmrCountdown_ = s.add("tmrCountdown", pitch::kFirstSecondMs, tick_order::kCountdown, [this] { onCountdown(); });
    s.start(tmrMovePlayers_);
    s.start(tmrMoveBall_);
    s.start(tmrBallTap_);
    s.start(tmrCountdown_);
    if (kind_ == MatchKind::OnePlayer) {
        computerBrain_ = s.add("ComputerBrain", 1, tick_order::kBrain, [this] {
            brainTick(state_, context_.declarations.OpponentIndex, context_.random);
            render();
        });
        s.start(computerBrain_);
    }
}

void MatchWindow::render() {
    placePiece(red_, state_.red);
    placePiece(blue_, state_.blue);
    placePiece(ball_, state_.ball);
    setLabelText(redGoals_, QString::number(state_.redGoals));
    setLabelText(blueGoals_, QString::number(state_.blueGoals), blueGoalsRight_);
    setLabelText(lblTime_, QString::fromStdString(timeText(context_.declarations.TimeRemaining)), lblTimeRight_);
    lblPause_->setText(state_.paused ? QStringLiteral("True") : QStringLiteral("False"));
    const KeyFlags* pieces[2] = {&state_.blueKeys, &state_.redKeys};
    for (int p = 0; p < 2; ++p) {
        const KeyFlags& k = *pieces[p];
        const bool flags[4] = {k.up, k.down, k.left, k.right};
        for (int i = 0; i < 4; ++i) flagLabels_[static_cast<std::size_t>(p * 4 + i)]->setText(flagText(flags[i]));
    }
    mnuPause_->setText(state_.pauseMenuReadsPause ? QStringLiteral("&Pause") : QStringLiteral("&Continue"));
    if (lblDirection_) {
        const int right = lblDirection_->geometry().right() + 1;
        setLabelText(lblDirection_, QString::number(state_.direction), right);
    }
}

void MatchWindow::restartCountdown() {
    auto& s = context_.scheduler;
    s.stop(tmrCountdown_);
    s.setInterval(tmrCountdown_, pitch::kFirstSecondMs);
    s.start(tmrCountdown_);
}

void MatchWindow::newGame() {
    kestrova::newGame(state_, context_.declarations.TimeRemaining, context_.random);
    restartCountdown();
    render();
}

void MatchWindow::pause() {
    pauseCommand(state_);
    render();
}

void MatchWindow::exitMatch() {
    flow_.showStartUpForExit();
    kestrova::exitMatch(state_, context_.declarations.TimeRemaining, context_.random);
    restartCountdown();
    render();
    hide();
}

void MatchWindow::activated() { newGame(); }

void MatchWindow::setOpponent(int index) {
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

void MatchWindow::keyPressEvent(QKeyEvent* event) {
    const int code = virtualKeyCode(event->key());
    switch (keyDown(state_, code)) {
        case KeyAction::Exit: exitMatch(); return;
        case KeyAction::ShowDirection: if (lblDirection_) lblDirection_->show(); break;
        default: break;
    }
    render();
    if (code == 0) QMainWindow::keyPressEvent(event);
}

void MatchWindow::keyReleaseEvent(QKeyEvent* event) {
    // X11 turns a held key into release/press pairs; those releases must not clear a flag.
    if (event->isAutoRepeat()) return;
    const int code = virtualKeyCode(event->key());
    if (keyUp(state_, code) == KeyAction::HideDirection && lblDirection_) lblDirection_->hide();
    render();
    if (code == 0) QMainWindow::keyReleaseEvent(event);
}

void MatchWindow::releaseHumanKeys() {
    kestrova::releaseHumanKeys(state_);
    if (lblDirection_) lblDirection_->hide();
    render();
}

void MatchWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) releaseHumanKeys();
    QMainWindow::changeEvent(event);
}

void MatchWindow::hideEvent(QHideEvent* event) {
    releaseHumanKeys();
    QMainWindow::hideEvent(event);
}

void MatchWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    flow_.windowClosed(this);
}

}  // namespace kestrova::app
