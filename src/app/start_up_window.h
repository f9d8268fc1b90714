#pragma once
#include <QWidget>

namespace kestrova::app {

class ScreenFlow;

// The start-up screen: one or two players, or EXIT.
class StartUpWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartUpWindow(ScreenFlow& flow);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ScreenFlow& flow_;
};

}  // namespace kestrova::app
