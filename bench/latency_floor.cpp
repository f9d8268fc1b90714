// What a key press costs any Qt Widgets program before its picture reaches the X server: a green
// window of the match window's size with a blue square where Blue stands, which moves one
// lattice step (16 px) at once on each Left or Right press, and is painted by Qt as soon as the
// press has been handled. latency.py times it with window_probe as it times the game. It runs Qt
// as the game does (no X shared memory, Qt's own event loop) and says which refresh rate Qt
// reads from the screen.
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cstdio>

namespace {

class Floor : public QWidget {
public:
    Floor() {
        setWindowTitle(QStringLiteral("Latency floor"));
        setFixedSize(792, 553);
        setAutoFillBackground(true);
        setPalette(QPalette(QColor(0, 128, 0)));
        piece_ = new QWidget(this);
        piece_->setAutoFillBackground(true);
        piece_->setPalette(QPalette(QColor(0, 0, 255)));
        piece_->setGeometry(728, 264, 33, 33);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_Right ? 16 : event->key() == Qt::Key_Left ? -16 : 0;
        if (step) piece_->move(piece_->x() + step, piece_->y());
    }

private:
    QWidget* piece_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    std::fprintf(stderr, "latency_floor: screen refresh %.2f Hz\n", QGuiApplication::primaryScreen()->refreshRate());
    std::fflush(stderr);
    Floor window;
    window.show();
    return app.exec();
}
