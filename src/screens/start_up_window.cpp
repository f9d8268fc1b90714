#include "start_up_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

#include "widgets/buttons.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/input_guard.h"
#include "widgets/pictures.h"
#include "widgets/placement.h"
#include "widgets/text_label.h"
#include "widgets/twips.h"
#include "widgets/window_setup.h"

namespace kestrova::screens {
namespace {

using namespace widgets;

// The window's client area, in twips.
constexpr int kWidth = 3165;
constexpr int kHeight = 3195;
}  // namespace

StartUpWindow::StartUpWindow() : QWidget(nullptr) {
    //: The start-up screen's window title, in the title bar of a window 211 px wide: about 169 px
    //: beside the close box in GNOME's title font (Cantarell Bold 11 pt).
    setUpScreen(this, "frmStartUp", QCoreApplication::translate("StartUp", "Kestrova Soccer"), colour::black, kWidth,
                kHeight);
}

void StartUpWindow::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible && !made_) makeContents();
}

void StartUpWindow::setZoom(double zoom) {
    rebuildAtZoom(this, zoom, [this] {
        setFixedSize(pxSize(this, kWidth, kHeight));
        // Contents not made yet are made at the zoom when the screen is first shown.
        if (made_) makeContents();
    });
}

void StartUpWindow::makeContents() {
    made_ = true;
    // The two title lines share one centre line; fixing their widths keeps them centred over the
    // ball whatever the width of the installed face, and a longer word (a translation) grows
    // around that centre.
    auto title = [this](const char* name, const QString& text, int x, int y, double points, int widthTwips) {
        QLabel* label = makeLabel(this, name, text, x, y, comicFont(points), colour::yellow, Qt::AlignHCenter);
        const int textWidth = label->width();
        label->setFixedWidth(px(this, widthTwips));
        widenAroundCentre(label, textWidth);
    };
    title("Label1", QStringLiteral("Kestrova"), 756, 120, 13.5, 1776);
    //: The start-up screen's big yellow word under "Kestrova" (24 pt Comic bold): about 106 px; a
    //: longer word grows around the centre, up to the window's 211 px.
    title("Label2", QCoreApplication::translate("StartUp", "Soccer"), 852, 480, 24, 1584);
    //: Read by screen readers only: the ball picture on the start-up screen, read right after the
    //: word above. Name the ball itself, not the sport, so that one word is not read twice.
    makePicture(this, "Image2", ":/ball.svg", 1320, 1200, 492, 492,
                QCoreApplication::translate("StartUp", "Soccer ball"));
    //: Start-up screen button that opens the row of computer opponents: about 97 px; a longer
    //: text widens the button around its centre, up to the window's 211 px.
    auto* one = new PushButton(this, "cmd1Player", QCoreApplication::translate("StartUp", "1 Player Game"), 840, 1920,
                               1452, 324);
    //: Start-up screen button that shows the keys for two players at one keyboard: about 97 px;
    //: a longer text widens the button around its centre, up to the window's 211 px.
    auto* two = new PushButton(this, "cmd2Player", QCoreApplication::translate("StartUp", "2 Player Game"), 840, 2520,
                               1452, 324);
    // The word EXIT in white capitals on a red field: ours in English, another language's word
    // drawn in its place.
    //: The start-up screen's red button that ends the game: one word in white capitals drawn to
    //: fill a 51 x 24 px field, so a short word reads best. The word of the File menu's Exit.
    auto* end = new PictureButton(this, "imgEnd", ":/exit.svg", 2400, 2880, 768, 360,
                                  QCoreApplication::translate("StartUp", "EXIT"), QStringLiteral("EXIT"));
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

}  // namespace kestrova::screens
