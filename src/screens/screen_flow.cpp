#include "screen_flow.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "controls_window.h"
#include "match_window/match_window.h"
#include "portrait.h"
#include "select_player_window.h"
#include "start_up_window.h"
#include "widgets/artwork.h"
#include "widgets/placement.h"

namespace kestrova::screens {
namespace {

// A combining grapheme joiner: a character that draws nothing, and that window managers keep in a
// caption where they drop blanks and invisible formatting.
constexpr QChar kInvisibleMark(0x034F);

// KDE Plasma's window manager tells windows of one program apart by numbering alike captions.
bool desktopNumbersAlikeCaptions() {
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(QLatin1String("KDE"));
}

}  // namespace

ScreenFlow::ScreenFlow(platform::ProgramContext& context, std::function<void()> quit)
    : context_(context), quit_(std::move(quit)) {
    widgets::installArtwork();
    Portrait::installAccessibleInterface();
    // A screen that changes size, or whose panels do, keeps the windows on it whole at once.
    auto follow = [this](QScreen* screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFlow::keepShownWindowsWhole,
                Qt::QueuedConnection);
    };
    for (QScreen* screen : QGuiApplication::screens()) follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, follow);
    qApp->installEventFilter(this);
    qApp->installEventFilter(&heldKeys_);
}

ScreenFlow::~ScreenFlow() {
    qApp->removeEventFilter(&heldKeys_);
    qApp->removeEventFilter(this);
    delete selectPlayer_;
    delete controls_;
    delete controls2_;
    delete startUp_;
    delete player1_;
    delete player2_;
}

template <typename W>
void ScreenFlow::destroy(QPointer<W>& window) {
    if (!window) return;
    W* w = window;
    window = nullptr;
    w->hide();
    w->deleteLater();
}

void ScreenFlow::start() { showStartUp(); }

StartUpWindow* ScreenFlow::startUp() {
    if (startUp_) return startUp_;
    startUp_ = new StartUpWindow();
    connect(startUp_, &StartUpWindow::onePlayerGameAsked, this, &ScreenFlow::onePlayerGame);
    connect(startUp_, &StartUpWindow::twoPlayerGameAsked, this, &ScreenFlow::twoPlayerGame);
    connect(startUp_, &StartUpWindow::endAsked, this, &ScreenFlow::endProgram);
    connect(startUp_, &StartUpWindow::closeAsked, this, [this] { windowClosed(startUp_); });
    return startUp_;
}

ControlsWindow* ScreenFlow::controls(MatchKind kind) {
    QPointer<ControlsWindow>& w = kind == MatchKind::OnePlayer ? controls_ : controls2_;
    if (w) return w;
    w = new ControlsWindow(kind);
    connect(w, &ControlsWindow::startGameAsked, this, [this, kind] { startGame(kind); });
    connect(w, &ControlsWindow::leaveAsked, this, [this, kind] { leaveControls(kind); });
    connect(w, &ControlsWindow::closeAsked, this, [this, window = w.data()] { windowClosed(window); });
    return w;
}

StartUpWindow* ScreenFlow::existingStartUp() const { return startUp_; }
SelectPlayerWindow* ScreenFlow::existingSelectPlayer() const { return selectPlayer_; }

ControlsWindow* ScreenFlow::existingControls(MatchKind kind) const {
    return kind == MatchKind::OnePlayer ? controls_ : controls2_;
}

SelectPlayerWindow* ScreenFlow::selectPlayer() {
    if (selectPlayer_) return selectPlayer_;
    selectPlayer_ = new SelectPlayerWindow();
    connect(selectPlayer_, &SelectPlayerWindow::opponentChosen, this, &ScreenFlow::chooseOpponent);
    connect(selectPlayer_, &SelectPlayerWindow::leaveAsked, this, &ScreenFlow::leaveSelection);
    connect(selectPlayer_, &SelectPlayerWindow::closeAsked, this, [this] { windowClosed(selectPlayer_); });
    return selectPlayer_;
}

MatchWindow* ScreenFlow::matchWindow(MatchKind kind) {
    QPointer<MatchWindow>& w = kind == MatchKind::OnePlayer ? player1_ : player2_;
    if (w) return w;
    w = new MatchWindow(context_, kind);
    MatchWindow* window = w;
    connect(window, &MatchWindow::exitAsked, this, [this, window] { exitMatch(window); });
    connect(window, &MatchWindow::matchOver, this, [this, window](const QString& text) { showResult(window, text); });
    connect(window, &MatchWindow::closeAsked, this, [this, window] { windowClosed(window); });
    return w;
}

MatchWindow* ScreenFlow::existingMatchWindow(MatchKind kind) const {
    return kind == MatchKind::OnePlayer ? player1_ : player2_;
}

input::MatchInput* ScreenFlow::activeMatch() {
    QWidget* active = QApplication::activeWindow();
    for (MatchWindow* w : {player1_.data(), player2_.data()}) {
        if (w && w == active && w->isVisible()) return w;
    }
    return nullptr;
}

std::vector<input::MatchInput*> ScreenFlow::matches() {
    std::vector<input::MatchInput*> all;
    for (MatchWindow* w : {player1_.data(), player2_.data()}) {
        if (w) all.push_back(w);
    }
    return all;
}

// A screen comes up whole and centred on its screen, drawn smaller where it would not fit, in
// front and active. Moved to another screen, it stays where it was put, kept whole there.
template <typename W>
void ScreenFlow::present(W* window) {
    const bool framed = widgets::fitToScreen(window, *window);
    window->show();
    if (!framed) widgets::placeAgainOnceFramed(window);
    window->raise();
    window->activateWindow();
    if (QWindow* handle = window->windowHandle(); handle && !handle->property("kestrovaFollowsScreen").toBool()) {
        handle->setProperty("kestrovaFollowsScreen", true);
        // Queued: the window's new place is known once the move that changed its screen is over.
        connect(
            handle, &QWindow::screenChanged, window, [window] { widgets::keepWholeOnScreen(window, *window); },
            Qt::QueuedConnection);
    }
    emit screenShown();
}

void ScreenFlow::keepShownWindowsWhole() {
    auto keep = [](auto* window) {
        if (window && window->isVisible()) widgets::keepWholeOnScreen(window, *window);
    };
    keep(startUp_.data());
    keep(controls_.data());
    keep(controls2_.data());
    keep(selectPlayer_.data());
    keep(player1_.data());
    keep(player2_.data());
}

void ScreenFlow::showStartUp() {
    if (ended_) return;
    StartUpWindow* w = startUp();
    present(w);
}

void ScreenFlow::onePlayerGame() {
    if (ended_) return;
    startUp()->hide();
    SelectPlayerWindow* w = selectPlayer();
    w->setWindowModality(Qt::ApplicationModal);
    present(w);
    w->setFocus();
}

void ScreenFlow::twoPlayerGame() {
    if (ended_) return;
    ControlsWindow* w = controls(MatchKind::TwoPlayer);
    w->setWindowModality(Qt::ApplicationModal);
    present(w);
}

void ScreenFlow::endProgram() {
    if (ended_) return;
    ended_ = true;
    // Nothing runs after the end: no tick, no handler of a window.
    context_.scheduler.shutdown();
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    quit_();
}

void ScreenFlow::startGame(MatchKind kind) {
    if (ended_) return;
    destroy(startUp_);
    if (kind == MatchKind::OnePlayer) {
        destroy(controls_);
    } else {
        destroy(controls2_);
    }
    MatchWindow* w = matchWindow(kind);
    // Showing a match window starts a fresh match, from its first picture on: the window system
    // may activate the window a while later, or not at all. Its activation then starts none.
    context_.scheduler.catchUp();
    lastActive_ = w;
    w->activated();
    present(w);
}

void ScreenFlow::leaveControls(MatchKind kind) {
    if (ended_) return;
    destroy(kind == MatchKind::OnePlayer ? controls_ : controls2_);
    showStartUp();
    if (kind == MatchKind::OnePlayer) leaveUnseenMatch();
}

// Choosing an opponent starts the one-player match unseen, behind the controls screen. Leaving
// that screen without starting leaves the match as a player leaves one (reset, paused, hidden),
// so that it neither counts the shared clock down under another match nor brings a result
// nobody played for. A match whose own result has come is left already.
void ScreenFlow::leaveUnseenMatch() {
    if (player1_ && player1_->isHidden() && !player1_->state().paused) player1_->leave();
}

void ScreenFlow::chooseOpponent(int index) {
    if (ended_) return;
    // The brain reads the choice from now on. A portrait can be pressed by assistive technology,
    // with no input event to bring the ticks up to this instant.
    context_.scheduler.catchUp();
    // The first choice creates the one-player window, hidden, and its unseen match starts.
    matchWindow(MatchKind::OnePlayer)->setOpponent(index);
    destroy(selectPlayer_);
    ControlsWindow* w = controls(MatchKind::OnePlayer);
    w->setWindowModality(Qt::NonModal);
    present(w);
}

void ScreenFlow::leaveSelection() {
    if (ended_) return;
    destroy(selectPlayer_);
    showStartUp();
}

void ScreenFlow::showStartUpForExit() {
    // While the opponent selection is open every way out of it shows a screen of its own (the
    // one-player controls or the start-up screen), so a match that ends unseen behind it leaves
    // the screens alone instead of bringing the start-up screen up beside a modal one.
    if (selectPlayer_ && selectPlayer_->isVisible()) return;
    showStartUp();
}

void ScreenFlow::exitMatch(MatchWindow* window) {
    if (ended_) return;
    showStartUpForExit();
    window->leave();
    renewStartUpCaption();
}

// The start-up screen comes back while the match window, of the same caption, is still shown; a
// window manager that tells windows of one program apart by their captions (KWin: "Kestrova
// Soccer <2>") reads the start-up screen's again once it has let the match window go, a moment on.
void ScreenFlow::renewStartUpCaption() {
    if (!startUp_ || !startUp_->isVisible()) return;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("wayland")) return;  // no window manager
    // The window manager reads a caption when it hears of the change, so one that is back as it
    // was by then changes nothing. The caption with the invisible mark stands for a tenth of a
    // second.
    QTimer::singleShot(kCaptionRenewalMs, startUp_, [window = startUp_.data()] {
        const QString caption = window->windowTitle();
        window->setWindowTitle(caption + kInvisibleMark);
        QTimer::singleShot(100, window, [window, caption] { window->setWindowTitle(caption); });
    });
}

// The result box is modal and stays open while the event loop runs on, inside the clock's tick
// that ended the match: the window may be closed and deleted meanwhile, and the match is over
// all the same.
void ScreenFlow::showResult(MatchWindow* window, const QString& text) {
    QPointer<MatchWindow> match(window);
    // The result is shown where the player will see it: over its match window, which comes back if
    // it was minimised and to the front if it was behind another program or on another workspace
    // (where the window manager does not let it take the focus, it draws the player's attention
    // to it). A match nobody sees (behind its controls screen) shows it on its own. So does every
    // match on Wayland, which neither tells a program that its window is minimised nor lets it
    // bring the window back: a box over a minimised window would be hidden with it, and the game
    // would wait for an OK nobody can see; a box of its own is shown where the desktop puts a new
    // window.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    QWidget* over = window->isVisible() && !wayland ? window : nullptr;
    if (window->isVisible()) {
        if (window->isMinimized()) window->showNormal();
        window->raise();
        window->activateWindow();
        QApplication::alert(window);
    }
    //: The title of the message box that tells a match's result.
    QString title = QCoreApplication::translate("Result", "Kestrova Soccer");
    // KWin numbers a window whose caption another window of the program carries ("Kestrova
    // Soccer <2>", cut short on the box's narrow title bar); on its desktop the box's caption ends
    // in a mark that draws nothing, so that it reads as the match window's without being the same.
    if (window->isVisible() && window->windowTitle() == title && desktopNumbersAlikeCaptions()) title += kInvisibleMark;
    context_.messageBox.warning(over, title, text);
    if (ended_) return;
    // What follows takes effect as the box closes.
    context_.scheduler.catchUp();
    showStartUpForExit();
    if (match) match->leave();
    renewStartUpCaption();
}

void ScreenFlow::windowClosed(QWidget* window) {
    if (ended_) return;
    if (window == startUp_) {
        endProgram();
        return;
    }
    // Any other screen closed with its close box is destroyed, and the start-up screen comes back
    // so that the program never runs on with no window to show for it.
    if (window == selectPlayer_) destroy(selectPlayer_);
    const bool oneControls = window == controls_;
    if (oneControls) destroy(controls_);
    if (window == controls2_) destroy(controls2_);
    for (QPointer<MatchWindow>* match : {&player1_, &player2_}) {
        if (window != *match) continue;
        // Its match ends now, not when the window is deleted: no tick of it runs meanwhile.
        (*match)->retire();
        destroy(*match);
    }
    showStartUp();
    if (oneControls) leaveUnseenMatch();
}

bool ScreenFlow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            const bool fromElsewhere = lastActive_ != widget;
            lastActive_ = widget;
            // Focus that comes back from another program is no activation; a first show, or a
            // switch from another of our windows, is.
            if (fromElsewhere && widget->isVisible() && !ended_ && (widget == player1_ || widget == player2_)) {
                // New Game takes effect at the instant of the activation, after the ticks due by then.
                context_.scheduler.catchUp();
                static_cast<MatchWindow*>(widget)->activated();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrova::screens
