#include "message_box.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kestrova::platform {
namespace {

// The application's style, with one warning icon kept for the program's life. Some Qt versions
// (6.8) make the icon anew from its files for every box, and file each one's picture in the
// program-wide pixmap cache under a name no later box asks for: 9 KB more memory at every result.
// A kept icon's pictures are found again.
class KeptWarningIcon : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which != SP_MessageBoxWarning) return QProxyStyle::standardIcon(which, option, widget);
        if (warning_.isNull()) warning_ = QProxyStyle::standardIcon(which, option, widget);
        return warning_;
    }

    // One for the application, made on first use and ended with it; none where the application's
    // style cannot be made again by its name.
    static QStyle* forApplication() {
        static QPointer<KeptWarningIcon> kept;
        if (!kept) {
            QStyle* same = QStyleFactory::create(QApplication::style()->name());
            if (!same) return nullptr;
            kept = new KeptWarningIcon(same);
            kept->setParent(qApp);
        }
        return kept;
    }

private:
    mutable QIcon warning_;
};

// Wide enough for its title to stand whole in a window manager's title bar, beside the window's
// icon and three boxes (KWin's Breeze, openbox): the width of the title in bold, and six times the
// height of a line for the rest. A box narrower than that keeps the width its message gives it.
int widthForTitle(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

}  // namespace

void QtMessageBox::warning(QWidget* parent, const QString& title, const QString& text) {
    // On the heap: if the parent is destroyed while the box is open, the box goes with it and
    // exec() returns; the pointer then reads null and nothing is freed twice.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    if (QStyle* style = KeptWarningIcon::forApplication()) box->setStyle(style);
    box->setIcon(QMessageBox::Warning);
    box->setObjectName("resultMessage");
    // The box sizes itself to what its layout needs at least: a blank as wide as the title bar
    // should be, in the row of the OK button.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(widthForTitle(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount() - 1, 0, 1, grid->columnCount());
    }
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    delete box;
}

}  // namespace kestrova::platform
