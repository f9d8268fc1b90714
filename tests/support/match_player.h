#pragma once
// A player at the keyboard who plays whole matches one after another on the virtual clock, as a
// person would: from the start-up screen into a match (two players, or one against a chosen
// opponent), 95 s of random keys held and let go, the real result box closed with its OK button,
// and back to the start-up screen for the next.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <random>
#include <set>

#include "support/app_fixture.h"

namespace kestrova::test {

class MatchPlayer : public QObject {
public:
    // Plays on `app`, which must show its results in the real box (App(&box)).
    MatchPlayer(App& app, quint64 seed) : app_(app), rng_(seed) { qApp->installEventFilter(this); }
    ~MatchPlayer() override { qApp->removeEventFilter(this); }
    MatchPlayer(const MatchPlayer&) = delete;
    MatchPlayer& operator=(const MatchPlayer&) = delete;

    // One match from the start-up screen back to it: 95 s of virtual time. Against an opponent
    // (1 to 5) it is a one-player match, and Ctrl shows the bearing now and then; with 0 a
    // two-player match. Returns false if the program did not come back to its start-up screen.
    bool play(int opponent = 0) {
        if (opponent > 0) {
            app_.startOnePlayer(opponent);
        } else {
            app_.startTwoPlayer();
        }
        const int boxesBefore = boxesClosed_;
        for (int ms = 0; ms < 95'000; ms += kSliceMs) {
            act(opponent > 0);
            app_.advance(kSliceMs);
        }
        for (Qt::Key k : std::set<Qt::Key>(held_)) send(QEvent::KeyRelease, k);
        held_.clear();
        App::settle();
        const QWidget* start = app_.flow.existingStartUp();
        return boxesClosed_ == boxesBefore + 1 && start && start->isVisible();
    }

    int boxesClosed() const { return boxesClosed_; }

protected:
    // The result box closes as soon as it is up, with a click on its OK button.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                QMetaObject::invokeMethod(
                    this,
                    [this, box = QPointer<QMessageBox>(box)] {
                        if (!box) return;
                        ++boxesClosed_;
                        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kSliceMs = 50;

    int pick(int n) { return static_cast<int>(rng_() % static_cast<quint64>(n)); }

    // Now and then a key goes down or comes up; a held key repeats as the window system repeats it.
    void act(bool onePlayer) {
        static const Qt::Key twoPlayerKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                                Qt::Key_W,  Qt::Key_A,    Qt::Key_S,    Qt::Key_D};
        static const Qt::Key onePlayerKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Control};
        const int roll = pick(100);
        if (roll < 20) {
            const Qt::Key k = onePlayer ? onePlayerKeys[pick(5)] : twoPlayerKeys[pick(8)];
            if (held_.insert(k).second) send(QEvent::KeyPress, k);
        } else if (roll < 35 && !held_.empty()) {
            auto it = held_.begin();
            std::advance(it, pick(static_cast<int>(held_.size())));
            send(QEvent::KeyRelease, *it);
            held_.erase(it);
        } else if (roll < 45 && !held_.empty()) {
            const Qt::Key k = *held_.rbegin();
            send(QEvent::KeyRelease, k, true);
            send(QEvent::KeyPress, k, true);
        }
    }

    void send(QEvent::Type type, Qt::Key k, bool autoRepeat = false) {
        keyTime_ += 1 + static_cast<quint64>(pick(20));
        systemKey(type, k, keyTime_, autoRepeat);
    }

    App& app_;
    std::mt19937_64 rng_;
    std::set<Qt::Key> held_;
    quint64 keyTime_ = 1000;  // the window system's clock, in ms
    int boxesClosed_ = 0;
};

}  // namespace kestrova::test
