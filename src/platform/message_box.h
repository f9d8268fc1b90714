#pragma once
// Shows a modal message and returns once the user has closed it. Tests replace it.
#include <QString>

class QWidget;

namespace kestrova::platform {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // A warning box with one OK button; the event loop keeps running while it is open.
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
};

class QtMessageBox : public MessageBox {
public:
    void warning(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace kestrova::platform
