/*
 * Paints a label's text cut to the width at hand while text() keeps the whole string, so each
 * paint elides afresh and the tooltip is recomputed when the text or the size changes.
 */
#include "widgets/elidedlabel.h"

#include <QPainter>
#include <QStyle>

namespace quillmend {

TElidedLabel::TElidedLabel(QWidget* Parent)
    : QLabel(Parent)
{
    // The width is measured on the characters as they stand, so markup must not be interpreted.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TElidedLabel::SetFullText(const QString& Text)
{
    setText(Text);
    UpdateToolTip();
}

QSize TElidedLabel::minimumSizeHint() const
{
    // Room for a few letters and the ellipsis; the rest of the text waits for a wider window.
    return { fontMetrics().horizontalAdvance(QStringLiteral("MMMM…")), QLabel::minimumSizeHint().height() };
}

void TElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(
        &painter, room, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), shown, foregroundRole());
}

void TElidedLabel::resizeEvent(QResizeEvent* Event)
{
    QLabel::resizeEvent(Event);
    UpdateToolTip();
}

void TElidedLabel::UpdateToolTip()
{
    // Measured against the same width paintEvent() elides to, so tooltip and ellipsis go together.
    const bool cut = fontMetrics().horizontalAdvance(text()) > contentsRect().width();
    setToolTip(cut ? text() : QString());
}

} // namespace quillmend
