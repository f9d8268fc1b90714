// What any Qt Widgets program pays for what the game cannot avoid: an empty window of the match
// window's size, run as the game runs Qt (its own event loop, no X shared memory). idle_cost.py
// holds keys down in it, to show what X11's key repeat costs a Qt program on its own.
//
// With --ball, a ball crosses it as the game's does: a 32-pixel picture with a transparent
// surround, moved one lattice step (16 pixels) by a timer every 40 ms over a green ground, back
// and forth. That is the least a Qt Widgets program can do to show the game's moving ball.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Ball : public QWidget {
public:
    explicit Ball(QWidget* parent) : QWidget(parent), picture_(QSize(32, 32) * parent->devicePixelRatioF()) {
        resize(32, 32);
        picture_.setDevicePixelRatio(parent->devicePixelRatioF());
        picture_.fill(Qt::transparent);
        QPainter p(&picture_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.setPen(Qt::black);
        p.drawEllipse(QRectF(0.5, 0.5, 31, 31));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    const bool ball = app.arguments().contains(QStringLiteral("--ball"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt floor"));
    window.resize(792, 553);
    QTimer steps;
    if (ball) {
        QPalette green = window.palette();
        green.setColor(QPalette::Window, QColor(0, 128, 0));
        window.setPalette(green);
        window.setAutoFillBackground(true);
        auto* piece = new Ball(&window);
        piece->move(16, 260);
        QObject::connect(&steps, &QTimer::timeout, [piece, step = 16]() mutable {
            if (piece->x() + step < 0 || piece->x() + step + piece->width() > piece->parentWidget()->width()) {
                step = -step;
            }
            piece->move(piece->x() + step, piece->y());
        });
        steps.setTimerType(Qt::PreciseTimer);
        steps.start(40);
    }
    window.show();
    return app.exec();
}
