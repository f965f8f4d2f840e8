/*
 * Paints a tool button in two steps: the style draws the empty face, then the glyph and the
 * wrapped caption are laid out by hand inside a fixed margin, both moved together while the button
 * is pressed.
 */
#include "mainwindow/speedbutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace quillmend {

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 2; // between glyph and caption

} // namespace

TSpeedButton::TSpeedButton(QWidget* Parent)
    : QToolButton(Parent)
{
    // paintEvent puts the caption below the glyph whatever is set here; the inherited size hint
    // needs this setting to reserve height for both.
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    const QIcon glyph = option.icon;
    // The style draws the button's face only; glyph and caption are placed here.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const bool sunken = option.state & QStyle::State_Sunken;
    const QPoint shift = sunken ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                             style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
                                : QPoint();
    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin).translated(shift);
    const QSize glyphSize = iconSize();
    const QRect glyphRect(
        inner.left() + (inner.width() - glyphSize.width()) / 2, inner.top(), glyphSize.width(), glyphSize.height());
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    glyph.paint(&painter, glyphRect, Qt::AlignCenter, mode);

    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a glyph on rows 4
    // to 35 and inner ending at row 65, the text starts at 38 and is 65 - 35 - 2 = 28 rows high,
    // ending at 65.
    const QRect textRect(
        inner.left(), glyphRect.bottom() + 1 + kGap, inner.width(), inner.bottom() - glyphRect.bottom() - kGap);
    painter.drawItemText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, palette(), isEnabled(), caption,
        QPalette::ButtonText);
}

} // namespace quillmend
