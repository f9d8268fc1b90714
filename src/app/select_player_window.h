#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

#include "zoom.h"

namespace kestrova::app {

// One portrait of the roster: highlights under the pointer, chooses on any button release.
// Assistive technology sees it as a button named after the opponent, focused while highlighted.
class Portrait : public QLabel {
    Q_OBJECT
public:
    Portrait(QWidget* parent, int index);
    // Makes portraits buttons to assistive technology; once, before the first portrait is made.
    static void installAccessibleInterface();
    int index() const { return index_; }
    bool highlighted() const { return frameShape() != QFrame::NoFrame; }
    // Chooses this opponent, as a click does (also the button's accessible press action).
    void choose();

signals:
    void hovered(int index);
    void chosen(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
};

// The opponent selection: a row of five portraits with names. The pointer or the keyboard moves
// the highlight (arrows and Tab, both ways round the row); a click, Return or Space chooses.
class SelectPlayerWindow : public QWidget, public Zoomable {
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

    std::array<Portrait*, 5> portraits_{};
    std::array<QLabel*, 5> names_{};
};

}  // namespace kestrova::app
