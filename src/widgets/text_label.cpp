/*
 * Labels are made and fitted by free functions that choose a face, set the text and then size the
 * label, since the size follows from both. Painting and size hints of plain texts share one small
 * cache per label, filled on demand; other content goes to QLabel's own code.
 */
#include "text_label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include "fonts.h"
#include "twips.h"

namespace kestrova::widgets {

// Each condition rules out something that the short path in paintEvent leaves out, such as a
// frame, margins, wrapping, a pixmap or markup.
bool TextLabel::plainLine() const {
    return textFormat() != Qt::RichText && !wordWrap() && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
           contentsMargins().isNull() && pixmap().isNull() && !Qt::mightBeRichText(text());
}

TextLabel::LaidOut& TextLabel::laidOut() const {
    // The count is checked before inserting, so up to 17 texts are held before all are dropped.
    // The reference returned is good only until the next call, which may clear or insert.
    if (laidOutFont_ != font() || laidOutAlignment_ != alignment() || laidOut_.size() > 16) {
        laidOut_.clear();
        laidOutFont_ = font();
        laidOutAlignment_ = alignment();
    }
    auto it = laidOut_.find(text());
    if (it == laidOut_.end()) {
        LaidOut entry;
        entry.text.setTextFormat(Qt::PlainText);
        entry.text.setText(text());
        entry.text.prepare(QTransform(), font());
        const QFontMetricsF metrics(font());
        entry.size = QSizeF(metrics.horizontalAdvance(text()), metrics.height());
        it = laidOut_.insert(text(), entry);
    }
    return *it;
}

QSize TextLabel::sizeHint() const {
    if (!plainLine()) return QLabel::sizeHint();
    LaidOut& entry = laidOut();
    // A new entry's hint is an invalid QSize, so QLabel is asked once per text, until a change of
    // font or alignment clears the entry.
    if (!entry.hint.isValid()) entry.hint = QLabel::sizeHint();
    return entry.hint;
}

void TextLabel::paintEvent(QPaintEvent* event) {
    if (!plainLine()) {
        QLabel::paintEvent(event);
        return;
    }
    const LaidOut& entry = laidOut();
    // Placed in the contents as QStyle::drawItemText places one line of text.
    const QRectF box = contentsRect();
    const QSizeF size = entry.size;
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    QPointF at = box.topLeft();
    // In a box 100 wide, a text 60 wide starts 40 in when right-aligned, 20 when centred.
    if (align & Qt::AlignRight) at.rx() += box.width() - size.width();
    else if (align & Qt::AlignHCenter) at.rx() += (box.width() - size.width()) / 2;
    if (align & Qt::AlignBottom) at.ry() += box.height() - size.height();
    else if (align & Qt::AlignVCenter) at.ry() += (box.height() - size.height()) / 2;
    QPainter p(this);
    p.setFont(font());
    p.setPen(QPen(palette().brush(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()), 0));
    p.drawStaticText(at, entry.text);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int xTwips, int yTwips, const QFont& font,
                  const QColor& colour, Qt::Alignment align, const QString& designText) {
    auto* label = new TextLabel(parent);
    label->setObjectName(name);
    label->setFont(zoomed(font, parent));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setAlignment(align | Qt::AlignVCenter);
    label->move(px(parent, xTwips, yTwips));
    // The design's place of the text: its left edge, centre or right edge as the label is aligned.
    const bool designed = !designText.isEmpty() && designText != text && (align & (Qt::AlignHCenter | Qt::AlignRight));
    int anchor = 0;
    // The design text is set only to measure its anchor: centred, at x 100 and 80 wide, it gives
    // 140, and a text 120 wide then moves to x 80.
    if (designed) {
        label->setText(designText);
        label->adjustSize();
        anchor = (align & Qt::AlignRight) ? label->x() + label->width() : label->x() + label->width() / 2;
    }
    const QFont named = label->font();
    label->setFont(inOneFace(named, text));
    label->setText(text);
    label->adjustSize();
    if (designed) {
        label->move((align & Qt::AlignRight) ? anchor - label->width() : anchor - label->width() / 2, label->y());
    }
    // A face standing in for the named one writes on the line the named face would write on.
    label->move(label->x(), label->y() + QFontMetrics(named).ascent() - label->fontMetrics().ascent());
    return label;
}

void fitToText(QLabel* label, int rightEdge) {
    label->setFont(inOneFace(label->font(), label->text()));
    label->adjustSize();
    if (rightEdge >= 0) label->move(rightEdge - label->width(), label->y());
}

void setLabelText(QLabel* label, const QString& text, int rightEdge) {
    // An unchanged text returns early, so a label given its text while hidden needs fitToText
    // itself; setting the same text again would not size it.
    if (label->text() == text) return;
    label->setText(text);
    if (!label->isHidden()) fitToText(label, rightEdge);
}

}  // namespace kestrova::widgets
