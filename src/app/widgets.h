#pragma once
// Small building blocks shared by the screens.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStaticText>
#include <QString>

class QWidget;

namespace kestrova::app {

// Window flags of a fixed-size screen with a close box and, if asked, a minimise box.
Qt::WindowFlags fixedWindowFlags(bool minimiseBox);

// Common set-up of a top-level screen: name, caption, background colour and a fixed
// client area in twips, centred on the screen.
void setUpScreen(QWidget* window, const QString& name, const QString& caption, const QColor& background,
                 int clientWidthTwips, int clientHeightTwips, bool minimiseBox = false);

// A plain-text label that keeps its text laid out between paints and paints it as QLabel does:
// labels on the pitch are repainted whenever a piece passes over them, up to 100 times a second.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText laidOut_;
    QFont laidOutFont_;
    QSizeF laidOutSize_;  // the text's advance and line height: measuring shapes the text again
};

// Places a top-level window on its screen: centred in the available area if the whole window,
// frame and menu bar included, fits there, else at the area's top-left corner so that its title
// bar and menu stay within reach. Call it before the window is first shown.
void placeOnScreen(QWidget* window);

// A label placed at (x, y) twips and sized to its text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int xTwips, int yTwips,
                  const QFont& font, const QColor& colour, Qt::Alignment align = Qt::AlignLeft);

// A picture from our resources stretched to the given box (twips).
QLabel* makePicture(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                    const QString& accessibleName);

// The picture of a resource rendered at `size` pixels (device-pixel aware).
QPixmap renderSvg(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// A push button that also answers Enter and Return while it has the focus, and passes Esc on
// to its window.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kestrova::app

namespace kestrova::app {

// A picture that acts on a click (press and release over it). It takes no keyboard focus, but
// assistive technology sees it as a button with the given name.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                  const QString& accessibleName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
};

}  // namespace kestrova::app
