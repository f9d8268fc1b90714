#include "widgets.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fonts.h"
#include "twips.h"

namespace kestrova::app {
namespace {

// Pixels kept clear between a text and the edge of its button, or the next text in a row.
constexpr int kTextMargin = 3;

}  // namespace

double zoomOf(const QWidget* widget) {
    const QVariant zoom = widget->window()->property("kestrovaZoom");
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

QFont zoomed(QFont font, const QWidget* on) {
    const double zoom = zoomOf(on);
    if (zoom == 1.0) return font;
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * zoom);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
    }
    return font;
}

Qt::WindowFlags fixedWindowFlags(bool minimiseBox) {
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (minimiseBox) f |= Qt::WindowMinimizeButtonHint;
    return f;
}

void setUpScreen(QWidget* window, const QString& name, const QString& caption, const QColor& background,
                 int clientWidthTwips, int clientHeightTwips, bool minimiseBox) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    // (Set again on a shown window, the flags would hide it.)
    if (window->windowFlags() != fixedWindowFlags(minimiseBox)) window->setWindowFlags(fixedWindowFlags(minimiseBox));
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, background);
    window->setPalette(pal);
    const QSize client = pxSize(window, clientWidthTwips, clientHeightTwips);
    window->setFixedSize(client);
    placeOnScreen(window);
}

namespace {

// The frame the window system draws around a window, as far as Qt knows it. Qt learns it only
// once a window has been shown; until then a window borrows the frame of another of our
// windows, which all have the same decorations.
QMargins knownFrame(const QWidget* window) {
    auto frameOf = [](const QWidget* w) { return w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins(); };
    if (const QMargins own = frameOf(window); !own.isNull()) return own;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Window && !frameOf(w).isNull()) return frameOf(w);
    }
    return {};
}

}  // namespace

void placeOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(knownFrame(window));
    QPoint place = area.topLeft();
    if (outer.width() <= area.width() && outer.height() <= area.height()) {
        place += QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    }
    // A top-level window's position is that of its frame.
    window->move(place);
}

void setZoomProperty(QWidget* window, double zoom) { window->setProperty("kestrovaZoom", zoom); }

void rebuildAtZoom(QWidget* window, double zoom, const std::function<void()>& build) {
    if (zoom == zoomOf(window)) return;
    setZoomProperty(window, zoom);
    qDeleteAll(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    build();
    if (window->isVisible()) {
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
    }
}

void fitToScreen(QWidget* window, Zoomable& zoomable) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = knownFrame(window);
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    // How much smaller than now the window must be to fit (above 1: room to spare).
    auto scale = [&] {
        return std::min(double(room.width()) / window->width(), double(room.height()) / window->height());
    };
    double zoom = zoomOf(window);
    // Drawn smaller for another screen, it takes its designed size again where that fits.
    if (zoom < 1 && scale() >= 1 / zoom) {
        zoom = 1;
        zoomable.setZoom(zoom);
    }
    // The largest zoom, in hundredths, at which it fits; the menu bar and the texts do not shrink
    // quite in proportion, so it is measured again at each step.
    for (int tries = 0; tries < 10 && scale() < 1; ++tries) {
        zoom = std::min(zoom - 0.01, std::floor(zoom * scale() * 100) / 100);
        if (zoom <= 0.1) break;
        zoomable.setZoom(zoom);
    }
    placeOnScreen(window);
}

bool takesInput(const QWidget* widget) {
    const QWidget* window = widget->window();
    if (!window->isVisible()) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == window;
}

bool TextLabel::plainLine() const {
    return textFormat() != Qt::RichText && !wordWrap() && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
           contentsMargins().isNull() && pixmap().isNull() && !Qt::mightBeRichText(text());
}

TextLabel::LaidOut& TextLabel::laidOut() const {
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
    if (designed) {
        label->setText(designText);
        label->adjustSize();
        anchor = (align & Qt::AlignRight) ? label->x() + label->width() : label->x() + label->width() / 2;
    }
    label->setText(text);
    label->adjustSize();
    if (designed) {
        label->move((align & Qt::AlignRight) ? anchor - label->width() : anchor - label->width() / 2, label->y());
    }
    return label;
}

void widenAroundCentre(QWidget* widget, int width) {
    if (width <= widget->width()) return;
    const QRect was = widget->geometry();
    widget->setGeometry(was.center().x() - width / 2, was.y(), width, was.height());
    if (widget->minimumWidth() == widget->maximumWidth()) widget->setFixedWidth(width);
}

QPixmap renderSvg(const QString& resource, QSize size, qreal devicePixelRatio) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

const QPixmap& SvgPicture::drawnFor(const QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    if (pixmap_.isNull() || pixmap_.devicePixelRatio() != ratio || pixmap_.deviceIndependentSize() != widget->size()) {
        pixmap_ = renderSvg(resource_, widget->size(), ratio);
    }
    return pixmap_;
}

void PictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_.drawnFor(this));
}

QLabel* makePicture(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                    const QString& accessibleName) {
    auto* picture = new PictureLabel(parent, resource);
    picture->setObjectName(name);
    picture->setGeometry(pxRect(parent, x, y, w, h));
    picture->setAccessibleName(accessibleName);
    return picture;
}

PushButton::PushButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h)
    : QPushButton(text, parent) {
    setObjectName(name);
    setFont(zoomed(font(), parent));
    setGeometry(pxRect(parent, x, y, w, h));
    setFocusPolicy(Qt::StrongFocus);
    // A text longer than the place was made for (a translation) keeps a few pixels either side.
    widenAroundCentre(this, fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 2 * kTextMargin);
}

namespace {

// The palette object kept for a palette's colours, the first one drawn with them. Qt's styles keep
// the faces they draw for buttons in the program-wide pixmap cache, named by the palette object
// (QPalette::cacheKey), not its colours; and each screen made anew gives its buttons palette
// objects of their own. Drawn with their own, the buttons of every new screen would add faces
// that no later screen finds again, to 10 MB, and Qt 6.4 never lets go of the names of faces
// it drops. With one object per set of colours, every screen finds the faces drawn before.
QPalette keptPalette(const QPalette& palette) {
    static std::vector<QPalette> kept;  // one per set of colours the buttons are drawn in: a few
    auto it = std::find(kept.begin(), kept.end(), palette);
    if (it == kept.end()) it = kept.insert(kept.end(), palette);
    QPalette shared = *it;
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

}  // namespace

void PushButton::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    option->palette = keptPalette(option->palette);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

PictureButton::PictureButton(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h,
                             const QString& accessibleName, const QString& pictureWord)
    : QAbstractButton(parent), picture_(resource), wordDrawn_(!pictureWord.isEmpty() && accessibleName != pictureWord) {
    setObjectName(name);
    setGeometry(pxRect(parent, x, y, w, h));
    setFocusPolicy(Qt::NoFocus);
    setText(accessibleName);
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!wordDrawn_) {
        painter.drawPixmap(rect(), picture_.drawnFor(this));
        return;
    }
    // The word as large as the field holds it, in bold capitals, a little margin all round.
    painter.fillRect(rect(), QColor(255, 0, 0));
    const QString word = text().toUpper();
    const QRectF room = QRectF(rect()).adjusted(width() * 0.08, height() * 0.16, -width() * 0.08, -height() * 0.16);
    QFont font = sansFont(12);
    font.setPixelSize(qMax(1, int(room.height())));
    const qreal wide = QFontMetricsF(font).horizontalAdvance(word);
    if (wide > room.width()) font.setPixelSize(qMax(1, int(room.height() * room.width() / wide)));
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(room, Qt::AlignCenter, word);
}

}  // namespace kestrova::app
