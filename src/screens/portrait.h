#pragma once
// One portrait of the opponent selection's row.
#include <QLabel>

namespace kestrova::screens {

// A portrait of the roster: highlights under the pointer, chooses on any button release.
// Assistive technology sees it as a button named after the opponent, focused while highlighted.
class Portrait : public QLabel {
    Q_OBJECT
public:
    // The portrait of the opponent at `index` (1 to the roster's size), at its place in the row.
    Portrait(QWidget* parent, int index);
    // Makes portraits buttons to assistive technology; once, before the first portrait is made.
    static void installAccessibleInterface();
    int index() const { return index_; }
    bool highlighted() const { return frameShape() != QFrame::NoFrame; }
    // Highlighted: a frame, the portrait raised over its neighbours and grown to its highlighted
    // height, which it keeps once the highlight moves on (the picture is not stretched); assistive
    // technology hears that it has the focus. Not highlighted: no frame.
    void setHighlighted(bool highlighted);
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

}  // namespace kestrova::screens
