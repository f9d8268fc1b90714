// What any Qt Widgets program pays for what the game cannot avoid: an empty window of the match
// window's size, run as the game runs Qt (its own event loop, no X shared memory). idle_cost.py
// holds keys down in it, to show what X11's key repeat costs a Qt program on its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt floor"));
    window.resize(792, 553);
    window.show();
    return app.exec();
}
