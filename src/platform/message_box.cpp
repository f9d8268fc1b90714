#include "message_box.h"

#include <QMessageBox>

namespace kestrova::platform {

void QtMessageBox::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setObjectName("resultMessage");
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace kestrova::platform
