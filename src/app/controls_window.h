#pragma once
#include <QWidget>

#include "match/match_state.h"

namespace kestrova::app {

class ScreenFlow;

// The controls help screen of a one-player (frmControls) or two-player (frmControls2) game.
class ControlsWindow : public QWidget {
    Q_OBJECT
public:
    ControlsWindow(ScreenFlow& flow, MatchKind kind);
    MatchKind kind() const { return kind_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildOnePlayer();
    void buildTwoPlayer();

    ScreenFlow& flow_;
    MatchKind kind_;
    int labelCount_ = 0;
};

}  // namespace kestrova::app
