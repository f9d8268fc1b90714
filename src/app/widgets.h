#pragma once
// Small building blocks shared by the screens.
#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QStaticText>
#include <QString>
#include <functional>

class QWidget;

namespace kestrova::app {

// Window flags of a fixed-size screen with a close box and, if asked, a minimise box.
Qt::WindowFlags fixedWindowFlags(bool minimiseBox);

// Common set-up of a top-level screen: name, caption, background colour and a fixed
// client area in twips, centred on the screen.
void setUpScreen(QWidget* window, const QString& name, const QString& caption, const QColor& background,
                 int clientWidthTwips, int clientHeightTwips, bool minimiseBox = false);

// A plain-text label that keeps its texts laid out and measured, and paints them as QLabel does:
// labels on the pitch are repainted whenever a piece passes over them, and the bearing's label
// takes one of a few texts at nearly every step.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct LaidOut {
        QStaticText text;
        QSizeF size;  // the text's advance and line height: measuring shapes the text again
        QSize hint;   // QLabel's size hint for the text, once asked for
    };
    // Whether the label paints one plain line of text with nothing around it.
    bool plainLine() const;
    LaidOut& laidOut() const;

    mutable QHash<QString, LaidOut> laidOut_;  // the last few texts, in the font and alignment below
    mutable QFont laidOutFont_;
    mutable Qt::Alignment laidOutAlignment_;
};

// A window that can be drawn at another zoom (twips.h): it makes its contents anew at it.
class Zoomable {
public:
    virtual ~Zoomable() = default;
    virtual void setZoom(double zoom) = 0;
};

// Records a window's zoom, which zoomOf() reads for its contents.
void setZoomProperty(QWidget* window, double zoom);

// Makes a screen's contents anew at another zoom: its controls go, `build` makes them again at the
// zoom, and on a screen already shown they are shown too. Nothing happens at the zoom it has.
void rebuildAtZoom(QWidget* window, double zoom, const std::function<void()>& build);

// Where a window, frame and all, does not fit the available area of its screen as designed, it is
// drawn at the largest zoom below 1, to the hundredth, at which it does: pitch, pieces, texts and
// menu, crisp. Where it fits, its zoom is 1. Then it is placed as placeOnScreen() places it.
void fitToScreen(QWidget* window, Zoomable& zoomable);

// Places a top-level window on its screen: centred in the available area if the whole window,
// frame and menu bar included, fits there, else at the area's top-left corner so that its title
// bar and menu stay within reach. Call it before the window is first shown.
void placeOnScreen(QWidget* window);

// Whether the controls of `widget`'s window may act now: the window is on the screen and no modal
// window stands over it. Pointer and keys reach no other window; assistive technology can press
// a control anywhere, so a screen checks this before it acts on a press.
bool takesInput(const QWidget* widget);

// A label placed at (x, y) twips and sized to its text. A centred or right-aligned label made for
// `designText` (the English its place was designed for) keeps that text's centre or right edge
// whatever its own text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int xTwips, int yTwips, const QFont& font,
                  const QColor& colour, Qt::Alignment align = Qt::AlignLeft, const QString& designText = {});

// Widens a widget to `width` pixels around its centre, if it is narrower: a translation longer
// than the text a fixed place was made for.
void widenAroundCentre(QWidget* widget, int width);

// A picture from our resources stretched to the given box (twips).
QLabel* makePicture(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                    const QString& accessibleName);

// The picture of a resource rendered at `size` pixels (device-pixel aware).
QPixmap renderSvg(const QString& resource, QSize size, qreal devicePixelRatio = 1.0);

// A picture of our resources, drawn at a widget's size and pixel ratio when the widget is first
// painted, and kept until either changes: a screen comes up without waiting for its pictures.
class SvgPicture {
public:
    explicit SvgPicture(QString resource) : resource_(std::move(resource)) {}
    const QPixmap& drawnFor(const QWidget* widget);

private:
    QString resource_;
    QPixmap pixmap_;
};

// A push button that also answers Enter and Return while it has the focus, and passes Esc on
// to its window.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Draws with the one palette object kept for the button's colours (see widgets.cpp).
    void initStyleOption(QStyleOptionButton* option) const override;
};

// A picture that acts on a click (press and release over it). It takes no keyboard focus, but
// assistive technology sees it as a button with the given name.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    // `pictureWord` is a word the picture itself shows (in English), white on a red field: where
    // the accessible name (its translation) differs, the name is drawn in its place.
    PictureButton(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                  const QString& accessibleName, const QString& pictureWord = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvgPicture picture_;
    bool wordDrawn_ = false;
};

// A picture label that draws its picture from our resources when first painted.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    PictureLabel(QWidget* parent, const QString& resource) : QLabel(parent), picture_(resource) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SvgPicture picture_;
};

}  // namespace kestrova::app
