#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

#include "opponent/roster.h"
#include "portrait.h"
#include "widgets/zoom.h"

namespace kestrova::screens {

// The opponent selection: a row of portraits with names, one for each opponent of the roster.
// The pointer or the keyboard moves the highlight (arrows and Tab, both ways round the row); a
// click, Return or Space chooses.
class SelectPlayerWindow : public QWidget, public widgets::Zoomable {
    Q_OBJECT
public:
    SelectPlayerWindow();
    void setZoom(double zoom) override;

    Portrait* portrait(int index) const { return portraits_.at(static_cast<std::size_t>(index - 1)); }
    QString name(int index) const;
    void highlight(int index);
    // The highlighted portrait's index, 0 while none is.
    int highlighted() const;

signals:
    void opponentChosen(int index);
    // Esc.
    void leaveAsked();
    // The title bar's close box was used.
    void closeAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab: no control takes the focus here, so they move the highlight instead.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    // Highlights the next portrait round the row (the first or last while none is highlighted).
    void step(bool forward);

    std::array<Portrait*, roster::kSize> portraits_{};
    std::array<QLabel*, roster::kSize> names_{};
};

}  // namespace kestrova::screens
