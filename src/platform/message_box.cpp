#include "message_box.h"

#include <QMessageBox>
#include <QPointer>

namespace kestrova::platform {

void QtMessageBox::warning(QWidget* parent, const QString& title, const QString& text) {
    // On the heap: if the parent is destroyed while the box is open, the box goes with it and
    // exec() returns; the pointer then reads null and nothing is freed twice.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setObjectName("resultMessage");
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    delete box;
}

}  // namespace kestrova::platform
