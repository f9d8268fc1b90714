#include "menu_bar.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kestrova::widgets {
namespace {

// The application's style, but for the menu bar's keyboard navigation: with it off, the menu bar
// neither arms itself on a lone Alt nor takes the focus when a menu is closed with Esc.
class NoMenuBarNavigation : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void keepKeysFromMenuBar(QMenuBar* bar) {
    // Over a style of the application's kind (the one -style names, say); Qt's default where that
    // cannot be made again by its name.
    auto* style = new NoMenuBarNavigation(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(bar);
    bar->setStyle(style);
}

}  // namespace kestrova::widgets
