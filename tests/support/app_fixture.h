#pragma once
// The whole program on the virtual clock, with a message box that records what it is shown.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "match_window/match_window.h"
#include "opponent/roster.h"
#include "platform/message_box.h"
#include "platform/program_context.h"
#include "screens/controls_window.h"
#include "screens/screen_flow.h"
#include "screens/select_player_window.h"
#include "screens/start_up_window.h"
#include "timing/clock_random.h"
#include "timing/virtual_clock.h"

namespace kestrova::test {

// A key pressed or released, sent straight to a widget: no shortcuts offered it first, no
// timestamp (systemKey() below delivers it as the window system does).
inline void key(QWidget* w, Qt::Key k, bool press, bool autoRepeat = false) {
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, k, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(w, &event);
}

// A key event the way the window system delivers it: to the window that has the keyboard focus,
// with the window system's timestamp; a press is offered to the shortcuts (menu accelerators)
// first. Returns false if no window of ours has the focus.
inline bool systemKey(QEvent::Type type, Qt::Key k, quint64 timestamp, bool autoRepeat = false) {
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) return false;
    if (type == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(window, timestamp, k, Qt::NoModifier, QString(), autoRepeat)) {
        return true;
    }
    QKeyEvent event(type, k, Qt::NoModifier, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(window, &event);
    return true;
}

class RecordingMessageBox : public platform::MessageBox {
public:
    void warning(QWidget* parent, const QString& title, const QString& text) override {
        parents.append(parent);
        titles.append(title);
        texts.append(text);
        if (whileOpen) whileOpen();
    }
    QList<QPointer<QWidget>> parents;  // the window each box was shown over, or null
    QStringList titles;
    QStringList texts;
    std::function<void()> whileOpen;  // runs while the box is "open"
};

// The program on a scheduler of the given kind; App runs it on the virtual clock.
template <typename Clock>
struct BasicApp {
    Clock clock;
    timing::ClockRandom random{clock, 12345};
    RecordingMessageBox messageBox;
    platform::ProgramContext context;
    int quits = 0;
    screens::ScreenFlow flow{context, [this] { ++quits; }};

    // With `box`, the program shows its results there instead of recording them.
    explicit BasicApp(platform::MessageBox* box = nullptr) : context{clock, random, box ? *box : messageBox, {}} {
        static const bool quiet = [] {
            previousHandler() = qInstallMessageHandler(quietOffscreen);
            return true;
        }();
        (void)quiet;
        flow.start();
        settle();
    }

    // The offscreen platform cannot raise windows nor pass on their size hints, and says so on
    // every show; nothing else is hidden.
    static QtMessageHandler& previousHandler() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains(QLatin1String("does not support raise()")) ||
            message.contains(QLatin1String("does not support propagateSizeHints()"))) {
            return;
        }
        if (previousHandler()) previousHandler()(type, context, message);
    }

    // Lets deferred deletions and window-system events (activation) through; no time passes.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    void advance(std::int64_t ms) { clock.advance(ms); }

    match_window::MatchWindow* player1() const { return flow.existingMatchWindow(MatchKind::OnePlayer); }
    match_window::MatchWindow* player2() const { return flow.existingMatchWindow(MatchKind::TwoPlayer); }

    static void click(QWidget* window, const char* name) {
        auto* w = window->findChild<QWidget*>(name);
        QVERIFY2(w, name);
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }

    static QString text(QWidget* window, const char* name) {
        auto* label = window->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }

    // Start-up screen -> 2 Player Game -> Start Game: the two-player match runs.
    match_window::MatchWindow* startTwoPlayer() {
        click(flow.startUp(), "cmd2Player");
        click(flow.controls(MatchKind::TwoPlayer), "cmdStartGame");
        return player2();
    }

    // Start-up screen -> 1 Player Game -> portrait -> one-player controls (match window hidden).
    void chooseOpponent(int index) {
        click(flow.startUp(), "cmd1Player");
        screens::SelectPlayerWindow* select = flow.existingSelectPlayer();
        QVERIFY(select);
        QTest::mouseClick(select->portrait(index), Qt::LeftButton);
        settle();
    }

    match_window::MatchWindow* startOnePlayer(int index) {
        chooseOpponent(index);
        click(flow.controls(MatchKind::OnePlayer), "cmdStartGame");
        return player1();
    }
};

using App = BasicApp<timing::VirtualClock>;

}  // namespace kestrova::test
