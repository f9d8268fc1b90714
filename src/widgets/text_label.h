#pragma once
// The screens' text labels: placed in twips, sized to their text, painted from texts laid out once.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QStaticText>
#include <QString>

namespace kestrova::widgets {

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

// A label placed at (x, y) twips and sized to its text. A centred or right-aligned label made for
// `designText` (the English its place was designed for) keeps that text's centre or right edge
// whatever its own text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int xTwips, int yTwips, const QFont& font,
                  const QColor& colour, Qt::Alignment align = Qt::AlignLeft, const QString& designText = {});

// Sets a label's text, draws it in one face (fonts.h) and sizes it to the text; a right-aligned
// label keeps its right edge (-1: none kept). A label hidden on purpose (the bearing, whose text
// changes with nearly every step) is given its face and size when it is shown (fitToText).
void setLabelText(QLabel* label, const QString& text, int rightEdge = -1);

// Sizes a label to its text, in one face; a right-aligned label keeps its right edge.
void fitToText(QLabel* label, int rightEdge = -1);

}  // namespace kestrova::widgets
