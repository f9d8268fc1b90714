#include "start_up_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "fonts.h"
#include "twips.h"
#include "widgets.h"

namespace kestrova::app {

StartUpWindow::StartUpWindow() : QWidget(nullptr) {
    setUpScreen(this, "frmStartUp", "Kestrova Soccer", colour::black, 3165, 3195);
}

void StartUpWindow::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible && !made_) makeContents();
}

void StartUpWindow::makeContents() {
    made_ = true;
    // The two title lines share one centre line; fixing their widths keeps them centred over the
    // ball whatever the width of the installed face.
    makeLabel(this, "Label1", "Kestrova", 756, 120, comicFont(13.5), colour::yellow, Qt::AlignHCenter)
        ->setFixedWidth(px(1776));
    makeLabel(this, "Label2", "Soccer", 852, 480, comicFont(24), colour::yellow, Qt::AlignHCenter)
        ->setFixedWidth(px(1584));
    makePicture(this, "Image2", ":/ball.svg", 1320, 1200, 492, 492, "Soccer ball");
    auto* one = new PushButton(this, "cmd1Player", "1 Player Game", 840, 1920, 1452, 324);
    auto* two = new PushButton(this, "cmd2Player", "2 Player Game", 840, 2520, 1452, 324);
    auto* end = new PictureButton(this, "imgEnd", ":/exit.svg", 2400, 2880, 768, 360, "EXIT");
    connect(one, &QPushButton::clicked, this, [this] {
        if (takesInput(this)) emit onePlayerGameAsked();
    });
    connect(two, &QPushButton::clicked, this, [this] {
        if (takesInput(this)) emit twoPlayerGameAsked();
    });
    connect(end, &QAbstractButton::clicked, this, [this] {
        if (takesInput(this)) emit endAsked();
    });
    setTabOrder(one, two);
    // Made on a window that is already shown, they are shown themselves.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
    one->setFocus();
}

void StartUpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWidget* first = findChild<QWidget*>("cmd1Player"); first && !focusWidget()) first->setFocus();
}

void StartUpWindow::keyPressEvent(QKeyEvent* event) {
    // Esc reaches the window from either button, the only controls that take the focus.
    if (event->key() == Qt::Key_Escape) {
        emit endAsked();
        return;
    }
    // The buttons move the focus with Left and Right themselves; Up and Down do the same here,
    // so the buttons, one above the other, can be walked with the keys that point that way.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    }
    QWidget::keyPressEvent(event);
}

void StartUpWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeAsked();
}

}  // namespace kestrova::app
