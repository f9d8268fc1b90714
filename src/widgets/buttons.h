#pragma once
// The screens' buttons: push buttons with a text, and pictures that act on a click.
#include <QAbstractButton>
#include <QPushButton>
#include <QString>

#include "pictures.h"

namespace kestrova::widgets {

// A push button that also answers Enter and Return while it has the focus, and passes Esc on
// to its window.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Draws with the one palette object kept for the button's colours (see buttons.cpp).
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

}  // namespace kestrova::widgets
