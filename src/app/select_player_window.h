#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

namespace kestrova::app {

class ScreenFlow;

// One portrait of the roster: highlights under the pointer, chooses on any button release.
class Portrait : public QLabel {
    Q_OBJECT
public:
    Portrait(QWidget* parent, int index);
    int index() const { return index_; }
    bool highlighted() const { return frameShape() != QFrame::NoFrame; }

signals:
    void hovered(int index);
    void chosen(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
};

// The opponent selection: a row of five portraits with names.
class SelectPlayerWindow : public QWidget {
    Q_OBJECT
public:
    explicit SelectPlayerWindow(ScreenFlow& flow);

    Portrait* portrait(int index) const { return portraits_.at(static_cast<std::size_t>(index - 1)); }
    QString name(int index) const;
    void highlight(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ScreenFlow& flow_;
    std::array<Portrait*, 5> portraits_{};
    std::array<QLabel*, 5> names_{};
};

}  // namespace kestrova::app
