#include "match_view.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <utility>

#include "match/match.h"
#include "pieces.h"
#include "pitch_widget.h"
#include "texts/texts.h"
#include "timing/trace.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"
#include "widgets/text_label.h"
#include "widgets/twips.h"

namespace kestrova::match_window {
namespace {

using namespace widgets;

// A text of the match window in the player's language.
QString text(const char* source) { return QCoreApplication::translate("Match", source); }

QString flagText(bool down) { return down ? QStringLiteral("Down") : QStringLiteral("Up"); }

int rightEdge(const QLabel* label) { return label ? label->geometry().right() + 1 : 0; }

void setColours(QLabel* label, const QColor& text, const QColor* background) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    if (background) {
        pal.setColor(QPalette::Window, *background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(pal);
}

// The hidden small portraits of the roster in the one-player window, from the left (twips).
constexpr int kSmallPortraitLeft[] = {3720, 4560, 5520, 6480, 7320};
static_assert(std::size(kSmallPortraitLeft) == roster::kSize);

}  // namespace

MatchView::MatchView(PitchWidget* pitch, MatchKind kind, QAction* pauseMenu) : pitch_(pitch), pauseMenu_(pauseMenu) {
    makeLabels(kind);
    if (kind == MatchKind::OnePlayer) makeOpponentLabels();
    makePieces();  // over every label
    blueGoalsRight_ = rightEdge(blueGoals_);
    timeRight_ = rightEdge(time_);
    directionRight_ = rightEdge(direction_);
}

QLabel* MatchView::hiddenLabel(const QString& name, const QString& text, int x, int y, int w, int h,
                               const QFont& font) {
    auto* label = new TextLabel(text, pitch_);
    label->setObjectName(name);
    label->setFont(inOneFace(font, text));
    label->setGeometry(pxRect(pitch_, x, y, w, h));
    label->hide();
    return label;
}

void MatchView::makeLabels(MatchKind kind) {
    const bool one = kind == MatchKind::OnePlayer;
    const QColor green = colour::green;
    redGoals_ = makeLabel(pitch_, "RedGoals", "0", 240, 120, comicFont(48), colour::red);
    setColours(redGoals_, colour::red, &green);
    //: Read by screen readers only, after the number: red's goals, at the top left of the pitch.
    redGoals_->setAccessibleDescription(text(QT_TRANSLATE_NOOP("Match", "Red goals")));
    blueGoals_ = makeLabel(pitch_, "BlueGoals", "0", 11064, 120, comicFont(48), colour::blue, Qt::AlignRight);
    setColours(blueGoals_, colour::blue, &green);
    //: Read by screen readers only, after the number: blue's goals, at the top right of the pitch.
    blueGoals_->setAccessibleDescription(text(QT_TRANSLATE_NOOP("Match", "Blue goals")));
    time_ = makeLabel(pitch_, "lblTime", texts::timeText(pitch::kMatchSeconds), one ? 9240 : 9216, 7764, comicFont(12),
                      colour::black, Qt::AlignRight, QStringLiteral("Time Remaining : 90"));
    pause_ = hiddenLabel("lblPause", "False", one ? 4440 : 4320, one ? 1920 : 1800, 1092, 372, sansFont(18));
    const char* const onePlayerFlags[8] = {"BlueUp", "BlueDown", "BlueLeft", "BlueRight",
                                           "RedUp",  "RedDown",  "RedLeft",  "RedRight"};
    // In the two-player window the flag labels carry the colour of the other piece.
    const char* const twoPlayerFlags[8] = {"RedKeyUp",  "RedKeyDown",  "RedKeyLeft",  "RedKeyRight",
                                           "BlueKeyUp", "BlueKeyDown", "BlueKeyLeft", "BlueKeyRight"};
    for (int i = 0; i < 8; ++i) {
        flags_[static_cast<std::size_t>(i)] = hiddenLabel(one ? onePlayerFlags[i] : twoPlayerFlags[i], "Up",
                                                          240 + 600 * i, 600, 600, 240, sansFont(8.25));
    }
}

void MatchView::makeOpponentLabels() {
    //: One-player match: the label at the bottom left of the pitch (12 pt Comic), until the
    //: opponent's name follows it (see "Opponent : %1"); about 360 px up to the centre line.
    opponent_ = makeLabel(pitch_, "lblOpponent", text(QT_TRANSLATE_NOOP("Match", "Opponent :")), 240, 7760,
                          comicFont(12), colour::black);
    opponentPortrait_ = new QLabel(pitch_);
    opponentPortrait_->setObjectName("OpponentPortrait");
    opponentPortrait_->setGeometry(pxRect(pitch_, 240, 7200, 480, 576));
    opponentPortrait_->setScaledContents(true);
    for (int i = 1; i <= roster::kSize; ++i) {
        QLabel* p = hiddenLabel(QString("Portrait(%1)").arg(i), QString(), kSmallPortraitLeft[i - 1], 6240, 900, 1080,
                                pitch_->font());
        p->setPixmap(renderSvg(QString(":/portrait%1_small.svg").arg(i), zoomedSize(pitch_, QSize(60, 72)),
                               pitch_->devicePixelRatioF()));
        p->setAccessibleName(texts::opponentName(i));
        portraits_[static_cast<std::size_t>(i - 1)] = p;
    }
    direction_ = hiddenLabel("lblDirection", "1", 5640, 240, 0, 0, sansFont(12, false));
    direction_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    direction_->adjustSize();
    auto* goalLine = hiddenLabel("RedGoalLine", QString(), pitch::kRedGoalLineLeft, pitch::kRedGoalLineTop,
                                 pitch::kRedGoalLineWidth, pitch::kRedGoalLineHeight, pitch_->font());
    const QColor black = colour::black;
    setColours(goalLine, black, &black);
    auto* frame = new QGroupBox("  AI ", pitch_);
    frame->setObjectName("Frame1");
    frame->hide();
}

void MatchView::makePieces() {
    //: Read by screen readers only: the red piece on the pitch (the computer's in a one-player
    //: match).
    red_ = new PlayerPiece(pitch_, "Red", colour::red, text(QT_TRANSLATE_NOOP("Match", "Red player")));
    //: Read by screen readers only: the blue piece on the pitch (the player's in a one-player
    //: match).
    blue_ = new PlayerPiece(pitch_, "Blue", colour::blue, text(QT_TRANSLATE_NOOP("Match", "Blue player")));
    ball_ = new BallPiece(pitch_);
}

void MatchView::paint(const MatchState& state) {
    if (painted_ == state) return;
    const std::optional<MatchState> before = std::exchange(painted_, state);
    auto changed = [&](auto field) {  // a pointer to a member of MatchState
        return !before || (*before).*field != state.*field;
    };
    if (changed(&MatchState::red)) placePiece(red_, state.red);
    if (changed(&MatchState::blue)) {
        timing::trace::mark(timing::trace::Mark::BlueMoved, state.blue.left);
        placePiece(blue_, state.blue);
    }
    if (changed(&MatchState::ball)) placePiece(ball_, state.ball);
    if (changed(&MatchState::redGoals)) setLabelText(redGoals_, QString::number(state.redGoals));
    if (changed(&MatchState::blueGoals)) setLabelText(blueGoals_, QString::number(state.blueGoals), blueGoalsRight_);
    if (changed(&MatchState::timeShown)) setLabelText(time_, texts::timeText(state.timeShown), timeRight_);
    if (changed(&MatchState::paused)) pause_->setText(state.paused ? QStringLiteral("True") : QStringLiteral("False"));
    if (changed(&MatchState::blueKeys) || changed(&MatchState::redKeys)) {
        const KeyFlags* pieces[2] = {&state.blueKeys, &state.redKeys};
        for (int p = 0; p < 2; ++p) {
            const KeyFlags& k = *pieces[p];
            const bool flags[4] = {k.up, k.down, k.left, k.right};
            for (int i = 0; i < 4; ++i) flags_[static_cast<std::size_t>(p * 4 + i)]->setText(flagText(flags[i]));
        }
    }
    if (changed(&MatchState::pauseMenuReadsPause)) pauseMenu_->setText(texts::pauseCaption(state.pauseMenuReadsPause));
    if (direction_ && changed(&MatchState::direction))
        setLabelText(direction_, QString::number(state.direction), directionRight_);
}

void MatchView::showBearing(bool shown) {
    if (!direction_ || shown == !direction_->isHidden()) return;
    direction_->setVisible(shown);
    if (shown) fitToText(direction_, directionRight_);
}

bool MatchView::bearingShown() const { return direction_ && direction_->isVisible(); }

void MatchView::showOpponent(int index) {
    if (!opponent_ || index < 1 || index > roster::kSize) return;
    //: One-player match: the label at the bottom left of the pitch (12 pt Comic), about 360 px up to
    //: the centre line. %1 is the opponent's name (Torbek, Mirrus, Kaspen, Fennic or Olbran), never
    //: translated and never given an ending.
    setLabelText(opponent_, text(QT_TRANSLATE_NOOP("Match", "Opponent : %1")).arg(texts::opponentName(index)));
    opponentPortrait_->setPixmap(portraits_[static_cast<std::size_t>(index - 1)]->pixmap());
}

}  // namespace kestrova::match_window
