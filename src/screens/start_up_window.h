#pragma once
#include <QWidget>

#include "widgets/zoom.h"

namespace kestrova::screens {

// The start-up screen: one or two players, or EXIT.
//
// It is the program's first window, and it comes up bare: its contents are made as it is shown,
// before its first paint. The window system needs none of them to show the window, while their
// texts take most of the start (the fonts, and Qt's accessibility bridge, which the first text
// calls up to ask the session bus whether assistive technology is on).
class StartUpWindow : public QWidget, public widgets::Zoomable {
    Q_OBJECT
public:
    StartUpWindow();
    void setVisible(bool visible) override;
    void setZoom(double zoom) override;

signals:
    void onePlayerGameAsked();
    void twoPlayerGameAsked();
    // EXIT, or Esc on either button.
    void endAsked();
    // The title bar's close box was used.
    void closeAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void makeContents();

    bool made_ = false;
};

}  // namespace kestrova::screens
