#pragma once
#include <QWidget>
#include <utility>
#include <vector>

#include "match/match_state.h"
#include "widgets/zoom.h"

namespace kestrova::screens {

// The controls help screen of a one-player (frmControls) or two-player (frmControls2) game.
class ControlsWindow : public QWidget, public widgets::Zoomable {
    Q_OBJECT
public:
    explicit ControlsWindow(MatchKind kind);
    MatchKind kind() const { return kind_; }
    void setZoom(double zoom) override;

signals:
    void startGameAsked();
    // Esc on Start Game.
    void leaveAsked();
    // The title bar's close box was used.
    void closeAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void buildOnePlayer();
    void buildTwoPlayer();
    void spreadColumns(const std::vector<std::vector<QWidget*>>& columns, QWidget* centred,
                       const std::vector<std::pair<QWidget*, std::size_t>>& headings);

    MatchKind kind_;
    int labelCount_ = 0;
};

}  // namespace kestrova::screens
