/*
 * A push button that draws its caption itself, so a caption too wide for one line wraps instead of
 * being cut.
 */
#include "platform/CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace orv {

CaptionButton::CaptionButton(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    // Enter presses the focused button, as makeButton's buttons do.
    setAutoDefault(true);
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the frame without text. The caption is then drawn wrapped in the contents
    // area, in the enabled or disabled text colour.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace orv
